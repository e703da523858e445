// The document templates shipped inside the program (folder vorlagen/ of this directory, built in
// at compile time): the export never reads a template from a folder named in settings.
#pragma once
#include <cstddef>
#include <string_view>
#include <vector>

namespace steuerdok {

struct VorlagenDatei {
    const char* m_Pfad;  // "odt/content.xml", "docx/word/document.xml", ...
    const char* m_pDaten;
    std::size_t m_nLaenge;
    std::string_view Text() const { return {m_pDaten, m_nLaenge}; }
};

const std::vector<VorlagenDatei>& Vorlagen();

}  // namespace steuerdok
