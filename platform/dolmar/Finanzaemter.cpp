// Keeping the tax offices of the master database (see Finanzaemter.h).
#include "dolmar/Finanzaemter.h"

#include <algorithm>

#include "benvar/Satzende.h"
#include "dolmar/Finanzamt.h"
#include "dolmar/Person.h"
#include "dolmar/Queries.h"
#include "odb/OdbStorage.h"

namespace dolmar {

namespace {

benvar::Status Fehler(const std::string& text) { return benvar::Status::Error(-1, text); }

bool NurZiffern(const std::string& s) { return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos; }

// The master database could not be read for the offices: a file another program holds is said so.
benvar::Status Lesefehler(int rc, const std::string& was) {
    if (rc == kOdbBusy || rc == kOdbLockConflict)
        return Fehler("Die Datei der Stammdaten wird gerade von einem anderen Programm benutzt" + was +
                      ". Bitte versuchen Sie es gleich noch einmal.");
    return Fehler(benvar::MitPunkt("Die Finanzämter der Stammdaten können nicht gelesen werden" + was));
}

std::string Unlesbar(const FinanzamtAngaben& a) {
    return "Das Finanzamt " + a.nummer + " der Stammdaten kann nicht gelesen werden: sein Name und seine Anschrift fehlen";
}

std::string AnschriftUnlesbar(const FinanzamtAngaben& a) {
    return "Die Anschrift des Finanzamts " + a.nummer + " " + a.name + " der Stammdaten kann nicht gelesen werden";
}

// The office's post address into `a`; false when an address record of its name cannot be read
// (it may be the post address): none stored is an empty address, an unreadable one is not.
bool PostAnschrift(PtBase* db, AdressName& name, FinanzamtAngaben& a) {
    for (PtOid oid : name.GetAnschriftSet().Oids()) {
        PtObject* o = nullptr;
        if (!db->Fetch(oid, o).ok()) return false;
        if (!o) continue;  // deleted: no address
        auto* an = dynamic_cast<Anschrift*>(o);
        if (!an) return false;  // a record of another kind where an address belongs
        if (an->m_nTyp != kAnschriftPost) continue;
        a.strasse = an->m_Strasse.Str();
        a.plz = an->m_PLZ.Str();
        a.ort = an->m_Ort.Str();
        return true;
    }
    return true;
}

// The office's entries; false, and in `a.unlesbar` what is missing, when its name record or an
// address record cannot be read.
bool Angaben(Finanzamt& fa, FinanzamtAngaben& a) {
    a = FinanzamtAngaben{};
    a.oid = fa.GetOid();
    a.nummer = fa.getFinanzamtsNummer().Str();
    PtString n1, n2;
    if (fa.getNamen(n1, n2) != 0) {
        a.unlesbar = Unlesbar(a);
        return false;
    }
    a.name = n1.Str();
    a.name2 = n2.Str();
    AdressName* name = nullptr;
    if (fa.GetAdressName(name) != 0) return true;  // none stored: no name, no address
    const bool ganz = PostAnschrift(fa.GetBase(), *name, a);
    Release(name);
    if (!ganz) {
        a.strasse = a.plz = a.ort = {};
        a.unlesbar = AnschriftUnlesbar(a);
    }
    return ganz;
}

std::string FinanzamtText(const FinanzamtAngaben& a) { return "Das Finanzamt " + a.nummer + " " + a.name; }

// Under the master-data lock: whether the stored office is still the one the window read.
benvar::Status PruefeStand(PtBase* db, const FinanzamtAngaben& gelesen) {
    PtObject* o = nullptr;
    if (const benvar::Status st = db->Fetch(gelesen.oid, o); !st.ok())
        return Fehler("Das Finanzamt kann nicht gelesen werden: " + st.message);
    auto* fa = dynamic_cast<Finanzamt*>(o);
    if (!fa)
        return benvar::Status::Error(kStammdatenGeloescht,
                                     FinanzamtText(gelesen) + " wurde inzwischen von einem anderen Benutzer aus den Stammdaten gelöscht.");
    FinanzamtAngaben jetzt;
    // Read as damaged as the window read it: unchanged; damaged since: said.
    if (!Angaben(*fa, jetzt) && jetzt.unlesbar != gelesen.unlesbar) return Fehler(benvar::MitPunkt(jetzt.unlesbar));
    if (!(jetzt == gelesen)) {
        std::string text = FinanzamtText(gelesen) + " wurde inzwischen von einem anderen Benutzer geändert";
        if (jetzt.nummer != gelesen.nummer || jetzt.name != gelesen.name) text += " (jetzt " + jetzt.nummer + " " + jetzt.name + ")";
        return benvar::Status::Error(kStammdatenGeaendert, text + ".");
    }
    return benvar::Status::Ok();
}

}  // namespace

benvar::Status LiesFinanzamt(PtBase* db, PtOid oid, FinanzamtAngaben& out) {
    out = {};
    if (!db) return Fehler("Es ist keine Mandantendatenbank geöffnet.");
    // What others saved is read anew first.
    if (const benvar::Status st = db->Refresh(); !st.ok()) return Fehler("Das Finanzamt kann nicht gelesen werden: " + st.message);
    PtObject* o = nullptr;
    if (const benvar::Status st = db->Fetch(oid, o); !st.ok()) return Fehler("Das Finanzamt kann nicht gelesen werden: " + st.message);
    auto* fa = dynamic_cast<Finanzamt*>(o);
    if (!fa) return benvar::Status::Error(kStammdatenGeloescht, "Das Finanzamt ist nicht mehr in den Stammdaten.");
    if (!Angaben(*fa, out)) return benvar::Status::Error(kStammdatenBeschaedigt, benvar::MitPunkt(out.unlesbar));
    return benvar::Status::Ok();
}

benvar::Status LiesFinanzaemter(PtBase* db, std::vector<FinanzamtAngaben>& out) {
    out.clear();
    if (!db) return Fehler("Es ist keine Mandantendatenbank geöffnet.");
    // The list shows what is stored now, other users' saves included.
    if (const benvar::Status st = db->Refresh(); !st.ok())
        return Fehler("Die Finanzämter der Stammdaten können nicht gelesen werden: " + st.message);
    // Every office by itself, not through the query, which gives up on the first one it cannot
    // read: an office whose own record cannot be read is left out and named, the others listed.
    std::vector<PtOid> alle;
    if (const benvar::Status st = db->ListObjects(kClassFinanzamt, alle); !st.ok()) return Lesefehler(st.code, "");
    db->Prefetch(alle);
    std::string ohne;
    for (PtOid oid : alle) {
        PtObject* o = nullptr;
        const benvar::Status st = db->Fetch(oid, o);
        // A file another program holds is busy, not damaged: nothing is listed.
        if (st.code == kOdbBusy || st.code == kOdbLockConflict) {
            out.clear();
            return Lesefehler(st.code, "");
        }
        auto* fa = st.ok() ? dynamic_cast<Finanzamt*>(o) : nullptr;
        if (!fa) {
            if (st.ok() && !o) continue;  // deleted meanwhile
            ohne += (ohne.empty() ? "" : "\n") + std::string("Ein Finanzamt der Stammdaten (Datensatz ") + std::to_string(oid) +
                    ") kann nicht gelesen werden; es fehlt in der Liste.";
            continue;
        }
        FinanzamtAngaben a;
        Angaben(*fa, a);
        out.push_back(a);
    }
    std::stable_sort(out.begin(), out.end(), [](const FinanzamtAngaben& a, const FinanzamtAngaben& b) {
        if (a.nummer.size() != b.nummer.size()) return a.nummer.size() < b.nummer.size();
        return a.nummer < b.nummer;
    });
    // The readable offices are listed all the same; each damaged one is named.
    std::string beschaedigt = ohne;
    for (const FinanzamtAngaben& a : out)
        if (!a.unlesbar.empty()) beschaedigt += (beschaedigt.empty() ? "" : "\n") + benvar::MitPunkt(a.unlesbar);
    if (!beschaedigt.empty()) return benvar::Status::Error(kStammdatenBeschaedigt, beschaedigt);
    return benvar::Status::Ok();
}

std::string PruefeFinanzamt(const FinanzamtAngaben& a) {
    // Tax office numbers are four digits (the first two name the state).
    if (a.nummer.size() != 4 || !NurZiffern(a.nummer)) return "Die Nummer des Finanzamts hat vier Ziffern.";
    if (a.name.empty()) return "Bitte geben Sie den Namen des Finanzamts ein.";
    const std::pair<const char*, const std::string*> felder[] = {
        {"Name", &a.name}, {"Namenszusatz", &a.name2}, {"Straße", &a.strasse}, {"Postleitzahl", &a.plz}, {"Ort", &a.ort}};
    for (const auto& [was, text] : felder)
        for (unsigned char c : *text)
            if (c < 0x20 || c == 0x7F) return std::string("Das Feld \"") + was + "\" enthält ein Steuerzeichen.";
    if (!a.plz.empty() && (a.plz.size() != 5 || !NurZiffern(a.plz))) return "Die Postleitzahl hat fünf Ziffern.";
    return {};
}

benvar::Status SchreibeFinanzamt(PtBase* db, FinanzamtAngaben& a, const FinanzamtAngaben* gelesen) {
    if (!db) return Fehler("Es ist keine Mandantendatenbank geöffnet.");
    if (const std::string grund = PruefeFinanzamt(a); !grund.empty()) return Fehler(grund);
    if (db->IsReadOnly()) return Fehler("Die Mandantendatenbank ist nur zum Lesen geöffnet; das Finanzamt wurde nicht gespeichert.");
    // Check and write are one step for every other save of master data.
    const StammdatenSperre sperre(db);
    if (!sperre.Status().ok()) return sperre.Status();
    if (gelesen && a.oid != 0)
        if (benvar::Status st = PruefeStand(db, *gelesen); !st.ok()) return st;
    // The number is the office's key in the declarations: no two offices share it.
    FinanzamtIndirectCSet gleich;
    FinanzamtQuery query;
    query.Setm_FinanzamtsNummer(PtString(a.nummer), kQueryGleich);
    if (const int rc = query.Run(db, gleich); rc != 0) return Lesefehler(rc, "; das Finanzamt wurde nicht gespeichert");
    for (int i = 0; i < gleich.GetNum(); ++i)
        if (gleich.GetOidAt(i) != a.oid) return Fehler("Die Nummer " + a.nummer + " hat schon ein anderes Finanzamt der Stammdaten.");

    const bool neu = a.oid == 0;
    Finanzamt* fa = neu ? new Finanzamt(db) : Fetch<Finanzamt>(db, a.oid);
    if (!fa && !neu) {
        // Deleted meanwhile: no write brings it back unasked.
        PtObject* o = nullptr;
        if (db->Fetch(a.oid, o).ok() && !o)
            return benvar::Status::Error(kStammdatenGeloescht,
                                         FinanzamtText(a) + " wurde inzwischen von einem anderen Benutzer aus den Stammdaten gelöscht.");
    }
    if (!fa) return Fehler("Das Finanzamt kann nicht gelesen werden; es wurde nicht geändert.");
    FinanzamtAngaben vorher;
    if (!neu && !Angaben(*fa, vorher)) {
        // A new name or address record in place of the unreadable one would lose it for good.
        Release(fa);
        return Fehler(vorher.unlesbar + "; es wurde nicht geändert.");
    }
    AdressName* name = fa->GetOrCreateAdressName();
    Anschrift* anschrift = nullptr;
    if (name && name->seekAnschrift(kAnschriftPost, anschrift) != 0) anschrift = name->NewAnschrift(kAnschriftPost);
    benvar::Status st = name && anschrift ? benvar::Status::Ok() : Fehler("Name und Anschrift des Finanzamts können nicht gelesen werden.");
    auto setze = [&](const FinanzamtAngaben& w) {
        fa->setFinanzamtsNummer(PtString(w.nummer));
        name->m_Name1 = w.name;
        name->m_Name2 = w.name2;
        name->MarkDirty();
        anschrift->m_Strasse = w.strasse;
        anschrift->m_PLZ = w.plz;
        anschrift->m_Ort = w.ort;
        anschrift->MarkDirty();
    };
    if (st.ok()) {
        setze(a);
        st = db->Commit({fa, name, anschrift});
        if (!st.ok()) {
            st = Fehler("Das Finanzamt konnte nicht gespeichert werden: " + st.message);
            // What is in memory stays what the file holds.
            if (!neu) setze(vorher);
        }
    }
    Release(anschrift);
    Release(name);
    if (st.ok()) a.oid = fa->GetOid();
    if (!neu)
        Release(fa);
    else if (!st.ok())
        db->Delete(fa);
    return st;
}

benvar::Status LoescheFinanzamt(PtBase* db, PtOid oid, const FinanzamtAngaben* gelesen) {
    if (!db) return Fehler("Es ist keine Mandantendatenbank geöffnet.");
    if (db->IsReadOnly()) return Fehler("Die Mandantendatenbank ist nur zum Lesen geöffnet; das Finanzamt wurde nicht gelöscht.");
    const StammdatenSperre sperre(db);
    if (!sperre.Status().ok()) return sperre.Status();
    if (gelesen)
        if (benvar::Status st = PruefeStand(db, *gelesen); !st.ok()) return st;
    Finanzamt* fa = Fetch<Finanzamt>(db, oid);
    if (!fa) return Fehler("Das Finanzamt kann nicht gelesen werden; es wurde nicht gelöscht.");
    // The hold goes back before the delete, as with every deleted object.
    Release(fa);
    benvar::Status st = db->Delete(fa);
    if (st.ok()) st = db->Commit({});
    if (!st.ok()) {
        db->Undelete({fa});
        return Fehler("Das Finanzamt konnte nicht gelöscht werden: " + st.message);
    }
    return st;
}

}  // namespace dolmar
