// Law-period warning and missing published figures of a declaration alternative.
#include "Rechtshinweise.h"

#include "ERBErben.h"
#include "ERBSNKKapFord.h"
#include "ERBSNKWkBezuege.h"
#include "ERBStErklAlternative.h"
#include "ERBVersFb.h"
#include "ERBVerteilungsLauf.h"
#include "Erwerbereingabe.h"
#include "QuemCalcDocument.h"
#include "law/LawPeriod.h"

namespace kvjob {

namespace {

std::string Name(const PtString& s, const char* fallback) { return s.IsEmpty() ? fallback : s.Str(); }

// `erwerber`: a heir's own debts, valued as the computation values them.
void Claims(ERBSNKKapFordSet& set, const PtDate& date, ERBVerteilungsLauf& lauf, std::vector<std::string>& out, bool erwerber = false) {
    erbalt::ForEach<ERBSNKKapFord>(set, [&](ERBSNKKapFord& k) {
        if (erwerber)
            quemcalc::BewerteAmStichtag(k, date, &lauf);
        else
            k.Calc(date, &lauf);
        if (k.m_bTabellenwertFehlt)
            out.push_back("Kapitalforderung/-schuld \"" + Name(k.m_Bezeichnung, "ohne Bezeichnung") +
                          "\": Wert vorläufig, Tabellenwert fehlt (" + k.m_TabellenHinweis + ")");
    });
}

// `erwerber`: the legacies a heir pays, valued as the computation values them.
void Benefits(ERBSNKWkBezuegeSet& set, const PtDate& date, unsigned short option, ERBVerteilungsLauf& lauf, std::vector<std::string>& out,
              bool erwerber = false) {
    erbalt::ForEach<ERBSNKWkBezuege>(set, [&](ERBSNKWkBezuege& b) {
        if (erwerber) {
            quemcalc::BewerteAmStichtag(b, date, option != 0, &lauf);
        } else {
            b.m_nOptionRecht2009 = option;
            b.Calc(date, &lauf);
        }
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
    const std::string period = law::RechtsstandHinweis({date.GetYear(), date.GetMonth(), date.GetDay()});
    if (!period.empty()) out.push_back(period);

    // As the computation reads the choice of the 2009 law, which takes these values.
    const unsigned short option = alt.m_bBerechnungRecht2009 != 0 ? 1 : 0;
    // The walk reads every claim, debt and item with its shares: in one ordered scan under one
    // read transaction, not each record under a lock of its own.
    const OwnedTreeRead lesen(&alt);
    // Every claim and debt hands its value to its item in one pass: each heir of the items is
    // recomputed once, at its end, not once for every item (which walks all its shares each time).
    // Nothing below reads what that recompute gives (the heirs' other acquisitions).
    ERBVerteilungsLauf lauf;
    Claims(alt.m_objSetERBKapFord, date, lauf, out);
    Claims(alt.m_objSetERBDarlehen, date, lauf, out);
    Benefits(alt.m_objSetERBWkBezuege, date, option, lauf, out);
    Benefits(alt.m_objSetERBSonstVerb, date, option, lauf, out);
    erbalt::ForEach<ERBErben>(alt.m_objSetERBErben, [&](ERBErben& heir) {
        const std::string who = heir.m_Name.Str() + (heir.m_Vorname.IsEmpty() ? "" : ", " + heir.m_Vorname.Str());
        Claims(heir.m_objSetERBSchulden, date, lauf, out, true);
        Claims(heir.m_objSetERBSchuldenSonst, date, lauf, out, true);
        Benefits(heir.m_objSetERBErwerberWkBezuege, date, option, lauf, out, true);
        Benefits(heir.m_objSetERBErwerberWkBezuegeSonst, date, option, lauf, out, true);
        erbalt::ForEach<ERBVersFb>(heir.m_objSetERBVersFb, [&](ERBVersFb& v) {
            v.m_nOptionRecht2009 = option;
            v.Calc(date, &heir);
            if (!v.m_Lesefehler.ok())
                out.push_back("Versorgungsbezug von " + who + " (" + Name(v.m_Anstalt, "ohne Anstalt") +
                              "): Kapitalwert nicht berechnet, eine Person ist nicht lesbar (" + v.m_Lesefehler.message + ")");
            if (!v.CalcVollstaendig())
                out.push_back("Versorgungsbezug von " + who + " (" + Name(v.m_Anstalt, "ohne Anstalt") +
                              "): Kapitalwert vorläufig, Tabellenwert fehlt (" + v.GetCalcFehler() + ")");
        });
        if (heir.CalcVersorgungsfreibetrag(&alt) != 0)
            out.push_back(who + ": Versorgungsfreibetrag nicht berechnet, ein Versorgungsbezug ist nicht lesbar");
        else if (!heir.m_VersorgungsfreibetragHinweis.empty())
            out.push_back(who + ": " + heir.m_VersorgungsfreibetragHinweis);
    });
    lauf.Abschliessen();
    return out;
}

std::vector<std::string> HinweiseUndBerechnung(ERBStErklAlternative& alt, CQuemCalcDocument& doc) {
    const OwnedTreeRead lesen(&alt);
    std::vector<std::string> hinweise = Rechtshinweise(alt);
    doc.m_bForderungenBewertet = true;
    doc.DoCalc();
    return hinweise;
}

}  // namespace kvjob
