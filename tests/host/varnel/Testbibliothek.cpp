// Libraries for the module loader's tests. Each writes its name into the file named by
// KV_TEST_MARKER as soon as its code runs (a constructor runs at load time). "fremd" has no entry
// points, "importiert" only uses them (they stay undefined in it), "attrappe" defines them and
// refuses to start.
#include <cstdio>
#include <cstdlib>

__attribute__((constructor)) static void Geladen() {
    const char* marker = std::getenv("KV_TEST_MARKER");
    FILE* f = marker ? std::fopen(marker, "a") : nullptr;
    if (!f) return;
    std::fputs(TESTBIBLIOTHEK "\n", f);
    std::fclose(f);
}

#if defined(IMPORTIERT)
extern "C" void* _InitModul(void*);
extern "C" int _DeInitModul();
extern "C" const char* GetProjektName();
extern "C" __attribute__((used))
const void* const kvBenutzt[] = {reinterpret_cast<const void*>(&_InitModul), reinterpret_cast<const void*>(&_DeInitModul),
                                 reinterpret_cast<const void*>(&GetProjektName)};
#elif defined(ATTRAPPE)
extern "C" void* _InitModul(void*) { return nullptr; }
extern "C" int _DeInitModul() { return 0; }
extern "C" const char* GetProjektName() { return "Attrappe"; }
#endif
