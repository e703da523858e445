// Agricultural use line of an older-law farm: record and split of the yield value.
#include "ERBSNKNutzungenPacht.h"

KV_DEFINE_RECORD(ERBSNKNutzungenPacht, 1, ERBSNKNutzungenPacht_LAYOUT)

unsigned short ERBSNKNutzungenPacht::Berechnen() {
    // Shares of the yield value by component (older-law farm valuation, § 142 BewG a.F.); some
    // kinds by the size of the farmed area.
    const double a = m_FlaecheZupacht + m_FlaecheEigenSelbst;
    auto set = [this](double c0, double c1, double c2, double c3) {
        m_ProzentAnteil[0] = c0;
        m_ProzentAnteil[1] = c1;
        m_ProzentAnteil[2] = c2;
        m_ProzentAnteil[3] = c3;
    };
    switch (m_nNutzungsart) {
        case 0:
            if (a < 25)
                set(51, 23, 19, 7);
            else if (a > 50)
                set(64, 17, 14, 5);
            else
                set(58, 18, 19, 5);
            break;
        case 1:
            set(61, 14, 20, 5);
            break;
        case 2:
            set(74, 7, 14, 5);
            break;
        case 3:
            a > 2 ? set(77, 10, 13, 0) : set(75, 11, 14, 0);
            break;
        case 4:
            a > 2 ? set(44, 19, 22, 15) : set(37, 26, 24, 13);
            break;
        case 5:
            a > 2 ? set(39, 20, 21, 20) : set(33, 27, 23, 17);
            break;
        case 6:
            set(37, 27, 18, 18);
            break;
        case 7:
            set(5, 9, 79, 7);
            break;
        case 8:
            set(44, 14, 19, 23);
            break;
        case 9:
            set(3, 9, 64, 24);
            break;
        case 10:
            set(10, 11, 47, 32);
            break;
        case 11:
            set(14, 10, 7, 69);
            break;
        case 12:
            set(8, 7, 45, 40);
            break;
        case 13:
            set(62, 17, 12, 9);
            break;
        default:
            break;
    }
    return 1;
}
