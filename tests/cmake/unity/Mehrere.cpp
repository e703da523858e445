// Several constants in one declaration: the second one meets the other file's.
namespace {
constexpr int kErste = 1, kGrenze = 5;
const int kFelder[] = {1, 2}, kZweite = 2;
}  // namespace

int Mehrere() { return kErste + kGrenze + kFelder[0] + kZweite; }
