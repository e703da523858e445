// The inheritance's documents for the job's output libraries: the header of a declaration without
// client, and the sheet written as each document asked for.
#pragma once
#include <string>
#include <vector>

#include "Dokumentausgaben.h"
#include "SteuerDokument.h"

namespace kvjob {

// The header of a declaration database without client: the case's address and date of death,
// the alternative and the office; the client fields stay blank. Reads the database.
SteuerDokumentKopf ErbDokumentkopf(CQuemCalcDocument& doc, ERBStErklAlternative& alt, const std::string& alternative);

// `blatt` written into each document of `ziele` (.odt, .docx; the PDF is not looked at); stops at
// the first that fails (its reason on stderr): 1, else 0 and what to say added to `meldungen`.
int SchreibeErbDokumente(const Dokumentziele& ziele, const TDataList& blatt, const SteuerDokumentKopf& kopf,
                         std::vector<std::string>& meldungen, benvar::Ausgabenlauf* lauf);

}  // namespace kvjob
