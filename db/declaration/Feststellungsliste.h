// The items of the separate determinations of a declaration, each once: the list that the
// computation hands to the project's fee-basis values. Whether an item is listed already is
// asked of a set, not of every item before it: a declaration of thousands of valued plots,
// farms or businesses would otherwise compare each new item with all the others.
#pragma once
#include <unordered_set>
#include <vector>

#include "ERBVermoegensgegenstand.h"

class Feststellungsliste {
public:
    // Appends to `items`, taking the items it holds already as listed.
    explicit Feststellungsliste(std::vector<ERBVermoegensgegenstand*>& items) : m_Items(items) {
        for (ERBVermoegensgegenstand* e : items) Merken(e);
    }
    // Appends `item` unless it is listed already (one fee-basis value per item, even when two
    // valuation records refer to it): false, listing nothing, for no item or one listed already,
    // by the same map or another map of the same object (the objects alone tell).
    bool Append(ERBVermoegensgegenstand* item) {
        if (!item || !m_Objects.insert(item->GetObject()).second) return false;
        m_Items.push_back(item);
        return true;
    }

private:
    void Merken(const ERBVermoegensgegenstand* e) {
        if (e) m_Objects.insert(e->GetObject());
    }
    std::vector<ERBVermoegensgegenstand*>& m_Items;
    std::unordered_set<const void*> m_Objects;
};
