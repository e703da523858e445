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

// Where a module keeps what page 2 carries: the counts of annexes in its main return record `S`,
// the category values and the answers of the 2012 form in its alternative `A`. Counts and values
// in the order farms, land, business, shares, third-country shares; answers farms, land, business.
template <class S, class A, class Antwort>
struct St1FolgeZiele {
    double S::*anzahl[5];
    double A::*wert[5];
    Antwort A::*antwort[3];
};

// The numbers of annexes a module finds in its records: farms, land, business, shares.
struct St1Gezaehlt {
    double laFo, gv, bv, kap;
};

namespace st1folge {
inline constexpr double St1Folgewerte::*kAnzahlen[] = {&St1Folgewerte::laFoAnzahl, &St1Folgewerte::gvAnzahl, &St1Folgewerte::bvAnzahl,
                                                       &St1Folgewerte::kapAnzahl, &St1Folgewerte::kapDrittAnzahl};
inline constexpr double St1Folgewerte::*kWerte[] = {&St1Folgewerte::laFoWert, &St1Folgewerte::gvWert, &St1Folgewerte::bvWert,
                                                    &St1Folgewerte::kapWert, &St1Folgewerte::kapDrittWert};
}  // namespace st1folge

// What page 2 shows: the counts `n` where the user typed none, the values of the annexes where
// he typed none (`getippteWerte` false: the annexes' values whatever he typed), and the
// third-country shares. The records are not changed.
template <class S, class A, class Antwort>
St1Folgewerte St1BerechneFolgewerte(const S& st1, const A& alt, const St1Gezaehlt& n, bool getippteWerte,
                                    const St1FolgeZiele<S, A, Antwort>& z) {
    St1Folgewerte f;
    f.laFoAnzahl = Folgewert(st1.m_bManuellLaFoInlandAnzahl, st1.*z.anzahl[0], n.laFo);
    f.gvAnzahl = Folgewert(st1.m_bManuellGVInlandAnzahl, st1.*z.anzahl[1], n.gv);
    f.bvAnzahl = Folgewert(st1.m_bManuellBVInlandAnzahl, st1.*z.anzahl[2], n.bv);
    f.kapAnzahl = Folgewert(st1.m_bManuellKAPAnteilAnzahl, st1.*z.anzahl[3], n.kap);
    f.kapDrittAnzahl = alt.m_KAPAnteilDrittstaatenAnzahl;
    const bool manuell[] = {st1.m_bManuellLaFoInlandWert != 0, st1.m_bManuellGVInlandWert != 0, st1.m_bManuellBVInlandWert != 0,
                            st1.m_bManuellKAPAnteilWert != 0};
    const double ausAnlagen[] = {alt.m_LaFoWertInland, alt.m_GVWertInland, alt.m_BVWertInland, alt.m_KapAnteilwert};
    for (int i = 0; i < 4; ++i) f.*st1folge::kWerte[i] = Folgewert(getippteWerte && manuell[i], alt.*z.wert[i], ausAnlagen[i]);
    f.kapDrittWert = alt.m_KapAnteilwertDrittstaaten;
    return f;
}

// Writes `f` into the records (at the store of the return); on the 2012 form (`layout2012`) also
// the answers that follow the counts.
template <class S, class A, class Antwort>
void St1SchreibeFolgewerte(const St1Folgewerte& f, bool layout2012, S& st1, A& alt, const St1FolgeZiele<S, A, Antwort>& z) {
    for (int i = 0; i < 5; ++i) {
        st1.*z.anzahl[i] = f.*st1folge::kAnzahlen[i];
        alt.*z.wert[i] = f.*st1folge::kWerte[i];
    }
    if (!layout2012) return;
    // The 2012 form asks no question for these categories: the answer follows the count.
    for (int i = 0; i < 3; ++i) {
        if (f.*st1folge::kAnzahlen[i] == 0)
            (alt.*z.antwort[i]).SetzeNein();
        else
            (alt.*z.antwort[i]).SetzeJa();
    }
}
