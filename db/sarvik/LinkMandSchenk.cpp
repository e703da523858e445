// Link to another client's gift: no behaviour beyond its stored members.
#include "LinkMandSchenk.h"

KV_DEFINE_RECORD(LinkMandSchenk, 1, LinkMandSchenk_LAYOUT)
