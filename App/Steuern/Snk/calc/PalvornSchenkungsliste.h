// The gifts a client's gift project offers, as the gift choice lists them: the client's own gifts
// in their order, then the gifts of other clients he takes part in, owner by owner in the order
// of the links. One list for the desktop's gift choice and the batch job's --schenkung, so that a
// gift's number means the same gift in both.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "MandantenSchenkung.h"

class Mandant;
class PtBase;
class StFormularDimension;

namespace palvorncalc {

struct Schenkungsliste {
    struct Angebot {
        StFormularDimension* objekt = nullptr;  // held until the list gives it back (or it is taken)
        std::unique_ptr<MandantenSchenkung> schenkung;
        unsigned int eigentuemer = 0;  // the other client whose gift it is; 0 for an own one
    };
    std::vector<Angebot> angebote;
    // One line per gift left out because it cannot be read (its record and the cause in words),
    // and how many of them are the client's own: a new gift's number follows the highest own one,
    // which an unread gift may hold.
    std::vector<std::string> unlesbar;
    int unlesbarEigene = 0;
    // Linked gifts whose owner, his gift project or the gift itself is not there.
    std::vector<std::string> nichtErreichbar;
    int hoechsteNr = 0;  // the highest number of the own gifts read

    Schenkungsliste() = default;
    Schenkungsliste(const Schenkungsliste&) = delete;
    Schenkungsliste& operator=(const Schenkungsliste&) = delete;
    ~Schenkungsliste() { Gib(); }
    // Gives back the holds of every gift still in the list.
    void Gib();
};

// The gift project level of `mandant` (the year-free level below his project of the gift kind),
// held for the caller, or none; `projektDa` whether he has a project of the gift kind at all.
// 0, or the code of a record that cannot be read.
int LiesSchenkungsstufe(PtBase& db, Mandant* mandant, bool& projektDa, StFormularDimension*& stufe);

// Lists the gifts of the gift project level `stufe` into `liste` (reading only: no lock, nothing
// stored). 0, or the code of a record without which the list cannot be made (the links); a gift
// that cannot be read is named in `liste.unlesbar` and the others are listed.
int LiesSchenkungsliste(PtBase& db, StFormularDimension* stufe, Schenkungsliste& liste);

}  // namespace palvorncalc
