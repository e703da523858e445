// What page 2 of either main return carries from the annexes: the number of annexes of each
// category and the category values, each the user's own where he typed one. Each module computes
// them from its records (QuemBerechneFolgewerte, PalvornBerechneFolgewerte) without changing
// them, so that showing the page writes nothing; the store of the return writes them.
#pragma once

struct St1Folgewerte {
    // Numbers of annexes (stored as amounts).
    double laFoAnzahl = 0, gvAnzahl = 0, bvAnzahl = 0, kapAnzahl = 0, kapDrittAnzahl = 0;
    // Category values.
    double laFoWert = 0, gvWert = 0, bvWert = 0, kapWert = 0, kapDrittWert = 0;
};

// A number or value typed by hand stands; the annexes' otherwise.
inline double Folgewert(unsigned short manuell, double gespeichert, double ausAnlagen) { return manuell ? gespeichert : ausAnlagen; }
