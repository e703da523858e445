// Opening the client database: at the program's own place, or at a path the user named (on the
// command line or in the settings).
#pragma once
#include <string>

#include "benvar/Status.h"
#include "mfc/UiService.h"
#include "odb/PtBase.h"

// The status when the user chose not to make a missing database: nothing more to say.
constexpr int kMandantendatenbankNichtAngelegt = 1;

// Opens the client database at `pfad` in `db`. The program's own place is made when missing; a
// path the user named (`benannt`) only after the user said so, asked through `ui`: a mistyped
// name would else become an empty client database. A declaration database, another program's
// file or anything but a plain file is refused and left as it is. Ok, or the reason in German
// (the code kMandantendatenbankNichtAngelegt when the user declined).
benvar::Status OeffneMandantendatenbank(PtBase& db, const std::string& pfad, bool benannt, UiService& ui);
