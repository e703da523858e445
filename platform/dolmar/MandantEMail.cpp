// The e-mail addresses of a client (see MandantEMail.h).
#include "dolmar/MandantEMail.h"

#include "Codec.h"
#include "dolmar/Mandant.h"

using namespace dolmar;

namespace {
const PtMetaClass kMetaMandantEMail(kClassMandantEMail, "MandantEMail", &MandantEMail::Factory);
}

MandantEMail::MandantEMail() : DolmarObject(kClassMandantEMail) {}

// The link is stored on this side only, which is why QueryEMail has to search for a client's
// addresses.
void MandantEMail::Save(OdbWriter& w) const {
    w.U8(kFormat);
    Put(w, m_Bezeichnung);
    Put(w, m_Adresse);
    Put(w, m_Mandant);
}

bool MandantEMail::Load(OdbReader& r) {
    if (!Begin(r)) return false;
    Get(r, m_Bezeichnung);
    Get(r, m_Adresse);
    Get(r, m_Mandant);
    return !r.Failed();
}

// An address does not own its client.
void MandantEMail::CollectReferenced(std::vector<PtOid>&) const {}

namespace dolmar {

// Reads every e-mail record in the database and keeps those whose client id matches, so the cost
// grows with the addresses of all clients.
benvar::Status QueryEMail(Mandant* mandant, std::vector<EMailEintrag>& out) {
    out.clear();
    PtBase* db = mandant ? mandant->GetBase() : nullptr;
    if (!db) return benvar::Status::Error(-1, "Kein Mandant");
    std::vector<PtOid> oids;
    benvar::Status st = db->ListObjects(kClassMandantEMail, oids);
    for (size_t i = 0; st.ok() && i < oids.size(); ++i) {
        PtObject* o = nullptr;
        st = db->Fetch(oids[i], o);
        const auto* e = dynamic_cast<MandantEMail*>(o);
        if (st.ok() && e && e->m_Mandant.GetOid() == mandant->GetOid()) out.push_back({e->m_Bezeichnung.Str(), e->m_Adresse.Str()});
    }
    // All or nothing: after a read error the caller gets no partial list that could pass for the
    // full one.
    if (!st.ok()) out.clear();
    return st;
}

benvar::Status SpeichereEMail(Mandant* mandant, const EMailEintrag& eintrag) {
    std::vector<EMailEintrag> da;
    benvar::Status st = QueryEMail(mandant, da);
    // A null client also ends here, since QueryEMail reports it as an error.
    if (!st.ok()) return st;
    for (const EMailEintrag& e : da)
        if (e.adresse == eintrag.adresse) return st;
    PtBase* db = mandant->GetBase();
    auto* neu = new MandantEMail(db);
    neu->m_Bezeichnung = eintrag.bezeichnung;
    neu->m_Adresse = eintrag.adresse;
    neu->m_Mandant.Set(mandant);
    st = db->Commit({neu});
    // Takes the unsaved object out again, so that a later save does not write it after all.
    if (!st.ok()) db->Delete(neu);
    return st;
}

}  // namespace dolmar
