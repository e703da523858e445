// Binds the tree operations: the generic copy and delete when present, else the database's
// own delete of an object with what it owns (and no copy).
#include "ObjektbaumAdapter.h"

#include "odb/PtBase.h"
#include "odb/PtObject.h"

#if __has_include("ObjectTreeCopy.h")
#include "ObjectTreeCopy.h"
#define KV_HAVE_OBJECT_TREE_COPY 1
#elif __has_include("dbtool/ObjectTreeCopy.h")
#include "dbtool/ObjectTreeCopy.h"
#define KV_HAVE_OBJECT_TREE_COPY 1
#else
#define KV_HAVE_OBJECT_TREE_COPY 0
#endif

bool ObjektbaumKopierbar() { return KV_HAVE_OBJECT_TREE_COPY != 0; }

int KopiereObjektbaum(PtObject* source, PtObject*& copy) {
    copy = nullptr;
    if (!source) return -1;
#if KV_HAVE_OBJECT_TREE_COPY
    return CopyObjectTree(source, copy);
#else
    return -1;
#endif
}

int LoescheObjektbaum(PtObject* object) {
    if (!object) return -1;
#if KV_HAVE_OBJECT_TREE_COPY
    return DeleteObjectTree(object);
#else
    PtBase* base = object->GetBase();
    if (!base) return -1;
    base->Delete(object);
    return 0;
#endif
}
