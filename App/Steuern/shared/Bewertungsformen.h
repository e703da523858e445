// The rows of the shared layer's valuation forms in a module's command table (Befehlstabelle.h):
// both modules offer them with the same texts, keys and tree captions, every one in the
// "Erfassung" menu.
#pragma once
#include <string>

#include "Befehlstabelle.h"
#include "HalvexBefehlIds.h"

// The valuation forms of the shared layer as both modules offer them in their "Erfassung" menu,
// tool bar and project tree. Their rows have no handler: the shared layer answers them.
struct TBewertungsform {
    unsigned m_nId;
    const char* m_Text;          // menu text
    const char* m_TextMitTaste;  // menu text with "\t" and the key text
    const char* m_Taste;         // the key in portable form
    const char* m_Baum;          // caption in the project tree
    bool m_bToolbar = true;      // on the tool bar
};
// Ctrl+V, U, A, F, W, X and Z belong to the text fields (paste, underline, select all, find, close,
// cut, undo): the forms that once named them have no key, only their menu entry.
inline constexpr TBewertungsform kBewertungsformen[] = {
    {ERBSNKBefehl::Betriebsvermoegen, "Anlage Betriebs&vermögen", "Anlage Betriebs&vermögen", "", "Betriebsvermögen"},
    {ERBSNKBefehl::AUF, "Anlage A&UF zu BV", "Anlage A&UF zu BV", "", "Anlage AUF"},
    {ERBSNKBefehl::Anteilsbewertung, "Anlage &Anteilsbewertung", "Anlage &Anteilsbewertung", "", "Anteilsbewertung"},
    {ERBSNKBefehl::Grundbesitzwert, "&Feststellung des Grundbesitzwerts", "&Feststellung des Grundbesitzwerts", "",
     "Feststellung Grundbesitzwert"},
    {ERBSNKBefehl::Grundstueckswert, "Anlage &Grundstückswert", "Anlage &Grundstückswert\tStrg+G", "Ctrl+G", "Grundstückswert"},
    {ERBSNKBefehl::EinlageblattGrundstueckswert, "Einlageblatt G&rundstückswert", "Einlageblatt G&rundstückswert\tStrg+R", "Ctrl+R",
     "Einlageblatt Grundstückswert"},
    {ERBSNKBefehl::LaFoGrundbesitzwert, "Anlage &land- und forstw. Grundbesitzwert", "Anlage &land- und forstw. Grundbesitzwert", "",
     "Land- und forstw. Grundbesitzwert"},
    {ERBSNKBefehl::LaFoSondernutzungen, "Anlage land- und &forstw. Grundbesitzwert - Sondernutzungen",
     "Anlage land- und &forstw. Grundbesitzwert - Sondernutzungen", "", "Land- und forstw. Grundbesitzwert - Sondernutzungen"},
    {ERBSNKBefehl::EinlageblattLaFo, "Einlageblatt land- und forstw. Grundbesitz&wert", "Einlageblatt land- und forstw. Grundbesitz&wert",
     "", "Einlageblatt Land- und forstw. Grundbesitzwert"},
    // The standard levels of a building's features (asset-value method from 2016): no key of
    // their own, and kept off the tool bar, where the plot's forms stand already.
    {ERBSNKBefehl::Ausstattungsbogen, "Ausstattungsb&ogen (Wohnen)", "Ausstattungsb&ogen (Wohnen)", "", "Ausstattungsbogen", false},
    {ERBSNKBefehl::AusstattungsbogenNichtwohnen, "Ausstattungsbogen &Nichtwohnen", "Ausstattungsbogen &Nichtwohnen", "",
     "Ausstattungsbogen Nichtwohnen", false},
    {ERBSNKBefehl::AusstattungsbogenSonstige, "Ausstattungsbogen Sonst&ige", "Ausstattungsbogen Sonst&ige", "",
     "Ausstattungsbogen Sonstige", false},
};

// The row of valuation form `id` (one of kBewertungsformen): enabled while `aktiv` holds (else
// `warum` says why, in the entry's tool tip and the status line), in the project tree while
// `baum` holds, run by work id `workId`, on the tool bar unless it has no key; `mitTaste`:
// whether the module gives it its key.
template <class App>
TBefehl<App> Bewertungszeile(unsigned id, bool (*aktiv)(App&), std::string (*warum)(App&), bool (*baum)(App&), unsigned long workId,
                             bool mitTaste = true) {
    TBefehl<App> b;
    for (const TBewertungsform& f : kBewertungsformen) {
        if (f.m_nId != id) continue;
        b.m_nId = id;
        b.m_Menue = befehlsmenue::kErfassung;
        b.m_Text = mitTaste ? f.m_TextMitTaste : f.m_Text;
        b.m_Taste = mitTaste ? f.m_Taste : "";
        b.m_Aktiv = aktiv;
        b.m_Warum = warum;
        b.m_Baum = {{f.m_Baum, baum}};
        b.m_WorkIds = {workId};
        b.m_bToolbar = f.m_bToolbar;
    }
    return b;
}
