// The one temporary folder of the tests: made with mkdtemp under $TMPDIR (or /tmp when it is
// unset or empty), so that a run can be kept off a small or shared /tmp, and removed with all it
// holds when the object goes. A folder that cannot be made fails the test at once.
#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace kvtest {

// The folder under which tests make their temporaries.
inline std::string TempBasis() {
    const char* t = std::getenv("TMPDIR");
    std::string basis = t && *t ? t : "/tmp";
    while (basis.size() > 1 && basis.back() == '/') basis.pop_back();
    return basis;
}

class TempDir {
public:
    // `prefix` names the test in the folder's name (letters only; six random characters follow).
    explicit TempDir(std::string_view prefix = "kvtest") {
        std::string muster = TempBasis() + "/" + std::string(prefix) + "XXXXXX";
        std::vector<char> buf(muster.begin(), muster.end());
        buf.push_back('\0');
        if (mkdtemp(buf.data()) == nullptr) {
            ADD_FAILURE() << "Temporärer Ordner unter " << TempBasis() << " nicht angelegt: " << std::strerror(errno);
            return;
        }
        m_Path = buf.data();
    }
    ~TempDir() { Entfernen(); }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    // The folder; empty when it could not be made.
    const std::string& Path() const { return m_Path; }
    // A path inside the folder.
    std::string Datei(std::string_view name) const { return m_Path + "/" + std::string(name); }
    // Removes the folder now (tests that must see it gone); later calls do nothing.
    void Entfernen() {
        if (m_Path.empty()) return;
        std::error_code ec;
        std::filesystem::remove_all(m_Path, ec);
        m_Path.clear();
    }

private:
    std::string m_Path;
};

}  // namespace kvtest
