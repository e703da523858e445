// Row-by-row exchange of a list item with the dialog that owns it: the list asks its callback
// for each row's text when it loads, lets it check and store a row edited in place, and asks it
// to store rows when the dialog saves.
#pragma once
#include <string>

#include "odb/PtString.h"

class TNLDataExchange {
public:
    // Action codes (the callback answers 1 for "row handled" in the load and store actions, and
    // 0 for "text accepted" in the check action).
    enum Action { kLoad = 0, kStoreEdited = 1, kStore = 4, kCheck = 6 };
    TNLDataExchange(int action, std::string text = {}) : m_nAction(action), m_Text(std::move(text)) {}

    int GetAction() const { return m_nAction; }
    bool IsLoading() const { return m_nAction == kLoad; }
    const std::string& GetText() const { return m_Text; }
    // Exchanges column `column` of the row with `value`: loading copies the value into the
    // row, the store actions copy the row's text into the value; checking leaves both.
    void TDXData(int column, PtString& value);

private:
    int m_nAction;
    std::string m_Text;
};

class TNLListExchange {
public:
    virtual ~TNLListExchange() = default;
    virtual int DoListExchange(long row, TNLDataExchange& ex) = 0;
};
