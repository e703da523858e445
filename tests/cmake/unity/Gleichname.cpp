// A struct of the same name one namespace further in: code of the other file inside quem would
// find this one first.
namespace quem {
namespace {
struct Fall {
    double wert;
};
}  // namespace
}  // namespace quem

// The same alias again is no clash; a constant in the per-file namespace neither.
namespace {
using Zahl = int;
namespace KV_DATEI_ID {
constexpr int kGrenze = 4;
}
}  // namespace

double Gleichname() { return quem::Fall{KV_DATEI_ID::kGrenze}.wert; }
