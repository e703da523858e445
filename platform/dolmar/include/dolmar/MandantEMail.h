// The e-mail addresses of a client: each with a label ("Büro", "privat") and the address. Kept
// in the client database beside the client; the encoding below is written to disk.
#pragma once
#include <string>
#include <vector>

#include "benvar/Status.h"
#include "dolmar/DolmarObject.h"

class Mandant;

class MandantEMail : public DolmarObject {
public:
    MandantEMail();
    explicit MandantEMail(PtBase* db) : MandantEMail() { AdoptInto(db); }
    static PtObject* Factory() { return new MandantEMail(); }

    PtString m_Bezeichnung;
    PtString m_Adresse;
    PtOnDemand m_Mandant;  // the client whose address it is

    void Save(OdbWriter& w) const override;
    bool Load(OdbReader& r) override;
    void CollectReferenced(std::vector<PtOid>& out) const override;
};

namespace dolmar {

struct EMailEintrag {
    std::string bezeichnung;
    std::string adresse;
    bool operator==(const EMailEintrag&) const = default;
};

// Ok and the client's addresses in the order they were stored; an error, and none, when one of
// them cannot be read.
benvar::Status QueryEMail(Mandant* mandant, std::vector<EMailEintrag>& out);
// Keeps `eintrag` among the client's addresses (an address stored already is not stored twice).
// Ok, or the storage error; nothing is written then.
benvar::Status SpeichereEMail(Mandant* mandant, const EMailEintrag& eintrag);

}  // namespace dolmar
