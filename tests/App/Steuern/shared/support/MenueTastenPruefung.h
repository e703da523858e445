// The keys a module's menu names: none of them one of the editing keys a text field keeps (the
// host binds none of those to a module command, so the menu would name a key that does nothing),
// and the key its text shows the same as the key it binds.
#pragma once
#include <string>
#include <vector>

#include "morvane/TModulHost.h"

namespace kvtest {

// Cut, copy, paste, undo, redo, select all, find, close, underline, and the host's own save and
// quit, in every binding Qt gives them on Linux.
inline constexpr const char* kEditiertasten[] = {"Ctrl+X",  "Shift+Del", "Ctrl+C",       "Ctrl+Ins", "Ctrl+V", "Shift+Ins",
                                                 "Ctrl+Z",  "Ctrl+Y",    "Ctrl+Shift+Z", "Ctrl+A",   "Ctrl+F", "Ctrl+W",
                                                 "Ctrl+F4", "Ctrl+U",    "Ctrl+S",       "Ctrl+Q"};

// Every fault of `menu`'s keys, one line each; empty when there is none.
inline std::vector<std::string> MenueTastenFehler(const TMenuResource& menu) {
    std::vector<std::string> fehler;
    for (const TMenuItem& i : menu) {
        for (const char* e : kEditiertasten)
            if (i.m_Accel == e) fehler.push_back(i.m_Text + ": " + i.m_Accel + " bleibt den Textfeldern");
        const size_t tab = i.m_Text.find('\t');
        std::string gezeigt = tab == std::string::npos ? "" : i.m_Text.substr(tab + 1);
        for (const auto& [de, portabel] : {std::pair<std::string, std::string>{"Strg", "Ctrl"}, {"Umschalt", "Shift"}})
            for (size_t p = gezeigt.find(de); p != std::string::npos; p = gezeigt.find(de)) gezeigt.replace(p, de.size(), portabel);
        if (gezeigt != i.m_Accel) fehler.push_back(i.m_Text + ": zeigt „" + gezeigt + "“, bindet „" + i.m_Accel + "“");
    }
    return fehler;
}

}  // namespace kvtest
