// The master-data exchange between the client database and the inheritance declaration.
#include "ERBMainAppStammdaten.h"

#include <string>

namespace ErbStammdaten {

namespace {

void Append(const ERBStammdatenKontext& k, PtObject* o) {
    if (!o) return;
    if (k.m_AppendObjectList) {
        k.m_AppendObjectList(o);
    } else if (auto* d = dynamic_cast<DolmarObject*>(o)) {
        d->Store();
    }
}

// Storing the alternative with flags 0 writes its own members only; the main return record
// is a child and would keep its old values, so it is stored first.
void StoreAlternative(ERBStErklAlternative* alt) {
    if (alt->m_pobjERBSt1) alt->m_pobjERBSt1->StoreMap(1, 0);
    alt->StoreMap(0, 0);
}

// The client's person, its name and its addresses are read before anything changes. The
// getters take a record that cannot be read for a missing one: the exchange would then replace
// the person by a new, nearly empty one, or store empty names and address in the declaration.
int LiesPerson(PersonenMandant* rolle, benvar::Status* fehler) {
    PtBase* db = rolle->GetBase();
    const benvar::Status st = db ? db->ReadOwned(rolle) : benvar::Status::Ok();
    if (st.ok()) return 0;
    if (fehler) *fehler = st;
    return kLesefehler;
}

}  // namespace

bool IstPlatzhalterDatum(const PtDate& d) { return d == PtDate(-1, -1, -1); }

PtString VornameOhneTitel(const PtString& titelVorname, const PtString& titel) {
    std::string text = titelVorname.Str();
    const std::string& t = titel.Str();
    if (t.empty()) return titelVorname;
    size_t pos = text.find(t);
    if (pos == std::string::npos) return titelVorname;
    text.erase(pos, t.size());
    // One separating blank goes with the title: the one after it, else the one before it.
    // Taking both would glue the neighbours together ("Prof. Dr. Hans" -> "Prof.Hans").
    if (pos < text.size() && text[pos] == ' ')
        text.erase(pos, 1);
    else if (pos > 0 && text[pos - 1] == ' ')
        text.erase(pos - 1, 1);
    return PtString(text);
}

int CopyBasisToERBPersonenMandant(const ERBStammdatenKontext& k, benvar::Status* fehler) {
    PersonenMandant* rolle = k.m_pPersonenMandant;
    MandantenProjektVj* pvj = k.m_pProjektVj;
    ERBStErklAlternative* alt = k.m_pAlternative;
    if (!rolle || !pvj || !alt) return 0;
    if (LiesPerson(rolle, fehler) != 0) return kLesefehler;

    PtString name, vorname, anrede, titel, beruf;
    rolle->getNamen(name, vorname);
    pvj->Setm_MandantName(name);
    rolle->getTiteluBeruf(anrede, titel, beruf);
    PtString titelVorname = titel;
    if (!titel.IsEmpty() && !vorname.IsEmpty()) titelVorname += " ";
    titelVorname += vorname;
    pvj->Setm_TitelVorname(titelVorname);

    // Tax identification number and birth date are the person's.
    Person* person = nullptr;
    if (rolle->GetPerson(person) == 0) {
        if (alt->m_pobjERBSt1) alt->m_pobjERBSt1->m_Identifikationsnummer = person->m_SteuerID;
        alt->m_Geburtstag = person->m_Geburtsdatum;
        dolmar::Release(person);
    }

    PtString strasse, postfach, plz, ort, land, zusatz;
    rolle->getAnschrift(kAnschriftPrivat, strasse, postfach, plz, ort, land, zusatz);
    alt->m_StrasseHausNr = strasse;
    alt->m_PLZ = plz;
    alt->m_Ort = ort;

    if (ERBSt1* st1 = alt->m_pobjERBSt1) {
        st1->m_VerheiratetSeit = PtDate();
        st1->m_GeschiedenSeit = PtDate();
        st1->m_VerwitwetSeit = PtDate();
        // The client database writes the status in lower case; other spellings are not ours.
        const PtString& status = rolle->m_Familienstand;
        const PtDate& seit = rolle->m_FamilienstandDatum;
        if (status == "ledig") {
            st1->m_nFamilienstand.Setze(kLedig);
        } else if (status == "verheiratet") {
            st1->m_nFamilienstand.Setze(kVerheiratet);
            st1->m_VerheiratetSeit = seit;
        } else if (status == "geschieden") {
            st1->m_nFamilienstand.Setze(kGeschieden);
            st1->m_GeschiedenSeit = seit;
        } else if (status == "verwitwet") {
            st1->m_nFamilienstand.Setze(kVerwitwet);
            st1->m_VerwitwetSeit = seit;
        }
    }
    Append(k, pvj);
    StoreAlternative(alt);
    return 0;
}

int CopyBasisToERBFinanzamt(const ERBStammdatenKontext& k) {
    Mandant* mandant = k.m_pMandant;
    MandantenProjektVj* pvj = k.m_pProjektVj;
    ERBStErklAlternative* alt = k.m_pAlternative;
    if (!mandant || !pvj) return 1;
    DolmarTools* tools = GetDolmarTools();

    pvj->SetpobjFinanzamt(nullptr);
    const PtString abweichend = mandant->GetAbwErbStFinanzamtID();

    Finanzamt* haupt = nullptr;
    if (tools->Getm_objHauptfinanzamt(k.m_pStammBase, mandant, haupt) == 0) {
        PtString name1, name2;
        haupt->getNamen(name1, name2);
        pvj->Setm_SteuerNr(mandant->Getm_SteuerNr());
        pvj->Setm_FinanzamtName(name1);
        pvj->SetpobjFinanzamt(haupt);
        if (alt) {
            alt->m_Finanzamt = name1;
            alt->m_FinanzamtID = haupt->getFinanzamtsNummer();
        }
        dolmar::Release(haupt);
    }
    Append(k, pvj);

    // The office for inheritance and gift tax decides where the declaration goes.
    Finanzamt* abw = nullptr;
    if (alt && tools->GetFinanzamt(k.m_pStammBase, abweichend, abw) == 0) {
        PtString name1, name2;
        abw->getNamen(name1, name2);
        alt->m_Finanzamt = name1;
        alt->m_FinanzamtID = abweichend;
        dolmar::Release(abw);
    }
    // Without this store the office would reach the declaration only if some form stored the
    // alternative later.
    if (alt) alt->StoreMap(0, 0);
    return 0;
}

int GetFamStand(ERBStErklAlternative* alternative, PtString& text, PtDate& date) {
    if (!alternative) return -1;
    text = "ledig";
    date = PtDate();
    ERBSt1* st1 = alternative->m_pobjERBSt1;
    if (!st1) return 0;
    // A placeholder stands for an unknown date: the master data get an empty one.
    auto take = [&](const PtDate& d, const char* status) {
        if (d.IsEmpty()) return;
        text = status;
        date = IstPlatzhalterDatum(d) ? PtDate() : d;
    };
    take(st1->m_VerheiratetSeit, "verheiratet");
    take(st1->m_GeschiedenSeit, "geschieden");
    take(st1->m_VerwitwetSeit, "verwitwet");
    return 0;
}

int CopyERBToBasisPersonenMandant(const ERBStammdatenKontext& k, benvar::Status* fehler) {
    PersonenMandant* rolle = k.m_pPersonenMandant;
    MandantenProjektVj* pvj = k.m_pProjektVj;
    ERBStErklAlternative* alt = k.m_pAlternative;
    if (!rolle || !pvj || !alt || !rolle->GetBase()) return 0;
    if (LiesPerson(rolle, fehler) != 0) return kLesefehler;
    PtBase* db = rolle->GetBase();

    PtString anrede, titel, beruf;
    rolle->getTiteluBeruf(anrede, titel, beruf);
    const PtString vorname = VornameOhneTitel(pvj->Getm_TitelVorname(), titel);

    Person* person = nullptr;
    if (rolle->GetPerson(person) != 0) {
        person = new Person(db);
        person->AddRef();
        rolle->SetPerson(person);
    }
    AdressName* name = nullptr;
    if (person->GetAdressName(name) != 0) {
        name = new AdressName(db);
        name->AddRef();
        name->SetPerson(person);
        person->SetAdressName(name);
    }
    name->m_Name1 = pvj->Getm_MandantName();
    name->m_Vorname = vorname;
    name->MarkDirty();

    Anschrift* privat = nullptr;
    if (name->seekAnschrift(kAnschriftPrivat, privat) != 0) privat = name->NewAnschrift(kAnschriftPrivat);
    privat->m_Strasse = alt->m_StrasseHausNr;
    privat->m_Ort = alt->m_Ort;
    privat->m_PLZ = alt->m_PLZ;
    privat->MarkDirty();
    Append(k, privat);
    dolmar::Release(privat);

    person->m_Geburtsdatum = alt->m_Geburtstag;
    if (alt->m_pobjERBSt1) person->m_SteuerID = alt->m_pobjERBSt1->m_Identifikationsnummer;
    person->MarkDirty();
    Append(k, name);
    // The person carries birth date and tax id: it goes with the list too, or they would stay
    // behind.
    Append(k, person);

    PtString status;
    PtDate seit;
    GetFamStand(alt, status, seit);
    rolle->m_Familienstand = status;
    rolle->m_FamilienstandDatum = seit;
    rolle->m_FamilienstandDatum2 = PtDate();
    rolle->MarkDirty();
    Append(k, rolle);
    dolmar::Release(name);
    dolmar::Release(person);
    return 0;
}

int CopyERBToBasisFinanzamt(const ERBStammdatenKontext& k) {
    Mandant* mandant = k.m_pMandant;
    MandantenProjektVj* pvj = k.m_pProjektVj;
    if (!mandant || !pvj) return 0;
    DolmarTools* tools = GetDolmarTools();

    Finanzamt* erklaert = nullptr;
    if (k.m_pAlternative) tools->GetFinanzamt(k.m_pStammBase, k.m_pAlternative->m_FinanzamtID, erklaert);
    // Only a client that already has a deviating office gets it replaced.
    if (mandant->GetAbwErbStFinanzamtID().ToInt() != 0 && erklaert) mandant->SetAbwErbStFinanzamt(erklaert);
    dolmar::Release(erklaert);

    Finanzamt* haupt = nullptr;
    if (tools->Getm_pobjFinanzamt(k.m_pStammBase, pvj, haupt) == 0) {
        mandant->Setm_SteuerNr(pvj->Getm_SteuerNr());
        tools->SteuSetobjHauptfinanzamt(mandant, haupt, 1);
        dolmar::Release(haupt);
    }
    Append(k, mandant);
    return 0;
}

bool GetEhegatte(Mandant* mandant, PtString& name, PtString& anschrift, PtDate& geburtsdatum) {
    if (!mandant || (mandant->Getm_nArt() != 0 && mandant->Getm_nArt() != 2)) return false;
    PersonenMandant* rolle = nullptr;
    if (mandant->GetPersonenMandant(rolle) != 0) return false;
    bool found = false;
    Rolle* partner = nullptr;
    if (rolle->GetEhepartner(partner) == 0) {
        Person* person = nullptr;
        if (partner->GetPerson(person) == 0) {
            geburtsdatum = person->m_Geburtsdatum;
            PtString n, v;
            partner->getNamen(n, v);
            name = n;
            if (!v.IsEmpty()) name += PtString(", ") + v;
            PtString strasse, postfach, plz, ort, land, zusatz;
            partner->getAnschrift(kAnschriftPrivat, strasse, postfach, plz, ort, land, zusatz);
            anschrift = strasse;
            if (!plz.IsEmpty() || !ort.IsEmpty()) anschrift += PtString(", ") + plz + PtString(" ") + ort;
            found = true;
            dolmar::Release(person);
        }
        dolmar::Release(partner);
    }
    dolmar::Release(rolle);
    return found;
}

}  // namespace ErbStammdaten
