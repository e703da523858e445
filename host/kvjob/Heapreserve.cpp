#include "Heapreserve.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace kvjob {

namespace {

constexpr size_t kAbDateigroesse = size_t{8} << 20;  // below this a job takes a fraction of a second
constexpr size_t kJeDateibyte = 8;                   // a loaded and computed declaration's heap per file byte
constexpr size_t kHoechstens = size_t{1} << 30;
constexpr size_t kGrosseSeite = size_t{2} << 20;

uintptr_t Adresse(void* p) { return reinterpret_cast<uintptr_t>(p); }

}  // namespace

size_t ReserviereHeap(size_t dateigroesse) {
    if (dateigroesse < kAbDateigroesse) return 0;
    const size_t raum = std::min(dateigroesse * kJeDateibyte, kHoechstens);
    // The heap must not give its room back when its top is free: a later growth would be on
    // small pages again.
    mallopt(M_TRIM_THRESHOLD, static_cast<int>(std::min<size_t>(2 * raum, INT32_MAX)));
    mallopt(M_TOP_PAD, static_cast<int>(raum));
    void* vorher = sbrk(0);
    // Blocks below the size that the allocator maps apart, until one of them grows the heap
    // (with the pad above: by `raum`). Nothing of the new room is touched.
    std::vector<void*> bloecke;
    bloecke.reserve(8);
    for (int i = 0; i < 8 && sbrk(0) == vorher; ++i) bloecke.push_back(malloc(64 * 1024));
    void* nachher = sbrk(0);
    mallopt(M_TOP_PAD, 128 * 1024);  // later growths as usual
    for (void* b : bloecke) free(b);
    if (vorher == reinterpret_cast<void*>(-1) || Adresse(nachher) <= Adresse(vorher)) return 0;
    const uintptr_t anfang = (Adresse(vorher) + kGrosseSeite - 1) & ~(kGrosseSeite - 1);
    const uintptr_t ende = Adresse(nachher) & ~(kGrosseSeite - 1);
    if (ende <= anfang) return 0;
    // Only advice: where the system declines it, the heap works on small pages as before.
    if (madvise(reinterpret_cast<void*>(anfang), ende - anfang, MADV_HUGEPAGE) != 0) return 0;
    return ende - anfang;
}

}  // namespace kvjob
