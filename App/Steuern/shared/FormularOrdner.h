// Where a tax module's form files lie: the folder "ERB" (the modules' resource path) beside the
// module's own library file, in the build tree as in an installation. One rule for both modules.
#pragma once
#include <string>

// The form folder of the module that holds `adresseImModul` (any function of that module). A
// folder that does not exist is returned all the same: a form that cannot be loaded then names
// the path where it was looked for. Empty only when the library cannot be found at all.
std::string SteuerFormularOrdner(const void* adresseImModul);

// The folder of the document templates (the explanations): "Vorlagen" in the module's form folder
// `formularOrdner`, or the
// folder the setting [Vorlagen] Ordner of app.ini names. A setting that names no folder is not
// passed over: the result is empty and `fehler` says why.
std::string SteuerVorlagenOrdner(const std::string& formularOrdner, std::string* fehler);
