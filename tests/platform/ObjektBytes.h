// The bytes an object of the object layer is stored as, for the tests that compare them with the
// bytes worked out from the layout.
#pragma once
#include <string>

#include "odb/Archive.h"
#include "tolvane/StObjects.h"

inline std::string ObjektBytes(const StFormularDimension& o) {
    OdbWriter w;
    o.Save(w);
    return w.Data();
}
