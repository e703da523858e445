// Institutions and tax offices of the master database.
#include "dolmar/Finanzamt.h"

#include "Codec.h"

using namespace dolmar;

int Institution::GetAdressName(AdressName*& out) {
    // The hold taken here passes to the caller, who gives it back with Release. An empty reference
    // and an unreadable record both end in -1.
    out = Fetch<AdressName>(GetBase(), m_AdressName.GetOid());
    return out ? 0 : -1;
}

// A stored name that cannot be read also counts as not found and is replaced by a new one, so
// SchreibeFinanzamt reads the office's entries first.
AdressName* Institution::GetOrCreateAdressName() {
    AdressName* n = nullptr;
    if (GetAdressName(n) == 0) return n;
    if (!GetBase()) return nullptr;
    n = new AdressName(GetBase());
    // The new name goes out with a hold like a found one, so callers release both alike.
    n->AddRef();
    m_AdressName.Set(n);
    MarkDirty();
    return n;
}

int Institution::getNamen(PtString& name1, PtString& name2) {
    name1 = name2 = PtString();
    AdressName* n = nullptr;
    // None stored is no name; one stored that cannot be read is a failure.
    if (GetAdressName(n) != 0) return m_AdressName.GetOid() != 0 ? -1 : 0;
    name1 = n->m_Name1;
    name2 = n->m_Name2;
    dolmar::Release(n);
    return 0;
}

// Unlike getNamen, an office without a stored name gives -1 here; on failure the texts stay empty.
int Institution::getAnschrift(int typ, PtString& strasse, PtString& postfach, PtString& plz, PtString& ort, PtString& land,
                              PtString& zusatz) {
    strasse = postfach = plz = ort = land = zusatz = PtString();
    AdressName* n = nullptr;
    if (GetAdressName(n) != 0) return -1;
    Anschrift* a = nullptr;
    int rc = n->seekAnschrift(typ, a);
    if (rc == 0) {
        strasse = a->m_Strasse;
        postfach = a->m_Postfach;
        plz = a->m_PLZ;
        ort = a->m_Ort;
        land = a->m_Land;
        zusatz = a->m_Zusatz;
        dolmar::Release(a);
    }
    dolmar::Release(n);
    return rc;
}

void Institution::CollectOwned(std::vector<PtOid>& out) const { Own(m_AdressName, out); }

Finanzamt::Finanzamt() : Institution(kClassFinanzamt) {}

// Load reads the fields in this same order; a changed layout needs a new kFormat.
void Finanzamt::Save(OdbWriter& w) const {
    w.U8(kFormat);
    Put(w, m_AdressName);
    Put(w, m_FinanzamtsNummer);
    Put(w, m_SteuerNrFormat);
}

bool Finanzamt::Load(OdbReader& r) {
    if (!Begin(r)) return false;
    Get(r, m_AdressName);
    Get(r, m_FinanzamtsNummer);
    Get(r, m_SteuerNrFormat);
    // Checked once after the last field, so a false result can leave fields already overwritten.
    return !r.Failed();
}
