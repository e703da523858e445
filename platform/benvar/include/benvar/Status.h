// Result of an operation of the platform and record layers: a code (0 = success) and a message.
// No exception crosses a library boundary; German user messages are made at the UI edge, but
// storage errors already carry a German text so that they can be shown as they are.
#pragma once
#include <string>
#include <utility>

namespace benvar {

struct Status {
    int code = 0;
    std::string message;

    bool ok() const { return code == 0; }
    static Status Ok() { return {}; }
    static Status Error(int c, std::string msg) { return Status{c, std::move(msg)}; }
};

}  // namespace benvar
