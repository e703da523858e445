// Names this file keeps to itself, as a unity batch would meet them.
namespace {
struct Fall {
    int wert;
};
constexpr int kGrenze = 3;
using Zahl = int;
}  // namespace

namespace quem {
namespace {
int Hilfe(int x) { return x; }
}  // namespace
}  // namespace quem

int Anfang() { return Fall{kGrenze}.wert + quem::Hilfe(1) + Zahl{}; }
