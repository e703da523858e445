// The module library loaded with dlopen uses the same copy of each platform layer as the program
// that loads it: a global set here is the one the module sees. The program does not link the
// module; symbols looked up through the module's handle come from the module or its libraries.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include "mfc/UiService.h"
#include "odb/OdbStorage.h"

namespace {

class SharedLayersTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_pLib = dlopen(QUEM_LIBRARY, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(m_pLib, nullptr) << dlerror();
    }
    void TearDown() override {
        if (m_pLib) dlclose(m_pLib);
    }
    template <class Fn>
    Fn Lookup(const char* name) {
        return reinterpret_cast<Fn>(dlsym(m_pLib, name));
    }
    void* m_pLib = nullptr;
};

TEST_F(SharedLayersTest, ModuleSeesTheProgramsUiService) {
    auto get = Lookup<UiService& (*)()>("_ZN9UiService3GetEv");
    ASSERT_NE(get, nullptr) << dlerror();
    EXPECT_EQ(reinterpret_cast<void*>(get), reinterpret_cast<void*>(&UiService::Get)) << "one function, one library";
    ScriptedUi ui;
    UiService::Set(&ui);
    EXPECT_EQ(&get(), &ui) << "the service set by the program is the module's";
    UiService::Set(nullptr);
}

TEST_F(SharedLayersTest, ModuleSeesTheProgramsStorageFactory) {
    auto make = Lookup<std::unique_ptr<OdbStorage> (*)()>("_Z14OdbMakeStoragev");
    ASSERT_NE(make, nullptr) << dlerror();
    int made = 0;
    OdbStorageFactory before = OdbSetStorageFactory([&made] {
        ++made;
        return MakeSqliteStorage();
    });
    EXPECT_NE(make(), nullptr);
    EXPECT_EQ(made, 1) << "the factory set by the program makes the module's storage";
    OdbSetStorageFactory(std::move(before));
}

}  // namespace
