// The gift module's record over the project-year object of the master data (year and project kind
// 24): it has no members of its own; it lets the object be attached, flagged and queued for the
// project save through the same operations as every other record.
#pragma once
#include "engine/Record.h"

KV_DECLARE_COMPANIONS(SchenkStamm)

// No members and no relations.
#define SchenkStamm_LAYOUT(F, R, E)

class SchenkStamm : public kordavel::Record<SchenkStamm, ProjektVjMapBase, StProjektVj> {
public:
    using Record::Record;

    // Queues the project-year object; writes no values of its own and runs no exchange.
    int StoreMap(int withChildren, int noStoreList, const StDataExchange* within = nullptr) override;
    int RefreshMap() override;
    int LoadAllMap(const StDataExchange* within = nullptr) override;

    KV_MEMBERS(SchenkStamm_LAYOUT)
};
