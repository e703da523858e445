// The host's client data exchange for the gift data: a client's gift project is copied, in its
// client database, for another client, and the exchange handlers of the loaded modules correct
// the copies (a gift module makes the copied gifts and the copied project the target's); the
// copy is then hung under the target client, where the host lists it.
#pragma once
#include <vector>

#include "benvar/Status.h"
#include "morvane/TToolBase.h"

class Mandant;
class PtObject;
class StFormularDimension;
class TModulDll;

// The object database's class identifiers of the gift project and of the gift, as the modules'
// handlers recognise them.
constexpr int kAustauschKlasseSchenkung = 1757;
constexpr int kAustauschKlasseSchenkungProjekt = 1759;

// Drives the handlers of `module` through one exchange from `quelle` to `ziel` over the objects of
// `kopie` (copied already): each handler begins, is prepared with the copy, resolves every object
// and corrects those it claims, frees them and ends; every handler is handed back to its module.
// Ok, or the first failure (the handlers still end and are handed back).
benvar::Status TreibeAustausch(TExchangeCopy& kopie, const TExchangeMandant& quelle, const TExchangeMandant& ziel,
                               const std::vector<TModulDll*>& module);

// Copies the gift project `projekt` of client `quelle` with its gifts for client `ziel` and lets
// the handlers of `module` correct the copy; the copy is saved when all went well. Ok and the
// copied project in `ergebnis`; otherwise the reason in German, and nothing of the copy is left
// (the source is never changed).
benvar::Status KopiereSchenkungProjekt(PtObject* projekt, const TExchangeMandant& quelle, const TExchangeMandant& ziel,
                                       const std::vector<TModulDll*>& module, PtObject*& ergebnis);

// The gift project of `mandant` as last stored: a reference for the caller, none when the client
// has none. Ok, or why a record on the way could not be read (never taken for "none").
benvar::Status LiesSchenkungProjekt(Mandant* mandant, StFormularDimension*& projekt);

// The client copy of the gift data: the gift project of client `quelle` with its gifts copied
// for client `ziel` (KopiereSchenkungProjekt) and hung under the target's gift-tax project (made
// when it has none), so that the host lists the copied gifts with the target. A target that holds
// a gift project already, or whose records another user edits, gets nothing. Ok; otherwise the
// reason in German, and nothing of the copy is left: source and target are as they were.
benvar::Status KopiereSchenkungen(Mandant* quelle, Mandant* ziel, const std::vector<TModulDll*>& module);
