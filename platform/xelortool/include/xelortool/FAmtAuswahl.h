// The tax offices of the master database as the tax modules reach them: the selection the user
// answers (the window is the running module's, handed in once) and the exact lookup by number,
// short name or first name line. A typed text is always a value compared whole, never a pattern
// or query text.
#pragma once
#include <functional>
#include <string>

#include "odb/PtBase.h"
#include "odb/PtString.h"

class CWnd;
class Finanzamt;

namespace xelortool {

// A selection window: 0 and the office chosen (hold taken, the caller releases it); another
// value when the user chose none.
using FAmtAuswahlFenster = std::function<int(CWnd* parent, PtBase* stamm, const std::string& vorgabe, Finanzamt*& out)>;
// Sets the window the selection shows (none: the selection is not available).
void SetFAmtAuswahlFenster(FAmtAuswahlFenster fenster);
FAmtAuswahlFenster GetFAmtAuswahlFenster();

// The offices of `stamm` whose number (`nummer`) or else whose short name, failing that whose
// first name line, equals `text`: the number of hits and the first one in `found` (hold taken;
// the caller releases it). 0 and none without master database, without hit or when the hit
// cannot be read; -1 when the offices cannot be walked.
long SucheFinanzamt(PtBase* stamm, const PtString& text, bool nummer, Finanzamt*& found);

}  // namespace xelortool

// Results of the selection.
constexpr int kFAmtGewaehlt = 0, kFAmtAbgebrochen = 1, kFAmtNichtVerfuegbar = -1;
// The tax-office selection of the master-data module over `stamm`, opened with `vorgabe` as its
// search: kFAmtGewaehlt and the office (hold taken; the caller releases it), kFAmtAbgebrochen
// when the user chose none, kFAmtNichtVerfuegbar without master database or window.
int StarteFAmtAuswahl(CWnd* parent, PtBase* stamm, Finanzamt*& out, const std::string& vorgabe = {});
