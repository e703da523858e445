// Queries by member name and imports of member values by name, both run through a map's exchange.
#pragma once
#include <variant>
#include <vector>

#include "tolvane/MapBase.h"

class MapQuery {
public:
    using Value = std::variant<int, long, PtString, PtDate, double>;

    MapQuery() : m_Context(0, StDataExchange::ActionQuery) {}

    // A condition: the member `name` must equal `value` (amounts and percents within 1e-9).
    void AddCondition(const PtString& name, Value value) { m_Conditions.push_back({name, std::move(value)}); }

    void SetValue(const PtString& name, int v) { Offer(name, Value(v)); }
    void SetValue(const PtString& name, long v) { Offer(name, Value(v)); }
    void SetValue(const PtString& name, const PtString& v) { Offer(name, Value(v)); }
    void SetValue(const PtString& name, const PtDate& v) { Offer(name, Value(v)); }
    void SetValueBetrag(const PtString& name, double v) { Offer(name, Value(v)); }
    void SetValueProzent(const PtString& name, double v) { Offer(name, Value(v)); }

    StDataExchange* GetContext() { return &m_Context; }
    void ClearResult() { m_nResult = 0; }
    int GetResult() const { return m_nResult; }
    bool Matches() const { return m_nResult == static_cast<int>(m_Conditions.size()); }

private:
    void Offer(const PtString& name, const Value& v);
    struct Condition {
        PtString name;
        Value value;
    };
    std::vector<Condition> m_Conditions;
    StDataExchange m_Context;
    int m_nResult = 0;
};

class DExMapImport {
public:
    explicit DExMapImport(MapBase* map) : m_pMap(map), m_Context(0, StDataExchange::ActionImport) {}
    // `istWert`: the member is a stored choice, whose word is checked against its values.
    void AddMember(const PtString& name, void* address, FeldTyp typ, bool (*istWert)(long) = nullptr) {
        m_Members.push_back({name, address, typ, istWert});
    }
    StDataExchange* GetContext() { return &m_Context; }
    MapBase* GetMap() const { return m_pMap; }
    int GetNum() const { return static_cast<int>(m_Members.size()); }

    // Sets a member from text: numbers with a decimal comma or point, dates as "TT.MM.JJJJ" or
    // ISO. Returns 0, or -1 for an unknown member or text that does not fit its type (the member
    // is then unchanged). A stored choice takes the word as it is; a word that is none of its
    // values is kept, named in Beschaedigt() and answered with kImportBeschaedigt.
    int SetValue(const PtString& name, const PtString& text);
    static constexpr int kImportBeschaedigt = 1;
    // The choices whose imported word names none of their values, in the order of import.
    const std::vector<PtString>& Beschaedigt() const { return m_Beschaedigt; }

private:
    struct Member {
        PtString name;
        void* address;
        FeldTyp typ;
        bool (*istWert)(long) = nullptr;
    };
    MapBase* m_pMap;
    StDataExchange m_Context;
    std::vector<Member> m_Members;
    std::vector<PtString> m_Beschaedigt;
    int Gewaehlt(const Member& m, long wort);
};
