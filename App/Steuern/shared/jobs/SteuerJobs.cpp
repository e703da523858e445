// The tax modules' jobs (see SteuerJobs.h).
#include "SteuerJobs.h"

#include <algorithm>
#include <filesystem>

#include "SteuCalcFenster.h"
#include "dolmar/ProjektGGW.h"

std::unique_ptr<BOXMLItem> CSteuerJKPropManager::GetCloneItem() const {
    if (!m_pItem) return nullptr;
    std::unique_ptr<BOXMLItem> copy = m_pItem->Duplicate();
    const std::string alt = copy->GetParam("bezeichnung");
    copy->SetParam("bezeichnung", alt.empty() ? "Kopie" : "Kopie von: " + alt);
    copy->SetParam("option", "-1");
    copy->SetParam("create", "0");
    return copy;
}

int CSteuerJKPropManager::CanDelete() const {
    return m_pItem && m_pItem->GetElement() == "auswertung" && m_pItem->GetParam("create") == "0" ? 1 : 0;
}

int CSteuerJKPropManager::CanCopy() const {
    return m_pItem && m_pItem->GetElement() == "auswertung" && m_pItem->GetParam("edit") == "1" ? 1 : 0;
}

int CSteuerJKCalcPropManager::ReadXMLData() {
    auto zahl = [&](const char* name) {
        const std::string v = m_pItem ? m_pItem->GetParam(name) : std::string();
        try {
            return v.empty() ? 0 : std::stoi(v);
        } catch (...) {
            return 0;  // a damaged setting reads as its default
        }
    };
    m_UserData.m_nExemplare = zahl("exemplare");
    m_UserData.m_bListendatumDrucken = zahl("listendatumdrucken");
    m_UserData.m_Einzelberechnung.clear();
    return 0;
}

int CSteuerJKCalcPropManager::WriteXMLData() {
    if (!m_pItem) return 0;
    m_pItem->SetParam("exemplare", std::to_string(m_UserData.m_nExemplare));
    m_pItem->SetParam("listendatumdrucken", std::to_string(m_UserData.m_bListendatumDrucken));
    std::string liste;
    for (long n : m_UserData.m_Einzelberechnung) liste += (liste.empty() ? "" : ";") + std::to_string(n);
    m_pItem->SetParam("einzelberechnung", liste);
    return 0;
}

int CSteuerJKCalcPropManager::PreStartJob(JK_JobStartParam& p) {
    // Each run starts afresh: nothing of an earlier run is output or filed for this one.
    m_Dateien.clear();
    m_Geschrieben.clear();
    m_bDrucken = false;
    // E-mail needs the send dialog, the word processor its own output: neither is built.
    if (p.m_nFlags & kJKEMail) {
        p.m_Meldungen.push_back("Berechnung per E-Mail: Diese Funktion ist noch nicht verfügbar.");
        return -1;
    }
    if (!(p.m_nFlags & (kJKDatei | kJKPdfOrdner))) {
        if (m_UserData.m_bWinword && !IstEingebettet()) {
            p.m_Meldungen.push_back("Berechnung in die Textverarbeitung: Diese Funktion ist noch nicht verfügbar.");
            return -1;
        }
        m_bDrucken = true;  // plain printing
        return 0;
    }
    // A folder left empty would resolve against whatever the process's working folder is, and
    // the records would get a path that means nothing elsewhere.
    if (p.m_Ausgabeordner.empty()) {
        p.m_Meldungen.push_back("Für die Ausgabe der Berechnung als PDF ist kein Ausgabeordner angegeben; es wurde nichts ausgegeben.");
        return -1;
    }
    std::error_code ec;
    std::string ordner = std::filesystem::absolute(p.m_Ausgabeordner, ec).lexically_normal().string();
    if (ec) ordner = p.m_Ausgabeordner;
    if (ordner.back() != '/') ordner += '/';
    if (!std::filesystem::create_directories(ordner, ec) && ec) {
        p.m_Meldungen.push_back("PDF - Ausgabe in den Pfad " + ordner + " nicht möglich!\n");
        p.m_Meldungen.push_back("Eventuell fehlt eine Zugriffsberechtigung.");
    }
    m_Dateien = {{"Berechnung", ordner + "Berechnung.pdf"}};
    if (m_UserData.m_bHinweise) m_Dateien.emplace_back("Berechnungshinweise", ordner + "Berechnungshinweise.pdf");
    p.m_Ausgabedateien = SchreibeDateiPaare(m_Dateien);
    return 0;
}

void CSteuerJKCalcPropManager::GibBerechnungAus(JK_JobStartParam& p, CSteuCalcDokument& doc, const CSteuCalcArt& art,
                                                const CSteuCalcDienste& dienste) {
    if (m_bDrucken) {
        // The sheet in full and, when chosen, the hints, printed as from the calculation window.
        for (const auto& [hinweise, was] : {std::pair{false, "Die Berechnung kann"}, {true, "Die Hinweise zur Berechnung können"}}) {
            if (hinweise && !m_UserData.m_bHinweise) continue;
            std::string fehler;
            if (SteuDruckeOhneFenster(doc, art, hinweise, p.m_pDrucker, p.m_Druckdatum, dienste, &fehler) != 1)
                p.m_Meldungen.push_back(std::string(was) + " nicht gedruckt werden" + (fehler.empty() ? "." : ": " + fehler));
        }
        return;
    }
    // The sheet in full and the hints, printed as PDF into the files chosen before the start.
    auto drucke = [&](const std::string& titel, bool hinweise) {
        for (const auto& [t, pfad] : LeseDateiPaare(p.m_Ausgabedateien)) {
            if (t != titel) continue;
            std::string fehler;
            if (SteuSchreibePdf(doc, art, hinweise, pfad, p.m_Druckdatum, dienste, &fehler) == 1)
                m_Geschrieben.push_back(pfad);
            else
                p.m_Meldungen.push_back("Die Datei " + pfad + " kann nicht geschrieben werden" + (fehler.empty() ? "." : ": " + fehler));
            return;
        }
    };
    drucke("Berechnung", false);
    if (m_UserData.m_bHinweise) drucke("Berechnungshinweise", true);
}

int CSteuerJKCalcPropManager::PostStartJob(JK_JobStartParam& p) {
    // Only what this run wrote goes into the client's records.
    if ((p.m_nFlags & kJKInAkte) && (p.m_nFlags & (kJKPdfOrdner | kJKDatei)))
        for (const std::string& datei : m_Geschrieben) p.m_InAkte.push_back(datei);
    if (p.m_nPostbuch == 1) InPostBuchAblegen(p, p.m_PostbuchText, m_Geschrieben);
    m_Geschrieben.clear();
    return 0;
}

CSteuerJKFactory::CSteuerJKFactory(int modulArt, int art, bool embedded) : CTSteuJKFactory(modulArt, art), m_bEmbedded(embedded) {}

std::vector<JK_Job> CSteuerJKFactory::LoadJOBs() const {
    std::vector<JK_Job> jobs = {{"formulardruck", "Formulardruck", "", ""},
                                {"berechnung", "Berechnung", "auswertungen", "Auswertungen"},
                                {"anlageblaetterauswahl", "Anlageblätterauswahl", "anlagen", "Anlagen"}};
    if (!m_bEmbedded) {
        jobs.push_back({"uebergabe gegenstandswerte", "Übergabe Gegenstandswerte", "honorarschreibung", "Honorarschreibung"});
        jobs.push_back({"gebuehrenvorschlag", "Gebührenvorschlag", "honorarschreibung", "Honorarschreibung"});
    }
    return jobs;
}

int CSteuerJKFactory::AddNewItem(BOXMLItem* root, std::unique_ptr<BOXMLItem> neu, const BOXMLItem* ref) {
    if (!root || !neu || !ref) return -1;
    BOXMLItem* gruppe = root->QuerySubItemByParam("group", "name", ref->GetParam("name"));
    if (!gruppe) return -1;
    gruppe->AddChild(std::move(neu));
    return 0;
}

std::unique_ptr<CTSteuJKPropManager> CSteuerJKFactory::CreatePropManager(BOXMLItem* item) {
    if (!item || item->GetElement() != "auswertung") return nullptr;
    const std::string name = item->GetParam("name");
    if (name == "berechnung") {
        auto m = NeueBerechnung(item);
        if (m) m->ReadXMLData();
        return m;
    }
    const auto leser = [this](std::vector<TGegenstandswert>& out, std::string& fehler) { return LiesGegenstandswerte(out, fehler); };
    for (const JK_Job& j : LoadJOBs()) {
        if (j.m_Id != name) continue;
        // The fee jobs take the declaration's fee basis through the factory, which owns them.
        if (name == "uebergabe gegenstandswerte") return std::make_unique<CTSteuJKAbrechnungsPosPropManager>(item, leser, GetStBVVNummer());
        if (name == "gebuehrenvorschlag") return std::make_unique<CTSteuJKGebuehrenvorschlagPropManager>(item, leser, GetStBVVNummer());
        return NeuerJob(item);
    }
    return nullptr;
}

int JobArtAusUrl(const std::string& url) {
    if (url.rfind("varnel-jobkette", 0) == 0) return 2;
    if (url.rfind("varnel-job", 0) == 0) return 1;
    return 0;
}

int Gegenstandswerte(const std::vector<ProjektGGW*>& werte, int gesamtArt, std::vector<TGegenstandswert>& out, std::string& fehler) {
    out.clear();
    for (const ProjektGGW* g : werte)
        if (g) out.push_back({g->m_nArt, g->m_Wert, g->m_Datum, g->m_Text.Str(), g->m_nNummer});
    std::stable_sort(out.begin(), out.end(), [gesamtArt](const TGegenstandswert& a, const TGegenstandswert& b) {
        if ((a.art == gesamtArt) != (b.art == gesamtArt)) return a.art == gesamtArt;
        return a.nummer < b.nummer;
    });
    if (out.empty() || out.front().art != gesamtArt) {
        out.clear();
        fehler = "Es gibt noch keine Gegenstandswerte: bitte führen Sie zuerst die Berechnung aus.";
        return -1;
    }
    return 0;
}
