// Report templates: pages, objects and cells of a report, read from the engine's own text
// format (TEMPLATES.md). Templates are shipped with the program (built in, or in the template
// folder beside the program); nothing else is ever read as a template.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

enum class RepAusrichtung { Links, Rechts, Mitte };

struct RepZelleDef {
    std::string m_Name;
    double m_X = 0, m_Y = 0, m_Breite = 0, m_Hoehe = 0;  // mm, relative to the object
    RepAusrichtung m_Ausrichtung = RepAusrichtung::Links;
    bool m_bFett = false;
    bool m_bUnten = false;  // an area's cell printed below its rows (sums)
    bool m_bLinieOben = false;
    std::string m_Text;     // current text (Set)
    std::string m_Vorgabe;  // fixed text of the template
};

enum class RepObjArt { Kopf, Fuss, Bereich, Zeile, Abstand };

struct RepObjDef {
    std::string m_Name;
    RepObjArt m_Art = RepObjArt::Zeile;
    double m_Hoehe = 0;  // mm; for an area the height of its top cells
    std::vector<RepZelleDef> m_Zellen;
    double m_Y = 0;  // where Arrange placed it (mm from the page top)
    RepZelleDef* FindZelle(const std::string& name);
    size_t m_nGefunden = 0;     // the cell FindZelle found last
    double HoeheUnten() const;  // height of the cells below the rows
};

struct RepTemplate {
    std::string m_Name;
    double m_SeiteBreite = 210, m_SeiteHoehe = 297;  // A4
    double m_RandOben = 15, m_RandRechts = 15, m_RandUnten = 15, m_RandLinks = 20;
    std::string m_Schrift = "DejaVu Sans";
    double m_SchriftGroesse = 9;  // points
    std::vector<std::unique_ptr<RepObjDef>> m_Objekte;

    RepObjDef* Find(const std::string& name) const;
    RepObjDef* FindArt(RepObjArt art) const;

    // Parses the text; false with a German message naming the line on an error.
    static bool Parse(const std::string& text, const std::string& name, RepTemplate& out, std::string& fehler);
    // Loads a template by name: the built-in templates first, then "<name>.rpt" in the template
    // folder (VARNEL_REPALT_VORLAGEN, else the folder "repalt" beside the program).
    static std::unique_ptr<RepTemplate> Load(const std::string& name, std::string& fehler);
    // Registers a built-in template (its text).
    static void RegisterBuiltin(const std::string& name, const std::string& text);
};
