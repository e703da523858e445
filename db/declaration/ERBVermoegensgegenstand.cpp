// Record of an estate item: its layout and companions; the division is in
// ERBVermoegensgegenstandVerteilung.cpp.
#include "ERBVermoegensgegenstand.h"

KV_DEFINE_RECORD(ERBVermoegensgegenstand, 1, ERBVermoegensgegenstand_LAYOUT)
