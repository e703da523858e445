// Build tool: packs a template folder (the unpacked parts of an .odt, .docx, .ods or .xlsx) into
// its container file. An OpenDocument "mimetype" goes first and unpacked, as the format asks;
// the other parts follow in name order, so the same folder always gives the same file.
//   kv_vorlage_packen ZIELDATEI ORDNER
#include <zip.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "Aufruf: kv_vorlage_packen ZIELDATEI ORDNER\n");
        return 2;
    }
    const fs::path ziel = argv[1], ordner = argv[2];
    std::vector<std::string> namen;
    for (const auto& e : fs::recursive_directory_iterator(ordner))
        if (e.is_regular_file()) namen.push_back(fs::relative(e.path(), ordner).generic_string());
    std::sort(namen.begin(), namen.end(), [](const std::string& a, const std::string& b) {
        if ((a == "mimetype") != (b == "mimetype")) return a == "mimetype";
        return a < b;
    });
    std::vector<std::string> inhalte;
    inhalte.reserve(namen.size());
    for (const std::string& n : namen) {
        std::ifstream in(ordner / n, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        inhalte.push_back(s.str());
    }
    const fs::path neu = ziel.string() + ".neu";
    fs::remove(neu);
    int fehler = 0;
    zip_t* z = zip_open(neu.c_str(), ZIP_CREATE | ZIP_EXCL, &fehler);
    if (!z) {
        std::fprintf(stderr, "%s kann nicht angelegt werden\n", neu.c_str());
        return 1;
    }
    for (std::size_t i = 0; i < namen.size(); ++i) {
        zip_source_t* q = zip_source_buffer(z, inhalte[i].data(), inhalte[i].size(), 0);
        const zip_int64_t idx = q ? zip_file_add(z, namen[i].c_str(), q, ZIP_FL_ENC_UTF_8) : -1;
        if (idx < 0 || (namen[i] == "mimetype" && zip_set_file_compression(z, static_cast<zip_uint64_t>(idx), ZIP_CM_STORE, 0) != 0)) {
            std::fprintf(stderr, "%s kann nicht gepackt werden\n", namen[i].c_str());
            zip_discard(z);
            return 1;
        }
        // A fixed time: the file does not change when only the build time does.
        zip_file_set_mtime(z, static_cast<zip_uint64_t>(idx), 315532800, 0);
    }
    if (zip_close(z) != 0) {
        std::fprintf(stderr, "%s kann nicht geschrieben werden\n", neu.c_str());
        return 1;
    }
    fs::rename(neu, ziel);
    return 0;
}
