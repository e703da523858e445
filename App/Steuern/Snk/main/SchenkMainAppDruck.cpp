// The gift module object's answers to the host's printing: the catalogue of its lists (caption,
// label, content, further entries) for the ids of its list table and its valuation table, the
// print of one entry (its own lists, and the annexes of the separate determinations through the
// generic valuation printout, PalvornBewertung.h), the list information, the fee-proposal header
// and the office-stamp date.
// An entry is announced with content exactly when its print prints a row of it; what the
// catalogue read of an entry with content is kept until that entry's print, which reads the gift
// no second time.
#include <map>

#include "Bewertungsausdruck.h"
#include "Kanzleistempel.h"
#include "ListenKopf.h"
#include "PalvornBewertung.h"
#include "PalvornListen.h"
#include "SchenkMainApp.h"
#include "SchenkMainAppBewertung.h"
#include "SteuerProjektStufen.h"
#include "dervint/Format.h"
#include "dolmar/Dolmar.h"
#include "dolmar/Mandant.h"
#include "dolmar/Queries.h"
#include "kavrel/SteuerModul.h"
#include "morvane/TToolBase.h"
#include "repalt/ListInfoSource.h"
#include "repalt/Repalt.h"
#include "tolvane/StObjects.h"
#include "tolvane/SteuernStoreList.h"

namespace {

// The fixed lists 0 to 19 and 42: caption, and whether their print prints a row; the rows read
// into `gelesen` when there are any.
void FesteListe(SchenkMainApp* app, SchenkStErklAlternative* alt, int id, CTSBSProtokollInfo& info, ListenInhalt& inhalt) {
    // The lists' captions are their names in the list table.
    const auto* liste = FindeListe(palvorndruck::SchenkListentabelle(), id);
    info.m_Ueberschrift = liste ? liste->m_Name : id == 0 ? "Berechnungsprotokoll" : "";
    // The remarks list says nothing without a gift alternative.
    if (id == 19 && !alt) info.m_Ueberschrift.clear();
    if (id == 0 || !alt) return;
    const bool gelesen = palvorndruck::SammleSchenkListe(id, app, inhalt);
    for (const ListenTeil& t : inhalt.m_Teile) info.m_bInhalt = info.m_bInhalt || !t.m_Zeilen.empty();
    // One that cannot be read is announced, so that its print reports the failure (it reads
    // again then: nothing is kept of a failed read).
    if (!gelesen) {
        info.m_bInhalt = true;
        inhalt.m_Teile.clear();
    }
}

}  // namespace

// What the catalogue read of the entries with content, by list id and entry, for the current
// alternative: each entry's print takes its own and reads nothing anew.
struct SchenkDruckVorrat {
    struct Anlage {
        CTSBSProtokollInfo info;
        std::vector<bewertung::Zeile> zeilen;
    };
    const StSteuerErklaerungsAlternative* alternative = nullptr;
    std::map<std::pair<int, int>, ListenInhalt> listen;
    std::map<std::pair<int, int>, Anlage> anlagen;
};

namespace {
// Takes entry `k` out of `m`: true and its value in `out` when it was there.
template <class M, class V>
bool Nimm(M& m, const std::pair<int, int>& k, V& out) {
    auto it = m.find(k);
    if (it == m.end()) return false;
    out = std::move(it->second);
    m.erase(it);
    return true;
}
}  // namespace

void SchenkMainApp::VergissDruckVorrat() {
    delete m_pDruckVorrat;
    m_pDruckVorrat = nullptr;
}

bool SchenkMainApp::GetCTSBSProtokollInfo(int id, CTSBSProtokollInfo& info) {
    SchenkStErklAlternative* alt = GetAlternativeObject() ? GetSchenkStErklAlternative() : nullptr;
    info.m_bInhalt = false;
    info.m_Bezeichnung = "SchenkSt1";
    info.m_Ueberschrift.clear();
    if (!palvorndruck::IstSchenkDruckId(id)) return false;
    if (!alt) {
        VergissDruckVorrat();
    } else if (!m_pDruckVorrat || m_pDruckVorrat->alternative != GetAlternativeObject()) {
        VergissDruckVorrat();
        m_pDruckVorrat = new SchenkDruckVorrat;
        m_pDruckVorrat->alternative = GetAlternativeObject();
    }
    const std::pair<int, int> schluessel{id, info.m_nEintrag};
    if (id == 0 || palvorndruck::IstSchenkListe(id)) {
        ListenInhalt inhalt;
        FesteListe(this, alt, id, info, inhalt);
        if (m_pDruckVorrat) {
            if (info.m_bInhalt && !inhalt.m_Teile.empty())
                m_pDruckVorrat->listen[schluessel] = std::move(inhalt);
            else
                m_pDruckVorrat->listen.erase(schluessel);
        }
        return false;
    }
    std::vector<bewertung::Zeile> zeilen;
    const bool weitere = palvorndruck::SchenkBewertungseintrag(this, alt, id, info, zeilen);
    if (m_pDruckVorrat) {
        if (info.m_bInhalt && !zeilen.empty())
            m_pDruckVorrat->anlagen[schluessel] = {info, std::move(zeilen)};
        else
            m_pDruckVorrat->anlagen.erase(schluessel);
    }
    return weitere;
}

bool SchenkMainApp::PrintWindow(bool berechnung, const CTSBSProtokollInfo& info, PrinterInfo& printer) {
    // The computation protocol prints through the calculation template, not here.
    const int id = info.m_nListId;
    if (berechnung || id <= 0 || !palvorndruck::IstSchenkDruckId(id)) return true;
    SchenkStErklAlternative* alt = GetAlternativeObject() ? GetSchenkStErklAlternative() : nullptr;
    if (!alt) {
        info.m_Meldung = "Es ist keine Schenkung geöffnet: es wurde nichts gedruckt.";
        return true;
    }
    auto laeuft = [&](ToReport& report) {
        if (!report.GetTemplate()) {
            info.m_Meldung = report.GetFehler().empty() ? "Die Druckvorlage fehlt." : report.GetFehler().front();
            return false;
        }
        AddListInfos(&report, info.m_ListTitel);
        if (report.Go(0, 0)) return true;
        info.m_Meldung = report.GetFehler().empty() ? "Die Liste konnte nicht gedruckt werden." : report.GetFehler().front();
        return false;
    };
    // What the catalogue read of this entry, when it did so for this alternative.
    const std::pair<int, int> schluessel{id, info.m_nEintrag};
    SchenkDruckVorrat* vorrat = m_pDruckVorrat && m_pDruckVorrat->alternative == GetAlternativeObject() ? m_pDruckVorrat : nullptr;
    if (palvorndruck::IstSchenkListe(id)) {
        std::unique_ptr<CPalvornAnlagenReport> report = palvorndruck::ErzeugeSchenkListe(id, nullptr, info, &printer, this);
        if (ListenInhalt gelesen; vorrat && Nimm(vorrat->listen, schluessel, gelesen)) report->SetzeGelesen(std::move(gelesen));
        return laeuft(*report);
    }
    // A valuation annex: printed exactly when the catalogue announces it with content.
    CTSBSProtokollInfo name = info;
    std::vector<bewertung::Zeile> zeilen;
    if (SchenkDruckVorrat::Anlage gelesen; vorrat && Nimm(vorrat->anlagen, schluessel, gelesen)) {
        name.m_bInhalt = gelesen.info.m_bInhalt;
        name.m_Ueberschrift = gelesen.info.m_Ueberschrift;
        name.m_Bezeichnung = gelesen.info.m_Bezeichnung;
        zeilen = std::move(gelesen.zeilen);
    } else {
        palvorndruck::SchenkBewertungseintrag(this, alt, id, name, zeilen);
    }
    if (!name.m_bInhalt || zeilen.empty()) return true;
    ERBSNKStamm stamm;
    GetERBSNKStamm(stamm);
    trListKopfFussInfo kopf;
    if (!info.m_ListDatum.IsEmpty()) kopf.m_ListDatum = info.m_ListDatum;
    const std::string untertitel = name.m_Bezeichnung == "SchenkSt1" ? std::string() : name.m_Bezeichnung;
    FuelleSchenkListKopf(this, kopf, "Schenkungsteuer", untertitel);
    if (kopf.m_Titel.empty()) SetListKopfTitel(kopf, "Schenkungsteuer", untertitel);
    for (const std::string& zeile : bewertung::StammZeilen(stamm)) kopf.m_Angaben.push_back(zeile);
    const std::string vorlage = palvorndruck::SchenkBewertungsVorlage(id, alt);
    palvorndruck::RegistriereAnnexVorlage(vorlage);
    const unsigned mandant = GetMandant() ? static_cast<unsigned>(GetMandant()->Getm_MandantenNr()) : 0;
    bewertung::CBewertungsReport report(nullptr, vorlage, &printer, kopf, mandant,
                                        name.m_Ueberschrift.empty() ? info.m_ListTitel : name.m_Ueberschrift, std::move(zeilen),
                                        info.m_Text2);
    return laeuft(report);
}

namespace {
void GebuehrenvorschlagInfos(ToReport* report, const std::string& title) {
    if (const auto* app = dynamic_cast<const SchenkMainApp*>(GetSchenkModulTask().LookUpCurrent())) app->AddListInfos(report, title);
}
}  // namespace

void SchenkMainApp::GetFuncGebuehrenvorschlag(int (*&kopf)(trListKopfFussInfo&), void (*&infos)(ToReport*, const std::string&)) {
    kopf = &palvorn::FillKopfFussGebuehrenvorschlag;
    infos = &GebuehrenvorschlagInfos;
}

void SchenkMainApp::DruckSetMantelbogen() {
    m_pFormularHandler->AddFormular(new FormularPrintInfo{"CPalvornSt1Document", "CPalvornSt1FormView", "CTMDIChildWnd", 1, 0, 0, 0, {}});
}

void SchenkMainApp::DruckSetSchenkGuA() {
    m_pFormularHandler->AddFormular(new FormularPrintInfo{
        "CPalvornGegenleistungenUndAuflagenDocument", "CPalvornGegenleistungenUndAuflagenFormView", "CTMDIChildWnd", 1, 0, 0, 0, {}});
}

void SchenkMainApp::DruckSetSchenkP13A() {
    static const char* const kFormulare[][2] = {{"CPalvornP13ADocument", "CPalvornP13AFormView"},
                                                {"CPalvornP13A2009Document", "CPalvornP13A2009FormView"},
                                                {"CPalvornP13A2016Document", "CPalvornP13A2016FormView"},
                                                {"CPalvornP13C2009Document", "CPalvornP13C2009FormView"},
                                                {"CPalvornP13_1_2009Document", "CPalvornP13_1_2009FormView"}};
    for (const auto& f : kFormulare) m_pFormularHandler->AddFormular(new FormularPrintInfo{f[0], f[1], "CTMDIChildWnd", 1, 0, 0, 0, {}});
}

namespace palvorn {

int FillKopfFussGebuehrenvorschlag(trListKopfFussInfo& info) {
    // The module object of the current task, else the running module's.
    auto* app = dynamic_cast<SchenkMainApp*>(GetSchenkModulTask().LookUpCurrent());
    if (!app) app = GetSchenkApp();
    const int zeilen = FuelleSchenkListKopf(app, info, "Schenkungsteuer", "");
    // The fee proposal describes the alternative named "Standard".
    if (zeilen > 0) info.m_Alternative = "Standard";
    return zeilen;
}

bool ConvertKanzleistempeldatum(const MandantenProjektVj* projektVj, const Mandant* mandant) {
    SchenkMainApp* app = GetSchenkApp();
    // The module's own record of the current alternative, else one made for the purpose.
    return kanzleistempel::KonvertiereAlle<SchenkStErklAlternative>(projektVj, mandant, [app](StSteuerErklaerungsAlternative* obj) {
        return app && app->GetAlternativeObject() == obj ? app->GetSchenkStErklAlternative() : nullptr;
    });
}

}  // namespace palvorn
