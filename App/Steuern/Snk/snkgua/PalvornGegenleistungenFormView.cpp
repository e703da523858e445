// The counter-performances view: the list lines, totals and category sums of both pages.
#include "PalvornGegenleistungenFormView.h"

#include <cmath>

#include "ERBSNKKapFord.h"
#include "ERBSNKWkBezuege.h"
#include "ERBSNKWkBezuegePerson.h"
#include "PalvornAuswahllisten.h"
#include "PalvornDialogUmgebung.h"
#include "PalvornFormIds.h"
#include "PalvornGegenleistungen2012Dialog.h"
#include "SNKGegenleistung.h"
#include "SchenkMainApp.h"
#include "SchenkStErklAlternative.h"
#include "dervint/StrmFmt.h"
#include "dervint/TDX.h"
#include "tolvane/MapSets.h"

namespace {
namespace G = FormIds::SNK_GEGEN12_1;
using Doc = CPalvornGegenleistungenUndAuflagenDocument;

// The constructor binds each of these ids to OnDialogButton, which needs a branch for each; an id
// without one returns there without opening anything.
const std::vector<unsigned> kGegenDialogButtons = {G::Gegenleistungen, G::Verbindlichkeiten, G::Leistungsauflagen, G::Nutzungsauflagen};
constexpr const char* kGegenNichtLesbar = "nicht lesbar";

// Text for the description cell when a list has several entries; the fixed wording steps in if the
// string resource cannot be loaded.
std::string GegenSieheAnlageblatt() {
    CString text;
    if (!text.LoadString(31222)) return "siehe Anlageblatt";
    return text;
}

// "text  address", the two blanks only with an address.
std::string MitAnschrift(const PtString& text, const PtString& anschrift) {
    return text.Str() + (anschrift.IsEmpty() ? "" : "  " + anschrift.Str());
}

// A default-constructed date stands for "not entered", so only a later date counts as filled in.
bool GegenNachLeer(const PtDate& d) { return d > PtDate(); }

// Sums of one list: the total and the nine category cells.
struct Summen {
    // The total takes in every amount, the cells only those whose category has one. With 100 in
    // category 4 and 50 in category 3, gesamt is 150, zellen[0] is 100 and the 50 appears in no
    // cell.
    double gesamt = 0;
    double zellen[9] = {};
    void Add(long kategorie, double wert) {
        gesamt += wert;
        if (const int z = CPalvornGegenleistungenUndAuflagenFormView::KategorieZelle(kategorie); z >= 0) zellen[z] += wert;
    }
};
}  // namespace

// A null form file falls back to the first page's form. The handlers capture the id by value,
// since the loop variable is gone by the time a button is pressed.
CPalvornGegenleistungenUndAuflagenFormView::CPalvornGegenleistungenUndAuflagenFormView(const char* formFile)
    : CPalvornFormView(formFile ? formFile : Doc::kFormFile) {
    for (unsigned id : kGegenDialogButtons) OnCmd(id, [this, id] { OnDialogButton(id); });
    for (unsigned id : {Doc::kSeite1, Doc::kSeite2})
        OnCmd(id, [this, id] {
            // The document is looked up at each click rather than captured here, so the button
            // does nothing while the view has none.
            if (Doc* doc = GetGuaDocument()) doc->OnCommand(id);
        });
}

const std::vector<unsigned>& CPalvornGegenleistungenUndAuflagenFormView::DialogButtons() { return kGegenDialogButtons; }

// Opens the list dialog that belongs to the button and waits for it to close. UpdateData(FALSE)
// then runs DoDataExchange in the display direction, which rebuilds the current page from the
// lists. The early returns skip that refresh because no dialog was shown.
void CPalvornGegenleistungenUndAuflagenFormView::OnDialogButton(unsigned id) {
    // The list dialogs store what the user enters; the form shows the lists' new state at once.
    CDocument* doc = GetDocument();
    PalvornDialogUmgebung* u = GetPalvornDocument() ? GetPalvornDocument()->GetDialogUmgebung() : nullptr;
    if (id == G::Gegenleistungen) {
        PalvornZeigeGegenleistungen2012(GetPalvornDocument(), this);
    } else if (id == G::Verbindlichkeiten) {
        SchenkStErklAlternative* alt = GetPalvornDocument() ? GetPalvornDocument()->GetSchenkStErklAlternative() : nullptr;
        // The dialog works directly on the alternative's own set, so it needs the alternative as
        // well as the environment.
        if (!alt || !u) return;  // without a gift nothing opens
        CPalvornUebernVerbAuswahlDialog dlg(*u, doc, this, &alt->m_objSetUebernVerb);
        dlg.DoModal();
    } else if (id == G::Leistungsauflagen) {
        if (!u) return;  // without a module object there is no gift
        CPalvornLeistAuflagenAuswahlDialog dlg(*u, doc, this);
        dlg.DoModal();
    } else if (id == G::Nutzungsauflagen) {
        if (!u) return;
        CPalvornNutzAuflagenAuswahlDialog dlg(*u, doc, this);
        dlg.DoModal();
    } else {
        // An unknown id has changed nothing, so there is nothing to show again.
        return;
    }
    UpdateData(FALSE);
}

// Translates a stored category into its cell index, in the order of the form: 4, 1 and 2 go to
// cells 0, 1 and 2, and 5 to 9 go to cells 4 to 8. Category 7, for example, lands in cell 6. Cell
// 3 is never returned, and any other category gives -1, which callers must test before using it as
// an index.
int CPalvornGegenleistungenUndAuflagenFormView::KategorieZelle(long kategorie) {
    switch (kategorie) {
        case 4:
            return 0;
        case 1:
            return 1;
        case 2:
            return 2;
        case 5:
        case 6:
        case 7:
        case 8:
        case 9:
            return static_cast<int>(kategorie) - 1;
        default:
            return -1;
    }
}

bool CPalvornGegenleistungenUndAuflagenFormView::OnInitialUpdate() {
    Doc* doc = GetGuaDocument();
    if (doc && doc->IsNurLesen()) SetReadOnly(true);
    const bool ok = CPalvornFormView::OnInitialUpdate();
    // The page is chosen only after the base class has set up the form successfully, and it
    // follows the document's current page.
    if (ok && doc) SetPage(doc->m_nAktSeite);
    SetWindowText("Gegenleistungen und Auflagen");
    return ok;
}

void CPalvornGegenleistungenUndAuflagenFormView::DoDataExchange(CDataExchange* pDX) {
    // The lists are only shown here, never read back from the form, so the saving direction skips
    // both page exchanges and goes straight to the base class. The page number comes from the
    // document, which is also what printing sets.
    if (Doc* doc = GetGuaDocument(); doc && !pDX->m_bSaveAndValidate) {
        if (doc->m_nAktSeite == 1)
            ExchangeS1(pDX, doc);
        else if (doc->m_nAktSeite == 2)
            ExchangeS2(pDX, doc);
    }
    CPalvornFormView::DoDataExchange(pDX);
}

// Writes the cells vonZelle to bisZelle of one row of sums. The control ids of a row must be
// consecutive, because each is computed as the first id plus the cell index: for 4 to 8 the ids
// written are ersteZelle + 4 to ersteZelle + 8. The limits let the two pages share one array of
// nine sums.
void CPalvornGegenleistungenUndAuflagenFormView::SchreibeKategorien(unsigned ersteZelle, const double summen[9], int vonZelle,
                                                                    int bisZelle) {
    // A kind of asset nothing falls to stays empty, as on the printed form, not "0,00".
    for (int z = vonZelle; z <= bisZelle; ++z) {
        // No category maps to cell 3, so its id is left alone.
        if (z == 3) continue;
        const int id = static_cast<int>(ersteZelle) + z;
        if (summen[z] == 0)
            SetFormItemText(id, "");
        else
            SetResultItem(id, summen[z]);
    }
}

// Takes the same six ids as ZeigePersonen and has to run before it, since that method leaves the
// cells of missing persons untouched.
void CPalvornGegenleistungenUndAuflagenFormView::LeerePersonen(const unsigned ids[6]) {
    for (int i = 0; i < 6; ++i) SetFormItemText(ids[i], "");
}

void CPalvornGegenleistungenUndAuflagenFormView::ZeigePersonen(ERBSNKWkBezuege& rec, const unsigned ids[6]) {
    // ids: name, sex, birth date of person 1, then of person 2.
    int i = 0;
    // Person i uses the ids from 3 * i on, so the second person fills ids[3] to ids[5].
    MapSetWalk<ERBSNKWkBezuegePerson>(rec.m_objSetERBSNKWkBezuegePerson, [&](ERBSNKWkBezuegePerson& p) {
        // There is room for two persons. The return only leaves the callback, so the walk goes on
        // and further persons are passed over.
        if (i >= 2) return;
        SetFormItemText(ids[3 * i], p.m_Name.Str() + (p.m_Anschrift.IsEmpty() ? "" : ", " + p.m_Anschrift.Str()));
        // The value 0 means male only when there is a name; otherwise an empty person record would
        // be shown as a man. A value other than 0 and 1 leaves the cell empty.
        const char* geschlecht = !p.m_Name.IsEmpty() && p.m_bGeschlecht == 0 ? "männlich" : p.m_bGeschlecht == 1 ? "weiblich" : "";
        SetFormItemText(ids[3 * i + 1], geschlecht);
        if (GegenNachLeer(p.m_Geburtstag))
            SetResultItem(ids[3 * i + 2], p.m_Geburtstag);
        else
            SetFormItemText(ids[3 * i + 2], "");
        ++i;
    });
}

// Fills page 1 from the current alternative; without one only the header is written. Each list
// block follows the same pattern: the walk shows the first entry and adds up all of them, then a
// count other than one replaces the details by a reference to the annex sheet or by blanks.
void CPalvornGegenleistungenUndAuflagenFormView::ExchangeS1(CDataExchange* pDX, Doc* doc) {
    ShowFormularHeader(doc);
    SchenkStErklAlternative* alt = doc->GetSchenkStErklAlternative();
    if (!alt) return;
    SetFormItemText(G::Finanzamt, alt->m_Finanzamt.Str());
    SetFormItemText(G::Aktenzeichen, alt->m_Aktenzeichen.Str());
    // Ticks exactly one box of a yes/no pair, and clears the other so that no tick remains from an
    // earlier display.
    auto paar = [this](unsigned ja, unsigned nein, bool wert) {
        SetFormItemCheck(ja, wert ? 1 : 0);
        SetFormItemCheck(nein, wert ? 0 : 1);
    };
    paar(G::VerbJa, G::VerbNein, alt->m_objSetUebernVerb.GetNum() > 0);
    paar(G::GegenJa, G::GegenNein, alt->m_objSetGegenleistung2012.GetNum() > 0);
    paar(G::LeistJa, G::LeistNein, alt->m_objSetLeistAuflagen.GetNum() > 0);

    // Counter-performances.
    {
        Summen s;
        int n = 0;
        const int rc = MapSetWalk<ERBSNKKapFord>(alt->m_objSetGegenleistung2012, [&](ERBSNKKapFord& r) {
            // The details are written for the first entry only, before it is known whether more
            // follow; the block after the walk corrects them if so.
            if (n++ == 0) {
                SetFormItemText(G::GegenBezeichnung, r.m_Bezeichnung.Str());
                SetFormItemText(G::GegenEmpfaenger, r.m_Schuldnername.Str());
                SetFormItemText(G::GegenAnschrift, r.m_Anschrift.Str());
                SetResultItem(G::GegenWert, r.m_Wert);
            }
            s.Add(r.m_nSchuldenzusammenhang, r.m_Wert);
        });
        // Two claims of 500 and 300 show the annex reference and 800 as the value. With no claim
        // the texts are blank and the value is 0.
        if (n != 1) {
            SetFormItemText(G::GegenBezeichnung, n >= 2 ? GegenSieheAnlageblatt() : "");
            SetFormItemText(G::GegenEmpfaenger, "");
            SetResultItem(G::GegenWert, s.gesamt);
        }
        SchreibeKategorien(G::GegenKat1, s.zellen, 0, 8);
        // Has to come after the value is written: when the walk fails, the sum covers only the
        // entries reached and must not stand as the total.
        if (rc != 0) SetFormItemText(G::GegenWert, kGegenNichtLesbar);
    }
    // Debts of the donor taken over.
    {
        static const unsigned ids[5] = {G::VerbBezeichnung, G::VerbGlaeubiger, G::VerbZinssatz, G::VerbNennbetrag, G::VerbWert};
        Summen s;
        int n = 0;
        const int rc = MapSetWalk<ERBSNKKapFord>(alt->m_objSetUebernVerb, [&](ERBSNKKapFord& r) {
            // This call also writes the entry's own value into ids[4]; the total set after the
            // walk replaces it, and for a single debt both are the same amount.
            if (n++ == 0) ExchangeUebernVerbindlichkeiten(pDX, ids, r);
            s.Add(r.m_nSchuldenzusammenhang, r.m_Wert);
        });
        if (n != 1) {
            SetFormItemText(G::VerbBezeichnung, n >= 2 ? GegenSieheAnlageblatt() : "");
            for (unsigned id : {ids[1], ids[2], ids[3]}) SetFormItemText(id, "");
        }
        SetResultItem(G::VerbWert, s.gesamt);
        SchreibeKategorien(G::VerbKat1, s.zellen, 0, 8);
        if (rc != 0) SetFormItemText(G::VerbWert, kGegenNichtLesbar);
    }
    // Acquisition costs.
    const bool kosten = alt->m_Erwerbsnebenkosten != 0;
    SetFormItemCheck(G::NebenkostenJa, kosten ? 1 : 0);
    SetFormItemCheck(G::NebenkostenNein, kosten ? 0 : 1);
    SetResultItem(G::Nebenkosten, alt->m_Erwerbsnebenkosten);
    // Performance burdens (categories 4, 1 and 2 on this page).
    {
        static const unsigned ids[5] = {G::LeistBezeichnung, G::LeistBerechtigter, G::LeistJahreswert, G::LeistKapitalwert,
                                        G::LeistLaufzeit};
        // The order is the one ZeigePersonen expects: name, sex and birth date of person 1, then
        // of person 2.
        static const unsigned personen[6] = {G::LeistPerson1, G::LeistGeschlecht1, G::LeistGeburt1,
                                             G::LeistPerson2, G::LeistGeschlecht2, G::LeistGeburt2};
        Summen jahr, kap;
        int n = 0;
        // Cleared in advance because persons are written only for a lifelong term, and only as
        // many as exist. Names from an earlier display would otherwise stay.
        LeerePersonen(personen);
        const int rc = MapSetWalk<ERBSNKWkBezuege>(alt->m_objSetLeistAuflagen, [&](ERBSNKWkBezuege& r) {
            if (n++ == 0) ExchangeLeistAuflagen(pDX, ids, r);
            // A damaged term ticks neither box.
            const std::optional<gespeichert::Laufzeit> laufzeit = wahl::Lies(r.m_wLaufzeit);
            const bool leben = laufzeit == gespeichert::Laufzeit::Lebenslang;
            // The boxes are set again for each entry, so after several entries they reflect the
            // last one; the branch for n != 1 clears them together with the persons.
            SetFormItemCheck(G::LeistLebenJa, leben ? 1 : 0);
            SetFormItemCheck(G::LeistLebenNein, laufzeit && !leben ? 1 : 0);
            if (leben) ZeigePersonen(r, personen);
            jahr.Add(r.m_nSchuldenzusammenhang, r.m_JahreswertManuell);
            kap.Add(r.m_nSchuldenzusammenhang, r.m_Kapitalwert);
        });
        // The annual and capital values become sums over the whole list, while beneficiary, term
        // and persons belong to one burden and are emptied.
        if (n != 1) {
            SetFormItemText(G::LeistBezeichnung, n >= 2 ? GegenSieheAnlageblatt() : "");
            SetResultItem(G::LeistJahreswert, jahr.gesamt);
            SetResultItem(G::LeistKapitalwert, kap.gesamt);
            SetFormItemText(G::LeistBerechtigter, "");
            SetFormItemText(G::LeistLaufzeit, "");
            SetFormItemCheck(G::LeistLebenJa, 0);
            SetFormItemCheck(G::LeistLebenNein, 0);
            LeerePersonen(personen);
        }
        // Only cells 0 to 2 are on this page. Categories 5 to 9 of the same list are added to the
        // totals here, but their cells are filled by ExchangeS2.
        SchreibeKategorien(G::LeistJahrKat1, jahr.zellen, 0, 2);
        SchreibeKategorien(G::LeistKapKat1, kap.zellen, 0, 2);
        if (rc != 0) {
            SetFormItemText(G::LeistJahreswert, kGegenNichtLesbar);
            SetFormItemText(G::LeistKapitalwert, kGegenNichtLesbar);
        }
    }
}

// Fills page 2: first the remaining category cells of the performance burdens, then the usage
// burdens with the asset they rest on. Without an alternative only the header is written.
void CPalvornGegenleistungenUndAuflagenFormView::ExchangeS2(CDataExchange* pDX, Doc* doc) {
    ShowFormularHeader(doc);
    SchenkStErklAlternative* alt = doc->GetSchenkStErklAlternative();
    if (!alt) return;
    const bool nutz = alt->m_objSetNutzAuflagen.GetNum() > 0;
    SetFormItemCheck(G::NutzJa, nutz ? 1 : 0);
    SetFormItemCheck(G::NutzNein, nutz ? 0 : 1);
    // Performance burdens again: categories 5 to 9 on this page.
    {
        // The list is added up again because each page is exchanged on its own and keeps no sums
        // from the other. The control ids start at the same base as on page 1, and the range 4 to
        // 8 selects this page's cells.
        Summen jahr, kap;
        const int rc = MapSetWalk<ERBSNKWkBezuege>(alt->m_objSetLeistAuflagen, [&](ERBSNKWkBezuege& r) {
            jahr.Add(r.m_nSchuldenzusammenhang, r.m_JahreswertManuell);
            kap.Add(r.m_nSchuldenzusammenhang, r.m_Kapitalwert);
        });
        SchreibeKategorien(G::LeistJahrKat1, jahr.zellen, 4, 8);
        SchreibeKategorien(G::LeistKapKat1, kap.zellen, 4, 8);
        // No total of this list is written on this page, so a failed walk is marked in each
        // category cell instead, in place of the partial sums.
        if (rc != 0)
            for (int z = 4; z <= 8; ++z) {
                SetFormItemText(G::LeistJahrKat1 + z, kGegenNichtLesbar);
                SetFormItemText(G::LeistKapKat1 + z, kGegenNichtLesbar);
            }
    }
    // Usage and toleration burdens.
    static const unsigned ids[5] = {G::NutzBezeichnung, G::NutzBerechtigter, G::NutzJahreswert, G::NutzKapitalwert, G::NutzLaufzeit};
    static const unsigned personen[6] = {G::NutzPerson1, G::NutzGeschlecht1, G::NutzGeburt1,
                                         G::NutzPerson2, G::NutzGeschlecht2, G::NutzGeburt2};
    Summen jahr, kap;
    int n = 0;
    LeerePersonen(personen);
    const int rc = MapSetWalk<ERBSNKWkBezuege>(alt->m_objSetNutzAuflagen, [&](ERBSNKWkBezuege& r) {
        if (n++ == 0) ExchangeLeistAuflagen(pDX, ids, r);
        // The asset's cells are rewritten for every entry without asking for the first. They stay
        // only when there is exactly one burden, since the branch for n != 1 empties them again.
        SetFormItemText(G::NutzWG, r.m_WGBezeichnung.Str());
        SetFormItemText(G::NutzWGLage, r.m_WGLage.Str() + (r.m_WGFirmaUndAnteile.IsEmpty() ? "" : ", " + r.m_WGFirmaUndAnteile.Str()));
        SetResultItem(G::NutzWGWert, r.m_WGSteuerwert);
        SetResultItem(G::NutzFlaeche, r.m_FlaecheBelastet);
        SetResultItem(G::NutzGesamtflaeche, r.m_Gesamtflaeche);
        const std::optional<gespeichert::Laufzeit> laufzeit = wahl::Lies(r.m_wLaufzeit);
        const bool leben = laufzeit == gespeichert::Laufzeit::Lebenslang;
        SetFormItemCheck(G::NutzLebenJa, leben ? 1 : 0);
        SetFormItemCheck(G::NutzLebenNein, laufzeit && !leben ? 1 : 0);
        if (leben) ZeigePersonen(r, personen);
        jahr.Add(r.m_nSchuldenzusammenhang, r.m_JahreswertManuell);
        kap.Add(r.m_nSchuldenzusammenhang, r.m_Kapitalwert);
    });
    // With several burdens the asset, its areas, the beneficiary and the term cannot be shown for
    // all, so only the two sums remain. The same branch resets everything when the list is empty.
    if (n != 1) {
        SetFormItemText(G::NutzBezeichnung, n >= 2 ? GegenSieheAnlageblatt() : "");
        SetResultItem(G::NutzJahreswert, jahr.gesamt);
        SetResultItem(G::NutzKapitalwert, kap.gesamt);
        for (unsigned id : {ids[1], ids[4], static_cast<unsigned>(G::NutzWG), static_cast<unsigned>(G::NutzWGLage)})
            SetFormItemText(id, "");
        for (unsigned id : {G::NutzWGWert, G::NutzFlaeche, G::NutzGesamtflaeche}) SetResultItem(id, 0.0);
        SetFormItemCheck(G::NutzLebenJa, 0);
        SetFormItemCheck(G::NutzLebenNein, 0);
        LeerePersonen(personen);
    }
    SchreibeKategorien(G::NutzJahrKat1, jahr.zellen, 0, 8);
    SchreibeKategorien(G::NutzKapKat1, kap.zellen, 0, 8);
    // Overwrites both totals last, so that a partial sum from a failed walk does not look
    // complete.
    if (rc != 0) {
        SetFormItemText(G::NutzJahreswert, kGegenNichtLesbar);
        SetFormItemText(G::NutzKapitalwert, kGegenNichtLesbar);
    }
}

// Shows one debt; the ids stand for description, creditor, interest rate, nominal amount and
// value, in that order.
void CPalvornGegenleistungenUndAuflagenFormView::ExchangeUebernVerbindlichkeiten(CDataExchange*, const unsigned ids[5], ERBSNKKapFord& r) {
    SetFormItemText(ids[0], r.m_Bezeichnung.Str());
    SetFormItemText(ids[1], MitAnschrift(r.m_Schuldnername, r.m_Anschrift));
    if (r.m_Zinssatz != 0) SetFormItemText(ids[2], "Zinssatz: " + StrmFmt(r.m_Zinssatz, 1, 2) + " %");
    if (r.m_Nennbetrag != 0) SetFormItemText(ids[3], "Nennbetrag: " + StrmFmt(r.m_Nennbetrag, 1, 0) + " €");
    SetResultItem(ids[4], r.m_Wert);
}

// Serves performance and usage burdens alike; the ids stand for description, beneficiary, annual
// value, capital value and term. It returns the annual value as shown, after the upper limit has
// been applied.
double CPalvornGegenleistungenUndAuflagenFormView::ExchangeLeistAuflagen(CDataExchange* pDX, const unsigned ids[5], ERBSNKWkBezuege& r) {
    SetFormItemText(ids[0], r.m_Bezeichnung.Str());
    SetFormItemText(ids[1], MitAnschrift(r.m_Schuldner, r.m_Anschrift));
    double jahr = r.m_JahreswertManuell;
    // A maximum of 0 means no limit. Otherwise it caps the annual value and also stands in for a
    // missing one: with a maximum of 1000, an annual value of 1500 becomes 1000, 0 becomes 1000
    // and 800 stays.
    if (r.m_Maximalwert != 0 && (jahr > r.m_Maximalwert || jahr == 0)) jahr = r.m_Maximalwert;
    unsigned short getippt = r.GetGetippteNullFlag("m_JahreswertManuell");
    // The annual value is passed as a local copy with its flag, because the amount shown can be
    // the limit rather than the stored field. The capital value is never adjusted, so it is passed
    // together with its record.
    _TDX_BetragNull(pDX, ids[2], jahr, getippt, GetFormData(), this);
    _TDX_BetragNullMap(pDX, ids[3], r.m_Kapitalwert, &r, GetFormData(), this);
    ExchangeEreignis(pDX, ids[4], r);
    return jahr;
}

void CPalvornGegenleistungenUndAuflagenFormView::ExchangeGegenleistungen(CDataExchange* pDX, SchenkStErklAlternative* alt) {
    if (!alt || pDX->m_bSaveAndValidate) return;
    double summe = 0;
    int n = 0;
    const int rc = MapSetWalk<SNKGegenleistung>(alt->m_objSetGegenleistungen, [&](SNKGegenleistung& r) {
        if (n++ == 0) {
            SetFormItemText(G::GegenBezeichnung, r.m_Bezeichnung.Str());
            SetFormItemText(G::GegenEmpfaenger, r.m_Empfaenger.Str());
        }
        summe += r.m_Wert;
    });
    if (n != 1) {
        SetFormItemText(G::GegenBezeichnung, n >= 2 ? GegenSieheAnlageblatt() : "");
        SetFormItemText(G::GegenEmpfaenger, "");
    }
    SetResultItem(G::GegenWert, summe);
    if (rc != 0) SetFormItemText(G::GegenWert, kGegenNichtLesbar);
}

// Turns the stored term into the text of the term cell. The stored word is checked first, so a
// value that is no known term appears as damaged, with the raw word, instead of being taken for
// one of the cases.
std::string CPalvornGegenleistungenUndAuflagenFormView::Laufzeittext(ERBSNKWkBezuege& r) {
    const std::optional<gespeichert::Laufzeit> laufzeit = wahl::Lies(r.m_wLaufzeit);
    if (!laufzeit) return "Laufzeit beschädigt (gespeicherter Wert " + wahl::WortText(r.m_wLaufzeit) + ")";
    switch (*laufzeit) {
        case gespeichert::Laufzeit::Lebenslang: {
            std::string text;
            // A name stored with the burden itself takes precedence; the persons are walked only
            // when it is empty, and then only the first of them is considered.
            if (!r.m_NamePersonLebensdauer.IsEmpty()) {
                text = "Tod von " + r.m_NamePersonLebensdauer.Str();
            } else {
                bool erste = true;
                MapSetWalk<ERBSNKWkBezuegePerson>(r.m_objSetERBSNKWkBezuegePerson, [&](ERBSNKWkBezuegePerson& p) {
                    if (erste && !p.m_Name.IsEmpty()) text = "Tod von " + p.m_Name.Str();
                    erste = false;
                });
            }
            // Both the answer "yes" and an entered date are needed; a date left over after the
            // answer was changed is not printed. The maximum term below follows the same rule.
            if (antwort::Ja<&ERBSNKWkBezuege::m_bMindestlaufzeit>(r) && GegenNachLeer(r.m_MindestlaufzeitBis))
                text += ", mindestens bis " + StrmFmt(r.m_MindestlaufzeitBis, 0);
            if (antwort::Ja<&ERBSNKWkBezuege::m_bHoechstlaufzeit>(r) && GegenNachLeer(r.m_HoechstlaufzeitBis))
                text += ", maximal bis " + StrmFmt(r.m_HoechstlaufzeitBis, 0);
            return text;
        }
        case gespeichert::Laufzeit::Befristet:
            // A limited term is described by the date of its last instalment, and by an empty text
            // while that date is not entered.
            return GegenNachLeer(r.m_LetzteRate) ? StrmFmt(r.m_LetzteRate, 0) : std::string();
        case gespeichert::Laufzeit::Unbestimmt:
            return "unbestimmt";
        case gespeichert::Laufzeit::Immerwaehrend:
            return "immer während";
        default:
            return {};
    }
}

// Writes the text even when it is empty, so the cell does not keep the term of an entry shown
// before.
void CPalvornGegenleistungenUndAuflagenFormView::ExchangeEreignis(CDataExchange*, unsigned id, ERBSNKWkBezuege& r) {
    SetFormItemText(id, Laufzeittext(r));
}
