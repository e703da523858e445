// The tax modules' jobs (see SteuerJobs.h).
#include "SteuerJobs.h"

#include <algorithm>
#include <filesystem>

#include "Erlaeuterungen.h"
#include "FormularOrdner.h"
#include "KanzleiDialog.h"
#include "SteuCalcFenster.h"
#include "benvar/NeueDatei.h"
#include "dolmar/MandantEMail.h"
#include "dolmar/ProjektGGW.h"
#include "exwel/Settings.h"
#include "xelortool/JKEMail.h"

// Carries the calculation job through its run and builds the managers for all jobs of the tax
// modules. PreStartJob settles the kind of output and the target files, GibBerechnungAus produces
// them once the module has computed, and PostStartJob hands the results to the records, the mail
// and the post book. The steps must run in that order, because they share the planned files, the
// list of files written and the prepared mail as members. Paths, messages, outputs and the failure
// mark travel in the job's start parameter. The factory below lists the jobs and picks a manager
// by the item's name.
CSteuerJKCalcPropManager::CSteuerJKCalcPropManager(BOXMLItem* item) : CSteuerJKPropManager(item) {}

CSteuerJKCalcPropManager::~CSteuerJKCalcPropManager() = default;

// The original item stays untouched and the caller owns the copy. Setting "create" to "0" is what
// makes the copy of an "auswertung" pass CanDelete. Copying a copy stacks the prefix: "Kopie von:
// A" becomes "Kopie von: Kopie von: A".
std::unique_ptr<BOXMLItem> CSteuerJKPropManager::GetCloneItem() const {
    if (!m_pItem) return nullptr;
    std::unique_ptr<BOXMLItem> copy = m_pItem->Duplicate();
    const std::string alt = copy->GetParam("bezeichnung");
    copy->SetParam("bezeichnung", alt.empty() ? "Kopie" : "Kopie von: " + alt);
    copy->SetParam("option", "-1");
    copy->SetParam("create", "0");
    return copy;
}

// The whole && chain is the condition of the ?:, so a missing item gives 0 before anything is read
// from it.
int CSteuerJKPropManager::CanDelete() const {
    return m_pItem && m_pItem->GetElement() == "auswertung" && m_pItem->GetParam("create") == "0" ? 1 : 0;
}

int CSteuerJKPropManager::CanCopy() const {
    return m_pItem && m_pItem->GetElement() == "auswertung" && m_pItem->GetParam("edit") == "1" ? 1 : 0;
}

int CSteuerJKCalcPropManager::ReadXMLData() {
    // Missing item, missing text, a non-number and a number too large for int all give 0.
    // std::stoi stops at the first non-digit, so "3x" still reads as 3.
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
    // Without an item there is nowhere to store the settings; this counts as success.
    if (!m_pItem) return 0;
    m_pItem->SetParam("exemplare", std::to_string(m_UserData.m_nExemplare));
    m_pItem->SetParam("listendatumdrucken", std::to_string(m_UserData.m_bListendatumDrucken));
    std::string liste;
    // The separator goes before each number but the first: 3 and 7 give "3;7", an empty list gives
    // an empty text.
    for (long n : m_UserData.m_Einzelberechnung) liste += (liste.empty() ? "" : ";") + std::to_string(n);
    m_pItem->SetParam("einzelberechnung", liste);
    return 0;
}

// Returns 0 when the value was taken and -1 when the control is unknown or refuses it, in which
// case the settings are unchanged.
int CSteuerJKCalcPropManager::SetzeSeitenwert(unsigned control, int wert) {
    switch (control) {
        case 18451:
            m_UserData.m_bWinword = wert ? 1 : 0;
            // Together with the refusal under 18453 this keeps both options from being on at once
            // when they are set through this method. Unticking the word processor does not bring
            // the hints back.
            if (wert) m_UserData.m_bHinweise = 0;
            return 0;
        case 18453:
            if (m_UserData.m_bWinword) return -1;  // disabled while the word processor is ticked
            m_UserData.m_bHinweise = wert ? 1 : 0;
            return 0;
        case 3401:
            m_UserData.m_nExemplare = wert;
            return 0;
        default:
            return -1;
    }
}

// Fills `ordner` with an absolute path ending in '/', because the callers append bare file names
// to it. `wofuer` is the piece of the message that names the kind of output.
int CSteuerJKCalcPropManager::WaehleAusgabeordner(JK_JobStartParam& p, std::string& ordner, const char* wofuer) {
    // A folder left empty would resolve against whatever the process's working folder is, and
    // the records would get a path that means nothing elsewhere.
    if (p.m_Ausgabeordner.empty()) {
        p.m_Meldungen.push_back(std::string("Für die Ausgabe der Berechnung ") + wofuer +
                                " ist kein Ausgabeordner angegeben; es wurde nichts ausgegeben.");
        return -1;
    }
    std::error_code ec;
    // With the working folder /home/x, "a/../pdf" becomes "/home/x/pdf/" once the slash below is
    // added. If the path cannot be made absolute, the given text is used, which is not empty here,
    // so back() is valid.
    ordner = std::filesystem::absolute(p.m_Ausgabeordner, ec).lexically_normal().string();
    if (ec) ordner = p.m_Ausgabeordner;
    if (ordner.back() != '/') ordner += '/';
    // create_directories also returns false when the folder already exists, so only false together
    // with an error code is a failure.
    if (!std::filesystem::create_directories(ordner, ec) && ec) {
        p.m_Meldungen.push_back("PDF - Ausgabe in den Pfad " + ordner + " nicht möglich!\n");
        p.m_Meldungen.push_back("Eventuell fehlt eine Zugriffsberechtigung.");
    }
    return 0;
}

// The send dialog (attended) or the run's addresses (unattended) decide where the PDF files go;
// the run then writes them as files (0x02 becomes 0x01) and sends them after it.
int CSteuerJKCalcPropManager::BereiteEMailVor(JK_JobStartParam& p) {
    // Without a client this list stays empty, and the addresses come from the dialog or the run
    // alone.
    std::vector<dolmar::EMailEintrag> gespeichert;
    Mandant* mandant = GetMandant();
    if (mandant) {
        if (const benvar::Status st = dolmar::QueryEMail(mandant, gespeichert); !st.ok()) {
            p.m_Meldungen.push_back("Die E-Mail-Adressen des Mandanten können nicht gelesen werden: " + st.message +
                                    " Es wurde nichts ausgegeben.");
            return -1;
        }
    }
    std::vector<JK_EMailAdresse> tabelle;
    for (const dolmar::EMailEintrag& e : gespeichert) tabelle.push_back({e.bezeichnung, e.adresse, false});
    std::string adressen = p.m_EMailAdresse;
    bool separat = p.m_EMailOption.find("SeparatEMailPerAdress=1") != std::string::npos;
    if (!p.m_bUnbeaufsichtigt) {
        JK_SendDialog dlg(tabelle);
        dlg.m_Adresse = adressen;
        dlg.m_bSeparatEMailPerAdress = separat;
        if (dlg.DoModal() != IDOK) return -1;  // cancelled: the job does not run
        // OK in the dialog is not enough: a non-empty reason from its check stops the job before
        // anything is output.
        if (const std::string grund = dlg.Pruefe(); !grund.empty()) {
            p.m_Meldungen.push_back(grund + " Es wurde nichts ausgegeben.");
            return -1;
        }
        if (dlg.m_bAdresseMerken && mandant) {
            // Only the first of the entered addresses is stored, with an empty label. Failing to
            // store it is reported but does not stop the run.
            if (const benvar::Status st = dolmar::SpeichereEMail(mandant, {"", JK_TeileAdressen(dlg.m_Adresse).front()}); !st.ok())
                p.m_Meldungen.push_back("Die Adresse wurde nicht beim Mandanten gespeichert: " + st.message);
        }
        adressen = dlg.m_Adresse;
        separat = dlg.m_bSeparatEMailPerAdress;
        tabelle = dlg.m_Tabelle;
    } else if (JK_TeileAdressen(adressen).empty()) {
        p.m_Meldungen.push_back(
            "Für den Versand der Berechnung per E-Mail ist keine Empfängeradresse angegeben; es wurde nichts ausgegeben.");
        return -1;
    } else {
        // One invalid address among several stops the whole run, so no recipient is silently left
        // out.
        for (const std::string& a : JK_TeileAdressen(adressen))
            if (!JK_GueltigeAdresse(a)) {
                p.m_Meldungen.push_back("\"" + a + "\" ist keine gültige E-Mail-Adresse. Es wurde nichts ausgegeben.");
                return -1;
            }
    }
    // The sender is checked with the recipients: a mail refused for it after the run would have
    // cost the whole run.
    {
        Kanzleiangaben k;
        std::string fehler;
        if (!kanzlei::Lese(k, &fehler) || !JK_GueltigeAdresse(k.m_EMail)) {
            // A read error is reported first and the general message follows; if the details were
            // read but hold no valid address, only the general one appears.
            if (!fehler.empty()) p.m_Meldungen.push_back(fehler);
            p.m_Meldungen.push_back(
                "Die E-Mail kann nicht versandt werden: für den Absender ist keine gültige E-Mail-Adresse der Kanzlei angegeben "
                "(Optionen › Kanzleiangaben). Es wurde nichts ausgegeben.");
            return -1;
        }
    }
    // PreStartJob tests the file flags right after this call. Without kJKDatei a run asking only
    // for mail would fall through to printing or the word processor and leave no PDF to attach.
    p.m_nFlags = (p.m_nFlags & ~unsigned(kJKEMail)) | kJKDatei;
    p.m_bEMailVorbereitet = true;
    // The mail object is created only after every check has passed, so each failing return above
    // leaves m_pEMail empty.
    m_pEMail = std::make_unique<JK_EMail>();
    m_pEMail->Setm_bSeparatEMailPerAdress(separat);
    m_pEMail->Setm_EMailAdress(adressen);
    m_pEMail->AddEmailAdresstable(tabelle);
    p.m_EMailAdresse.clear();
    p.m_EMailOption.clear();
    return 0;
}

// Returns 0 when the run may go on and -1 when it must not start. Mail is settled first, then file
// output, then the word processor; printing is what remains.
int CSteuerJKCalcPropManager::PreStartJob(JK_JobStartParam& p) {
    // Each run starts afresh: nothing of an earlier run is output, filed or sent for this one.
    m_Dateien.clear();
    m_Geschrieben.clear();
    m_bDrucken = false;
    m_bTextverarbeitung = false;
    m_pEMail.reset();
    if ((p.m_nFlags & kJKEMail) && BereiteEMailVor(p) != 0) return -1;
    std::string ordner;
    if (!(p.m_nFlags & (kJKDatei | kJKPdfOrdner))) {
        // An embedded module prints even if the word processor is ticked in the settings.
        if (!m_UserData.m_bWinword || IstEingebettet()) {
            m_bDrucken = true;  // plain printing
            return 0;
        }
        // The word processor: the sheet as a document in the job's folder, OpenDocument unless
        // the caller names another file (its ending decides the kind).
        if (WaehleAusgabeordner(p, ordner, "in die Textverarbeitung") != 0) return -1;
        m_bTextverarbeitung = true;
        m_Dateien = {{"Berechnung", ordner + "Berechnung.odt"}};
        // The pairs go out through the parameter so that the host can change the paths before the
        // output; the writing code reads them back from there.
        p.m_Ausgabedateien = SchreibeDateiPaare(m_Dateien);
        return 0;
    }
    if (WaehleAusgabeordner(p, ordner, "als PDF") != 0) {
        // The mail was already prepared above; dropping it keeps a run that never started from
        // leaving one behind.
        m_pEMail.reset();
        return -1;
    }
    // For the folder "/a/" with hints chosen this plans "/a/Berechnung.pdf" and
    // "/a/Berechnungshinweise.pdf". VersendeEMail later compares the number of planned files with
    // the number written.
    m_Dateien = {{"Berechnung", ordner + "Berechnung.pdf"}};
    if (m_UserData.m_bHinweise) m_Dateien.emplace_back("Berechnungshinweise", ordner + "Berechnungshinweise.pdf");
    p.m_Ausgabedateien = SchreibeDateiPaare(m_Dateien);
    if (m_pEMail) m_pEMail->BeginEmail(ordner, "Berechnung");
    return 0;
}

// The header template of the template folder, filled with the case's header, and the full sheet.
void CSteuerJKCalcPropManager::SchreibeTextverarbeitung(JK_JobStartParam& p, CSteuCalcDokument& doc, const SteuerDokumentKopf& kopf) {
    // The file chosen before the start (the host may have named another).
    std::string datei = m_Dateien.empty() ? std::string() : m_Dateien.front().second;
    for (const auto& [titel, pfad] : LeseDateiPaare(p.m_Ausgabedateien))
        if (titel == "Berechnung") datei = pfad;
    std::string fehler;
    const std::string ordner = SteuerVorlagenOrdner(GetFormularOrdner(), &fehler);
    ErlaeuterungInhalt inhalt;
    inhalt.m_Kopf = {{"Name1", kopf.m_Name1},
                     {"Name2", kopf.m_Name2},
                     {"Strasse", kopf.m_Strasse},
                     {"PLZOrt", kopf.m_PLZOrt},
                     {"Datum", kopf.m_Datum},
                     {"Finanzamt", kopf.m_Finanzamt},
                     {"Steuernummer", kopf.m_Steuernummer},
                     {"Mandantennummer", kopf.m_Mandantennummer},
                     {"Todestag", kopf.m_Stichtag}};
    inhalt.m_Felder = {{"Titel", kopf.m_Titel}};
    // Only a pointer to the sheet is kept, so `doc` must stay alive until the document is written.
    inhalt.m_pBlatt = &doc.GetBerechnung();
    inhalt.m_Waehrung = kopf.m_Waehrung;
    // An empty template folder gives -2 without a write attempt. For -2 the reason itself is
    // reported after the general message; for other codes it is wrapped in a message naming the
    // target file.
    const int rc = ordner.empty() ? -2 : SchreibeBlattMitKopfvorlage(ordner, inhalt, datei, &fehler);
    if (rc != 0) {
        p.m_bFehlgeschlagen = true;
        if (rc == -2) p.m_Meldungen.push_back("Fehler beim Lesen des Vorlagenverzeichnisses aus DIRIVEZI.INI");
        p.m_Meldungen.push_back(rc == -2 ? fehler : "Die Datei " + datei + " kann nicht geschrieben werden: " + fehler);
        return;
    }
    // Reached only after a successful write, so PostStartJob never files a document that does not
    // exist.
    m_Geschrieben.push_back(datei);
    p.m_Ausgaben.push_back(datei);
    // Someone attends the run: the document opens in the word processor of the desktop.
    if (!p.m_bUnbeaufsichtigt && JK_Starte({"xdg-open", datei}, {}, fehler, false) != 0)
        p.m_Meldungen.push_back("Das Dokument " + datei + " wurde geschrieben, kann aber nicht geöffnet werden: " + fehler);
}

// Needs the state left by PreStartJob and takes exactly one route: word processor, printer or PDF
// files. Failures are reported through `p`, as there is no return value.
void CSteuerJKCalcPropManager::GibBerechnungAus(JK_JobStartParam& p, CSteuCalcDokument& doc, const CSteuCalcArt& art,
                                                const CSteuCalcDienste& dienste, const SteuerDokumentKopf& kopf) {
    if (m_bTextverarbeitung) {
        SchreibeTextverarbeitung(p, doc, kopf);
        return;
    }
    // The mail is completed here because the title and client name come with the computed sheet.
    // It never meets the printing branch, since preparing a mail forces file output.
    if (m_pEMail) {
        const std::string mandant = dienste.m_MandantenName ? dienste.m_MandantenName() : std::string();
        Kanzleiangaben k;
        std::string fehler;
        if (!kanzlei::Lese(k, &fehler)) p.m_Meldungen.push_back(fehler);  // the mail then has no sender and is refused
        m_pEMail->SetAbsender(k.m_EMail, k.m_Name);
        // The client's name is appended only if there is one, so no trailing blank is left in the
        // subject.
        m_pEMail->SetBetreff(kopf.m_Titel + (mandant.empty() ? "" : " " + mandant));
        m_pEMail->SetText("Sehr geehrte Damen und Herren,\n\nanbei erhalten Sie die " + kopf.m_Titel +
                          (mandant.empty() ? "" : " für " + mandant) + " als PDF-Datei.\n\nMit freundlichen Grüßen\n" + k.m_Name + "\n");
        const exwel::Settings einstellungen("varnel");
        m_pEMail->SetProgramm(JK_ZerlegeBefehl(einstellungen.Text(exwel::einstellung::EMailProgramm)));
        int frist = JK_kStandardfrist;
        if (std::string grund; !JK_LeseFrist(einstellungen.Text(exwel::einstellung::EMailZeitlimit), frist, grund)) {
            // An unreadable time limit does not stop the mail: the default is put back, whatever
            // the reader left in `frist`, and the message names the seconds that apply.
            frist = JK_kStandardfrist;
            p.m_Meldungen.push_back(grund + " Das E-Mail-Programm hat " + std::to_string(frist) + " Sekunden.");
        }
        m_pEMail->SetFrist(frist);
    }
    if (m_bDrucken) {
        // The sheet in full and, when chosen, the hints, printed as from the calculation window.
        for (const auto& [hinweise, was] : {std::pair{false, "Die Berechnung kann"}, {true, "Die Hinweise zur Berechnung können"}}) {
            // The sheet always comes first. A failed print adds a message and the loop goes on, so
            // the hints are still tried.
            if (hinweise && !m_UserData.m_bHinweise) continue;
            std::string fehler;
            if (SteuDruckeOhneFenster(doc, art, hinweise, p.m_pDrucker, p.m_Druckdatum, dienste, &fehler) != 1)
                p.m_Meldungen.push_back(std::string(was) + " nicht gedruckt werden" + (fehler.empty() ? "." : ": " + fehler));
        }
        return;
    }
    // The sheet in full and the hints, printed as PDF into the files chosen before the start.
    auto drucke = [&](const std::string& titel, bool hinweise) {
        // Takes the first pair with the title, including a path the host has changed. If no pair
        // carries it, nothing is written, and the smaller count of written files then holds back
        // the mail.
        for (const auto& [t, pfad] : LeseDateiPaare(p.m_Ausgabedateien)) {
            if (t != titel) continue;
            std::string fehler;
            if (SteuSchreibePdf(doc, art, hinweise, pfad, p.m_Druckdatum, dienste, &fehler) == 1) {
                m_Geschrieben.push_back(pfad);
                p.m_Ausgaben.push_back(pfad);
            } else {
                p.m_bFehlgeschlagen = true;
                // A reason that already names the path is shown as it is; otherwise it is wrapped
                // so that the user learns which file is meant.
                p.m_Meldungen.push_back(fehler.find(pfad) != std::string::npos ? fehler
                                                                               : benvar::NichtGeschrieben("Die Datei", pfad, fehler));
            }
            return;
        }
    };
    drucke("Berechnung", false);
    if (m_UserData.m_bHinweise) drucke("Berechnungshinweise", true);
}

// Only a run whose files were all written sends them: a mail without the sheet is no mail of it.
void CSteuerJKCalcPropManager::VersendeEMail(JK_JobStartParam& p) {
    // Taking the mail out of the member means it is gone after this call on every path and cannot
    // be sent twice.
    std::unique_ptr<JK_EMail> mail = std::move(m_pEMail);
    if (!mail) return;
    // With hints chosen two files are planned; if only one was written, 1 differs from 2 and the
    // mail is withheld.
    if (p.m_bFehlgeschlagen || m_Geschrieben.size() != m_Dateien.size()) {
        p.m_bFehlgeschlagen = true;
        p.m_Meldungen.push_back("Die E-Mail wurde nicht versandt: die Berechnung wurde nicht vollständig ausgegeben.");
        return;
    }
    // A message file named before the start (the host's choice) replaces the one of the folder.
    for (const auto& [titel, pfad] : LeseDateiPaare(p.m_Ausgabedateien))
        if (titel == "E-Mail")
            mail->BeginEmail(std::filesystem::path(pfad).parent_path().string(), std::filesystem::path(pfad).stem().string());
    // Attachments follow the order of writing, the sheet before the hints.
    for (const std::string& datei : m_Geschrieben) mail->AddAnhang(datei);
    if (mail->CommitEmail(p.m_Meldungen) != 0) p.m_bFehlgeschlagen = true;
    for (const std::string& n : mail->Nachrichten()) p.m_Ausgaben.push_back(n);
}

int CSteuerJKCalcPropManager::PostStartJob(JK_JobStartParam& p) {
    // Only what this run wrote goes into the client's records.
    if ((p.m_nFlags & kJKInAkte) && (p.m_nFlags & (kJKPdfOrdner | kJKDatei)))
        for (const std::string& datei : m_Geschrieben) p.m_InAkte.push_back(datei);
    // The mail needs m_Geschrieben complete for its count and attachments, and the post book takes
    // the same list, so it may only be cleared after both. The result is 0 even when the mail
    // fails; the failure mark in `p` tells.
    VersendeEMail(p);
    if (p.m_nPostbuch == 1) InPostBuchAblegen(p, p.m_PostbuchText, m_Geschrieben);
    m_Geschrieben.clear();
    return 0;
}

CSteuerJKFactory::CSteuerJKFactory(int modulArt, int art, bool embedded) : CTSteuJKFactory(modulArt, art), m_bEmbedded(embedded) {}

// CreatePropManager looks job ids up in this list, so leaving the fee jobs out for an embedded
// module also means that no manager is made for them.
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

// The "name" of `ref` selects the group. `neu` is taken by value: on -1 the new item is destroyed
// here and does not go back to the caller.
int CSteuerJKFactory::AddNewItem(BOXMLItem* root, std::unique_ptr<BOXMLItem> neu, const BOXMLItem* ref) {
    if (!root || !neu || !ref) return -1;
    BOXMLItem* gruppe = root->QuerySubItemByParam("group", "name", ref->GetParam("name"));
    if (!gruppe) return -1;
    gruppe->AddChild(std::move(neu));
    return 0;
}

// Gives null for a missing item, for an element other than "auswertung" and for a name that
// LoadJOBs does not list. "berechnung" is handled before the list is searched.
std::unique_ptr<CTSteuJKPropManager> CSteuerJKFactory::CreatePropManager(BOXMLItem* item) {
    if (!item || item->GetElement() != "auswertung") return nullptr;
    const std::string name = item->GetParam("name");
    if (name == "berechnung") {
        auto m = NeueBerechnung(item);
        // The settings are loaded here, so the caller gets a manager that already holds the item's
        // values.
        if (m) m->ReadXMLData();
        return m;
    }
    // The reader captures the factory by pointer, so it must not be called once the factory is
    // gone.
    const auto leser = [this](std::vector<TGegenstandswert>& out, std::string& fehler) { return LiesGegenstandswerte(out, fehler); };
    for (const JK_Job& j : LoadJOBs()) {
        if (j.m_Id != name) continue;
        // The fee jobs take the declaration's fee basis through the factory, which owns them.
        if (name == "uebergabe gegenstandswerte") return std::make_unique<CTSteuJKAbrechnungsPosPropManager>(item, leser, GetStBVVNummer());
        if (name == "gebuehrenvorschlag") return std::make_unique<CTSteuJKGebuehrenvorschlagPropManager>(item, leser, GetStBVVNummer());
        // The form printing and the choice of annex sheets end here, as the other listed jobs have
        // been dealt with above.
        return NeuerJob(item);
    }
    return nullptr;
}

int JobArtAusUrl(const std::string& url) {
    // The longer prefix must be tested first, because "varnel-jobkette" also begins with
    // "varnel-job" and would otherwise give 1. rfind with position 0 matches only at the start of
    // the text.
    if (url.rfind("varnel-jobkette", 0) == 0) return 2;
    if (url.rfind("varnel-job", 0) == 0) return 1;
    return 0;
}

int Gegenstandswerte(const std::vector<ProjektGGW*>& werte, int gesamtArt, std::vector<TGegenstandswert>& out, std::string& fehler) {
    out.clear();
    // Null entries are skipped, and the flag handed over is bit 2 of m_wFlags.
    for (const ProjektGGW* g : werte)
        if (g) out.push_back({g->m_nArt, g->m_Wert, g->m_Datum, g->m_Text.Str(), g->m_nNummer, (g->m_wFlags & 2) != 0});
    // With gesamtArt 5, the (kind, number) pairs (2,1), (1,2), (5,3) become (5,3), (2,1), (1,2).
    // Entries with equal numbers keep their incoming order.
    std::stable_sort(out.begin(), out.end(), [gesamtArt](const TGegenstandswert& a, const TGegenstandswert& b) {
        if ((a.art == gesamtArt) != (b.art == gesamtArt)) return a.art == gesamtArt;
        return a.nummer < b.nummer;
    });
    // After the sort a value of the whole declaration can only be missing if it is not at the
    // front. Partial values alone are withdrawn, so the caller gets an empty list with the -1.
    if (out.empty() || out.front().art != gesamtArt) {
        out.clear();
        fehler = "Es gibt noch keine Gegenstandswerte: bitte führen Sie zuerst die Berechnung aus.";
        return -1;
    }
    return 0;
}
