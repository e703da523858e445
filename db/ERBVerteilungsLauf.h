// A pass over many estate items (dividing or recomputing them one after another). An item's
// division recomputes the other acquisitions of every heir it has a share for, and each of those
// walks all of that heir's shares: item by item, a whole declaration costs items² × heirs. While
// a pass runs, the heirs are only noted; when it ends, each noted heir is recomputed and stored
// once, with the same result as the step-by-step order.
#pragma once
#include <cstddef>
#include <unordered_map>
#include <vector>

class ERBErben;
class StFormularDimension;

class ERBVerteilungsLauf {
public:
    // A pass begun inside another joins the outer one: only the outermost recomputes.
    ERBVerteilungsLauf();
    ~ERBVerteilungsLauf();
    ERBVerteilungsLauf(const ERBVerteilungsLauf&) = delete;
    ERBVerteilungsLauf& operator=(const ERBVerteilungsLauf&) = delete;

    // Recomputes and stores the heirs noted so far; the pass goes on.
    void Abschliessen();

    // Notes the heir for the end of the running pass, to be stored and, with `berechnen`, to
    // have its other acquisitions recomputed first; the map is kept alive until then. False when
    // no pass runs on this thread (or the map belongs to its caller): the caller acts at once.
    static bool Vormerken(ERBErben* heir, bool berechnen);
    static bool Laeuft();

private:
    bool m_bAussen = false;  // the outermost pass of this thread
    struct Eintrag {
        ERBErben* heir;
        bool berechnen;
    };
    std::vector<Eintrag> m_Erben;
    std::unordered_map<const StFormularDimension*, std::size_t> m_Gesehen;  // object -> position
};
