// The calculation job: opens a declaration database, computes the inheritance or gift tax of its
// current declaration alternative (the kind its stored declaration tells) without any window and
// prints the computation sheet and the hints as text. Without a database it builds the
// demonstration case in the default database first; a database named on the command line must
// exist and hold a declaration. With --mandant it is the desktop program's client database, and
// the inheritance project or a gift of the gift project of that client is computed, read only.
// The calls and options: kvjob --help (made from the option table in Auftrag.cpp).
//
// Exit status: 0 done; 1 the database cannot be opened or written, or is not a declaration
// database (with --mandant: no client database, or the client, its project or the gift is not
// there or not chosen clearly), or a result cannot be written; 2 usage error, or a declaration
// that cannot be read completely (nothing is written into such a file).
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "Auftrag.h"
#include "Dokumentausgaben.h"
#include "ERBStErklAlternative.h"
#include "ERBVerteilungsLauf.h"
#include "Heapreserve.h"
#include "MandantenSchenkung.h"
#include "PalvornCalcDocument.h"
#include "PalvornDemofall.h"
#include "PalvornSchenkungsliste.h"
#include "QuemCalcAufbau.h"
#include "QuemCalcDocument.h"
#include "Rechtshinweise.h"
#include "SarvikMengen.h"
#include "SchenkStErklAlternative.h"
#include "SchenkungProjekt.h"
#include "Wertpruefung.h"
#include "benvar/NeueDatei.h"
#include "benvar/Systemfehler.h"
#include "dervint/Format.h"
#include "dervint/StrmFmt.h"
#include "dolmar/Datenbankart.h"
#include "dolmar/DolmarObject.h"
#include "dolmar/DolmarTools.h"
#include "dolmar/Mandant.h"
#include "dolmar/Queries.h"
#include "odb/PtBase.h"
#include "tolvane/SteuernStoreList.h"

extern "C" int InitDBDLL();  // of the record library (its header clashes with the MFC task type)
extern "C" int DeInitDBDLL();

namespace {

constexpr const char* kVersion = "kvjob 1.2 (Berechnung der Erbschaft- und Schenkungsteuer)";

std::string DefaultPath(const char* datei = "erklaerung.kvdb") {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    std::filesystem::path base = xdg && *xdg ? std::filesystem::path(xdg) : std::filesystem::path(home ? home : ".") / ".local" / "share";
    return (base / "kordavel" / datei).string();
}

// Said with every refusal of a named database that holds no declaration.
constexpr const char* kNurStandard = "Das Beispiel wird nur in der Standarddatenbank angelegt (kvjob ohne DATENBANK).";

int Aufruffehler(const std::string& text) {
    std::fputs(kvjob::Aufruffehlertext(text).c_str(), stderr);
    return 2;
}

// What Build gives when another job stored the demonstration case first.
constexpr int kSchonAngelegt = 3;

// The demonstration case, stored in one transaction. The transaction itself checks, under its
// write lock, that no other job stored a declaration since this one looked: two jobs that
// start on a new default database at once store it once (kSchonAngelegt for the later one).
int BuildSchenkung(PtBase& db) {
    SchenkStErklAlternative alt(&db);
    MandantenSchenkung schenkung(&db);
    const benvar::Status gebaut = palvorncalc::BaueSchenkungsDemo(alt, schenkung);
    if (!gebaut.ok()) {
        GetGlobalStoreList()->Clear();
        std::fprintf(stderr, "Das Beispiel konnte nicht angelegt werden: %s\n", gebaut.message.c_str());
        return 1;
    }
    alt.StoreMap(1, 0);
    schenkung.StoreMap(1, 0);
    db.SetNewRoot(dolmar::kWurzelSchenkung, alt.GetObject());
    db.SetNewRoot(dolmar::kWurzelSchenkungsfall, schenkung.GetObject());
    benvar::Status st = GetGlobalStoreList()->Store();
    if (st.code == kOdbRootTaken) {
        GetGlobalStoreList()->Clear();
        return kSchonAngelegt;
    }
    if (!st.ok()) {
        std::fprintf(stderr, "Speichern fehlgeschlagen: %s\n", st.message.c_str());
        return 1;
    }
    return 0;
}

int Build(PtBase& db) {
    ERBStErklAlternative alt(&db);
    ERBVerteilungsLauf lauf;
    const benvar::Status gebaut = quemcalc::BaueDemofall(alt, &lauf);
    lauf.Abschliessen();
    if (!gebaut.ok()) {
        GetGlobalStoreList()->Clear();
        std::fprintf(stderr, "Das Beispiel konnte nicht angelegt werden: %s\n", gebaut.message.c_str());
        return 1;
    }
    alt.StoreMap(1, 0);
    db.SetNewRoot(dolmar::kWurzelErklaerung, alt.GetObject());
    benvar::Status st = GetGlobalStoreList()->Store();
    if (st.code == kOdbRootTaken) {
        GetGlobalStoreList()->Clear();
        return kSchonAngelegt;
    }
    if (!st.ok()) {
        std::fprintf(stderr, "Speichern fehlgeschlagen: %s\n", st.message.c_str());
        return 1;
    }
    return 0;
}

// What the records that kept a declaration from being read are, taken while its records are in
// memory: the list that holds each names it (a bank balance, not the securities' class).
using Satznamen = std::map<PtOid, std::string>;
Satznamen BenenneFehlende(PtBase& db) {
    Satznamen namen;
    for (const PtBase::Damaged& d : db.GetDamaged()) namen[d.oid] = steuercalc::SatzName(db, d.oid);
    if (const PtOid oid = db.GetLastFailedOid()) namen[oid] = steuercalc::SatzName(db, oid);
    return namen;
}

// A record as the user knows it: its number, and what it is where the forms name it (the list
// that holds it, or the record read in part in memory; `namen`: as taken before the records
// went). A class name would say nothing to the user.
std::string Datensatz(PtBase& db, PtOid oid, const Satznamen* namen = nullptr) {
    const auto it = namen ? namen->find(oid) : Satznamen::const_iterator();
    const std::string satz = namen && it != namen->end() && !it->second.empty() ? it->second : steuercalc::SatzName(db, oid);
    return "Nummer " + std::to_string(oid) + (satz.empty() ? std::string() : " (" + satz + ")");
}

// Names the records found damaged: number, what it is where known, and their declaration.
void ReportDamaged(PtBase& db, const std::string& declaration, const Satznamen* namen = nullptr) {
    for (const PtBase::Damaged& d : db.GetDamaged())
        std::fprintf(stderr, "Beschädigter Datensatz: %s, Erklärung \"%s\"\n", Datensatz(db, d.oid, namen).c_str(),
                     dervint::Sichtbar(declaration).c_str());
}

// The record that kept the declaration from being read whole, and why: the first damaged one,
// else the one whose read failed last.
std::string Lesefehlerort(PtBase& db, const Satznamen* namen = nullptr) {
    if (db.IsDamaged()) {
        const PtBase::Damaged& d = db.GetDamaged().front();
        return "Datensatz " + Datensatz(db, d.oid, namen) + " – " + d.message;
    }
    const std::string grund = db.GetLastError().ok() ? std::string("nicht lesbar") : db.GetLastError().message;
    if (const PtOid oid = db.GetLastFailedOid()) return "Datensatz " + Datensatz(db, oid, namen) + " – " + grund;
    return "Datensatz unbekannt – " + grund;
}

// The exit status once everything is printed: what is still buffered for standard output is
// written, and a failure there (a full disk) fails the run. `rc` when it already says failure.
int Beende(int rc) {
    if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return rc;
    std::fprintf(stderr, "Die Ausgabe kann nicht geschrieben werden: %s.\n", benvar::Systemfehler(errno ? errno : EIO).c_str());
    return rc ? rc : 1;
}

// The text of a run, written while the sheet is rendered (a large sheet is never whole in memory):
// to standard output, or into its file, which is put in place with the run's other files.
struct Textdatei {
    benvar::NeueDatei datei;
    benvar::Status status;
    bool offen = false, ausgabe = false;

    explicit Textdatei(benvar::Ausgabenlauf& lauf) : datei(&lauf) {}
    // Without a file name the text goes to standard output. A file is opened beside its target;
    // when that fails, the text is written at the end as a whole, which names the failure then.
    void Anlegen(const std::string& ziel) {
        ausgabe = ziel.empty();
        offen = !ausgabe && datei.Anlegen(ziel).ok();
    }
    // The text so far goes out; after a failure nothing more is written into the file.
    void Abgeben(std::string& text) {
        if (ausgabe) {
            std::fwrite(text.data(), 1, text.size(), stdout);
            text.clear();
        }
        if (!offen || !status.ok()) return;
        status = datei.Schreibe(text);
        text.clear();
    }
    // The rest of the text, then the file ready for its place.
    benvar::Status Abschliessen(const std::string& ziel, const std::string& rest, benvar::Ausgabenlauf& lauf) {
        if (!offen) return benvar::SchreibeDatei(ziel, rest, &lauf);
        if (status.ok()) status = datei.Schreibe(rest);
        if (status.ok()) status = datei.Abschliessen();
        return status;
    }
};

// The sheet and the hints appended to `text`, the sheet handed out in parts as it is rendered.
void SchreibeText(const CQuemCalcDocument& doc, std::string& text, Textdatei& textdatei) {
    text += "\nBerechnung\n\n";
    doc.SheetTextAn(true, text, [&](std::string& t) { textdatei.Abgeben(t); });
    text += "\nHinweise\n\n";
    doc.HinweisTextAn(text);
}

// The end of a computation run: the text sheet to standard output or into `ausgabe`, then every
// output file of the run moved into place together, or none of them when anything failed. The
// exit code: 0 done, 1 an output failed, 2 the declaration could not be read whole.
int SchliesseAusgabenAb(bool vollstaendig, int dokumentRc, const std::string& ausgabe, const std::string& text,
                        const kvjob::Dokumentziele& ziele, benvar::Ausgabenlauf& lauf, std::vector<std::string>& meldungen,
                        const char* titel, Textdatei* textdatei = nullptr) {
    int rc = vollstaendig ? (dokumentRc ? 1 : 0) : 2;
    if (ausgabe.empty()) {
        std::fputs(text.c_str(), stdout);
    } else if (dokumentRc == 0) {
        const benvar::Status geschrieben =
            textdatei ? textdatei->Abschliessen(ausgabe, text, lauf) : benvar::SchreibeDatei(ausgabe, text, &lauf);
        if (geschrieben.ok()) {
            meldungen.push_back("Berechnung geschrieben: " + ausgabe);
        } else {
            std::fprintf(stderr, "Die Ausgabe %s kann nicht geschrieben werden: %s\n", ausgabe.c_str(), geschrieben.message.c_str());
            rc = 1;
        }
    }
    if (rc == 1) {
        if (!kvjob::Ausgabedateien(ziele, ausgabe).empty()) std::fprintf(stderr, "Keine der Ausgaben wurde geschrieben.\n");
        lauf.Verwerfen();
    } else if (const benvar::Status fertig = lauf.Abschliessen(); !fertig.ok()) {
        std::fprintf(stderr, "%s\n", fertig.message.c_str());
        rc = 1;
    } else {
        // The e-mail goes once the PDF files it attaches are in place.
        if (rc == 0 && kvjob::SendeEMail(ziele, titel, meldungen) != 0) rc = 1;
        for (const std::string& m : meldungen) std::printf("%s\n", m.c_str());
    }
    return rc;
}

// The state of one computation run: its output files, what to say once they are in place, the
// text and its file, and what kept the declaration from a result.
struct Rechenlauf {
    benvar::Ausgabenlauf lauf;           // every file of the run appears together with the others, or none does
    std::vector<std::string> meldungen;  // "... geschrieben", said once all files are in place
    std::string text;
    Textdatei textdatei;
    bool vollstaendig = true;
    std::vector<std::string> ungueltig;  // records holding values no entry can hold
    std::string lesefehler;              // what kept the declaration from a result, when no read failed
    Satznamen namen;                     // of the records that kept it from being read, while they were in memory
    int dokumentRc = 0;

    Rechenlauf(const kvjob::Dokumentziele& ziele, const std::string& ausgabe)
        : lauf(kvjob::Ausgabedateien(ziele, ausgabe)), textdatei(lauf) {}

    // Says why there is no result, when there is none, and ends the run (SchliesseAusgabenAb).
    int Schliesse(PtBase& db, const std::string& bezeichnung, const std::string& ausgabe, const kvjob::Dokumentziele& ziele,
                  const char* titel) {
        if (!vollstaendig && !ungueltig.empty()) {
            std::fprintf(stderr,
                         "Die Erklärung enthält Werte, die keine gültige Eingabe sein können; es wird kein Ergebnis ausgewiesen.\n");
            for (const std::string& u : ungueltig) std::fprintf(stderr, "Ungültiger Wert: %s\n", u.c_str());
        } else if (!vollstaendig) {
            std::fprintf(stderr, "Die Erklärung ist nicht vollständig lesbar; es wird kein Ergebnis ausgewiesen: %s\n",
                         (lesefehler.empty() ? Lesefehlerort(db, &namen) : lesefehler).c_str());
            ReportDamaged(db, bezeichnung, &namen);
        }
        const int rc = SchliesseAusgabenAb(vollstaendig, dokumentRc, ausgabe, text, ziele, lauf, meldungen, titel, &textdatei);
        textdatei.datei.Verwerfen();  // not written (a document failed): its part goes
        return rc;
    }
};

// "Name, Vorname" of a party of a gift.
std::string NameVorname(const PtString& name, const PtString& vorname) {
    return vorname.IsEmpty() ? name.Str() : name.Str() + ", " + vorname.Str();
}

// The gift that holds the declaration `alt` of the file: the one kept beside it, when it lists
// that alternative. None in a file that keeps only the declaration (older files). `lesbar` false
// when the file keeps a gift that cannot be read: that is no gift missing; `grund` then says why
// when the read itself did not fail (the entry names a record that is no gift of this declaration).
std::unique_ptr<MandantenSchenkung> SchenkungDerAlternative(PtBase& db, StSteuerErklaerungsAlternative& alt, bool& lesbar,
                                                            std::string& grund) {
    bool da = false;
    lesbar = db.HasRoot(dolmar::kWurzelSchenkungsfall, da).ok();
    if (!lesbar || !da) return nullptr;
    PtObject* gelesen = db.GetRoot(dolmar::kWurzelSchenkungsfall);
    lesbar = gelesen != nullptr;
    if (!gelesen) return nullptr;
    // A gift is a record of the kind every record of the forms is; the declaration, a project
    // year or any other object under the gift's entry is none, and read as one it would give a
    // recipient out of foreign values, or none at all.
    auto* objekt = dynamic_cast<StFormularVerweisDimension*>(gelesen);
    if (!objekt) {
        lesbar = false;
        grund =
            "Der Eintrag der Schenkung verweist auf Datensatz Nummer " + std::to_string(gelesen->GetOid()) + ", der keine Schenkung ist.";
        return nullptr;
    }
    auto schenkung = std::make_unique<MandantenSchenkung>(objekt, 1);
    // Another record of the forms (a party, an item) read as a gift lists no alternative of this
    // declaration: refused as well, not computed without its parties.
    if (!sarvik::Enthaelt(schenkung->m_objSetAlternativen, alt.GetOid())) {
        lesbar = false;
        grund = "Der Eintrag der Schenkung verweist auf Datensatz Nummer " + std::to_string(gelesen->GetOid()) +
                ", der keine Schenkung dieser Erklärung ist.";
        return nullptr;
    }
    return schenkung;
}

// A gift declaration `obj` of the gift `schenkung` (none: the file keeps only the declaration;
// `schenkungLesbar` false: it keeps one that cannot be read, `grund` then says why when no read
// failed): its sheet and hints as text, and the PDF and documents asked for. Exit status as for an
// inheritance. `mandant`: the line that names the client whose project it is, or empty for a
// declaration database.
int RechneSchenkungVon(PtBase& db, StSteuerErklaerungsAlternative& obj, const MandantenSchenkung* schenkung, bool schenkungLesbar,
                       const std::string& grund, const std::string& path, bool exists, const std::string& ausgabe,
                       const kvjob::Dokumentziele& ziele, const std::string& mandant) {
    Rechenlauf r(ziele, ausgabe);
    r.lesefehler = grund;
    {
        SchenkStErklAlternative alt(&obj);
        r.text += "Datenbank: " + dervint::Sichtbar(path) + (exists ? " (vorhanden)" : " (neu angelegt)") + "\n";
        if (!mandant.empty()) r.text += mandant + "\n";
        r.text += "Schenkungsalternative \"" + dervint::Sichtbar(obj.GetAlternativenBez().Str()) + "\", Zeitpunkt der Zuwendung " +
                  (alt.m_SchenkungsDatum.IsEmpty() ? std::string("nicht angegeben") : StrmFmt(alt.m_SchenkungsDatum, 0)) + "\n";
        // The recipient as the gift names him, as the desktop computes it.
        if (schenkung)
            r.text += "Schenker \"" + dervint::Sichtbar(NameVorname(schenkung->m_SchenkerName, schenkung->m_SchenkerVorname)) +
                      "\", Beschenkter \"" + dervint::Sichtbar(NameVorname(schenkung->m_BeschenkterName, schenkung->m_BeschenkterVorname)) +
                      "\"\n";
        CPalvornCalcDocument doc;
        // No result for a recipient the file names but that cannot be read.
        if (schenkungLesbar) doc.DoCalc(&alt, schenkung);
        r.vollstaendig = schenkungLesbar && !doc.HatLesefehler() && !db.IsDamaged();
        if (!r.vollstaendig) r.namen = BenenneFehlende(db);
        r.ungueltig = doc.UngueltigeWerte();
        r.text += "\nBerechnung\n\n";
        r.textdatei.Anlegen(ausgabe);
        doc.m_listBerechnung.RenderText(true, r.text, [&](std::string& t) { r.textdatei.Abgeben(t); });
        r.text += "\nHinweise\n\n";
        doc.m_listHinweise.RenderText(true, r.text);
        // An incomplete declaration gives no result, so no files either.
        if (r.vollstaendig && !ziele.Leer()) r.dokumentRc = kvjob::SchreibeSchenkungsausgaben(ziele, doc, alt, r.meldungen, &r.lauf);
        // The computation wrote nothing: what it queued for storage is dropped.
        GetGlobalStoreList()->Clear();
    }
    return r.Schliesse(db, obj.GetAlternativenBez().Str(), ausgabe, ziele, "Schenkungsteuerberechnung");
}

// A gift declaration file: the gift kept beside the declaration names the recipient.
int RechneSchenkung(PtBase& db, StSteuerErklaerungsAlternative& obj, const std::string& path, bool exists, const std::string& ausgabe,
                    const kvjob::Dokumentziele& ziele) {
    bool schenkungLesbar = true;
    std::string grund;
    const std::unique_ptr<MandantenSchenkung> schenkung = SchenkungDerAlternative(db, obj, schenkungLesbar, grund);
    return RechneSchenkungVon(db, obj, schenkung.get(), schenkungLesbar, grund, path, exists, ausgabe, ziele, {});
}

// An inheritance: the law period's hints, its sheet and hints as text, and the PDF and
// documents asked for, the documents in a thread of their own beside the text. Exit status as for
// SchliesseAusgabenAb.
// `mandant`: the line that names the client whose project it is, or empty for a declaration
// database. `ausserhalb`: records found damaged before, outside the declaration (another project of
// the client): they are named, and do not stop the computation of this one.
int RechneErbschaftVon(PtBase& db, StSteuerErklaerungsAlternative& obj, const std::string& path, bool exists, const std::string& ausgabe,
                       const kvjob::Dokumentziele& ziele, const std::string& mandant, size_t ausserhalb = 0) {
    // Each file is written whole beside its target, and all are put in place at the end.
    Rechenlauf r(ziele, ausgabe);
    {
        ERBStErklAlternative alt(&obj);
        r.text += "Datenbank: " + dervint::Sichtbar(path) + (exists ? " (vorhanden)" : " (neu angelegt)") + "\n";
        if (!mandant.empty()) r.text += mandant + "\n";
        r.text += "Erklärungsalternative \"" + dervint::Sichtbar(obj.GetAlternativenBez().Str()) + "\", Todestag " +
                  (alt.m_Besteuerungszeitpunkt.IsEmpty() ? std::string("nicht angegeben") : StrmFmt(alt.m_Besteuerungszeitpunkt, 0)) + "\n";
        CQuemCalcAlternativeUmgebung umgebung(&alt);
        CQuemCalcDocument doc(&umgebung);
        // The computation values the claims and benefits once; the notes on the law period and on
        // values resting on a missing published figure, read under the same read, come first in
        // the text.
        const std::vector<std::string> hinweise = kvjob::HinweiseUndBerechnung(alt, doc);
        if (!hinweise.empty()) {
            r.text += "\nHinweise zu Rechtsstand und Tabellenwerten:\n";
            for (const std::string& h : hinweise) r.text += "  " + h + "\n";
        }
        r.vollstaendig = !doc.HatLesefehler() && db.GetDamaged().size() <= ausserhalb;
        if (!r.vollstaendig) r.namen = BenenneFehlende(db);
        r.ungueltig = doc.UngueltigeWerte();
        // An incomplete declaration gives no result, so no files either. The documents are
        // written beside the text, which reads the same sheet.
        const std::string alternative = obj.GetAlternativenBez().Str();
        kvjob::Dokumentfaden dokumente;
        if (r.vollstaendig) r.dokumentRc = dokumente.Beginne(ziele, doc, alt, alternative, &r.lauf);
        r.textdatei.Anlegen(ausgabe);
        // The PDF is printed on this thread (Qt's), the text meanwhile on a thread of its own.
        const bool pdf = r.vollstaendig && r.dokumentRc == 0 && !ziele.m_Pdf.empty();
        std::thread textfaden;
        if (pdf)
            textfaden = std::thread([&] { SchreibeText(doc, r.text, r.textdatei); });
        else
            SchreibeText(doc, r.text, r.textdatei);
        if (pdf) {
            kvjob::Dokumentziele nurPdf;
            nurPdf.m_Pdf = ziele.m_Pdf;
            r.dokumentRc = kvjob::SchreibeDokumentausgaben(nurPdf, doc, alt, alternative, r.meldungen, &r.lauf);
        }
        if (textfaden.joinable()) textfaden.join();
        std::vector<std::string> dokumentMeldungen;
        if (const int rc = dokumente.Ende(dokumentMeldungen); rc != 0) r.dokumentRc = rc;
        r.meldungen.insert(r.meldungen.end(), dokumentMeldungen.begin(), dokumentMeldungen.end());
        // The computation wrote nothing: what it queued for storage is dropped.
        GetGlobalStoreList()->Clear();
    }
    const int rc = r.Schliesse(db, obj.GetAlternativenBez().Str(), ausgabe, ziele, "Erbschaftsteuerberechnung");
    r.lauf.Verwerfen();
    return rc;
}

int RechneErbschaft(PtBase& db, StSteuerErklaerungsAlternative& obj, const std::string& path, bool exists, const std::string& ausgabe,
                    const kvjob::Dokumentziele& ziele) {
    return RechneErbschaftVon(db, obj, path, exists, ausgabe, ziele, {});
}

// Under the address sanitizer every run ends the orderly way: the quick end would skip its check
// for memory never given back, and a leak of the run would pass unseen.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSpeicherpruefung = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSpeicherpruefung = true;
#else
constexpr bool kSpeicherpruefung = false;
#endif
#else
constexpr bool kSpeicherpruefung = false;
#endif

// The kinds of declaration, told by the entry point each is kept under, and the run of each.
// `schnellesEnde`: the records of a large declaration are not freed one by one once everything is
// written and in place (the file was only read); the system takes the memory back at once.
struct Erklaerungsart {
    const char* wurzel;
    int (*rechne)(PtBase&, StSteuerErklaerungsAlternative&, const std::string&, bool, const std::string&, const kvjob::Dokumentziele&);
    bool schnellesEnde;
};
const Erklaerungsart kErklaerungsarten[] = {
    {dolmar::kWurzelSchenkung, RechneSchenkung, false},
    {dolmar::kWurzelErklaerung, RechneErbschaft, true},
};

// The text output checked before anything is opened: its folder exists, it is no folder, no
// device, pipe or socket, and not the database. Empty when usable, else the reason.
std::string PruefeAusgabe(const std::string& ausgabe, const std::string& path) {
    const std::filesystem::path ordner = std::filesystem::path(ausgabe).parent_path();
    std::error_code ec;
    if (!ordner.empty() && !std::filesystem::is_directory(ordner, ec))
        return "Den Ordner " + ordner.string() + " für die Ausgabe gibt es nicht.";
    if (std::filesystem::is_directory(ausgabe, ec)) return ausgabe + " ist ein Ordner.";
    if (std::filesystem::exists(ausgabe, ec) && !std::filesystem::is_regular_file(ausgabe, ec)) return kvjob::KeineDatei(ausgabe);
    if (kvjob::GleicheDatei(ausgabe, path)) return "Die Ausgabe darf nicht die Datenbank überschreiben.";
    return {};
}

// The database's place before it is opened: the default folder is made when missing, a path
// typed by hand is taken as it is and must name a file that is not empty. 0, or 1 (said).
int PruefeDatenbankort(const std::string& path, bool genannt) {
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    std::error_code ec;
    if (!genannt) {
        std::filesystem::create_directories(folder, ec);
        return 0;
    }
    if (!folder.empty() && !std::filesystem::is_directory(folder, ec)) {
        std::fprintf(stderr, "Den Ordner %s gibt es nicht.\n", folder.string().c_str());
        return 1;
    }
    // A path typed by hand that names nothing is most likely mistyped: computing the example
    // case there would show a result that belongs to no client. An empty file is no
    // declaration either; the example goes only into the default database.
    struct stat sb {};
    if (stat(path.c_str(), &sb) != 0) {
        if (errno == ENOENT)
            std::fprintf(stderr, "Die Datenbank %s gibt es nicht.\n%s\n", path.c_str(), kNurStandard);
        else
            std::fprintf(stderr, "Die Datenbank %s kann nicht geöffnet werden: %s.\n", path.c_str(), benvar::Systemfehler(errno).c_str());
        return 1;
    }
    if (S_ISREG(sb.st_mode) && sb.st_size == 0) {
        std::fprintf(stderr, "Die Datei %s ist leer und enthält keine Erklärung.\n%s\nDie Datei wurde nicht verändert.\n", path.c_str(),
                     kNurStandard);
        return 1;
    }
    return 0;
}

// Opens the database, tells its kind and, in the default database only, stores the
// demonstration case when it holds no declaration yet. 0 with `exists` (whether a declaration
// was there before), else the exit status (said on standard error). A database opened for
// reading stays open in `db` for the computation; one opened for writing is closed.
int BereiteDatenbankVor(PtBase& db, const std::string& path, bool genannt, bool demoSchenkung, bool& exists) {
    // A journal left beside the file by an interrupted save is played back, or said why it cannot
    // be, by the storage as it opens the file (the same rule as the desktop program's).
    // Only the default database is made when missing, carrying its kind from the start; a
    // database named by hand is only computed, so it is opened for reading: a file this user may
    // only read computes as well, and nothing is ever written into it.
    benvar::Status st = genannt ? db.Open(path, PtBase::kOpenExisting, true)
                                : db.OpenWritableOrReadOnly(path, PtBase::kOpenOrCreate, dolmar::kArtErklaerung);
    if (!st.ok()) {
        std::fprintf(stderr, "Die Datenbank %s kann nicht geöffnet werden: %s\n", path.c_str(), st.message.c_str());
        return 1;
    }
    // The desktop program's client database is of the same storage kind, but no declaration.
    dolmar::Datenbankart art = dolmar::Datenbankart::kOhneInhalt;
    st = dolmar::ErmittleArt(db, art);
    if (!st.ok()) {
        std::fprintf(stderr, "Die Datei %s kann nicht gelesen werden: %s\nDie Datei wurde nicht verändert.\n", path.c_str(),
                     st.message.c_str());
        return st.code == kOdbForeignDatabase ? 1 : 2;
    }
    if (art == dolmar::Datenbankart::kMandanten) {
        std::fprintf(stderr,
                     "Die Datei %s ist die Mandantendatenbank des Programms, keine Erklärungsdatenbank.\n"
                     "Ein Projekt eines Mandanten daraus berechnet kvjob --mandant NUMMER [--art erbschaft|schenkung].\n"
                     "Die Datei wurde nicht verändert.\n",
                     path.c_str());
        return 1;
    }
    // The kind of declaration is told by the entry point it is kept under.
    exists = db.GetRoot(dolmar::kWurzelErklaerung) != nullptr || db.GetRoot(dolmar::kWurzelSchenkung) != nullptr;
    if (!exists && (!db.GetLastError().ok() || db.IsDamaged())) {
        // A declaration that is there but cannot be read is not "no declaration": nothing new
        // is written into such a file.
        std::fprintf(stderr, "Die Erklärung in %s ist nicht lesbar: %s\nDie Datei wurde nicht verändert.\n", path.c_str(),
                     db.GetLastError().message.c_str());
        ReportDamaged(db, "unbekannt");
        return 2;
    }
    if (!exists && genannt) {
        std::fprintf(stderr, "Die Datenbank %s enthält keine Erklärung.\n%s\nDie Datei wurde nicht verändert.\n", path.c_str(),
                     kNurStandard);
        return 1;
    }
    if (!exists && db.IsReadOnly()) {
        std::fprintf(stderr, "Das Beispiel kann nicht angelegt werden: %s\n", db.GetReadOnlyReason().message.c_str());
        return 1;
    }
    if (!exists) {
        const int gebaut = demoSchenkung ? BuildSchenkung(db) : Build(db);
        if (gebaut == kSchonAngelegt)
            exists = true;  // by the other job, which got there first
        else if (gebaut != 0)
            return 1;
    }
    // Only what was opened for writing is opened anew for the computation.
    if (!db.IsReadOnly()) db.Close();
    return 0;
}

// Reads everything back from the file and runs the computation of the declaration's kind.
// Computing writes nothing: the file is opened for reading (unless `db` is so open already), so
// that not even the reservation of ids for records made in memory reaches it.
int Rechne(const kvjob::Auftrag& auftrag, bool exists, PtBase& db) {
    const std::string& path = auftrag.m_Datenbank;
    if (!db.IsOpen()) {
        const benvar::Status st = db.Open(path, PtBase::kOpenExisting, true);
        if (!st.ok()) {
            std::fprintf(stderr, "Die Datenbank %s kann nicht gelesen werden: %s\n", path.c_str(), st.message.c_str());
            return 1;
        }
    }
    for (const Erklaerungsart& art : kErklaerungsarten) {
        auto* obj = dynamic_cast<StSteuerErklaerungsAlternative*>(db.GetRoot(art.wurzel));
        if (!obj) continue;
        const int rc = art.rechne(db, *obj, path, exists, auftrag.m_Ausgabe, auftrag.m_Ziele);
        if (art.schnellesEnde && !kSpeicherpruefung) {
            const int ende = Beende(rc);
            std::fflush(stderr);
            std::_Exit(ende);
        }
        db.Close();
        DeInitDBDLL();
        return Beende(rc);
    }
    std::fprintf(stderr, "Die Erklärung in der Datenbank ist nicht lesbar: %s\n", db.GetLastError().message.c_str());
    ReportDamaged(db, "unbekannt");
    return 2;
}

// The project kinds of the client database: an inheritance project and a gift project.
constexpr int kErbschaftsprojekt = dolmar::kProjektartErbschaft;
constexpr int kSchenkungsprojekt = dolmar::kProjektartSchenkung;
// The alternative the desktop program opens when a project is activated.
constexpr const char* kStandardalternative = "Standard";

// A hold on a record of the client database, given back at the end of the run.
template <class T>
struct Gehalten {
    T* p = nullptr;
    void Gib() {
        if (p) p->Release(-1, -1);
        p = nullptr;
    }
    ~Gehalten() { Gib(); }
};

// The client number as typed: digits only, not 0. False when it is none.
bool LeseMandantenNr(const std::string& text, unsigned int& nr) {
    if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos) return false;
    nr = static_cast<unsigned int>(std::stoul(text));
    return nr != 0;
}

// The gifts a client's gift project offers: the gift module's own list, as its gift choice shows
// it, so that a number means the same gift in both.
using Schenkungsliste = palvorncalc::Schenkungsliste;
using Schenkungsangebot = palvorncalc::Schenkungsliste::Angebot;

// "2: Hartmann, Heinrich an Keller, Sophie, 01.07.2023 (Nr. 2)": a gift as the choice lists it,
// with its place for --schenkung; its own number (and the client whose gift it is) tells apart
// two gifts of the same persons on the same day.
std::string Schenkungszeile(const Schenkungsangebot& a, size_t nummer) {
    const MandantenSchenkung& s = *a.schenkung;
    std::string zeile = std::to_string(nummer) + ": " + dervint::Sichtbar(NameVorname(s.m_SchenkerName, s.m_SchenkerVorname)) + " an " +
                        dervint::Sichtbar(NameVorname(s.m_BeschenkterName, s.m_BeschenkterVorname));
    if (!s.m_Datum.IsEmpty()) zeile += ", " + dervint::FormatDatum(s.m_Datum);
    zeile += " (Nr. " + std::to_string(s.m_SchenkungsNr);
    if (a.eigentuemer != 0) zeile += ", Schenkung von Mandant " + std::to_string(a.eigentuemer);
    return zeile + ")";
}

// The gift number as typed: digits only, not 0. False when it is none.
bool LeseSchenkungsNr(const std::string& text, size_t& nr) {
    unsigned int n = 0;
    if (!LeseMandantenNr(text, n)) return false;
    nr = n;
    return true;
}

// The gift of the gift project `stufe` (none: no level yet) that `schenkungNr` names in the list
// the gift choice shows, or the only one when no number is given. 0 with the list and the chosen
// gift's number (from 1); else the exit status, said on standard error: 1 for no gift, several
// without a number or a number the list does not have, 2 (by `unlesbar`) for a list that
// cannot be read.
int WaehleSchenkung(PtBase& db, StFormularDimension* stufe, const std::string& wer, const std::string& schenkungNr,
                    const std::function<int(const std::string&, int)>& unlesbar, Schenkungsliste& liste, size_t& gewaehlt) {
    if (stufe)
        if (const int rc = palvorncalc::LiesSchenkungsliste(db, stufe, liste); rc != 0) return unlesbar("Die Liste der Schenkungen", rc);
    // A gift that cannot be read could be the one asked for, and its number would shift the others.
    if (!liste.unlesbar.empty()) {
        for (const std::string& n : liste.unlesbar) std::fprintf(stderr, "Nicht lesbar: %s.\n", n.c_str());
        return unlesbar("Die Liste der Schenkungen", kMapSetLesefehler);
    }
    // Linked gifts that cannot be reached are said, as the gift choice says it; they are not offered.
    for (const std::string& n : liste.nichtErreichbar) std::fprintf(stderr, "Nicht erreichbar und daher nicht angeboten: %s.\n", n.c_str());
    const size_t anzahl = liste.angebote.size();
    if (anzahl == 0) {
        std::fprintf(stderr, "%s hat ein Schenkungsteuerprojekt ohne Schenkung.\n", wer.c_str());
        return 1;
    }
    auto aufzaehlung = [&] {
        for (size_t i = 0; i < anzahl; ++i) std::fprintf(stderr, "  %s\n", Schenkungszeile(liste.angebote[i], i + 1).c_str());
    };
    gewaehlt = 1;
    if (schenkungNr.empty() && anzahl > 1) {
        std::fprintf(stderr, "%s hat %zu Schenkungen im Schenkungsteuerprojekt; --schenkung NR wählt eine:\n", wer.c_str(), anzahl);
        aufzaehlung();
        return 1;
    }
    if (!schenkungNr.empty()) {
        LeseSchenkungsNr(schenkungNr, gewaehlt);  // checked with the call
        if (gewaehlt > anzahl) {
            std::fprintf(stderr, "%s hat keine Schenkung Nummer %zu; im Schenkungsteuerprojekt %s:\n", wer.c_str(), gewaehlt,
                         anzahl == 1 ? "ist" : "sind");
            aufzaehlung();
            return 1;
        }
    }
    return 0;
}

// A project of client `nr` in the desktop program's client database, computed as the desktop
// computes it when the project is activated: the inheritance project with its year-free project
// year, or a gift of the gift project, each with the alternative "Standard". `art` is "erbschaft",
// "schenkung" or empty (the one kind the client has); `schenkungNr` the gift's number in the
// gift choice's list, or empty when the project must have only one. The file is opened for
// reading and no lock is asked for, so a project a colleague has open is computed as last saved
// and nothing is written. Exit status: 0 done; 1 the file is no client database, or the client,
// its project or the gift is not there or not chosen clearly, or an output failed; 2 a client,
// project or declaration that cannot be read.
int RechneMandant(const kvjob::Auftrag& auftrag, unsigned int nr, const std::string& art, const std::string& schenkungNr) {
    const std::string& path = auftrag.m_Datenbank;
    std::error_code groesseFehler;
    const auto groesse = std::filesystem::file_size(path, groesseFehler);
    if (!groesseFehler) kvjob::ReserviereHeap(static_cast<size_t>(groesse));
    PtBase db;
    benvar::Status st = db.Open(path, PtBase::kOpenExisting, true);
    if (!st.ok()) {
        std::fprintf(stderr, "Die Datenbank %s kann nicht geöffnet werden: %s\n", path.c_str(), st.message.c_str());
        return 1;
    }
    dolmar::Datenbankart dbArt = dolmar::Datenbankart::kOhneInhalt;
    st = dolmar::ErmittleArt(db, dbArt);
    if (!st.ok()) {
        std::fprintf(stderr, "Die Datei %s kann nicht gelesen werden: %s\nDie Datei wurde nicht verändert.\n", path.c_str(),
                     st.message.c_str());
        return st.code == kOdbForeignDatabase ? 1 : 2;
    }
    if (dbArt != dolmar::Datenbankart::kMandanten) {
        std::fprintf(stderr,
                     "Die Datei %s ist keine Mandantendatenbank (%s); --mandant gilt nur für die Mandantendatenbank des Programms.\n"
                     "Die Datei wurde nicht verändert.\n",
                     path.c_str(), dolmar::ArtName(dbArt));
        return 1;
    }
    const std::string wer = "Mandant " + std::to_string(nr);
    // A record that cannot be read is never taken for a client or project that is not there.
    auto unlesbar = [&](const std::string& was, int code) {
        const benvar::Status grund = db.GetLastError();
        std::fprintf(stderr, "%s von %s ist nicht lesbar: %s\nEs wird kein Ergebnis ausgewiesen.\n", was.c_str(), wer.c_str(),
                     !grund.ok() ? grund.message.c_str()
                     : code != 0 ? OdbStatus(static_cast<OdbError>(code)).message.c_str()
                                 : "unbekannter Fehler");
        ReportDamaged(db, "unbekannt");
        return 2;
    };
    // Once computed: the records of a large project are not freed one by one (the file was only
    // read), except under the sanitizer, which checks that everything is given back.
    auto ende = [&](int rc, const std::function<void()>& gib) {
        if (!kSpeicherpruefung) {
            const int beendet = Beende(rc);
            std::fflush(stderr);
            std::_Exit(beendet);
        }
        gib();
        db.Close();
        DeInitDBDLL();
        return Beende(rc);
    };
    Gehalten<Mandant> mandant;
    st = dolmar::FindMandant(&db, nr, mandant.p);
    if (!st.ok()) {
        std::fprintf(stderr, "Die Mandanten in %s sind nicht vollständig lesbar: %s\nEs wird kein Ergebnis ausgewiesen.\n", path.c_str(),
                     st.message.c_str());
        ReportDamaged(db, "unbekannt");
        return 2;
    }
    if (!mandant.p) {
        std::fprintf(stderr, "Einen Mandanten mit der Nummer %u gibt es in %s nicht.\n", nr, path.c_str());
        return 1;
    }
    // The client's projects by kind, each record read on its own: one that cannot be read is not
    // taken for either kind. It refuses only a kind not found among those that can be read (it
    // may be that one), and a run without --art, whose kind it may decide.
    MandantenProjekt* erbschaftsprojekt = nullptr;
    bool schenkungDa = false;
    PtOid unlesbaresProjekt = 0;
    int unlesbarRc = 0;
    for (int i = 0; i < mandant.p->GetProjektSet().GetNum(); ++i) {
        PtObject* o = nullptr;
        const PtOid oid = mandant.p->GetProjektSet().GetOidAt(i);
        const benvar::Status gelesen = db.Fetch(oid, o);
        if (!gelesen.ok()) {
            if (!unlesbaresProjekt) unlesbaresProjekt = oid, unlesbarRc = gelesen.code ? gelesen.code : kMapSetLesefehler;
            continue;
        }
        auto* p = dynamic_cast<MandantenProjekt*>(o);
        if (!p) continue;
        if (p->Getm_Projekt() == kErbschaftsprojekt && !erbschaftsprojekt) erbschaftsprojekt = p;
        if (p->Getm_Projekt() == kSchenkungsprojekt) schenkungDa = true;
    }
    const bool erbschaftDa = erbschaftsprojekt != nullptr;
    auto projektUnlesbar = [&] {
        return unlesbar("Ein Projekt (Datensatz " + std::to_string(unlesbaresProjekt) + ", seine Art ist nicht zu erkennen)", unlesbarRc);
    };
    if (unlesbaresProjekt && (art.empty() || (art == "erbschaft" && !erbschaftDa) || (art == "schenkung" && !schenkungDa)))
        return projektUnlesbar();
    const std::string name = dervint::Sichtbar(mandant.p->Getm_Name().Str());
    // Without --art the kind is the one the client has; with both, neither is guessed.
    bool schenkung = art == "schenkung";
    if (art.empty()) {
        if (erbschaftDa && schenkungDa) {
            std::fprintf(stderr,
                         "%s hat ein Erbschaftsteuerprojekt und ein Schenkungsteuerprojekt; --art erbschaft oder --art schenkung "
                         "wählt eines.\n",
                         wer.c_str());
            return 1;
        }
        if (!erbschaftDa && !schenkungDa) {
            std::fprintf(stderr, "%s hat weder ein Erbschaftsteuerprojekt noch ein Schenkungsteuerprojekt.\n", wer.c_str());
            return 1;
        }
        schenkung = schenkungDa;
    }

    if (schenkung) {
        if (!schenkungDa) {
            std::fprintf(stderr, "%s hat kein Schenkungsteuerprojekt.\n", wer.c_str());
            return 1;
        }
        Gehalten<StFormularDimension> stufe;
        bool projektDa = false;
        if (const int rc = palvorncalc::LiesSchenkungsstufe(db, mandant.p, projektDa, stufe.p); rc != 0)
            return unlesbar("Das Schenkungsteuerprojekt", rc);
        Schenkungsliste liste;
        size_t gewaehlt = 0;
        if (const int rc = WaehleSchenkung(db, stufe.p, wer, schenkungNr, unlesbar, liste, gewaehlt); rc != 0) return rc;
        const Schenkungsangebot& angebot = liste.angebote[gewaehlt - 1];
        const std::string welche = "Die Schenkung " + std::to_string(gewaehlt);
        Gehalten<StSteuerErklaerungsAlternative> alternative;
        const int gefunden =
            sarvik::AlternativeNachName(angebot.schenkung->m_objSetAlternativen, PtString(kStandardalternative), alternative.p);
        if (gefunden == -1) {
            std::fprintf(stderr, "%s von %s (%s) hat keine gespeicherte Erklärung.\n", welche.c_str(), wer.c_str(),
                         Schenkungszeile(angebot, gewaehlt).c_str());
            return 1;
        }
        if (gefunden != 0) return unlesbar("Die Erklärung der Schenkung " + std::to_string(gewaehlt), gefunden);
        std::string kopf = wer + " \"" + name + "\", Schenkungsteuerprojekt, Schenkung " + std::to_string(gewaehlt);
        if (angebot.eigentuemer != 0) kopf += " (Schenkung von Mandant " + std::to_string(angebot.eigentuemer) + ")";
        const int rc =
            RechneSchenkungVon(db, *alternative.p, angebot.schenkung.get(), true, {}, path, true, auftrag.m_Ausgabe, auftrag.m_Ziele, kopf);
        return ende(rc, [&] {
            alternative.Gib();
            liste.Gib();
            stufe.Gib();
            mandant.Gib();
        });
    }

    Gehalten<MandantenProjekt> projekt;
    if (erbschaftsprojekt) {
        // A fetch takes no hold: the run keeps one on the project it computes.
        erbschaftsprojekt->AddRef();
        projekt.p = erbschaftsprojekt;
    }
    Gehalten<MandantenProjektVj> projektVj;
    if (projekt.p) {
        const int rc = dolmar::FindProjektVj(projekt.p, 0, nullptr, projektVj.p);
        if (rc != 0 && rc != dolmar::kNichtGefunden) return unlesbar("Das Erbschaftsteuerprojekt", rc);
    }
    Gehalten<StSteuerErklaerungsAlternative> alternative;
    if (projektVj.p) {
        SteuerErklaerungsAlternativeQuery nachName;
        nachName.Setm_AlternativenBez(PtString(kStandardalternative));
        SteuerErklaerungsAlternativeIndirectCSet treffer;
        int rc = nachName.Run(projektVj.p, treffer);
        if (rc == 0 && treffer.GetNum() > 0) rc = treffer.Get(alternative.p, 0);
        if (rc != 0) return unlesbar("Die Erklärung", rc);
    }
    if (!alternative.p) {
        std::fprintf(stderr, "%s hat %s.\n", wer.c_str(),
                     projekt.p     ? "ein Erbschaftsteuerprojekt ohne gespeicherte Erklärung"
                     : schenkungDa ? "kein Erbschaftsteuerprojekt, nur ein Schenkungsteuerprojekt (--art schenkung)"
                                   : "kein Erbschaftsteuerprojekt");
        return 1;
    }
    std::string kopf = wer + " \"" + name + "\", Erbschaftsteuerprojekt";
    if (unlesbaresProjekt)
        kopf += "\nEin anderes Projekt von " + wer + " (Datensatz " + std::to_string(unlesbaresProjekt) +
                ") ist nicht lesbar und wird nicht berechnet.";
    const int rc = RechneErbschaftVon(db, *alternative.p, path, true, auftrag.m_Ausgabe, auftrag.m_Ziele, kopf,
                                      unlesbaresProjekt ? db.GetDamaged().size() : 0);
    return ende(rc, [&] {
        alternative.Gib();
        projektVj.Gib();
        projekt.Gib();
        mandant.Gib();
    });
}

}  // namespace

int main(int argc, char** argv) {
    kvjob::Auftrag auftrag;
    std::string fehler;
    if (!kvjob::LeseAuftrag(argc, argv, auftrag, fehler)) return Aufruffehler(fehler);
    if (auftrag.m_Aktion == kvjob::Auftrag::kHilfe) {
        std::fputs(kvjob::Hilfetext().c_str(), stdout);
        return Beende(0);
    }
    if (auftrag.m_Aktion == kvjob::Auftrag::kVersion) {
        std::printf("%s\n", kVersion);
        return Beende(0);
    }
    if (auftrag.m_bDemoSchenkung && auftrag.m_bDatenbankGenannt)
        return Aufruffehler("--demo-schenkung legt das Beispiel nur in der Standarddatenbank für Schenkungen an; keine DATENBANK angeben.");
    unsigned int mandantenNr = 0;
    if (!auftrag.m_Mandant.empty()) {
        if (!LeseMandantenNr(auftrag.m_Mandant, mandantenNr))
            return Aufruffehler("Die Mandantennummer \"" + dervint::Sichtbar(auftrag.m_Mandant) + "\" ist keine Zahl von 1 bis 999999999.");
        if (auftrag.m_bDemoSchenkung) return Aufruffehler("--mandant und --demo-schenkung schließen einander aus.");
        if (!auftrag.m_bDatenbankGenannt) return Aufruffehler("--mandant braucht die Mandantendatenbank als DATENBANK.");
    }
    // The kind of the client's project and the gift: only with a client, and only what exists.
    std::string art = auftrag.m_Art;
    if (mandantenNr == 0 && !auftrag.m_Art.empty()) return Aufruffehler("--art gilt nur mit --mandant.");
    if (mandantenNr == 0 && !auftrag.m_Schenkung.empty()) return Aufruffehler("--schenkung gilt nur mit --mandant.");
    if (!art.empty() && art != "erbschaft" && art != "schenkung")
        return Aufruffehler("--art kennt erbschaft und schenkung, nicht \"" + dervint::Sichtbar(art) + "\".");
    if (!auftrag.m_Schenkung.empty()) {
        size_t nr = 0;
        if (!LeseSchenkungsNr(auftrag.m_Schenkung, nr))
            return Aufruffehler("Die Schenkungsnummer \"" + dervint::Sichtbar(auftrag.m_Schenkung) +
                                "\" ist keine Zahl von 1 bis 999999999.");
        if (art == "erbschaft") return Aufruffehler("--schenkung wählt eine Schenkung; mit --art erbschaft gibt es keine.");
        art = "schenkung";
    }
    if (!auftrag.m_bDatenbankGenannt) auftrag.m_Datenbank = DefaultPath(auftrag.m_bDemoSchenkung ? "schenkung.kvdb" : "erklaerung.kvdb");
    const std::string& path = auftrag.m_Datenbank;
    if (!auftrag.m_Ausgabe.empty())
        if (const std::string grund = PruefeAusgabe(auftrag.m_Ausgabe, path); !grund.empty()) return Aufruffehler(grund);
    if (const std::string grund = kvjob::PruefeDokumentziele(auftrag.m_Ziele, path, auftrag.m_Ausgabe); !grund.empty())
        return Aufruffehler(grund);
    const kvjob::Qtvorlauf qt(!auftrag.m_Ziele.m_Pdf.empty());
    if (PruefeDatenbankort(path, auftrag.m_bDatenbankGenannt) != 0) return 1;
    InitDBDLL();
    if (mandantenNr != 0) return RechneMandant(auftrag, mandantenNr, art, auftrag.m_Schenkung);
    // The heap of a large declaration is reserved before anything of it is read.
    std::error_code groesseFehler;
    const auto groesse = std::filesystem::file_size(path, groesseFehler);
    if (!groesseFehler) kvjob::ReserviereHeap(static_cast<size_t>(groesse));
    bool exists = false;
    PtBase db;
    if (const int rc = BereiteDatenbankVor(db, path, auftrag.m_bDatenbankGenannt, auftrag.m_bDemoSchenkung, exists); rc != 0) return rc;
    return Rechne(auftrag, exists, db);
}
