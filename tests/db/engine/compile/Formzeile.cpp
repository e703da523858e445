// Form rows over stored answers and choices, rightly or with one fault chosen by KV_FAULT: a single
// mark is asked by one box, a pair by its two, a radio group by its named values; a row function
// of the other kind, one that shows the answer as a number, or one that binds a record's plain
// number as a mark, a pair or a choice must stop the compiler, as must a raw read of a choice or
// of a former plain mark. A mark bound by hand (_TDX_Mark) takes a stored answer, a stored choice
// or a dialog's own state (CTDialogWert), never a plain number, of a record or of a dialog; so does
// a pair bound by hand (Bindung::TauscheJaNein). A stored word whose words are not its values (the
// acquirer's application, whose word depends on the record's stand) is bound by no radio, by table
// or by hand, even with its named words: only its own reader and writer handle it.
// Built only by the tests of tests/db/engine/compile/CMakeLists.txt.
#include "ERBErben.h"
#include "ERBSNKBBW2.h"
#include "ERBSNKKapFord.h"
#include "ERBSNKWkBezuege.h"
#include "ERBSt1.h"
#include "ERBStErklAlternative.h"
#include "SchenkSt1.h"
#include "dervint/Bindung.h"
#include "engine/Wahl.h"

using E = ERBErben;
using K = ERBSNKKapFord;
using S = ERBSt1;

const CTBindung<E> kZeilen[] = {
    Bindung::Mark<E>(10, &E::m_bAnwendungP10Abs2),       Bindung::JaNein<E>(11, 12, &E::m_P13abVeraeussert, CTJaNein::Eindeutig),
    {CTBindArt::JaNeinOffen, 13, &E::m_bFreibetrag, 14}, Bindung::Mark<E>(15, &E::m_P13abOptionsverschonung),
    {CTBindArt::Mark, 16, &E::m_P13cAbschmelzung},
#if KV_FAULT == 1
    Bindung::Mark<E>(20, &E::m_P13abVeraeussert),
#elif KV_FAULT == 2
    Bindung::JaNein<E>(21, 22, &E::m_bAnwendungP10Abs2),
#elif KV_FAULT == 3
    Bindung::Integer<E>(23, &E::m_bFreibetrag),
#elif KV_FAULT == 20
    Bindung::Mark<E>(24, &E::m_bBeschraenkt),
#elif KV_FAULT == 22
    Bindung::JaNein<E>(25, 26, &E::m_bBeschraenkt),
#elif KV_FAULT == 23
    Bindung::Wahl<E>(27, &E::m_bBeschraenkt, gespeichert::AntragWort::Gestellt),
#elif KV_FAULT == 25
    {CTBindArt::Mark, 28, &E::m_bBeschraenkt},
#endif
};

const CTBindung<K> kTilgung[] = {
    Bindung::Wahl<K>(30, &K::m_bTilgungsart, gespeichert::Tilgungsart::InEinerSumme),
    Bindung::Wahl<K>(31, &K::m_bTilgungsart, gespeichert::Tilgungsart::InRaten),
};

const CTBindung<S> kSt1[] = {
    Bindung::Wahl<S>(40, &S::m_nFamilienstand, gespeichert::Familienstand::Ledig),
    Bindung::Integer<S>(41, &S::m_bZugewinngemeinschaft),
#if KV_FAULT == 4
    Bindung::Mark<S>(42, &S::m_bZugewinngemeinschaft, 1),
#elif KV_FAULT == 5
    {CTBindArt::Mark, 43, &S::m_bZugewinngemeinschaft},
#elif KV_FAULT == 6
    Bindung::JaNein<S>(44, 45, &S::m_bZugewinngemeinschaft),
#elif KV_FAULT == 12
    Bindung::Wahl<S>(46, &S::m_nFamilienstand, gespeichert::Steuerpflicht::Beschraenkt),
#endif
};

// A dialog's own state: its marks bind a CTDialogWert; a plain number of its own binds none.
struct Dialogzustand {
    CTDialogWert<int> m_nAuswahl = 1;
    int m_nZahl = 0;
};
const CTBindung<Dialogzustand> kDialog[] = {
    Bindung::Mark<Dialogzustand>(50, &Dialogzustand::m_nAuswahl, 1),
    Bindung::Mark<Dialogzustand>(51, &Dialogzustand::m_nAuswahl, 0),
#if KV_FAULT == 9
    Bindung::Mark<Dialogzustand>(52, &Dialogzustand::m_nZahl, 1),
#endif
};

// Marks bound by hand in a dialog's data exchange.
void TauscheVonHand(CDataExchange* pDX, Dialogzustand& z, ERBSt1& st1, ERBSNKWkBezuege& b, ERBStErklAlternative& alt, ERBErben& e) {
    _TDX_Mark(pDX, 60, z.m_nAuswahl, 1);
    _TDX_Mark(pDX, 61, st1.m_bWohnsitzInDeutschland, 1);
    _TDX_Mark(pDX, 62, b.m_bBezugsende, gespeichert::Bezugsende::LetzterTod);
    _TDX_Mark(pDX, 63, alt.m_nSteuerpflicht, gespeichert::Steuerpflicht::Beschraenkt);
#if KV_FAULT == 10
    _TDX_Mark(pDX, 64, z.m_nZahl, 1);
#elif KV_FAULT == 11
    _TDX_Mark(pDX, 65, st1.m_bBevollmaechtigter, static_cast<unsigned short>(1));
#elif KV_FAULT == 21
    _TDX_Mark(pDX, 66, e.m_bBeschraenkt, 1);
#elif KV_FAULT == 24
    _TDX_Mark(pDX, 67, e.m_bBeschraenkt, gespeichert::AntragWort::KeinAntrag);
#endif
    (void)e;
}

bool Gelesen(const K& k, const ERBSNKBBW2& g) {
    bool summe = wahl::Ist(k.m_bTilgungsart, gespeichert::Tilgungsart::InEinerSumme);
    summe = summe && antwort::Ja<&ERBSNKBBW2::m_bGVFamilienheim>(g);
#if KV_FAULT == 7
    summe = k.m_bTilgungsart == 1;
#elif KV_FAULT == 8
    summe = g.m_bGVFamilienheim != 0;
#endif
    return summe;
}

bool GelesenWahl(const ERBStErklAlternative& alt, const ERBSNKWkBezuege& b) {
    bool beschraenkt = wahl::Ist(alt.m_nSteuerpflicht, gespeichert::Steuerpflicht::Beschraenkt);
    beschraenkt = beschraenkt || wahl::Ist(b.m_nJaehrlicheVersteuerung, gespeichert::JaehrlicheVersteuerung::Kuerzung);
#if KV_FAULT == 13
    beschraenkt = alt.m_nSteuerpflicht == 2;
#elif KV_FAULT == 14
    beschraenkt = (b.m_nJaehrlicheVersteuerung & 16) != 0;
#endif
    return beschraenkt;
}

// A pair bound by hand: over a stored answer or a dialog's own state, never a plain number.
void PaarVonHand(CDataExchange* pDX, CNFormBase& form, ERBErben& e, CTDialogWert<unsigned short>& dialog) {
    Bindung::TauscheJaNein(pDX, form, 70, 71, e.m_bZugewinngemeinschaft);
    Bindung::TauscheJaNein(pDX, form, 72, 73, dialog);
#if KV_FAULT == 15
    int zahl = 0;
    Bindung::TauscheJaNein(pDX, form, 74, 75, zahl);
#endif
}

// Who bears the gift tax and the acquirer's application to leave limited liability are read
// through their one reading only: the application is no yes/no answer, read or bound as one (a
// mark, a pair) it does not compile.
bool GelesenTraeger(const SchenkSt1& st1, const ERBErben& e) {
    const std::optional<gespeichert::SteuerTraeger> t = wahl::Lies(st1.m_SteuerTraeger);
    bool schenker = t && gespeichert::Traegt(*t, gespeichert::SteuerTraeger::Schenker);
    schenker = schenker || erben::LiesAntrag(e) == erben::Antrag::KeinAntrag;
#if KV_FAULT == 16
    schenker = st1.m_SteuerTraeger == 2;
#elif KV_FAULT == 17
    schenker = e.m_bBeschraenkt != 0;
#elif KV_FAULT == 19
    schenker = antwort::Ja<&ERBErben::m_bBeschraenkt>(e);
#endif
    return schenker;
}

// The kind of term of a benefit is one value, never read as bits.
bool Lebenslang(const ERBSNKWkBezuege& b) {
    bool leben = wahl::Ist(b.m_wLaufzeit, ERBSNKWkBezuege::kLebenslang);
#if KV_FAULT == 18
    leben = (b.m_wLaufzeit & 1) != 0;
#endif
    return leben;
}
