// One entry of a module's project tree: the command or work id it runs, its caption and a
// parameter. A module hands the host an array of entries ended by an empty one (id 0).
#pragma once
#include <string>

class CStTreeEntry {
public:
    CStTreeEntry() = default;
    CStTreeEntry(int id, const char* text, int param) { SetEntry(id, text, param); }
    virtual ~CStTreeEntry() = default;
    virtual void SetEntry(int id, const char* text, int param) {
        m_nId = id;
        m_bHasText = text != nullptr;
        m_Text = text ? text : "";
        m_nParam = param;
    }
    virtual int GetEntryId() const { return m_nId; }
    // None for an entry without caption.
    virtual const char* GetEntryText() const { return m_bHasText ? m_Text.c_str() : nullptr; }
    virtual int GetEntryParam() const { return m_nParam; }

private:
    int m_nId = 0;
    std::string m_Text;
    bool m_bHasText = false;
    int m_nParam = 0;
    int m_nReserve = 0;
};
