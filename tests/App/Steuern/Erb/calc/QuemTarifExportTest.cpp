// The tariff's C entry points are exported by the module library: found with dlsym and answering
// like the computation's own tables (working in ErbStTarifTest.cpp).
#include <dlfcn.h>
#include <gtest/gtest.h>

namespace {

TEST(QuemTarifExport, EntryPointsAreExportedByTheModule) {
    void* h = dlopen(QUEM_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(h, nullptr) << dlerror();
    auto klasse = reinterpret_cast<int (*)(int)>(dlsym(h, "GetSteuerklasse"));
    auto freibetrag = reinterpret_cast<double (*)(int, int, int)>(dlsym(h, "GetFreibetrag"));
    auto band = reinterpret_cast<int (*)(double, int, int, int)>(dlsym(h, "GetWertgrenze"));
    auto satz = reinterpret_cast<double (*)(double, int, int, int, int)>(dlsym(h, "GetSteuersatz"));
    auto haerte = reinterpret_cast<int (*)(double, int, int, int, int)>(dlsym(h, "Haerteausgleich"));
    auto zeitraum = reinterpret_cast<int (*)(int, int)>(dlsym(h, "GetZeitraum"));
    ASSERT_TRUE(klasse && freibetrag && band && satz && haerte && zeitraum);
    EXPECT_EQ(klasse(5), 2);                               // Geschwister: StKl. II
    EXPECT_DOUBLE_EQ(freibetrag(1, 20050505, 1), 205000);  // Kind, euro law before 2009
    EXPECT_EQ(band(52000, 20050505, 1, 0), 0);             // equal to the limit: lower band
    EXPECT_DOUBLE_EQ(satz(50000, 2, 20100101, 1, 0), 15);  // StKl. II from 2010
    EXPECT_EQ(haerte(87400, 2, 20100101, 1, 0), 1);
    EXPECT_EQ(zeitraum(20090515, 20160515), 7);
    // The library stays loaded: unloading it would run its static destructors under the test.
}

}  // namespace
