// Counter-performance of a gift: no behaviour beyond its stored members.
#include "SNKGegenleistung.h"

KV_DEFINE_RECORD(SNKGegenleistung, 1, SNKGegenleistung_LAYOUT)
