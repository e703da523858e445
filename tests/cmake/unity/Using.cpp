// Another namespace's Fall brought in by a using-declaration: in a batch after the first file, the
// name meets that file's own Fall.
namespace anderes {
struct Fall;
}  // namespace anderes
using anderes::Fall;

int Mitgebracht(const Fall* f) { return f != nullptr; }
