// The module's valuation table against the templates as the module loads them from the build
// tree and against the print ids its commands ask for: every printout under each law fills cells
// its template has, every template a row names is a file of the template folder (or the common
// valuation template for a printout without one of its own), and every id the commands walk has
// exactly one row in the list table or the valuation table.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "Bewertungsform.h"
#include "ListenTabellePruefung.h"
#include "QuemBewertung.h"
#include "QuemDruck.h"
#include "QuemListen.h"
#include "QuemListenVorlagen.h"

namespace {

using Ansicht = ListenDefinition<int>;

// Whether the printout fills the common valuation template (a record's heading and notes have
// rows of their own there), not a list's template.
bool AufBewertungsvorlage(const BewertungsDefinition& d) {
    return std::any_of(d.m_Spalten.begin(), d.m_Spalten.end(), [](const ListenSpalte& s) { return s.m_Objekt == "Abschnitt"; });
}

// Each valuation printout under each law, and before the euro where it prints on a template of
// its own then, as a row of a list table: caption, template, the cells it fills.
std::vector<Ansicht> Ansichten(bool aufBewertungsvorlage) {
    std::vector<Ansicht> a;
    for (const BewertungsDefinition& d : quemdruck::QuemBewertungstabelle()) {
        if (AufBewertungsvorlage(d) != aufBewertungsvorlage) continue;
        for (const BewertungsSeite* s : {&d.m_Neu, &d.m_Alt})
            a.push_back({d.m_nId, s->m_Titel, s->m_Vorlage, ListenArt::Eine, d.m_Spalten});
        if (d.m_VorlageVorEuro) a.push_back({d.m_nId, d.m_Alt.m_Titel, d.m_VorlageVorEuro, ListenArt::Eine, d.m_Spalten});
    }
    return a;
}

// On the common valuation template every row of it is filled; on a list's template the printout
// fills only the caption and value columns of the list's row, whose other columns are the list's.
TEST(QuemBewertungstabelle, JedeZeilePasstZuIhrerVorlage) {
    RegistriereListenvorlagen();
    const std::vector<Ansicht> bewertung = Ansichten(true), liste = Ansichten(false);
    EXPECT_FALSE(bewertung.empty());
    EXPECT_FALSE(liste.empty());
    for (const std::string& b : listenpruefung::GegenVorlagen(bewertung)) ADD_FAILURE() << b;
    for (const std::string& b : listenpruefung::ZeilenGegenVorlagen(liste)) ADD_FAILURE() << b;
}

// Every template of the list table and of the valuation table is a file of the folder the module
// reads its templates from; a valuation printout without a file of its own prints on the common
// valuation template, which is one.
TEST(QuemBewertungstabelle, JedeVorlageIstEineDatei) {
    const std::filesystem::path ordner = ListenVorlagenOrdner();
    ASSERT_FALSE(ordner.empty());
    auto datei = [&](const std::string& name) { return std::filesystem::is_regular_file(ordner / (name + ".rpt")); };
    ASSERT_TRUE(datei("ERBBewertung")) << ordner;
    for (const auto& d : QuemListentabelle()) EXPECT_TRUE(datei(d.m_Vorlage)) << d.m_nId << ": " << d.m_Vorlage;
    for (const bool aufBewertungsvorlage : {true, false})
        for (const Ansicht& a : Ansichten(aufBewertungsvorlage))
            EXPECT_TRUE(datei(a.m_Vorlage) || aufBewertungsvorlage) << a.m_nId << ": " << a.m_Vorlage;
    // The templates registered for the valuation printouts are those the rows name.
    std::set<std::string> namen;
    for (const bool aufBewertungsvorlage : {true, false})
        for (const Ansicht& a : Ansichten(aufBewertungsvorlage)) namen.insert(a.m_Vorlage);
    const std::vector<std::string> vorlagen = quemdruck::BewertungsVorlagen();
    EXPECT_EQ(std::set<std::string>(vorlagen.begin(), vorlagen.end()), namen);
}

// What a row says it prints fits what it reads: a valuation sheet or the lines of a statement
// need the set whose record the entry names; a label of its own only for a single entry.
TEST(QuemBewertungstabelle, InhaltUndSatzPassenZusammen) {
    for (const BewertungsDefinition& d : quemdruck::QuemBewertungstabelle()) {
        SCOPED_TRACE(d.m_nId);
        for (const BewertungsSeite* s : {&d.m_Neu, &d.m_Alt}) {
            EXPECT_NE(std::string(s->m_Titel), "");
            if (s->m_Inhalt == BewertungsInhalt::Blatt) EXPECT_NE(s->m_Satz, BewertungsSatz::Keiner);
            EXPECT_EQ(s->m_Inhalt == BewertungsInhalt::Zeilen, s->m_Satz == BewertungsSatz::BBW70);
            EXPECT_EQ(s->m_Inhalt == BewertungsInhalt::Zeilen, d.m_Zeilen != nullptr);
            EXPECT_EQ(s->m_Satz == BewertungsSatz::Keiner, std::string(s->m_Eintrag).empty());
            EXPECT_EQ(s->m_Satz == BewertungsSatz::Keiner, d.m_Bezeichnung != nullptr);
        }
    }
}

// The ids the module's commands ask for, each with exactly one row: the form print walks every
// id the module answers for (1 to kLetzteListe; 0 is the computation protocol, 40 is unused); the
// annex sheets walk the valuation ids 34 to 81 but the estate's overviews 58 and 59, lists of the
// list table (the host's range of the inheritance module); a valuation form's print prints the
// list of its caption.
TEST(QuemDruckids, JedeIdDerBefehleHatGenauEineZeile) {
    const auto& listen = QuemListentabelle();
    const auto& bewertungen = quemdruck::QuemBewertungstabelle();
    bool berechnung = false;
    EXPECT_TRUE(quemdruck::GetTemplate(0, berechnung));
    EXPECT_TRUE(berechnung);
    std::set<int> ohneZeile;
    for (int id = 1; id <= quemdruck::kLetzteListe; ++id) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(quemdruck::GetTemplate(id, berechnung));
        EXPECT_FALSE(berechnung);
        const auto zeilen = std::count_if(listen.begin(), listen.end(), [&](const auto& d) { return d.m_nId == id; }) +
                            std::count_if(bewertungen.begin(), bewertungen.end(), [&](const auto& d) { return d.m_nId == id; });
        EXPECT_LE(zeilen, 1);
        if (zeilen == 0) ohneZeile.insert(id);
    }
    EXPECT_EQ(ohneZeile, std::set<int>{40});
    for (int id = 34; id <= 81; ++id)
        if (id != 40) EXPECT_EQ(quemdruck::IstBewertungsliste(id), id != 58 && id != 59) << id;
    // Every row is asked for: the last id the host walks is the highest of the tables.
    int hoechste = 0;
    for (const auto& d : listen) hoechste = std::max(hoechste, d.m_nId);
    for (const auto& d : bewertungen) hoechste = std::max(hoechste, d.m_nId);
    EXPECT_EQ(hoechste, quemdruck::kLetzteListe);
    int gedruckt = 0;
    for (const bewertungsform::Form* f : bewertungsform::AlleFormen()) {
        if (!f->art || !f->art->druckliste) continue;
        const std::string titel = f->art->druckliste;
        EXPECT_TRUE(std::any_of(bewertungen.begin(), bewertungen.end(),
                                [&](const BewertungsDefinition& d) { return titel == d.m_Neu.m_Titel && titel == d.m_Alt.m_Titel; }))
            << f->titel << ": " << titel;
        ++gedruckt;
    }
    EXPECT_GT(gedruckt, 0);
}

}  // namespace
