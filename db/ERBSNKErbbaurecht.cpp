// Heritable building right: the record and its remaining term.
#include "ERBSNKErbbaurecht.h"

// Attaches the record, fills in a full share where nothing was entered, and counts the whole years
// left until the right ends.
KV_DEFINE_LAYOUT(ERBSNKErbbaurecht, 1, ERBSNKErbbaurecht_LAYOUT)

ERBSNKErbbaurecht::ERBSNKErbbaurecht(PtBase* db) : FormularDimensionMapBase(new StFormularVerweisDimension(db), 0) { Init(); }

ERBSNKErbbaurecht::ERBSNKErbbaurecht(StFormularDimension* object, int n) : FormularDimensionMapBase(object, n) { Init(); }

ERBSNKErbbaurecht::~ERBSNKErbbaurecht() {
    StDataExchange c(0, StDataExchange::ActionRelease);
    MapDataExchange(&c);
}

void ERBSNKErbbaurecht::Init() {
    StDataExchange c(0, StDataExchange::ActionAttach);
    MapDataExchange(&c);
    // There is no IsNew test, so wrapped objects get the 100 too; a share, either part of the
    // fraction or an end date prevents it.
    if (m_Entschaedigung == 1 && m_Erbbaurechtanteil == 0.0 && m_AnteilZaehler == 0 && m_AnteilNenner == 0 &&
        m_ErbbaurechtEndetAm.IsEmpty())
        m_Erbbaurechtanteil = 100.0;
}

int ERBSNKErbbaurecht::CalcRestlaufzeit(const PtDate& stichtag) const {
    const PtDate& ende = m_ErbbaurechtEndetAm;
    if (!(ende > stichtag)) return 0;
    const int jahre = ende.GetYear() - stichtag.GetYear();
    if (jahre == 0) return 0;
    // An unfinished last year does not count: from 15 June 2020 to 14 June 2050 gives 29, to 15
    // June 2050 gives 30.
    const bool vorJahrestag =
        ende.GetMonth() < stichtag.GetMonth() || (ende.GetMonth() == stichtag.GetMonth() && ende.GetDay() < stichtag.GetDay());
    return vorJahrestag ? jahre - 1 : jahre;
}
