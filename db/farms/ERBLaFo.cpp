// Record of a farm holding and the hand-over of its market value to the linked estate item.
#include "ERBLaFo.h"

KV_DEFINE_RECORD(ERBLaFo, 1, ERBLaFo_LAYOUT)

// The value goes into the item as entered (a typed zero stays 0.0001, as every distribution
// takes it); the item divides it and stores its shares, the caller stores the item.
unsigned short ERBLaFo::Berechnen() {
    benvar::Status status;
    Berechnen(status);
    return 1;
}

int ERBLaFo::Berechnen(benvar::Status& status) {
    status = erbvg::WertInGegenstand(m_odERBVermoegensgegenstand, m_GemeinerWertSelbstermittelt);
    return status.ok() ? 0 : kMapSetLesefehler;
}
