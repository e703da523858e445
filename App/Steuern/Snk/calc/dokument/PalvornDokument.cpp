// The document export of the gift computation sheet (see PalvornDokument.h).
#include "PalvornDokument.h"

#include "SteuerDokument.h"

int PalvornSchreibeDokument(const TDataList& blatt, bool lang, const PalvornKopfQuelle& quelle, const std::string& datei,
                            std::string* fehler, benvar::Ausgabenlauf* lauf) {
    return SteuerSchreibeDokument(blatt, lang, PalvornDokumentKopf(quelle), datei, fehler, lauf);
}
