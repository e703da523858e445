// The office-stamp date of a declaration (its form date) in its current form, for both modules:
// older declarations hold it only as text, newer ones as a date with its text.
#pragma once
#include <memory>
#include <vector>

#include "SteuerProjektStufen.h"
#include "odb/PtString.h"

class StFormularDatum;
class MandantenProjektVj;
class Mandant;
class StSteuerErklaerungsAlternative;

namespace kanzleistempel {

// A form date kept only as text gets its date, a date without text gets its text; a text that is
// no date is left as it is. True when something was converted.
bool Konvertiere(StFormularDatum& datum);
// The alternative of that name in the project year, with a reference for the caller; none when
// there is none or it cannot be read.
StSteuerErklaerungsAlternative* FindeAlternative(MandantenProjektVj* projektVj, const PtString& name);
void GibZurueck(StSteuerErklaerungsAlternative* alternative);
// Writes what the conversion queued.
void Speichere();

// Converts the form dates of the project year's alternatives, from the first on; when the first
// needs no conversion, none of the later ones does (they were converted together). `eigener(obj)`
// is the module's own record of `obj` when it holds one (converted in place, so that it does not
// later save back the old date); every other record is made here. True when the first was
// converted.
template <class Record, class Eigener>
bool KonvertiereAlle(const MandantenProjektVj* projektVj, const Mandant* mandant, Eigener eigener) {
    if (!projektVj || !mandant) return false;
    auto* vj = const_cast<MandantenProjektVj*>(projektVj);
    bool ergebnis = false;
    bool erste = true;
    for (const PtString& name : GetListeAlternativen(vj)) {
        StSteuerErklaerungsAlternative* obj = FindeAlternative(vj, name);
        if (!obj) break;
        Record* record = eigener(obj);
        std::unique_ptr<Record> gemacht;
        if (!record) {
            gemacht = std::make_unique<Record>(obj);
            record = gemacht.get();
        }
        const bool geaendert = Konvertiere(record->m_FormularDatum);
        if (geaendert) record->StoreMap(0, 0);
        GibZurueck(obj);
        if (erste && !geaendert) break;
        ergebnis = true;
        erste = false;
    }
    if (ergebnis) Speichere();
    return ergebnis;
}

}  // namespace kanzleistempel
