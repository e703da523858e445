// The inheritance module's record over the project-year object of a client project. It has no
// members of its own: it lets the project year be attached, flagged and queued for the project
// save through the same operations as every other record.
#pragma once
#include "engine/Record.h"

KV_DECLARE_COMPANIONS(ERBStamm)

// No members and no relations.
#define ERBStamm_LAYOUT(F, R, E)

class ERBStamm : public kordavel::Record<ERBStamm, ProjektVjMapBase, StProjektVj> {
public:
    // Over a new project-year object in `db`, or over an existing one.
    using Record::Record;

    // Queues the project-year object; writes no values of its own and runs no exchange.
    int StoreMap(int withChildren, int noStoreList, const StDataExchange* within = nullptr) override;
    // The status-word step of an attach.
    int RefreshMap() override;
    int LoadAllMap(const StDataExchange* within = nullptr) override;

    KV_MEMBERS(ERBStamm_LAYOUT)
};
