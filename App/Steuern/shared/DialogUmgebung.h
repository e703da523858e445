// What a module's dialogs use of their module object, whichever the module: whether the open
// declaration may change. Each module's environment extends it with its own records; the module
// object provides it, tests their own over a temporary database.
#pragma once

class DialogUmgebung {
public:
    virtual ~DialogUmgebung() = default;
    // Whether the project is open for reading only: nothing of it may change.
    virtual bool IstNurLesen() = 0;
};
