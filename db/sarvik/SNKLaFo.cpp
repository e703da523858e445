// Farm holding of a gift: no behaviour beyond its stored members.
#include "SNKLaFo.h"

KV_DEFINE_RECORD(SNKLaFo, 1, SNKLaFo_LAYOUT)
