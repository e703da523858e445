// The second file bringing in the same entity (with UsingGleich.cpp).
namespace quem {
int Zaehle(int x) { return x; }
}  // namespace quem
using quem::Zaehle;

int AuchGleich() { return Zaehle(3); }
