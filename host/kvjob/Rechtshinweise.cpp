// Law-period warning and missing published figures of a declaration alternative.
#include "Rechtshinweise.h"

#include "ERBErben.h"
#include "ERBSNKKapFord.h"
#include "ERBSNKWkBezuege.h"
#include "ERBStErklAlternative.h"
#include "ERBVersFb.h"
#include "QuemCalcDocument.h"
#include "law/LawPeriod.h"

namespace kvjob {

namespace {

// An empty text gives `fallback`, so a message reads "ohne Bezeichnung" instead of showing an
// empty pair of quotes.
std::string Name(const PtString& s, const char* fallback) { return s.IsEmpty() ? fallback : s.Str(); }

// Computes nothing itself: it reports the flag each claim carries at the time of the call, one
// message per flagged claim, appended in set order.
void Claims(ERBSNKKapFordSet& set, std::vector<std::string>& out) {
    erbalt::ForEach<ERBSNKKapFord>(set, [&](ERBSNKKapFord& k) {
        if (k.m_bTabellenwertFehlt)
            out.push_back("Kapitalforderung/-schuld \"" + Name(k.m_Bezeichnung, "ohne Bezeichnung") +
                          "\": Wert vorläufig, Tabellenwert fehlt (" + k.m_TabellenHinweis + ")");
    });
}

void Benefits(ERBSNKWkBezuegeSet& set, std::vector<std::string>& out) {
    erbalt::ForEach<ERBSNKWkBezuege>(set, [&](ERBSNKWkBezuege& b) {
        // The two checks are independent: a benefit that is both unreadable and without its table
        // figure gets two messages, the unreadable one first.
        if (!b.m_Lesefehler.ok())
            out.push_back("Wiederkehrende Nutzung/Leistung \"" + Name(b.m_Bezeichnung, "ohne Bezeichnung") +
                          "\": Kapitalwert nicht berechnet, nicht vollständig lesbar (" + b.m_Lesefehler.message + ")");
        if (b.m_bTabellenwertFehlt)
            out.push_back("Wiederkehrende Nutzung/Leistung \"" + Name(b.m_Bezeichnung, "ohne Bezeichnung") +
                          "\": Kapitalwert vorläufig, Tabellenwert fehlt (" + b.m_TabellenHinweis + ")");
    });
}

}  // namespace

std::vector<std::string> Rechtshinweise(ERBStErklAlternative& alt) {
    std::vector<std::string> out;
    const PtDate date = alt.m_Besteuerungszeitpunkt;
    // Depends only on the taxation date; an empty text means there is nothing to say about the
    // period. Otherwise it is the first entry of the list.
    const std::string period = law::RechtsstandHinweis({date.GetYear(), date.GetMonth(), date.GetDay()});
    if (!period.empty()) out.push_back(period);

    // Held until the function returns, so it spans every walk over the sets below, those of the
    // heirs included.
    const OwnedTreeRead lesen(&alt);
    Claims(alt.m_objSetERBKapFord, out);
    Claims(alt.m_objSetERBDarlehen, out);
    Benefits(alt.m_objSetERBWkBezuege, out);
    Benefits(alt.m_objSetERBSonstVerb, out);
    erbalt::ForEach<ERBErben>(alt.m_objSetERBErben, [&](ERBErben& heir) {
        // The comma comes only with a first name: "Muster, Anna", but plain "Muster" when
        // `m_Vorname` is empty.
        const std::string who = heir.m_Name.Str() + (heir.m_Vorname.IsEmpty() ? "" : ", " + heir.m_Vorname.Str());
        Claims(heir.m_objSetERBSchulden, out);
        Claims(heir.m_objSetERBSchuldenSonst, out);
        Benefits(heir.m_objSetERBErwerberWkBezuege, out);
        Benefits(heir.m_objSetERBErwerberWkBezuegeSonst, out);
        // The set's own ForEach is used here because its result is needed below; messages added
        // before a failure stay in `out`.
        const int gelesen = heir.m_objSetERBVersFb.ForEach([&](ERBVersFb& v) {
            if (!v.m_Lesefehler.ok())
                out.push_back("Versorgungsbezug von " + who + " (" + Name(v.m_Anstalt, "ohne Anstalt") +
                              "): Kapitalwert nicht berechnet, eine Person ist nicht lesbar (" + v.m_Lesefehler.message + ")");
            if (!v.CalcVollstaendig())
                out.push_back("Versorgungsbezug von " + who + " (" + Name(v.m_Anstalt, "ohne Anstalt") +
                              "): Kapitalwert vorläufig, Tabellenwert fehlt (" + v.GetCalcFehler() + ")");
        });
        // At most one of these two per heir: after a failed read the heir's own hint is left out.
        if (gelesen != 0)
            out.push_back(who + ": Versorgungsfreibetrag nicht berechnet, ein Versorgungsbezug ist nicht lesbar");
        else if (!heir.m_VersorgungsfreibetragHinweis.empty())
            out.push_back(who + ": " + heir.m_VersorgungsfreibetragHinweis);
    });
    return out;
}

std::vector<std::string> HinweiseUndBerechnung(ERBStErklAlternative& alt, CQuemCalcDocument& doc) {
    const OwnedTreeRead lesen(&alt);
    // Must come before the hints are collected, which then describe the state the calculation
    // leaves behind.
    doc.DoCalc();
    return Rechtshinweise(alt);
}

}  // namespace kvjob
