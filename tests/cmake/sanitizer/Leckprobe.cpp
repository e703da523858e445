// Leaks one block and returns 1, the status kvjob gives a refused file. Under the address
// sanitizer the leak check must end it with the sanitizer's own status instead, or a test that
// expects a refusal would pass with a leak (scripts/test.sh runs it before the tests).
#include <cstdio>
#include <cstdlib>

namespace {

[[gnu::noinline]] void Verliere() {
    void* block = std::malloc(64);
    std::printf("Block bei %p verloren.\n", block);
}

}  // namespace

int main() {
    Verliere();
    return 1;
}
