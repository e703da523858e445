// Copy and delete of a whole object tree (a declaration alternative with every record it
// owns), through the generic tree operations.
#pragma once
class PtObject;

// 0 and the copy (a new object in the source's database); nonzero when nothing was copied.
int KopiereObjektbaum(PtObject* source, PtObject*& copy);
// 0 when the object and everything it owns are deleted.
int LoescheObjektbaum(PtObject* object);
