// A client's gift: the look-up of its alternatives by name.
#include "MandantenSchenkung.h"

KV_DEFINE_RECORD(MandantenSchenkung, 1, MandantenSchenkung_LAYOUT)

int MandantenSchenkung::FindeAlternative(const PtString& name, int& position) {
    position = -1;
    int i = 0;
    const int rc = m_objSetAlternativen.ReadEach([&](SchenkStErklAlternative& alt) {
        if (position < 0 && alt.GetAlternativenBez() == name) position = i;
        ++i;
    });
    if (rc != 0) return rc;
    return position < 0 ? -1 : 0;
}
