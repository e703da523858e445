// Job tree items, output file pairs and the property-manager container of a job factory.
#include "kavrel/SteuJob.h"

// Holds the job tree, whose items carry named parameters and own their children, the text form of
// title and path pairs, and the store of property managers per item. Parameters are searched in
// order of entry, and a missing one reads as empty text, which HasParam can tell from a stored
// empty value. SchreibeDateiPaare quotes what LeseDateiPaare takes apart again.
std::string BOXMLItem::GetParam(const std::string& name) const {
    for (const auto& [n, v] : m_Params)
        if (n == name) return v;
    return {};
}

bool BOXMLItem::HasParam(const std::string& name) const {
    for (const auto& p : m_Params)
        if (p.first == name) return true;
    return false;
}

void BOXMLItem::SetParam(const std::string& name, const std::string& value) {
    for (auto& [n, v] : m_Params)
        if (n == name) {
            v = value;
            return;
        }
    m_Params.emplace_back(name, value);
}

// The parent takes ownership; the returned pointer stays valid when the list grows, since only the
// unique_ptr moves, not the item.
BOXMLItem* BOXMLItem::AddChild(std::unique_ptr<BOXMLItem> child) {
    m_Children.push_back(std::move(child));
    return m_Children.back().get();
}

// Copies the whole subtree, so the copy shares no item with the original.
std::unique_ptr<BOXMLItem> BOXMLItem::Duplicate() const {
    auto copy = std::make_unique<BOXMLItem>(m_Element);
    copy->m_Value = m_Value;
    copy->m_Params = m_Params;
    for (const auto& c : m_Children) copy->m_Children.push_back(c->Duplicate());
    return copy;
}

// Looks at direct children only. An empty value also matches a child that lacks the parameter.
BOXMLItem* BOXMLItem::QuerySubItemByParam(const std::string& element, const std::string& param, const std::string& value) const {
    for (const auto& c : m_Children)
        if (c->GetElement() == element && c->GetParam(param) == value) return c.get();
    return nullptr;
}

namespace {
std::string Zelle(const std::string& s) {
    std::string out = "\"";
    for (char c : s) out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
}
}  // namespace

std::vector<std::pair<std::string, std::string>> LeseDateiPaare(const std::string& csv) {
    std::vector<std::string> zellen;
    std::string cur;
    bool quoted = false;
    for (size_t i = 0; i < csv.size(); ++i) {
        char c = csv[i];
        if (quoted) {
            // A doubled quote inside quotes stands for one: "a ""b""" reads as a "b". The extra
            // step of i skips its second half, which would otherwise close the cell.
            if (c == '"' && i + 1 < csv.size() && csv[i + 1] == '"') {
                cur += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                cur += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            zellen.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    // The last cell has no comma after it, so it is added here; empty text yields no cells.
    if (!csv.empty()) zellen.push_back(cur);
    std::vector<std::pair<std::string, std::string>> paare;
    // Cells are taken two by two, and a last one without a partner is dropped.
    for (size_t i = 0; i + 1 < zellen.size(); i += 2) paare.emplace_back(zellen[i], zellen[i + 1]);
    return paare;
}

std::string SchreibeDateiPaare(const std::vector<std::pair<std::string, std::string>>& paare) {
    std::string out;
    for (const auto& [titel, pfad] : paare) out += (out.empty() ? "" : ",") + Zelle(titel) + "," + Zelle(pfad);
    return out;
}

CTSteuJKPropManager* CTSteuJKFactory::getPropManager(BOXMLItem* item) {
    if (!item) return nullptr;
    // Managers are kept by the item's address, so repeated calls for an item return the same one,
    // owned by the container. A failed creation is not remembered and is tried again next time.
    for (auto& [i, m] : m_Container)
        if (i == item) return m.get();
    std::unique_ptr<CTSteuJKPropManager> neu = CreatePropManager(item);
    if (!neu) return nullptr;
    m_Container.emplace_back(item, std::move(neu));
    return m_Container.back().second.get();
}

int CTSteuJKPropManager::InPostBuchAblegen(JK_JobStartParam& p, const std::string& text, const std::vector<std::string>& dateien) {
    for (const std::string& datei : dateien) p.m_Postbuch.push_back({datei, text});
    return 0;
}
