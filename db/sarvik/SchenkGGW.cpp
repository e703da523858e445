// Owner of a gift's fee-basis value: no behaviour beyond its stored members.
#include "SchenkGGW.h"

KV_DEFINE_RECORD(SchenkGGW, 1, SchenkGGW_LAYOUT)
