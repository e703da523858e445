// The inheritance module's record over the project-year object of a client project. It has no
// members of its own: it lets the project year be attached, flagged and queued for the project
// save through the same operations as every other record.
#pragma once
#include "engine/Record.h"

// No members and no relations.

class ERBStamm : public ProjektVjMapBase {
    KV_MAP_CLASS(ERBStamm)
public:
    // Creates a new project-year object in `db` and attaches to it.
    explicit ERBStamm(PtBase* db);
    // Wraps an existing project-year object.
    explicit ERBStamm(StProjektVj* object);
    ~ERBStamm() override = default;

    // Queues the project-year object; writes no values of its own and runs no exchange.
    int StoreMap(int withChildren, int noStoreList) override;
    int RefreshMap() override;
    int LoadAllMap() override;

protected:
    void Init();

private:
    int Attach();
};
