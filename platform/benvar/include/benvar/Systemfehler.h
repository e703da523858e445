// The user's words for what the system reports in its own (English) words: an error number of a
// file or process call, or the text of the module loader. Every message that passes such a
// failure on to the user takes its cause from here, so that one cause reads the same everywhere.
#pragma once
#include <string>
#include <string_view>

namespace benvar {

// The cause of a failed call in German: `errnum` is the error number (errno); `systemText` the
// system's own message where it gives no number (dlerror()). The text names the cause only,
// without the file, and ends without a full stop, so that it fits after "...: ".
std::string Systemfehler(int errnum, std::string_view systemText = {});

}  // namespace benvar
