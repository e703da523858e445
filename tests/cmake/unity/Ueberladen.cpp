// An overload of the other file's helper: a call with a long would pick this one.
namespace quem {
static int Hilfe(long x) { return static_cast<int>(x) + 1; }
}  // namespace quem

int Ueberladen() { return quem::Hilfe(2L); }
