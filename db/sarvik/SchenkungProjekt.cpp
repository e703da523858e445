// A client's gift project: the numbering of its gifts.
#include "SchenkungProjekt.h"

KV_DEFINE_RECORD(SchenkungProjekt, 1, SchenkungProjekt_LAYOUT)

int SchenkungProjekt::HoechsteSchenkungsNr(int& hoechste) {
    hoechste = 0;
    return m_odMandantenSchenkung.ReadEach([&](MandantenSchenkung& s) {
        if (s.m_SchenkungsNr > hoechste) hoechste = s.m_SchenkungsNr;
    });
}
