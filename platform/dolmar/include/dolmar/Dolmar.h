// The client database in one include.
#pragma once
#include "dolmar/Datenbankart.h"
#include "dolmar/DolmarObject.h"
#include "dolmar/DolmarTools.h"
#include "dolmar/Finanzamt.h"
#include "dolmar/Mandant.h"
#include "dolmar/Person.h"
#include "dolmar/ProjektVj.h"
#include "dolmar/PtLock.h"
#include "dolmar/Queries.h"
