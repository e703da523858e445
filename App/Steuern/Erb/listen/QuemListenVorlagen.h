// The templates of the module's lists: data files in the report engine's format, shipped in
// "ERB/repalt" beside the module library and made known to the engine by name.
#pragma once
#include <string>

// Makes every list template known to the report engine (once). A template file that is missing
// or unreadable is left out: printing that list then says which template is missing.
void RegistriereListenvorlagen();
// The folder the templates are read from.
std::string ListenVorlagenOrdner();
