// The main batch job: builds a small inheritance declaration in a declaration database (an
// alternative, three heirs with quotas, a handful of estate items with the funeral costs),
// divides the items among the heirs, saves, reopens the file and prints each heir's shares.
//
//   kvjob [DATEI]      DATEI defaults to $XDG_DATA_HOME/kordavel/erklaerung.kvdb
//                      (~/.local/share/kordavel/erklaerung.kvdb)
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "ERBAnteilEx.h"
#include "ERBErben.h"
#include "ERBSt1.h"
#include "ERBStErklAlternative.h"
#include "ERBVermoegensgegenstand.h"
#include "ERBVerteilungsLauf.h"
#include "Rechtshinweise.h"
#include "TKordavelDLL.h"
#include "odb/PtBase.h"
#include "tolvane/SteuernStoreList.h"

namespace {

std::string DefaultPath() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    std::filesystem::path base = xdg && *xdg ? std::filesystem::path(xdg) : std::filesystem::path(home ? home : ".") / ".local" / "share";
    return (base / "kordavel" / "erklaerung.kvdb").string();
}

template <class Rec, class SetT>
Rec* NewElement(SetT& set) {
    MapBase* m = nullptr;
    return set.CreateNewMap(m, true, false) == 0 ? static_cast<Rec*>(m) : nullptr;
}

void AddHeir(ERBStErklAlternative& alt, const char* name, const char* vorname, int zaehler, int nenner, int verwandt) {
    auto* h = NewElement<ERBErben>(alt.m_objSetERBErben);
    h->m_Name = name;
    h->m_Vorname = vorname;
    h->m_nZaehler = zaehler;
    h->m_nNenner = nenner;
    h->m_VerwandVerhaeltnis = verwandt;
}

void AddItem(ERBStErklAlternative& alt, const char* name, double wert) {
    auto* item = NewElement<ERBVermoegensgegenstand>(alt.m_objSetERBVermoegensgegenstand);
    item->m_Bezeichnung = name;
    item->m_Wert = wert;
    alt.DivideVGtoErben(item);
    item->Calc();
}

// A new declaration: date of death 2024-03-15, heirs by law (spouse 1/2, two children 1/4 each).
int Build(PtBase& db) {
    ERBStErklAlternative alt(&db);
    static_cast<StSteuerErklaerungsAlternative*>(alt.GetObject())->SetAlternativenBez("Standard");
    alt.m_Besteuerungszeitpunkt = PtDate(2024, 3, 15);
    AddHeir(alt, "Berger", "Anna", 1, 2, 0);
    AddHeir(alt, "Berger", "Jonas", 1, 4, 1);
    AddHeir(alt, "Berger", "Lea", 1, 4, 1);
    AddItem(alt, "Girokonto Sparkasse", 48250.17);
    AddItem(alt, "Hausrat", 12000);
    AddItem(alt, "Wertpapierdepot", 153400);
    // The funeral costs exceed the lump sum here, so the item carries the itemised costs.
    if (ERBSt1* st1 = alt.m_pobjERBSt1) {
        st1->m_Bestattungskosten = 11800;
        double kosten = 0;
        if (alt.CalcGesErbfallkosten(kosten) != 0) return 1;
        st1->Berechnen(alt.m_BetragInEuro, kosten);
    }
    // Every item is divided again now that all heirs are there; the heirs are recomputed once.
    ERBVerteilungsLauf lauf;
    erbalt::ForEach<ERBVermoegensgegenstand>(alt.m_objSetERBVermoegensgegenstand, [&](ERBVermoegensgegenstand& item) {
        alt.DivideVGtoErben(&item);
        item.Calc();
    });
    lauf.Abschliessen();
    alt.StoreMap(1, 0);
    db.SetRoot("alternative", alt.GetObject());
    benvar::Status st = GetGlobalStoreList()->Store();
    if (!st.ok()) {
        std::fprintf(stderr, "Speichern fehlgeschlagen: %s\n", st.message.c_str());
        return 1;
    }
    return 0;
}

// Names the records found damaged: class, number and the declaration they belong to.
void ReportDamaged(PtBase& db, const std::string& declaration) {
    for (const PtBase::Damaged& d : db.GetDamaged()) {
        const PtMetaClass* meta = d.classId ? PtMetaClass::ById(d.classId) : nullptr;
        std::fprintf(stderr, "Beschädigter Datensatz: Klasse %s, Nummer %lld, Erklärung \"%s\"\n", meta ? meta->GetName() : "unbekannt",
                     static_cast<long long>(d.oid), declaration.c_str());
    }
}

// Prints the declaration; false when a record could not be read (what was printed is then
// incomplete, and no sum is printed from it).
bool Print(PtBase& db) {
    auto* obj = dynamic_cast<StSteuerErklaerungsAlternative*>(db.GetRoot("alternative"));
    if (!obj) {
        std::fprintf(stderr, "Die Erklärung in der Datenbank ist nicht lesbar: %s\n", db.GetLastError().message.c_str());
        return false;
    }
    ERBStErklAlternative alt(obj);
    std::printf("Erklärungsalternative \"%s\", Besteuerungszeitpunkt %s\n", obj->GetAlternativenBez().StrGet(),
                alt.m_Besteuerungszeitpunkt.ToIso().c_str());
    // The law period and any value resting on a missing published figure come before the figures.
    const std::vector<std::string> hinweise = kvjob::Rechtshinweise(alt);
    if (!hinweise.empty()) {
        std::printf("\nHinweise:\n");
        for (const std::string& h : hinweise) std::printf("  %s\n", h.c_str());
    }
    std::printf("\nNachlassgegenstände:\n");
    int rc = erbalt::ForEach<ERBVermoegensgegenstand>(alt.m_objSetERBVermoegensgegenstand, [&](ERBVermoegensgegenstand& item) {
        std::printf("  %-28s %14.2f EUR\n", item.m_Bezeichnung.StrGet(), item.m_Wert);
    });
    if (rc != 0) return false;
    std::printf("\nErwerber und ihre Anteile:\n");
    int inner = 0;
    rc = erbalt::ForEach<ERBErben>(alt.m_objSetERBErben, [&](ERBErben& heir) {
        if (inner != 0) return;
        double quote = heir.m_nNenner ? heir.m_nZaehler * 100.0 / heir.m_nNenner : 0.0;
        std::printf("  %s, %s (Quote %d/%d = %.2f %%)\n", heir.m_Name.StrGet(), heir.m_Vorname.StrGet(), heir.m_nZaehler, heir.m_nNenner,
                    quote);
        double sum = 0;
        inner = erbalt::ForEach<ERBAnteil>(heir.m_objSetERBAnteil, [&](ERBAnteil& share) {
            const char* name = "?";
            ERBVermoegensgegenstand* item = nullptr;
            if (share.m_pobjERBAnteilEx && share.m_pobjERBAnteilEx->m_odVermoegensgegenstand.Get(item, 0) == 0 && item)
                name = item->m_Bezeichnung.StrGet();
            std::printf("    %-26s %14.2f EUR\n", name, share.m_Anteilwert);
            sum += share.m_Anteilwert;
            if (item) share.m_pobjERBAnteilEx->m_odVermoegensgegenstand.Unget(item);
        });
        if (inner == 0 && !db.IsDamaged()) std::printf("    %-26s %14.2f EUR\n", "Summe der Anteile", sum);
    });
    return rc == 0 && inner == 0 && !db.IsDamaged();
}

}  // namespace

int main(int argc, char** argv) {
    const bool explicitPath = argc > 1;
    std::string path = explicitPath ? argv[1] : DefaultPath();
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    std::error_code ec;
    if (!explicitPath) {
        // Only the default place is made when missing; a path typed by hand is taken as it is.
        std::filesystem::create_directories(folder, ec);
    } else if (!folder.empty() && !std::filesystem::is_directory(folder, ec)) {
        std::fprintf(stderr, "Den Ordner %s gibt es nicht.\n", folder.string().c_str());
        return 1;
    }
    InitDBDLL();

    PtBase db;
    benvar::Status st = db.Open(path);
    if (!st.ok()) {
        std::fprintf(stderr, "Die Datenbank %s kann nicht geöffnet werden: %s\n", path.c_str(), st.message.c_str());
        return 1;
    }
    bool exists = db.GetRoot("alternative") != nullptr;
    if (!exists && (!db.GetLastError().ok() || db.IsDamaged())) {
        // A declaration that is there but cannot be read is not "no declaration": nothing new
        // is written into such a file.
        std::fprintf(stderr, "Die Erklärung in %s ist nicht lesbar: %s\nDie Datei wurde nicht verändert.\n", path.c_str(),
                     db.GetLastError().message.c_str());
        ReportDamaged(db, "unbekannt");
        return 2;
    }
    if (!exists && Build(db) != 0) return 1;
    db.Close();

    // Read everything back from the file.
    st = db.Open(path, PtBase::kOpenExisting);
    if (!st.ok()) {
        std::fprintf(stderr, "Die Datenbank %s kann nicht gelesen werden: %s\n", path.c_str(), st.message.c_str());
        return 1;
    }
    std::printf("Datenbank: %s (%s)\n\n", path.c_str(), exists ? "vorhanden" : "neu angelegt");
    const bool complete = Print(db);
    if (!complete) {
        auto* obj = dynamic_cast<StSteuerErklaerungsAlternative*>(db.GetRoot("alternative"));
        std::fprintf(stderr, "\nDie Erklärung ist nicht vollständig lesbar und wird nur gelesen: %s\n", db.GetLastError().message.c_str());
        ReportDamaged(db, obj ? obj->GetAlternativenBez().StrGet() : "unbekannt");
    }
    DeInitDBDLL();
    return complete ? 0 : 2;
}
