// Capital claim and loan sheets: data pages, calculation pages, further details.
#include "KapForderungDialog.h"

#include "BelastetesGut.h"
#include "SatzTabellenDialog.h"
#include "dervint/TDX.h"
#include "law/Rechtsperiode.h"

namespace {
// Data page.
constexpr int kBezeichnung = 10150, kName = 10093, kAnschrift = 10096, kZinssatz = 18530, kNennbetrag = 18510, kZinsen = 18520,
              kWertManuell = 18540, kFaelligkeit = 18590, kInEinerSumme = 18635, kInRaten = 18640, kWeitere = 11102, kDritter = 18645,
              kErbe = 19682, kZusammenhang = 23220, kZusammenhangText = 23229, kBelastet = 18910, kBelastetText = 18911;
// Layers of the claim's form, picked in OnInitDialog: the claim page always takes 3, the loan page
// takes 4 unless it was built with version 0.
constexpr int kEbeneForderung = 3, kEbeneSchuld = 4;
// Further details.
constexpr int kRate = 18650, kTilgungszins = 18530, kNaechste = 18655, kLetzte = 18660, kAnzahl = 18665, kAnnuitaet = 18670,
              kRestwert = 18675;
constexpr int kHinweis = 18999;
}  // namespace

const std::vector<std::string>& SteuerSchuldenzusammenhang(const ERBStErklAlternative* alt) {
    // The relief of let residential plots moved from § 13c to § 13d with the law of 1.7.2016;
    // the entry keeps its index.
    auto liste = [](const char* vermietet) {
        // The position is what a record stores. Index 2 names the let plots in both lists, so a
        // new entry may only go at the end; inserted earlier, it would give stored debts another
        // meaning.
        return std::vector<std::string>{"Erbfall allgemein", "begünstigtem Vermögen gemäß §§ 13a, 13b ErbStG",
                                        std::string("begünstigtem Vermögen gemäß ") + vermietet,
                                        "steuerfreiem Vermögen gemäß § 13 Abs. 1 ErbStG"};
    };
    // Both lists are built at the first call and kept until the program ends, so the reference
    // returned stays valid after the call.
    static const std::vector<std::string> bis2016 = liste("§ 13c ErbStG"), ab2016 = liste("§ 13d ErbStG");
    const bool p13d = !alt || law::Ab(law::Periode::Verschonung2016, alt->m_Besteuerungszeitpunkt, law::LeeresDatum::NeuesRecht);
    return p13d ? ab2016 : bis2016;
}

// A taxation date of 2008-12-31 gives 1, 2009-01-01 gives 2. An empty date in a declaration counts
// as the new law and gives 2 as well, while no declaration at all gives 1.
int SteuerSchuldenVersion(const ERBStErklAlternative* alt) {
    if (!alt) return 1;
    return law::Ab(law::Periode::Recht2009, alt->m_Besteuerungszeitpunkt, law::LeeresDatum::NeuesRecht) ? 2 : 1;
}

// A record without an estate item is allowed: Fetch then yields nothing and only the record itself
// is read back.
void SteuerVerwerfe(MapBase& record, ERBVermoegensgegenstandQOnDemand& ref) {
    // The item first: the record's reference is read back with the record.
    if (auto item = ref.Fetch()) item->RefreshMap();
    record.RefreshMap();
}

// --- data pages ---

BEGIN_MESSAGE_MAP(CSteuerKapDatenSeite, CNPropertyPage)
ON_COMMAND(kInEinerSumme, OnChangeTilgungsart)
ON_COMMAND(kInRaten, OnChangeTilgungsart)
ON_COMMAND(kWeitere, OnWeitereAngaben)
END_MESSAGE_MAP()

std::vector<int> CSteuerKapDatenSeite::GetGebundeneIds() const {
    // The fields DoDataExchange binds, and the button of the further details, which has a handler
    // but no field of the record.
    return {kBezeichnung, kName,        kAnschrift,    kZinssatz, kNennbetrag, kZinsen,
            kWertManuell, kFaelligkeit, kInEinerSumme, kInRaten,  kWeitere};
}

void CSteuerKapDatenSeite::DoDataExchange(CDataExchange* pDX) {
    // Without a record nothing is loaded and nothing is saved.
    if (!m_pKapFord) return;
    ERBSNKKapFord& k = *m_pKapFord;
    CNFormData* f = GetFormData();
    _TDX_Text(pDX, kBezeichnung, k.m_Bezeichnung, f, this);
    _TDX_Text(pDX, kName, k.m_Schuldnername, f, this);
    _TDX_Text(pDX, kAnschrift, k.m_Anschrift, f, this);
    _TDX_Prozent(pDX, kZinssatz, k.m_Zinssatz, f, this);
    TdxSatzBetrag(pDX, kNennbetrag, k, k.m_Nennbetrag, f, this);
    TdxSatzBetrag(pDX, kZinsen, k, k.m_NichtGutgeschrZinsen, f, this);
    TdxSatzBetrag(pDX, kWertManuell, k, k.m_WertManuell, f, this);
    _TDX_Datum(pDX, kFaelligkeit, k.m_Faelligkeit, f, this);
    // Both marks are bound to the one member m_bTilgungsart, each for its own value, so the record
    // holds a single repayment kind and not two flags that could contradict each other.
    _TDX_Mark(pDX, kInEinerSumme, k.m_bTilgungsart, gespeichert::Tilgungsart::InEinerSumme, f, this);
    _TDX_Mark(pDX, kInRaten, k.m_bTilgungsart, gespeichert::Tilgungsart::InRaten, f, this);
}

// Goes by the record, not by the marks on the form, so it belongs after the record has been loaded
// into the page. Any kind but InEinerSumme, also none, locks the date and opens the further
// details. Unlike OnChangeTilgungsart it clears nothing.
void CSteuerKapDatenSeite::SetzeTilgungsart() {
    const bool summe = m_pKapFord && wahl::Ist(m_pKapFord->m_bTilgungsart, gespeichert::Tilgungsart::InEinerSumme);
    EnableFormItem(kFaelligkeit, summe ? 1 : 0);
    EnableFormItem(kWeitere, summe ? 0 : 1);
}

// Goes by the marks on the form, because the record still holds the old kind until the page is
// saved. With neither mark set, both the date and the further details are locked.
void CSteuerKapDatenSeite::OnChangeTilgungsart() {
    if (GetFormItemCheck(kInEinerSumme)) {
        EnableFormItem(kFaelligkeit, 1);
    } else {
        EnableFormItem(kFaelligkeit, 0);
        // The locked field is emptied too, or the next save would store a maturity date that no
        // longer belongs to the chosen repayment kind.
        SetFormItemText(kFaelligkeit, "");
    }
    EnableFormItem(kWeitere, GetFormItemCheck(kInRaten) ? 1 : 0);
}

void CSteuerKapDatenSeite::OnWeitereAngaben() {
    if (!m_pKapFord) return;
    // The dialog gets the details embedded in the record, not a copy: what it saves is in the
    // record before this page is saved, and only reading the record back undoes it.
    CSteuerWeitereAngabenDialog dialog(this, &m_pKapFord->m_objERBSNKKapWAng);
    dialog.DoModal();
}

BEGIN_MESSAGE_MAP(CSteuerKapForderungPage1, CSteuerKapDatenSeite)
ON_COMMAND(kDritter, OnChangeVertragZugDritter)
END_MESSAGE_MAP()

CSteuerKapForderungPage1::CSteuerKapForderungPage1(const char* form, CWnd* parent, ERBSNKKapFord* claim, int& heirIndex,
                                                   ERBStErklAlternative* alt)
    : CSteuerKapDatenSeite(form, parent, claim), m_nErbe(heirIndex), m_pAlt(alt) {
    SetCaption("Kapitalforderung");
}

void CSteuerKapForderungPage1::DoDataExchange(CDataExchange* pDX) {
    CSteuerKapDatenSeite::DoDataExchange(pDX);
    // m_nErbe is a reference to the sheet's own index. The choice saved here is thereby what
    // CSteuerKapForderungDialog::OnOK applies; -1 stands for no contract in favour of a third
    // party.
    _TDX_ComboBox(pDX, kErbe, m_nErbe, GetFormData(), this);
}

BOOL CSteuerKapForderungPage1::OnInitDialog() {
    SetLayer(kEbeneForderung);
    m_Erben = SteuerLiesErben(m_pAlt);
    SetListRows(kErbe, m_Erben.namen);
    // Only the first opening takes the heir from the estate item. The choice is written to the
    // item no earlier than the sheet's OnOK, so a page set up again would otherwise fall back to
    // the old heir.
    if (m_bErsteInit && m_pKapFord) {
        auto item = m_pKapFord->m_odERBVermoegensgegenstand.Fetch();
        m_nErbe = SteuerDritterPosition(item.get(), m_Erben);
    }
    // List rows and index have to be ready before this call, which loads the fields through
    // DoDataExchange; SetzeTilgungsart and the mark below then adjust the loaded form.
    const BOOL r = CSteuerKapDatenSeite::OnInitDialog();
    SetzeTilgungsart();
    // The mark has no field of its own and is derived from the index: 0, the first heir, sets it
    // and opens the list, -1 clears it and locks the list.
    SetFormItemCheck(kDritter, m_nErbe >= 0 ? 1 : 0);
    EnableFormItem(kErbe, m_nErbe >= 0 ? 1 : 0);
    m_bErsteInit = false;
    return r;
}

void CSteuerKapForderungPage1::OnChangeVertragZugDritter() {
    // Setting the mark only opens the list. Until an heir is picked the index stays -1, and no
    // contract is made from the mark alone.
    if (GetFormItemCheck(kDritter)) {
        EnableFormItem(kErbe, 1);
        return;
    }
    EnableFormItem(kErbe, 0);
    SetListSel(kErbe, -1);  // removes the contract on OK
}

BOOL CSteuerDarlehenPage1::OnInitDialog() {
    SetLayer(m_nVersion == 0 ? kEbeneForderung : kEbeneSchuld);
    SetListRows(kZusammenhang, m_nVersion == 2 ? SteuerSchuldenzusammenhang(m_pAlt) : std::vector<std::string>{});
    // Without entries (a debt of the old law, a counter-performance of a gift) the list and its
    // caption are not shown: an empty list asks for a choice there is none of.
    for (int id : {kZusammenhang, kZusammenhangText}) ShowFormItem(id, m_nVersion == 2);
    for (int id : {kBelastet, kBelastetText}) ShowFormItem(id, m_bBelastet);
    if (m_bBelastet && m_pKapFord) {
        const std::string gespeichert = steuercalc::BelastungsName(m_pKapFord->m_WGBezeichnung.Str());
        // m_Namen and the shown rows run in parallel: the same index gives the plain name to store
        // and the text to show, which may carry an addition. Row 0 is empty and stands for no
        // burdened asset.
        m_Namen = {std::string()};
        std::vector<std::string> zeilen = {std::string()};
        for (const std::string& n : m_Gueter) {
            m_Namen.push_back(n);
            zeilen.push_back(n);
        }
        // 0 doubles as "not found", which is why the search starts behind the empty row. If two
        // assets bear the same name the last one is selected; both rows would store the same text.
        m_nGutAnfang = 0;
        for (size_t i = 1; i < m_Namen.size(); ++i)
            if (m_Namen[i] == gespeichert) m_nGutAnfang = static_cast<int>(i);
        // With the assets "Haus" and "Depot", a stored "Depot" selects row 2. A stored "Boot"
        // matches nothing, gets row 3 and is selected there, so opening and saving the page does
        // not lose it.
        if (!gespeichert.empty() && m_nGutAnfang == 0) {
            m_Namen.push_back(gespeichert);
            // The addition is shown only if the assets were read; otherwise nothing is known about
            // whether the estate holds the name.
            zeilen.push_back(gespeichert + (m_bGueterGelesen ? " (nicht im Nachlass)" : ""));
            m_nGutAnfang = static_cast<int>(m_Namen.size()) - 1;
        }
        SetListRows(kBelastet, zeilen);
        EnableFormItem(kBelastet, m_bGueterGelesen ? 1 : 0);
    }
    const BOOL r = CSteuerKapDatenSeite::OnInitDialog();
    SetzeTilgungsart();
    return r;
}

void CSteuerDarlehenPage1::DoDataExchange(CDataExchange* pDX) {
    CSteuerKapDatenSeite::DoDataExchange(pDX);
    // Version 1 offers no entries: the member keeps what it holds.
    if (m_pKapFord && m_nVersion == 2) _TDX_ComboBox(pDX, kZusammenhang, m_pKapFord->m_nSchuldenzusammenhang, GetFormData(), this);
    if (m_pKapFord && m_bBelastet && !m_Namen.empty()) {
        if (!pDX->m_bSaveAndValidate) {
            SetListSel(kBelastet, m_nGutAnfang);
        } else {
            // Only a choice the user changed is written: a stored name keeps its spelling.
            const int wahl = GetListSel(kBelastet);
            // Skips the unchanged row, an empty selection (-1) and a row outside the names.
            // Picking row 0 after a named one passes and stores the empty name, which removes the
            // tie to the asset.
            if (wahl != m_nGutAnfang && wahl >= 0 && wahl < static_cast<int>(m_Namen.size()))
                pDX->Write([this, wahl, name = m_Namen[static_cast<size_t>(wahl)]] {
                    // The name was captured by value, so this write does not depend on m_Namen.
                    // The start row moves along with it: saving again without another choice
                    // writes nothing.
                    m_pKapFord->m_WGBezeichnung = name.c_str();
                    m_nGutAnfang = wahl;
                });
        }
    }
}

// --- calculation page ---

void CSteuerKapForderungPage3::Berechne() {
    // The date is read through a pointer at each call, so a changed taxation date takes effect,
    // and its owner must outlive the page. Without a claim or a date the page shows the values the
    // record already holds.
    if (m_pKapFord && m_pStichtag) m_pKapFord->Calc(*m_pStichtag);
}

BOOL CSteuerKapForderungPage3::OnInitDialog() {
    // Computed first, so that the fields loaded by the base class show the new values.
    Berechne();
    return CNPropertyPage::OnInitDialog();
}

BOOL CSteuerKapForderungPage3::OnSetActive() {
    // The data page may have changed the claim since: the page shows its value anew.
    Berechne();
    return CNPropertyPage::OnSetActive();
}

void CSteuerKapForderungPage3::DoDataExchange(CDataExchange* pDX) {
    if (pDX->m_bSaveAndValidate || !m_pKapFord) return;
    const ERBSNKKapFord& k = *m_pKapFord;
    // The three cases below fill different ones of these fields; emptying them first keeps the
    // amounts of an earlier case from standing beside the current ones.
    for (int id : {18600, 18610, 18625, 18605, 18615, 18630, 18595, 18620, 18980}) SetFormItemText(id, "");
    // The loss is tested first and wins if both differences were set. The factor in 18980 is shown
    // only when there is neither loss nor gain.
    if (k.m_Zinsverlust != 0) {
        SteuerZeigeBetrag(*this, 18600, k.m_Nennbetrag);
        SteuerZeigeBetrag(*this, 18610, k.m_Zinsverlust);
        SteuerZeigeBetrag(*this, 18625, k.m_Wert);
        SteuerZeigeBetrag(*this, 18530, k.m_Zinsverlust);
    } else if (k.m_Zinsgewinn != 0) {
        SteuerZeigeBetrag(*this, 18605, k.m_Nennbetrag);
        SteuerZeigeBetrag(*this, 18615, k.m_Zinsgewinn);
        SteuerZeigeBetrag(*this, 18630, k.m_Wert);
        SteuerZeigeBetrag(*this, 18530, k.m_Zinsgewinn);
    } else {
        SteuerZeigeBetrag(*this, 18595, k.m_Nennbetrag);
        SteuerZeigeBetrag(*this, 18620, k.m_Wert);
        SteuerZeigeFaktor(*this, 18980, k.m_Faktor);
    }
    SteuerZeigeBetrag(*this, 18618, k.m_Wert);
    SteuerZeigeBetrag(*this, 18510, k.m_Nennbetrag);
    // The sum of all instalments is worked out here for display and not stored: 12 instalments of
    // 500 show 6000, no instalments show 0.
    SteuerZeigeBetrag(*this, 18813, k.m_objERBSNKKapWAng.m_HoeheDerRate * k.m_objERBSNKKapWAng.m_nAnzahlRaten);
    SteuerZeigeFaktor(*this, 18985, k.m_Faktor);
    SteuerZeigeFaktor(*this, 18987, k.m_FaktorAufschub);
    SteuerZeigeBetrag(*this, 18532, k.m_ZinsdifferenzTilgung);
    SteuerZeigeBetrag(*this, 18534, k.m_ZinsdifferenzAufschub);
    SteuerZeigeZahl(*this, 18680, k.m_nLaufzeitJahre);
    SteuerZeigeZahl(*this, 18682, k.m_nLaufzeitMonate);
    SteuerZeigeZahl(*this, 18684, k.m_nLaufzeitTage);
    SteuerZeigeZahl(*this, 18690, k.m_nAufschubJahre);
    SteuerZeigeZahl(*this, 18692, k.m_nAufschubMonate);
    SteuerZeigeZahl(*this, 18694, k.m_nAufschubTage);
    SteuerZeigeHinweis(*this, kHinweis, k.m_bTabellenwertFehlt, k.m_bAngabeFehlt, k.m_TabellenHinweis);
}

// --- further details ---

BEGIN_MESSAGE_MAP(CSteuerWeitereAngabenDialog, CTDialog)
ON_COMMAND(kAnnuitaet, OnChangeAnnuitaet)
END_MESSAGE_MAP()

std::vector<int> CSteuerWeitereAngabenDialog::GetGebundeneIds() const {
    return {kRate, kTilgungszins, kNaechste, kLetzte, kAnzahl, kAnnuitaet, kRestwert, IDOK, IDCANCEL};
}

void CSteuerWeitereAngabenDialog::DoDataExchange(CDataExchange* pDX) {
    if (!m_pKapWAng) return;
    ERBSNKKapWAng& w = *m_pKapWAng;
    CNFormData* f = GetFormData();
    TdxSatzBetrag(pDX, kRate, w, w.m_HoeheDerRate, f, this);
    // kTilgungszins has the same number as kZinssatz of the data page. The two stand on different
    // forms and write to different records.
    _TDX_Prozent(pDX, kTilgungszins, w.m_Tilgungszins, f, this);
    _TDX_Datum(pDX, kNaechste, w.m_NaechsteRate, f, this);
    _TDX_Datum(pDX, kLetzte, w.m_LetzteRate, f, this);
    _TDX_Integer(pDX, kAnzahl, w.m_nAnzahlRaten, f, this);
    _TDX_Mark(pDX, kAnnuitaet, w.m_bAnnuitaet, 1, f, this);
    _TDX_Betrag(pDX, kRestwert, w.m_Restwert, f, this);
}

BOOL CSteuerWeitereAngabenDialog::OnInitDialog() {
    CTDialog::OnInitDialog();
    SetWindowText("Weitere Angaben");
    // The date of the last instalment is open only without an annuity. The state comes from the
    // record here; later changes of the mark go through OnChangeAnnuitaet.
    EnableFormItem(kLetzte, m_pKapWAng && !antwort::Ja<&ERBSNKKapWAng::m_bAnnuitaet>(*m_pKapWAng) ? 1 : 0);
    return 1;
}

void CSteuerWeitereAngabenDialog::OnChangeAnnuitaet() {
    if (GetFormItemCheck(kAnnuitaet)) {
        EnableFormItem(kLetzte, 0);
        // Emptied as well as locked, so that no date typed before is saved along with the annuity.
        SetFormItemText(kLetzte, "");
    } else {
        EnableFormItem(kLetzte, 1);
    }
}

// --- claim sheet ---

BEGIN_MESSAGE_MAP(CSteuerKapForderungDialog, CSteuerBlattDialog)
ON_COMMAND(IDOK, OnOK)
ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

BOOL CSteuerKapForderungDialog::OnInitDialog() {
    CSteuerBlattDialog::OnInitDialog();
    SetWindowText("Kapitalforderung");
    auto* p2 = new CSteuerKapForderungPage3("*KAPB.RRC", this, m_pKapFord, m_pAlt);
    p2->SetCaption("Berechnung");
    auto* p3 = new CSteuerKapForderungPage3("*KAPC.RRC", this, m_pKapFord, m_pAlt);
    p3->SetCaption("Berechnung Raten");
    // The data page has to stay first, as OnOK looks for it at Page(0) to get its list of heirs.
    AddPages({new CSteuerKapForderungPage1("*KAP.RRC", this, m_pKapFord, m_nErbe, m_pAlt), p2, p3});
    return 0;
}

void CSteuerKapForderungDialog::OnOK() {
    CSteuerBlattDialog::OnOK();
    // The base class saves the pages first. If that did not confirm the sheet, the estate item
    // must stay untouched.
    if (!IstBestaetigt() || !m_pKapFord || !m_pAlt) return;
    auto held = m_pKapFord->m_odERBVermoegensgegenstand.Fetch();
    ERBVermoegensgegenstand* item = held.get();
    if (!item) return;
    // The heirs as the data page listed them: the index names a position of that list.
    const auto* page = dynamic_cast<CSteuerKapForderungPage1*>(Page(0));
    SteuerWendeVertragAn(*item, *m_pAlt, m_nErbe, page ? page->Erben() : SteuerLiesErben(m_pAlt));
    // The item's name follows the claim's: "Sparbuch" becomes "Kapitalforderungen - Sparbuch",
    // replacing whatever name the item had.
    item->m_Bezeichnung = "Kapitalforderungen - " + m_pKapFord->m_Bezeichnung.Str();
}

void CSteuerKapForderungDialog::OnCancel() {
    // Besides the typed entries this also drops the results the calculation pages put into the
    // record.
    if (m_pKapFord) SteuerVerwerfe(*m_pKapFord, m_pKapFord->m_odERBVermoegensgegenstand);
    CSteuerBlattDialog::OnCancel();
}

// --- loan sheet ---

BEGIN_MESSAGE_MAP(CSteuerDarlehenDialog, CSteuerBlattDialog)
ON_COMMAND(IDOK, OnOK)
ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

BOOL CSteuerDarlehenDialog::OnInitDialog() {
    CSteuerBlattDialog::OnInitDialog();
    SetWindowText("Angaben zu " + m_Titel);
    // The last argument asks for the choice of the burdened asset; the page grants it only with
    // version 2.
    auto* p1 = new CSteuerDarlehenPage1("*KAP.RRC", this, m_pKapFord, m_nVersion, m_pAlt, true);
    // Has to happen before the page opens, because its OnInitDialog builds the rows from m_Gueter.
    // A result other than 0 means the assets could not be read, and the page then locks the
    // choice.
    if (m_pAlt) p1->m_bGueterGelesen = steuercalc::BelastbareGueter(*m_pAlt, p1->m_Gueter) == 0;
    p1->SetCaption("Darlehen");
    auto* p2 = new CSteuerKapForderungPage3("*KAPB.RRC", this, m_pKapFord, m_pAlt);
    p2->SetCaption("Berechnung");
    auto* p3 = new CSteuerKapForderungPage3("*KAPC.RRC", this, m_pKapFord, m_pAlt);
    p3->SetCaption("Berechnung Raten");
    AddPages({p1, p2, p3});
    return 0;
}

void CSteuerDarlehenDialog::OnOK() {
    CSteuerBlattDialog::OnOK();
    if (!IstBestaetigt() || !m_pKapFord) return;
    if (auto item = m_pKapFord->m_odERBVermoegensgegenstand.Fetch())
        item->m_Bezeichnung = "Darlehensschuld - " + m_pKapFord->m_Bezeichnung.Str();
    // Valued after the pages were saved, so the result fits the final entries even if no
    // calculation page was opened.
    if (m_pAlt) m_pKapFord->Calc(m_pAlt->m_Besteuerungszeitpunkt);
}

void CSteuerDarlehenDialog::OnCancel() {
    if (m_pKapFord) SteuerVerwerfe(*m_pKapFord, m_pKapFord->m_odERBVermoegensgegenstand);
    CSteuerBlattDialog::OnCancel();
}

// --- sheet of one record ---

BEGIN_MESSAGE_MAP(CSteuerKapFordBlatt, CSteuerBlattDialog)
ON_COMMAND(IDOK, OnOK)
ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

void CSteuerKapFordBlatt::OnOK() {
    CSteuerBlattDialog::OnOK();
    // m_Stichtag is a copy made when the sheet was built, so a later change of the caller's date
    // has no effect here.
    if (IstBestaetigt() && m_pKapFord && m_Stichtag) m_pKapFord->Calc(*m_Stichtag);
}

void CSteuerKapFordBlatt::OnCancel() {
    if (m_pKapFord) {
        // Without the flag an estate item of the record is not read back, and changes made to it
        // remain.
        if (m_bMitGegenstand)
            SteuerVerwerfe(*m_pKapFord, m_pKapFord->m_odERBVermoegensgegenstand);
        else
            m_pKapFord->RefreshMap();
    }
    CSteuerBlattDialog::OnCancel();
}
