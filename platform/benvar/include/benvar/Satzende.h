// The end of a sentence put together from pieces: a piece that is itself a message ends with its
// own full stop, and the sentence built on it must not show two.
#pragma once
#include <string>
#include <string_view>

namespace benvar {

// `text` with a full stop at its end, unless it ends with one already (or with "!" or "?").
// Empty stays empty: there is no sentence to end.
inline std::string MitPunkt(std::string_view text) {
    std::string s(text);
    if (!s.empty() && s.back() != '.' && s.back() != '!' && s.back() != '?') s += '.';
    return s;
}

}  // namespace benvar
