// Only names of its own, and the other files' names where no file-local name is defined: in a
// comment (struct Fall), in a string, in a function body.
#include <string>

namespace {
const char* kText = R"(namespace { struct Fall {}; static int Hilfe(int); })";
std::string Beschreibung() { return "struct Fall { int kGrenze; };"; }
}  // namespace

int Eigen() {
    struct Fall {
        int kGrenze;
    };
    return Fall{static_cast<int>(Beschreibung().size())}.kGrenze + (kText != nullptr);
}
