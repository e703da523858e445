// Reads the dynamic symbol table of a module file (ELF, 64 bits, this machine's byte order) with
// every offset and size checked against the file, so that a damaged or foreign file is refused
// as data and never reaches the dynamic loader.
#include "ModulDatei.h"

#include <elf.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cstdint>
#include <cstring>
#include <set>
#include <string_view>

namespace {

#if defined(__x86_64__)
constexpr unsigned kMaschine = EM_X86_64;
#elif defined(__aarch64__)
constexpr unsigned kMaschine = EM_AARCH64;
#else
#error "Die Maschine des Modulladers ist nicht bekannt."
#endif

// Symbol tables beyond this size are no module of ours.
constexpr std::size_t kGroessteTabelle = 64u << 20;

bool Lies(int fd, std::uint64_t ab, std::uint64_t laenge, std::uint64_t dateigroesse, void* ziel) {
    if (ab > dateigroesse || laenge > dateigroesse - ab) return false;
    auto* p = static_cast<char*>(ziel);
    while (laenge > 0) {
        const ssize_t n = pread(fd, p, laenge, static_cast<off_t>(ab));
        if (n <= 0) return false;
        p += n;
        ab += static_cast<std::uint64_t>(n);
        laenge -= static_cast<std::uint64_t>(n);
    }
    return true;
}

// A function the library defines and exports; a name it only imports is not its own.
bool Exportiert(const Elf64_Sym& s) {
    const unsigned bindung = ELF64_ST_BIND(s.st_info);
    return s.st_shndx != SHN_UNDEF && ELF64_ST_TYPE(s.st_info) == STT_FUNC && (bindung == STB_GLOBAL || bindung == STB_WEAK) &&
           ELF64_ST_VISIBILITY(s.st_other) == STV_DEFAULT;
}

// Whether the library's hash table (the loader's own lookup: buckets, then a chain of symbols)
// leads to an exported function of each name in `namen`; every entry read is checked against the
// tables and the file, and a table that does not lead there answers false. A few small reads
// instead of the whole symbol and name tables (megabytes in a module of ours).
bool AlleImHashverzeichnis(int fd, std::uint64_t groesse, const Elf64_Shdr& hash, const Elf64_Shdr& symbole, std::uint64_t symbolzahl,
                           const Elf64_Shdr& texte, const std::vector<std::string>& namen) {
    std::uint32_t kopf[2] = {};
    if (hash.sh_entsize != 4 || hash.sh_size < sizeof kopf || !Lies(fd, hash.sh_offset, sizeof kopf, groesse, kopf)) return false;
    const std::uint64_t faecher = kopf[0], ketten = kopf[1];
    if (faecher == 0 || ketten != symbolzahl || (2 + faecher + ketten) * 4 > hash.sh_size) return false;
    const auto Eintrag = [&](std::uint64_t i, std::uint32_t& wert) { return Lies(fd, hash.sh_offset + 4 * (2 + i), 4, groesse, &wert); };
    for (const std::string& name : namen) {
        std::uint32_t h = 0;
        for (const unsigned char c : name) {
            h = (h << 4) + c;
            const std::uint32_t g = h & 0xf0000000u;
            if (g != 0) h ^= g >> 24;
            h &= ~g;
        }
        std::uint32_t i = 0;
        if (!Eintrag(h % faecher, i)) return false;
        bool gefunden = false;
        std::string gelesen(name.size() + 1, '\0');
        for (std::uint64_t schritte = 0; i != 0 && !gefunden && schritte < ketten; ++schritte) {
            Elf64_Sym s{};
            if (i >= symbolzahl || !Lies(fd, symbole.sh_offset + std::uint64_t{i} * sizeof s, sizeof s, groesse, &s)) return false;
            gefunden = Exportiert(s) && s.st_name < texte.sh_size && gelesen.size() <= texte.sh_size - s.st_name &&
                       Lies(fd, texte.sh_offset + s.st_name, gelesen.size(), groesse, gelesen.data()) &&
                       gelesen.compare(0, name.size(), name) == 0 && gelesen.back() == '\0';
            if (!gefunden && !Eintrag(faecher + i, i)) return false;
        }
        if (!gefunden) return false;
    }
    return true;
}

ModulDatei Nein(std::string& grund, const char* text) {
    grund = text;
    return ModulDatei::KeineBibliothek;
}

}  // namespace

ModulDatei PruefeModulDatei(int fd, const std::vector<std::string>& namen, std::string& grund) {
    struct stat sb {};
    if (fstat(fd, &sb) != 0 || !S_ISREG(sb.st_mode)) return Nein(grund, "Die Datei ist keine gewöhnliche Datei.");
    const auto groesse = static_cast<std::uint64_t>(sb.st_size);
    Elf64_Ehdr kopf{};
    if (!Lies(fd, 0, sizeof kopf, groesse, &kopf) || std::memcmp(kopf.e_ident, ELFMAG, SELFMAG) != 0)
        return Nein(grund, "Die Datei ist keine Programmbibliothek.");
    const unsigned char ordnung = std::endian::native == std::endian::little ? ELFDATA2LSB : ELFDATA2MSB;
    if (kopf.e_ident[EI_CLASS] != ELFCLASS64 || kopf.e_ident[EI_DATA] != ordnung || kopf.e_machine != kMaschine)
        return Nein(grund, "Die Bibliothek ist für eine andere Maschine gebaut.");
    if (kopf.e_type != ET_DYN) return Nein(grund, "Die Datei ist keine ladbare Programmbibliothek.");
    if (kopf.e_shoff == 0 || kopf.e_shentsize != sizeof(Elf64_Shdr)) return Nein(grund, "Die Bibliothek hat kein Abschnittsverzeichnis.");

    // The number of sections; a count beyond the header's field stands in the first section.
    Elf64_Shdr erster{};
    if (!Lies(fd, kopf.e_shoff, sizeof erster, groesse, &erster)) return Nein(grund, "Das Abschnittsverzeichnis ist beschädigt.");
    const std::uint64_t anzahl = kopf.e_shnum != 0 ? kopf.e_shnum : erster.sh_size;
    if (anzahl == 0 || anzahl > groesse / sizeof(Elf64_Shdr)) return Nein(grund, "Das Abschnittsverzeichnis ist beschädigt.");
    std::vector<Elf64_Shdr> abschnitte(anzahl);
    if (!Lies(fd, kopf.e_shoff, anzahl * sizeof(Elf64_Shdr), groesse, abschnitte.data()))
        return Nein(grund, "Das Abschnittsverzeichnis ist beschädigt.");

    const Elf64_Shdr* symbole = nullptr;
    for (const Elf64_Shdr& a : abschnitte)
        if (a.sh_type == SHT_DYNSYM) symbole = &a;
    if (!symbole || symbole->sh_link >= anzahl || symbole->sh_entsize != sizeof(Elf64_Sym) || symbole->sh_size > kGroessteTabelle)
        return Nein(grund, "Die Bibliothek hat keine gültige Symboltabelle.");
    const Elf64_Shdr& texte = abschnitte[symbole->sh_link];
    if (texte.sh_type != SHT_STRTAB || texte.sh_size == 0 || texte.sh_size > kGroessteTabelle)
        return Nein(grund, "Die Bibliothek hat keine gültige Symboltabelle.");
    const std::uint64_t symbolzahl = symbole->sh_size / sizeof(Elf64_Sym);
    if (symbole->sh_offset > groesse || symbolzahl * sizeof(Elf64_Sym) > groesse - symbole->sh_offset || texte.sh_offset > groesse ||
        texte.sh_size > groesse - texte.sh_offset)
        return Nein(grund, "Die Symboltabelle der Bibliothek ist beschädigt.");
    // Where the library's hash table finds every function asked for, the walk below would find
    // them as well; it runs only where the table finds one not (or has none, or a damaged one).
    for (const Elf64_Shdr& a : abschnitte)
        if (a.sh_type == SHT_HASH && a.sh_link < anzahl && &abschnitte[a.sh_link] == symbole &&
            AlleImHashverzeichnis(fd, groesse, a, *symbole, symbolzahl, texte, namen))
            return ModulDatei::Modul;
    std::vector<Elf64_Sym> tabelle(symbolzahl);
    std::vector<char> namensteil(texte.sh_size);
    if (!Lies(fd, symbole->sh_offset, tabelle.size() * sizeof(Elf64_Sym), groesse, tabelle.data()) ||
        !Lies(fd, texte.sh_offset, namensteil.size(), groesse, namensteil.data()))
        return Nein(grund, "Die Symboltabelle der Bibliothek ist beschädigt.");
    namensteil.back() = '\0';  // every name ends within the table

    // Each name is compared where it lies in the table (a library of ours exports tens of
    // thousands of functions: a string made for each cost more than the rest of the check), and
    // the walk ends once every function asked for is found.
    std::set<std::string, std::less<>> fehlend(namen.begin(), namen.end());
    for (const Elf64_Sym& s : tabelle) {
        if (fehlend.empty()) break;
        if (s.st_name >= namensteil.size()) continue;
        if (!Exportiert(s)) continue;
        if (const auto gefunden = fehlend.find(std::string_view(&namensteil[s.st_name])); gefunden != fehlend.end())
            fehlend.erase(gefunden);
    }
    return fehlend.empty() ? ModulDatei::Modul : ModulDatei::OhneEinsprung;
}
