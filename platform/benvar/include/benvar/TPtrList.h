// Ordered list of pointers, as the data lists of the record layer use it. The list does not own
// its elements; an owner that wants them deleted does so itself.
#pragma once
#include <cstddef>
#include <vector>

class TPtrList {
public:
    void AddTail(void* p) { m_Items.push_back(p); }
    void AddHead(void* p) { m_Items.insert(m_Items.begin(), p); }
    int GetCount() const { return static_cast<int>(m_Items.size()); }
    bool IsEmpty() const { return m_Items.empty(); }
    void* GetAt(int i) const { return (i >= 0 && i < GetCount()) ? m_Items[static_cast<size_t>(i)] : nullptr; }
    void RemoveAt(int i) {
        if (i >= 0 && i < GetCount()) m_Items.erase(m_Items.begin() + i);
    }
    void RemoveAll() { m_Items.clear(); }

private:
    std::vector<void*> m_Items;
};
