// The main return view: form file by layout, page dispatch, commands, yes/no pairs against the
// annexes, counts and values typed over the computed ones, tax office, euro flag, funeral costs
// and update hints.
#include "QuemSt1FormView.h"

#include <cmath>
#include <map>

#include "ERBMainApp.h"
#include "ERBSt1.h"
#include "ERBStErklAlternative.h"
#include "FinanzamtAuswahl.h"
#include "QuemAllgAngabenDialog.h"
#include "QuemAnlagenDialoge.h"
#include "QuemAuswahllisten.h"
#include "QuemFormIds.h"
#include "QuemLaFoDialoge.h"
#include "QuemSt1Folgewerte.h"
#include "QuemVermoegenslisten.h"
#include "QuemVorschenkDialoge.h"
#include "St1Zeilen.h"
#include "dervint/Format.h"
#include "dolmar/Dolmar.h"
#include "kavrel/CTMsgContextDataExchange.h"
#include "odb/PtBase.h"

namespace {
namespace F = FormIds::ERB_MB12_1;
namespace FA = FormIds::ERB_1;
using A = ERBStErklAlternative;

constexpr int kLeiste = 10031;  // the frame's bar that shows the page
constexpr unsigned kFormSeite1 = CQuemSt1Document::kSeite1, kFormSeite4 = CQuemSt1Document::kSeite4;
// Messages of the module's string table.
constexpr unsigned kMsgBV = 31576, kMsgGV = 31577, kMsgKap = 31589, kMsgLaFo = 31591;

const std::vector<unsigned> kDialogButtons = {
    F::AllgemeineAngaben, F::Anlagen,          F::Schenkung,        F::LaFoVermoegen,  F::Aktien, F::Bankguthaben,
    F::Bausparguthaben,   F::Steuererstattung, F::KapitalForderung, F::SonstForderung, F::Zinsen, F::Versicherungen,
    F::Steuerschulden,    F::WkBezuege,        F::NachlassVerbind,  F::SonstigeVerbind};

bool St1Ja(int word) { return (word & 1) != 0; }
}  // namespace

// A pair of the estate abroad: yes enables its description and amount, no empties them. Under
// the 2009 law no is refused while values in third countries are entered; for the business pair
// either answer is.
struct St1AuslandPaar {
    int ja, nein, text, wert;
    int A::*wort;
    double A::*drittstaaten;
    unsigned msg;
    bool beideGesperrt;
};

namespace {
const St1AuslandPaar kAuslandPaare[] = {
    {F::LaFoAuslandJa, F::LaFoAuslandNein, F::LaFoAuslandText, F::LaFoAuslandWert, &A::m_LaFoAusland, &A::m_LaFoWertDrittstaaten, kMsgLaFo,
     false},
    {F::GVAuslandJa, F::GVAuslandNein, F::GVAuslandText, F::GVAuslandWert, &A::m_GVAusland, &A::m_GVWertDrittstaaten, kMsgGV, false},
    {F::BVAuslandJa, F::BVAuslandNein, F::BVAuslandText, F::BVAuslandWert, &A::m_BVAusland, &A::m_BVWertDrittstaaten, kMsgBV, true},
};
}  // namespace

CQuemSt1FormView::CQuemSt1FormView(const char* formFile) : CQuemFormView(formFile ? formFile : "*erb_1.RRC") {
    Init();
    for (unsigned id : kDialogButtons) OnCmd(id, [this, id] { OnDialogButton(id); });
    for (unsigned id : {F::LaFoInlandJa, F::LaFoInlandNein, F::LaFoAuslandJa,  F::LaFoAuslandNein,  F::GVInlandJa,  F::GVInlandNein,
                        F::GVAuslandJa,  F::GVAuslandNein,  F::BVInlandJa,     F::BVInlandNein,     F::BVAuslandJa, F::BVAuslandNein,
                        F::KapAnteilJa,  F::KapAnteilNein,  F::DritterJa,      F::DritterNein,      F::TestamentJa, F::TestamentNein,
                        F::ErbscheinJa,  F::ErbscheinNein,  F::SchliessfachJa, F::SchliessfachNein, F::VerzichtJa,  F::VerzichtNein,
                        F::BarwertJa,    F::BarwertNein,    F::VorerwerbJa,    F::VorerwerbNein})
        OnCmd(id, [this, id] { OnYesNo(id); });
    auto vorerblasser = [this](int text, int a, int b) {
        EnableFormItem(text, (GetFormItemCheck(a) || GetFormItemCheck(b)) && !IsReadOnly() ? 1 : 0);
    };
    OnCmd(F::Erbengemeinschaft, [=] { vorerblasser(F::Vorerblasser1, F::Erbengemeinschaft, F::Guetergemeinschaft); });
    OnCmd(F::Guetergemeinschaft, [=] { vorerblasser(F::Vorerblasser1, F::Erbengemeinschaft, F::Guetergemeinschaft); });
    OnCmd(F::Vorerbe, [=] { vorerblasser(F::Vorerblasser2, F::Vorerbe, F::Vorvermaechtnis); });
    OnCmd(F::Vorvermaechtnis, [=] { vorerblasser(F::Vorerblasser2, F::Vorerbe, F::Vorvermaechtnis); });
    OnCmd(F::FinanzamtWahl, [this] { OnClickFinanzamt(); });
    OnCmd(FA::BetragInEuro, [this] { OnClickBetragInEuro(); });
    OnCmd(F::Tagesdatum, [this] {
        if (CQuemSt1Document* doc = GetSt1Document()) {
            CDataExchange sichern(this, TRUE);
            ExchangeKanzleiangaben(&sichern, doc);
            sichern.Commit();
            CDataExchange zeigen(this, FALSE);
            ExchangeKanzleiangaben(&zeigen, doc);
        }
    });
    for (unsigned id = kFormSeite1; id <= kFormSeite4; ++id)
        OnCmd(id, [this, id] {
            if (CQuemSt1Document* doc = GetSt1Document()) {
                // The page shown goes into the records before the next one is shown.
                if (!UpdateData(TRUE)) return;
                doc->OnCommand(id);
            }
        });
}

void CQuemSt1FormView::Init() {
    m_SteuerNrFormat = "999 999 999 999";
    m_bFAGeaendert = false;
}

const std::vector<unsigned>& CQuemSt1FormView::DialogButtons() { return kDialogButtons; }

St1Layout CQuemSt1FormView::Layout() const {
    CQuemSt1Document* doc = GetSt1Document();
    return doc ? doc->GetLayout() : St1Layout::Alt;
}
bool CQuemSt1FormView::Recht2009() const { return quem::Recht2009(Alt()); }
ERBSt1* CQuemSt1FormView::St1() const {
    CQuemSt1Document* doc = GetSt1Document();
    return doc ? doc->GetERBSt1() : nullptr;
}
ERBStErklAlternative* CQuemSt1FormView::Alt() const {
    CQuemDocument* doc = GetQuemDocument();
    return doc ? doc->GetERBStErklAlternative() : nullptr;
}

void CQuemSt1FormView::Melde(unsigned stringId) {
    CString text;
    {
        CResourceScope res(GetQuemDocument() && GetQuemDocument()->GetApp() ? GetQuemDocument()->GetApp()->GetModulInstance() : nullptr);
        if (!text.LoadString(stringId)) text = "Fehler " + std::to_string(stringId);
    }
    AfxMessageBox(text, MB_OK);
}

std::string CQuemSt1FormView::Anlageblatt() const {
    CString text;
    CQuemDocument* doc = GetQuemDocument();
    CResourceScope res(doc && doc->GetApp() ? doc->GetApp()->GetModulInstance() : nullptr);
    if (!text.LoadString(31222)) text = "siehe Anlageblatt";
    return text;
}

void CQuemSt1FormView::ZeigeText(int id, const std::string& text) {
    if (FindItem(id)) SetFormItemText(id, text);
}

void CQuemSt1FormView::ZeigeBetrag(int id, double value) {
    if (!FindItem(id)) return;
    if (dervint::IsGetippteNull(value))
        SetFormItemText(id, dervint::FormatZahl(0.0, 2));
    else
        SetFormItemText(id, value == 0.0 ? std::string() : dervint::FormatZahl(value, 2));
}

bool CQuemSt1FormView::OnInitialUpdate() {
    CQuemSt1Document* doc = GetSt1Document();
    if (doc) SetFormFileName(QuemSt1FormFile(doc->GetLayout()));
    // The tax number is typed in the format of the tax office in charge.
    if (doc && doc->GetMandantenProjektVj()) {
        Finanzamt* fa = nullptr;
        PtBase* stamm = GetDolmarTools()->GetStammbase();
        if (stamm && GetDolmarTools()->Getm_pobjFinanzamt(stamm, doc->GetMandantenProjektVj(), fa) == 0 && fa) {
            if (!fa->GetSteuerNrFormat().Str().empty()) m_SteuerNrFormat = fa->GetSteuerNrFormat().Str();
            fa->Release(-1, -1);
        }
    }
    if (doc && doc->IsNurLesen()) SetReadOnly(true);
    const bool ok = CQuemFormView::OnInitialUpdate();
    if (ok && doc) SetPage(doc->m_nAktSeite);
    SetWindowText("Mantelbogen");
    return ok;
}

void CQuemSt1FormView::DoDataExchange(CDataExchange* pDX) {
    if (CNMDIChildWnd* frame = GetParentFrame()) frame->InvalidateChild(kLeiste);
    CQuemSt1Document* doc = GetSt1Document();
    if (doc) {
        // A page walks thousands of records not yet read (page 4 every share of every item):
        // their reads share one read transaction instead of a lock of the file each.
        PtBase::ReadScope lesen(doc->GetProjectBase());
        if (!pDX->m_bSaveAndValidate) m_Unvollstaendig.clear();
        using V = CQuemSt1FormView;
        steuern::TauscheSeite(
            *this, pDX, doc, doc->m_nAktSeite,
            {{&V::ExchangeS1, &V::ExchangeS1Finanzamt, &V::ExchangeKanzleiangaben}, {&V::ExchangeS2}, {&V::ExchangeS3}, {&V::ExchangeS4}});
        if (!pDX->m_bSaveAndValidate) ZeigeHinweisUnvollstaendig();
    }
    CQuemFormView::DoDataExchange(pDX);
}

void CQuemSt1FormView::ZeigeHinweisUnvollstaendig() {
    if (m_Unvollstaendig.empty()) return;
    std::string listen;
    for (const std::string& l : m_Unvollstaendig) listen += (listen.empty() ? "" : ", ") + l;
    ZeigeText(quem::kKopfzeile, "Achtung: unvollständig, ein Eintrag kann nicht gelesen werden (" + listen + ")");
}

void CQuemSt1FormView::OnEditChange(int id) {
    if (IsReadOnly()) return;
    CQuemDocument* doc = GetQuemDocument();
    if (doc && doc->GetApp()) {
        doc->UserModified(1);
        if (id == F::Steuernummer) doc->GetApp()->m_bFinanzamtGeaendert = 1;
    }
    if (id == F::Finanzamt) m_bFAGeaendert = true;
}

void CQuemSt1FormView::OnFeldVerlassen(int id) {
    if (IsReadOnly()) return;
    switch (id) {
        case F::Finanzamt:
            OnKFFinanzamt();
            return;
        case F::LaFoInlandAnzahl:
        case F::GVInlandAnzahl:
        case F::BVInlandAnzahl:
        case F::KapAnteilAnzahl:
            ChangeAnzahl(id);
            return;
        case F::LaFoInlandWert:
        case F::GVInlandWert:
        case F::BVInlandWert:
        case F::KapAnteilWert:
        case F::BVAuslandWert:
            ChangeManuell(id);
            return;
        case F::ZahlungsmittelWert:
            UpdateYesNo(F::ZahlungsmittelWert, F::ZahlungsmittelJa, F::ZahlungsmittelNein);
            return;
        case F::EdelmetalleWert:
            UpdateYesNo(F::EdelmetalleWert, F::EdelmetalleJa, F::EdelmetalleNein);
            return;
        case F::HausratWert:
            UpdateYesNo(F::HausratWert, F::HausratJa, F::HausratNein);
            return;
        case F::AndereGegenstaendeWert:
            UpdateYesNo(F::AndereGegenstaendeWert, F::AndereGegenstaendeJa, F::AndereGegenstaendeNein);
            return;
        case F::SonstigeRechteWert:
            UpdateYesNo(F::SonstigeRechteWert, F::SonstigeRechteJa, F::SonstigeRechteNein);
            return;
        case F::Bestattungskosten:
        case F::Grabsteinkosten:
        case F::Grabpflegekosten:
        case F::Nachlassregelungskosten:
        case F::Kostenersatz:
            UpdateSummeErbfallkosten();
            return;
        default:
            return;
    }
}

void CQuemSt1FormView::OnDialogButton(unsigned id) {
    static const std::map<unsigned, const QuemListenArt*> kListen = {{F::Aktien, &kQuemAktien},
                                                                     {F::Bankguthaben, &kQuemBankguthaben},
                                                                     {F::Bausparguthaben, &kQuemBausparguthaben},
                                                                     {F::Zinsen, &kQuemZinsen},
                                                                     {F::Steuererstattung, &kQuemSteuererstattung},
                                                                     {F::SonstForderung, &kQuemSonstFord},
                                                                     {F::Versicherungen, &kQuemVersicherungen},
                                                                     {F::Steuerschulden, &kQuemSteuerschulden}};
    if (auto it = kListen.find(id); it != kListen.end()) {
        QuemZeigeVermoegensliste(*it->second, GetDocument(), this);
        return;
    }
    CQuemSt1Document* st1Doc = GetSt1Document();
    if (st1Doc && id == F::Schenkung) {
        CQuemVorschenkAuswahlDialog(st1Doc, this, nullptr).DoModal();
        return;
    }
    if (st1Doc && id == F::LaFoVermoegen) {
        CQuemLaFoAuswahlDialog(st1Doc, this).DoModal();
        return;
    }
    if (st1Doc && id == F::AllgemeineAngaben) {
        // The form's fields go into the records first; the dialog shows and changes those.
        if (!UpdateData(TRUE)) return;
        CQuemAllgAngabenDialog(st1Doc, this, m_SteuerNrFormat).DoModal();
        UpdateData(FALSE);
        return;
    }
    if (st1Doc && id == F::Anlagen) {
        if (!UpdateData(TRUE)) return;
        CQuemAnlagenDialog(st1Doc, this).DoModal();
        UpdateData(FALSE);
        return;
    }
    if (QuemZeigeAuswahlliste(id, GetDocument(), this)) return;
    // The other estate dialogs come with their own forms; until then the one "not available".
    if (id == F::Anlagen) UpdateData(TRUE);
    CQuemDocument* doc = GetQuemDocument();
    if (doc && doc->GetApp())
        doc->GetApp()->NichtVerfuegbar(TBefehlsAufruf{nullptr, nullptr, id, nullptr});
    else
        AfxMessageBox("Diese Funktion ist noch nicht verfügbar.", MB_OK | MB_ICONINFORMATION);
    if (id == F::Anlagen) UpdateData(FALSE);
}

// --- yes/no pairs ---

void CQuemSt1FormView::OnYesNo(unsigned id) {
    const bool kategorie = id == F::LaFoInlandJa || id == F::LaFoInlandNein || id == F::LaFoAuslandJa || id == F::LaFoAuslandNein ||
                           id == F::GVInlandJa || id == F::GVInlandNein || id == F::GVAuslandJa || id == F::GVAuslandNein ||
                           id == F::BVInlandJa || id == F::BVInlandNein || id == F::BVAuslandJa || id == F::BVAuslandNein ||
                           id == F::KapAnteilJa || id == F::KapAnteilNein;
    if (!(kategorie ? OnYesNoKategorie(id) : OnYesNoErklaerung(id))) return;
    if (CQuemDocument* doc = GetQuemDocument()) doc->UserModified(1);
}

void CQuemSt1FormView::LeereAus(std::initializer_list<int> ids) {
    for (int i : ids) {
        Leere(i);
        EnableFormItem(i, 0);
    }
}

void CQuemSt1FormView::EinAus(std::initializer_list<int> ids, bool an) {
    for (int i : ids) EnableFormItem(i, an ? 1 : 0);
}

void CQuemSt1FormView::Zurueck(int behalten, int geklickt, unsigned msg) {
    SetFormItemCheck(geklickt, 0);
    SetFormItemCheck(behalten, 1);
    EnableFormItem(behalten, 0);
    EnableFormItem(geklickt, 1);
    Melde(msg);
}

void CQuemSt1FormView::Baum() {
    CQuemDocument* doc = GetQuemDocument();
    if (ERBMainApp* app = doc ? doc->GetApp() : nullptr) app->OnChangeProjektTreeEntries();
}

bool CQuemSt1FormView::OnYesNoKategorie(unsigned id) {
    ERBStErklAlternative* alt = Alt();
    if (!alt) return false;
    const bool r2009 = Recht2009();
    for (const St1AuslandPaar& p : kAuslandPaare)
        if (id == static_cast<unsigned>(p.ja) || id == static_cast<unsigned>(p.nein)) return OnYesNoAusland(*alt, p, id, r2009);
    switch (id) {
        case F::LaFoInlandJa:
        case F::LaFoInlandNein: {
            const bool anlagen = alt->m_objSetERBBBW20.GetNum() > 0 || alt->m_objSetERBSNKBBW202009.GetNum() > 0;
            if (id == F::LaFoInlandJa) {
                const bool r = ToggleJaNein(F::LaFoInlandJa, F::LaFoInlandNein);
                alt->m_LaFoInland = CheckState(r, 1);
                if (!anlagen) {
                    EnableFormItem(F::LaFoInlandWert, St1Ja(alt->m_LaFoInland));
                    Baum();
                }
            } else if (anlagen) {
                Zurueck(F::LaFoInlandJa, F::LaFoInlandNein, kMsgLaFo);
                return false;
            } else {
                alt->m_LaFoInland = CheckState(ToggleJaNein(F::LaFoInlandNein, F::LaFoInlandJa), 16);
                LeereAus({F::LaFoInlandWert});
                Baum();
            }
            break;
        }
        case F::GVInlandJa:
        case F::GVInlandNein: {
            const bool anlagen = alt->m_objSetERBBBW2.GetNum() > 0;
            if (id == F::GVInlandJa) {
                const bool r = ToggleJaNein(F::GVInlandJa, F::GVInlandNein);
                if (anlagen) break;
                alt->m_GVInland = CheckState(r, 1);
                EnableFormItem(F::GVInlandWert, St1Ja(alt->m_GVInland));
                Baum();
            } else if (anlagen) {
                Zurueck(F::GVInlandJa, F::GVInlandNein, kMsgGV);
                return false;
            } else {
                alt->m_GVInland = CheckState(ToggleJaNein(F::GVInlandNein, F::GVInlandJa), 16);
                LeereAus({F::GVInlandWert});
                Baum();
            }
            break;
        }
        case F::BVInlandJa:
        case F::BVInlandNein: {
            // Under the 2009 law the business records of that law are annexes as well.
            const bool anlagen = ZaehleBVInland(alt) > 0 || alt->m_objSetERBSt12.GetNum() > 0;
            if (id == F::BVInlandJa) {
                const bool r = ToggleJaNein(F::BVInlandJa, F::BVInlandNein);
                if (anlagen && !r) {
                    Zurueck(F::BVInlandJa, F::BVInlandNein, kMsgBV);
                    return false;
                }
                alt->m_BVInland = CheckState(r, 1);
                EnableFormItem(F::BVInlandWert, St1Ja(alt->m_BVInland));
                Baum();
            } else if (anlagen) {
                Zurueck(F::BVInlandJa, F::BVInlandNein, kMsgBV);
                return false;
            } else {
                alt->m_BVInland = CheckState(ToggleJaNein(F::BVInlandNein, F::BVInlandJa), 16);
                LeereAus({F::BVInlandWert});
                Baum();
            }
            break;
        }
        case F::KapAnteilJa:
        case F::KapAnteilNein:
            return OnYesNoKapAnteil(*alt, id, r2009);
        default:
            return false;
    }
    return true;
}

bool CQuemSt1FormView::OnYesNoAusland(ERBStErklAlternative& alt, const St1AuslandPaar& p, unsigned id, bool r2009) {
    if (r2009 && alt.*p.drittstaaten > 0 && (p.beideGesperrt || id == static_cast<unsigned>(p.nein))) {
        Zurueck(p.ja, p.nein, p.msg);
        return false;
    }
    if (id == static_cast<unsigned>(p.ja)) {
        alt.*p.wort = CheckState(ToggleJaNein(p.ja, p.nein), 1);
        EinAus({p.text, p.wert}, St1Ja(alt.*p.wort));
    } else {
        alt.*p.wort = CheckState(ToggleJaNein(p.nein, p.ja), 16);
        LeereAus({p.text, p.wert});
    }
    return true;
}

bool CQuemSt1FormView::OnYesNoKapAnteil(ERBStErklAlternative& alt, unsigned id, bool r2009) {
    const int anzahl = r2009 ? alt.m_KAPAnteilInlandEUAnzahl : alt.m_objSetERBSt18.GetNum();
    if (anzahl > 0) {
        Zurueck(F::KapAnteilJa, F::KapAnteilNein, kMsgKap);
        return false;
    }
    if (id == F::KapAnteilJa) {
        alt.m_KapAnteil = CheckState(ToggleJaNein(F::KapAnteilJa, F::KapAnteilNein), 1);
        EnableFormItem(F::KapAnteilWert, St1Ja(alt.m_KapAnteil));
    } else {
        alt.m_KapAnteil = CheckState(ToggleJaNein(F::KapAnteilNein, F::KapAnteilJa), 16);
        LeereAus({F::KapAnteilWert});
    }
    Baum();
    return true;
}

bool CQuemSt1FormView::OnYesNoErklaerung(unsigned id) {
    // The pair of earlier acquisitions follows their list: its boxes change no answer.
    if (id == F::VorerwerbJa || id == F::VorerwerbNein) {
        if (id == F::VorerwerbJa)
            ToggleJaNein(F::VorerwerbJa, F::VorerwerbNein);
        else
            ToggleJaNein(F::VorerwerbNein, F::VorerwerbJa);
        return false;
    }
    ERBSt1* st1 = St1();
    if (!st1) return false;
    const int box = static_cast<int>(id);
    return st1zeilen::Klick<CQuemSt1FormView, ERBSt1>(*this, FragenS1(), *st1, box) ||
           st1zeilen::Klick<CQuemSt1FormView, ERBSt1>(*this, FragenS3(), *st1, box);
}

// --- counts and values typed over the computed ones ---

int CQuemSt1FormView::ZaehleLaFoInland(ERBStErklAlternative* alt) const {
    // One rule for the form, the handler, the update hint and the store.
    return alt ? QuemZaehleLaFoInland(*alt, Layout()) : 0;
}

int CQuemSt1FormView::ZaehleBVInland(ERBStErklAlternative* alt) const {
    if (!alt) return 0;
    return Recht2009() ? alt->m_objSetERBSNKBV2009.GetNum() : alt->m_objSetERBSt12.GetNum();
}

void CQuemSt1FormView::ChangeAnzahl(int id) {
    ERBSt1* st1 = St1();
    ERBStErklAlternative* alt = Alt();
    if (!st1 || !alt) return;
    const bool leer = GetFormItemText(id).find_first_not_of(" ") == std::string::npos;
    int gezaehlt = 0;
    unsigned short* flag = nullptr;
    if (id == F::LaFoInlandAnzahl) {
        flag = &st1->m_bManuellLaFoInlandAnzahl;
        gezaehlt = ZaehleLaFoInland(alt);
    } else if (id == F::GVInlandAnzahl) {
        flag = &st1->m_bManuellGVInlandAnzahl;
        gezaehlt = alt->m_objSetERBBBW2.GetNum();
    } else if (id == F::BVInlandAnzahl) {
        flag = &st1->m_bManuellBVInlandAnzahl;
        gezaehlt = ZaehleBVInland(alt);
    } else {
        flag = &st1->m_bManuellKAPAnteilAnzahl;
        gezaehlt = alt->m_objSetERBSt18.GetNum();
    }
    *flag = leer ? 0 : 1;
    if (leer) SetFormItemValue(id, gezaehlt);
    if (leer && id == F::GVInlandAnzahl) SetFormItemText(id, std::to_string(gezaehlt));
    if (CQuemDocument* doc = GetQuemDocument()) doc->UserModified(1);
}

void CQuemSt1FormView::ChangeManuell(int id) {
    ERBSt1* st1 = St1();
    ERBStErklAlternative* alt = Alt();
    if (!st1 || !alt) return;
    const std::string text = GetFormItemText(id);
    const bool leer = text.find_first_not_of(" ") == std::string::npos;
    double berechnet = 0.0;
    unsigned short* flag = nullptr;
    if (id == F::LaFoInlandWert) {
        berechnet = alt->m_LaFoWertInland;
        flag = &st1->m_bManuellLaFoInlandWert;
    } else if (id == F::BVInlandWert) {
        berechnet = alt->m_BVWertInland;
        flag = &st1->m_bManuellBVInlandWert;
    } else if (id == F::KapAnteilWert) {
        berechnet = alt->m_KapAnteilwert;
        flag = &st1->m_bManuellKAPAnteilWert;
    } else if (id == F::GVInlandWert) {
        berechnet = alt->m_GVWertInland;
        flag = &st1->m_bManuellGVInlandWert;
    } else {
        berechnet = alt->m_BVWertDrittstaaten;
        flag = &st1->m_bManuellBVWertDrittstaaten;
    }
    if (leer) {
        *flag = 0;
        ZeigeBetrag(id, berechnet);
        if (id == F::BVAuslandWert) ZeigeText(F::BVAuslandText, "siehe Anlage(n) Betriebsvermögen");
    } else if (id == F::BVAuslandWert) {
        *flag = 1;
    } else {
        double getippt = 0.0;
        if (!dervint::ParseZahl(text, getippt)) return;  // the save names the faulty entry
        if (id == F::GVInlandWert) {
            if (getippt != berechnet) *flag = 1;  // the computed value typed again leaves the flag
        } else {
            // A thousandth or more is a value of its own; the tolerance keeps 250000,001 against 250000
            // from falling short by the binary rounding of the difference.
            *flag = std::fabs(getippt - berechnet) >= 0.001 - 1e-9 ? 1 : 0;
        }
    }
    if (CQuemDocument* doc = GetQuemDocument()) doc->UserModified(1);
}

void CQuemSt1FormView::UpdateYesNo(int amount, int yes, int no) {
    double v = 0.0;
    const std::string text = GetFormItemText(amount);
    if (!text.empty() && !dervint::ParseZahl(text, v)) return;
    if (dervint::IsGetippteNull(v)) v = 0.0;
    SetXItemMark(yes, v != 0.0 ? 1 : 0);
    SetFormItemCheck(no, v == 0.0 ? 1 : 0);
}

// --- tax office, euro flag, funeral costs ---

void CQuemSt1FormView::OnClickFinanzamt() {
    if (Alt() && !IsReadOnly())
        FinanzamtWaehlen();
    else
        m_FinanzamtSuche.clear();
}

void CQuemSt1FormView::SetzeFinanzamt(Finanzamt* fa) {
    ERBStErklAlternative* alt = Alt();
    if (alt && fa) UebernimmFinanzamt(*fa, alt->m_Finanzamt, alt->m_FinanzamtID, F::Finanzamt);
    m_bFAGeaendert = false;
    CQuemDocument* doc = GetQuemDocument();
    if (doc) doc->UserModified(1);
    if (doc && doc->GetApp()) doc->GetApp()->m_bFinanzamtGeaendert = 1;
}

void CQuemSt1FormView::OnKFFinanzamt() {
    if (!m_bFAGeaendert) return;
    m_bFAGeaendert = false;
    if (ERBStErklAlternative* alt = Alt()) FinanzamtGetippt(F::Finanzamt, F::FinanzamtWahl, alt->m_Finanzamt.Str());
}

void CQuemSt1FormView::OnClickBetragInEuro() {
    ERBStErklAlternative* alt = Alt();
    if (!alt || !FindItem(FA::BetragInEuro)) return;
    if (GetFormItemText(FA::BetragInEuro).empty()) {
        SetFormItemText(FA::BetragInEuro, "1");
        alt->m_BetragInEuro = 1;
    } else {
        SetFormItemText(FA::BetragInEuro, "");
        alt->m_BetragInEuro = 0;
    }
    if (CQuemDocument* doc = GetQuemDocument()) doc->UserModified(1);
    UpdateSummeErbfallkosten();
}

void CQuemSt1FormView::UpdateSummeErbfallkosten() {
    ERBStErklAlternative* alt = Alt();
    ERBSt1* st1 = St1();
    if (!alt || !st1) return;
    if (!UpdateData(TRUE)) return;
    double abzug = 0.0;
    if (alt->CalcGesErbfallkosten(abzug) == 0) {
        benvar::Status status;
        st1->Berechnen(alt->m_BetragInEuro, alt->m_Besteuerungszeitpunkt, abzug, status);
    }
    UpdateData(FALSE);
}

// --- update hints ---

void CQuemSt1FormView::OnUpdate(CNFormView* sender, long hint, void* object) {
    CQuemSt1Document* doc = GetSt1Document();
    auto* msg = static_cast<CTDocMsg*>(object);
    if (!hint || !msg || !doc) {
        CQuemFormView::OnUpdate(sender, hint, object);
        return;
    }
    switch (msg->m_nKind) {
        case 3:
            if (doc->m_nAktSeite == 1) UpdateData(FALSE);
            [[fallthrough]];
        case 13:
            if (auto* ctx = static_cast<CTMsgContextDataExchange*>(msg->m_pContext)) {
                if (!ctx->Any()) return;
                CDataExchange dx(this, ctx->m_nContext == 1);
                ExchangeS1Finanzamt(&dx, doc);
                dx.Commit();
            }
            return;
        case 15:
            if (msg->m_nSubKind == 1) {
                ERBSt1* st1 = doc->GetERBSt1();
                ERBStErklAlternative* alt = doc->GetERBStErklAlternative();
                if (!st1 || !alt) return;
                // The counts follow the annexes only while the user has not typed his own.
                if (!st1->m_bManuellLaFoInlandAnzahl) SetFormItemValue(F::LaFoInlandAnzahl, ZaehleLaFoInland(alt));
                if (!st1->m_bManuellBVInlandAnzahl) SetFormItemValue(F::BVInlandAnzahl, ZaehleBVInland(alt));
                if (!st1->m_bManuellGVInlandAnzahl) SetFormItemValue(F::GVInlandAnzahl, alt->m_objSetERBBBW2.GetNum());
            } else if (msg->m_nSubKind == 2 && doc->m_nAktSeite == 4) {
                PtBase::ReadScope lesen(doc->GetProjectBase());
                CDataExchange dx(this, FALSE);
                ExchangeS4StaticFields(&dx, doc);
            }
            return;
        default:
            CQuemFormView::OnUpdate(sender, hint, object);
    }
}
