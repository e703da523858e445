// The check of a module file before any of its code runs: loading a library runs its
// constructors, so a file is first read as data, from its ELF header and dynamic symbol table.
#pragma once
#include <string>
#include <vector>

enum class ModulDatei {
    Modul,            // a shared library for this machine that exports every function asked for
    OhneEinsprung,    // such a library, but one of the functions is missing or only imported
    KeineBibliothek,  // no shared library for this machine, or a damaged one (reason given)
};

// What the open file `fd` is, for the exported functions `namen`; the German reason in `grund`
// when it is no library.
ModulDatei PruefeModulDatei(int fd, const std::vector<std::string>& namen, std::string& grund);
