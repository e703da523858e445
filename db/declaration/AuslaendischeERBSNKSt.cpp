// Foreign tax record: attach-only construction, the shared exchange over its four members.
#include "AuslaendischeERBSNKSt.h"

KV_DEFINE_RECORD(AuslaendischeERBSNKSt, 1, AuslaendischeERBSNKSt_LAYOUT)
