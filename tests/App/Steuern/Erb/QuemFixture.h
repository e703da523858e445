// A temporary client database with one client, a module object of the inheritance module over
// it, the recording host and scripted answers for every message box.
#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ERBMainApp.h"
#include "ERBStErklAlternative.h"
#include "Faelle.h"
#include "ModulTestBasis.h"
#include "TempDir.h"
#include "dolmar/Dolmar.h"
#include "mfc/UiService.h"
#include "morvane/CStTreeEntry.h"
#include "tolvane/SteuernStoreList.h"

extern "C" TModulDll* CreateERB(HTASK task, PtBase* database);

class QuemTest : public ModulTestBasis<ERBMainApp, &CreateERB> {};
