// How often this process made a record of an estate share over its stored object: a computation
// reads a share's amounts from its object and makes its record only where a stage needs the
// record itself (the tests that keep it so read this count).
#pragma once

namespace erbanteil {

// Records of shares bound to their objects (ERBAnteil attached), in this process.
long long AnteilKarten();

}  // namespace erbanteil
