// The list of the gift's annex windows and printouts.
#include "PalvornAnlagen.h"

#include "CPalvornP13AFormView.h"
#include "PalvornAnlageFenster.h"

namespace {

int ZeigeSteuerentlastungen(SchenkMainApp* app) {
    // One annex per gift: the open one, whatever record it shows.
    return PalvornZeigeAnlage<CPalvornP13ADocument, CPalvornP13AFormView>(app, CPalvornP13ADocument::kTitel,
                                                                          [](CPalvornP13ADocument&) { return true; });
}
int DruckeSteuerentlastungen(SchenkMainApp* app, const PrinterInfo& ziel, std::string* fehler) {
    return PalvornDruckeAnlage<CPalvornP13ADocument, CPalvornP13AFormView>(app, CPalvornP13ADocument::kTitel, ziel, fehler);
}

}  // namespace

const std::vector<PalvornAnlage>& PalvornAnlagen() {
    static const std::vector<PalvornAnlage> liste = {
        {CPalvornP13ADocument::kTitel, "CPalvornP13ADocument", &ZeigeSteuerentlastungen, &DruckeSteuerentlastungen},
    };
    return liste;
}

const PalvornAnlage* PalvornFindeAnlage(const std::string& dokument) {
    for (const PalvornAnlage& a : PalvornAnlagen())
        if (dokument == a.m_Dokument) return &a;
    return nullptr;
}
