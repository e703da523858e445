// The fee jobs of a tax module ("uebergabe gegenstandswerte", "gebuehrenvorschlag"): their
// managers hand the host the fee-basis values of the module's current declaration and the item
// of § 24 Abs. 1 StBVV its return falls under; the host's job runner makes the client's billing
// positions and the fee proposal from them.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "kavrel/SteuJob.h"
#include "odb/PtDate.h"

// A fee-basis value as the module hands it over: kind (70 whole acquisition, 130 whole gift, 71 a
// value determined separately), value, reference day, text and number, and whether the value is in
// euro (a declaration of the Deutsche Mark years may keep its amounts in DM).
struct TGegenstandswert {
    int art = 0;
    double wert = 0;
    PtDate datum;
    std::string text;
    int nummer = 0;
    bool euro = true;
};

// Reads the values of the current declaration, the whole declaration's first: 0; -1 with the
// reason (German) when there are none.
using GegenstandswerteLeser = std::function<int(std::vector<TGegenstandswert>&, std::string&)>;

class CTSteuJKHonorarPropManager : public CTSteuJKPropManager {
public:
    CTSteuJKHonorarPropManager(BOXMLItem* item, GegenstandswerteLeser leser, int stbvvNummer)
        : CTSteuJKPropManager(item), m_Leser(std::move(leser)), m_nStBVVNummer(stbvvNummer) {}
    int GetGegenstandswerte(std::vector<TGegenstandswert>& out, std::string& fehler) const {
        out.clear();
        if (!m_Leser) {
            fehler = "Das Modul übergibt keine Gegenstandswerte.";
            return -1;
        }
        return m_Leser(out, fehler);
    }
    // 12 inheritance tax return, 13 gift tax return.
    int GetStBVVNummer() const { return m_nStBVVNummer; }

private:
    GegenstandswerteLeser m_Leser;
    int m_nStBVVNummer;
};

// "uebergabe gegenstandswerte": the values become billing positions of the client.
class CTSteuJKAbrechnungsPosPropManager : public CTSteuJKHonorarPropManager {
public:
    using CTSteuJKHonorarPropManager::CTSteuJKHonorarPropManager;
};

// "gebuehrenvorschlag": the fee proposal for the declaration.
class CTSteuJKGebuehrenvorschlagPropManager : public CTSteuJKHonorarPropManager {
public:
    using CTSteuJKHonorarPropManager::CTSteuJKHonorarPropManager;
};
