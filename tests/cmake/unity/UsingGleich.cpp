// The same entity brought in by two files is no clash: here twice, once in a namespace of its own.
namespace quem {
int Zaehle(int x);
}  // namespace quem
namespace erb {
using quem::Zaehle;
}  // namespace erb
using quem::Zaehle;

int ZweimalGleich() { return Zaehle(1) + erb::Zaehle(2); }
