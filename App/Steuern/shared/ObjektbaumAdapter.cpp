// Binds the tree operations of the modules to the generic copy and delete of object trees.
#include "ObjektbaumAdapter.h"

#include "ObjectTreeCopy.h"
#include "odb/PtObject.h"

int KopiereObjektbaum(PtObject* source, PtObject*& copy) {
    copy = nullptr;
    if (!source) return -1;
    return CopyObjectTree(source, copy);
}

int LoescheObjektbaum(PtObject* object) {
    if (!object) return -1;
    return DeleteObjectTree(object);
}
