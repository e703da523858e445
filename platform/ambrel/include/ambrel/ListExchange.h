// Row-by-row exchange of a list item with the dialog that owns it: the list asks its callback
// for each row's text when it loads, lets it check and store a row edited in place, and asks it
// to store rows when the dialog saves. A grid's rows go through the same exchange, column by
// column (1..n), with typed cells instead of one row text.
#pragma once
#include <map>
#include <string>

#include "odb/PtString.h"

// One cell of a grid row in the exchange: a text, a number (amounts keep their cents) or the
// position of a drop-down choice (-1: none). Empty: the user emptied the cell.
struct TNLZelle {
    enum class Art { Leer, Text, Zahl, Wahl };
    Art art = Art::Leer;
    std::string text;
    double zahl = 0;
    int wahl = -1;
    static TNLZelle Text(std::string t) { return {Art::Text, std::move(t), 0, -1}; }
    static TNLZelle Zahl(double z) { return {Art::Zahl, {}, z, -1}; }
    static TNLZelle Wahl(int w) { return {Art::Wahl, {}, 0, w < 0 ? -1 : w}; }
};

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
    // Grid cells (column >= 1): loading puts the value into the row's cell; the store actions
    // copy a cell the row carries into the value (an emptied number cell is 0, an emptied
    // choice -1) and leave the value alone when the row does not carry that column.
    void TDXData(int column, double& value);
    void TDXData(int column, int& choice);

    // The cells of a grid row by column.
    void SetZelle(int column, TNLZelle cell) { m_Zellen[column] = std::move(cell); }
    const TNLZelle* GetZelle(int column) const;
    const std::map<int, TNLZelle>& Zellen() const { return m_Zellen; }
    // Why the check action refused a cell (German, for the user).
    void SetMeldung(std::string text) { m_Meldung = std::move(text); }
    const std::string& GetMeldung() const { return m_Meldung; }

private:
    bool Speichert() const { return m_nAction == kStore || m_nAction == kStoreEdited; }
    int m_nAction;
    std::string m_Text;
    std::map<int, TNLZelle> m_Zellen;
    std::string m_Meldung;
};

class TNLListExchange {
public:
    virtual ~TNLListExchange() = default;
    virtual int DoListExchange(long row, TNLDataExchange& ex) = 0;
};
