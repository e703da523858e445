// Where the templates of the printed lists are read from: data files in the report engine's format,
// shipped in "ERB/repalt" beside the module libraries.
#pragma once
#include <string>

// The template folder beside the library that holds `adresseImModul` ("ERB/repalt", in the build
// tree also "modules/ERB/repalt" beside a library outside the module folder), where the template
// file `probe` lies; empty when there is none.
std::string ListenVorlagenOrdnerBei(const void* adresseImModul, const std::string& probe);
// The text of template `name` (".rpt" added) in `ordner`; empty when it cannot be read.
std::string ListenVorlagentext(const std::string& ordner, const std::string& name);
