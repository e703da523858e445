// The stored choices of the valuation forms through the real windows, with the keyboard: a new
// record shows the choice open, or the default its record is made with where it has one; a row
// picked is stored by its value and shown again after the project is reopened; a stored word that
// is none of the choice's values shows no row, is kept as it is while the user picks nothing, and
// is named as damaged by "Berechnen", on the valuation sheet and on the computation's hints, whose
// result is then provisional; picking a row replaces it.
#include <QComboBox>
#include <QTabBar>
#include <functional>

#include "BewertungsFensterFixture.h"
#include "ERBSNKBBW2.h"
#include "ERBSNKBBW202009.h"
#include "ERBSNKBV2009.h"
#include "QuemCalcAufbau.h"
#include "QuemCalcDocument.h"

namespace {
using bewertungsform::FeldId;

// A choice of a form over the chosen record itself: the form's command, the member, the row a new
// record shows (-1: none, the question open) and the row picked.
struct WahlFall {
    unsigned befehl;
    const char* member;
    int neu;
    int gewaehlt;
};

// The defaults a new record is made with are the record's own (a new business is a trade,
// valued from sales, seated at home; a new farm is valued by the rule method and lies at home; a
// new plot is undeveloped, valued by income and lies at home); the state of a farm, the kind of
// built-up plot and the case of a right have none.
const WahlFall kWahlFaelle[] = {
    {ERBSNKBefehl::Betriebsvermoegen, "m_SitzDesUnternehmens", 0, 1},
    {ERBSNKBefehl::Betriebsvermoegen, "m_ArtDerErmittlung", 0, 2},
    {ERBSNKBefehl::Betriebsvermoegen, "m_ArtDesUnternehmens", 0, 2},
    {ERBSNKBefehl::LaFoGrundbesitzwert, "m_ArtDesBetriebs", 0, 1},
    {ERBSNKBefehl::LaFoGrundbesitzwert, "m_LageDesBetriebs", 0, 1},
    {ERBSNKBefehl::LaFoGrundbesitzwert, "m_Bundesland", -1, 8},
    // The plot: the rows of the method offered for a date from 2009 are the comparison, income
    // and asset value, in that order.
    {ERBSNKBefehl::Grundstueckswert, "m_LageDesGrundstuecks", 0, 1},
    {ERBSNKBefehl::Grundstueckswert, "m_ArtDesGrundstuecks", 0, 1},
    {ERBSNKBefehl::Grundstueckswert, "m_ArtDerBewertung", 1, 2},
    {ERBSNKBefehl::Grundstueckswert, "m_Grundstuecksart", -1, 1},
    {ERBSNKBefehl::Grundstueckswert, "m_SonstigeAngaben", -1, 2},
};

class WahlFensterTest : public BewertungsFensterTest {
protected:
    void SetUp() override {
        BewertungsFensterTest::SetUp();
        Erbe("Kind", "Anna", 1, 1, 1);
        quemcalc::VerteileAlle(*m_pAlt);
        ASSERT_EQ(m_pAlt->StoreMap(1, 0), 0);
        ASSERT_EQ(m_pApp->DoProjektSpeichern(true), 0);
    }
    ERBStErklAlternative* WiederMitFenstern() {
        m_pAlt = WiederGeoeffnet();
        m_Mdi.m_pStamm = m_pDb.get();
        m_pApp->SetHost(&m_Mdi);
        return m_pAlt;
    }
    // The page and field of the row over `member` on the form the command opens for the declaration.
    bool Stelle(unsigned befehl, const char* member, int& seite, int& feld, const bewertungsform::Form*& form) {
        for (const bewertungsform::Form* f : bewertungsform::AlleFormen()) {
            if (f->befehl != befehl || (f->gilt && !f->gilt(*m_pApp))) continue;
            for (size_t s = 0; s < f->seiten.size(); ++s)
                for (size_t i = 0; i < f->seiten[s].felder.size(); ++i)
                    if (std::string(f->seiten[s].felder[i].member.name) == member &&
                        std::string(f->seiten[s].teil->klasse) == f->art->klasse) {
                        seite = static_cast<int>(s) + 1;
                        feld = static_cast<int>(i);
                        form = f;
                        return true;
                    }
        }
        return false;
    }
    // The first record of the form's kind in the declaration, handed to `fn`.
    void MitSatz(const char* klasse, const std::function<void(MapBase&)>& fn) {
        if (std::string(klasse) == "ERBSNKBV2009") {
            auto r = m_pAlt->m_objSetERBSNKBV2009.Fetch(0);
            ASSERT_TRUE(r);
            fn(*r);
        } else if (std::string(klasse) == "ERBSNKBBW2") {
            auto r = m_pAlt->m_objSetERBBBW2.Fetch(0);
            ASSERT_TRUE(r);
            fn(*r);
        } else {
            auto r = m_pAlt->m_objSetERBSNKBBW202009.Fetch(0);
            ASSERT_TRUE(r);
            fn(*r);
        }
    }
    QComboBox* Auswahl(CBewertungsFenster* f, int seite, int feld) {
        Seite(f, seite);
        return qobject_cast<QComboBox*>(f->Formular()->ItemWidget(FeldId(seite, feld)));
    }
    void Zeile(CBewertungsFenster* f, int seite, int feld, int zeile) {
        QComboBox* c = Auswahl(f, seite, feld);
        ASSERT_NE(c, nullptr);
        c->setFocus();
        QTest::keyClick(c, Qt::Key_Home);
        for (int i = c->currentIndex() < 0 ? -1 : 0; i < zeile; ++i) QTest::keyClick(c, Qt::Key_Down);
        QApplication::processEvents();
        ASSERT_EQ(c->currentIndex(), zeile);
    }
    static std::vector<std::string> Hinweise(ERBStErklAlternative* alt) {
        CQuemCalcAlternativeUmgebung umgebung(alt);
        CQuemCalcDocument rechnung(&umgebung);
        rechnung.DoCalc();
        std::vector<std::string> zeilen;
        std::function<void(const TLineWithFormatter*)> sammle = [&](const TLineWithFormatter* l) {
            if (!l) return;
            std::string row;
            for (int c = 0; c < l->GetColCount(); ++c) row += l->GetCol(c) + " ";
            zeilen.push_back(row);
            for (int i = 0; i < l->GetSubCount(); ++i) sammle(l->GetSub(i));
        };
        for (int i = 0; i < rechnung.m_Hinweise.GetCount(); ++i) sammle(rechnung.m_Hinweise.Get(i));
        return zeilen;
    }
};

TEST_F(WahlFensterTest, EveryChoiceNewPickedReopenedDamagedAndRepaired) {
    for (const WahlFall& fall : kWahlFaelle) {
        SCOPED_TRACE(fall.member);
        int seite = 0, feld = 0;
        const bewertungsform::Form* form = nullptr;
        ASSERT_TRUE(Stelle(fall.befehl, fall.member, seite, feld, form));
        const kordavel::MemberDef* d = nullptr;
        for (const kordavel::MemberDef& m : kordavel::FindLayout(form->art->klasse)->layout().members)
            if (std::string(m.name) == fall.member) d = &m;
        ASSERT_TRUE(d && d->wahl) << "a choice row reads a declared choice";
        const bewertungsform::Feld& zeile = form->seiten[static_cast<size_t>(seite - 1)].felder[static_cast<size_t>(feld)];
        ASSERT_LT(static_cast<size_t>(fall.gewaehlt), zeile.wahl.size());
        const int gewaehlt = zeile.wahl[static_cast<size_t>(fall.gewaehlt)].code;
        // Every row the form offers is a value of the choice.
        for (const bewertungsform::Wahl& w : zeile.wahl) EXPECT_TRUE(d->wahl->istWert(w.code)) << w.text;

        // New: open (or the record's default); picked with the keyboard and stored by OK.
        CBewertungsFenster* f = Oeffne(fall.befehl);
        ASSERT_NE(f, nullptr);
        // A new plot asks its kind first; OK there keeps the kind the plot is made with.
        if (fall.befehl == ERBSNKBefehl::Grundstueckswert) m_Ui.m_ModalResults.push_back(IDOK);
        Klicke(f, "Neu");
        ASSERT_NE(f->Satz(), nullptr);
        ASSERT_NE(Auswahl(f, seite, feld), nullptr);
        EXPECT_EQ(Auswahl(f, seite, feld)->currentIndex(), fall.neu);
        Zeile(f, seite, feld, fall.gewaehlt);
        Klicke(f, "OK");
        WiederMitFenstern();
        MitSatz(form->art->klasse, [&](MapBase& s) { EXPECT_EQ(d->wahl->lies(s), std::optional<int>(gewaehlt)); });

        // Reopened: the row stored is shown. Then a damaged word planted in the file.
        f = Oeffne(fall.befehl);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(Auswahl(f, seite, feld)->currentIndex(), fall.gewaehlt);
        Klicke(f, "Abbrechen");
        MitSatz(form->art->klasse, [&](MapBase& s) {
            *static_cast<int*>(kordavel::Speicherort(*d, s)) = 0xFFFF;
            ASSERT_EQ(s.StoreMap(1, 0), 0);
        });
        ASSERT_EQ(m_pApp->DoProjektSpeichern(true), 0);
        WiederMitFenstern();

        // Damaged: no row; named by "Berechnen" as provisional; kept by OK untouched.
        f = Oeffne(fall.befehl);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(Auswahl(f, seite, feld)->currentIndex(), -1);
        Klicke(f, "Berechnen");
        const std::string text = f->Ergebnistext();
        EXPECT_NE(text.find(std::string("„") + zeile.label + "“: beschädigter Wert 65535"), std::string::npos) << text;
        if (text.find("Ermittelter Wert") != std::string::npos) EXPECT_NE(text.find("(vorläufig)"), std::string::npos) << text;
        // The valuation sheet names it too.
        std::vector<bewertungsform::Blattzeile> blatt;
        MapBase* satz = f->Satz();
        ASSERT_TRUE(bewertungsform::Bewertungsblatt(*m_pApp, form->art->klasse, *satz, blatt));
        bool benannt = false;
        for (const bewertungsform::Blattzeile& z : blatt) benannt = benannt || z.text.find("beschädigter Wert 65535") != std::string::npos;
        EXPECT_TRUE(benannt);
        Klicke(f, "OK");
        WiederMitFenstern();
        MitSatz(form->art->klasse,
                [&](MapBase& s) { EXPECT_EQ(*static_cast<int*>(kordavel::Speicherort(*d, s)), 0xFFFF) << "kept until the user picks"; });
        // The computation of the declaration names it, and its result is provisional.
        bool imBlatt = false;
        for (const std::string& h : Hinweise(m_pAlt))
            imBlatt = imBlatt || (h.find("Fehlende Angabe") != std::string::npos &&
                                  h.find("beschädigter Wert 65535") != std::string::npos && h.find("vorläufig") != std::string::npos);
        EXPECT_TRUE(imBlatt);

        // Repaired by picking a row.
        f = Oeffne(fall.befehl);
        ASSERT_NE(f, nullptr);
        Zeile(f, seite, feld, 0);
        Klicke(f, "OK");
        WiederMitFenstern();
        MitSatz(form->art->klasse, [&](MapBase& s) { EXPECT_EQ(d->wahl->lies(s), std::optional<int>(zeile.wahl[0].code)); });

        // The next case starts from a declaration without the record.
        f = Oeffne(fall.befehl);
        ASSERT_NE(f, nullptr);
        m_Ui.m_Answers.push_back(IDYES);
        Klicke(f, "Loeschen");
        Klicke(f, "OK");
        WiederMitFenstern();
    }
}

// The choices of a plot's building (its type on the insert sheet, a feature's standard level on
// the equipment sheet), by the same steps on the building a new plot comes with: open while
// new, a row picked by keyboard kept, a damaged word shown as no row, named and kept, then
// replaced by a row picked.
TEST_F(WahlFensterTest, ThePlotsBuildingChoicesNewPickedReopenedDamagedAndRepaired) {
    {
        CBewertungsFenster* f = Oeffne(ERBSNKBefehl::Grundstueckswert);
        ASSERT_NE(f, nullptr);
        m_Ui.m_ModalResults.push_back(IDOK);  // the kind of plot: taken as offered, chosen on page 2
        Klicke(f, "Neu");
        ASSERT_NE(f->Satz(), nullptr);
        Seite(f, 2);
        Waehle(f, FeldId(2, 0), "bebautes Grundstück");
        Klicke(f, "OK");
        WiederMitFenstern();
    }
    const auto mitGebaeude = [&](const std::function<void(MapBase&, ERBSNKGebaeude&)>& fn) {
        auto p = m_pAlt->m_objSetERBBBW2.Fetch(0);
        ASSERT_TRUE(p);
        auto g = p->m_objSetERBSNKGebaeude.Fetch(0);
        ASSERT_TRUE(g);
        fn(*p, *g);
    };
    struct Fall {
        unsigned befehl;
        const char* member;
        int gewaehlt;
    };
    for (const Fall& fall : {Fall{ERBSNKBefehl::EinlageblattGrundstueckswert, "m_ArtDerBebauung", 4},
                             Fall{ERBSNKBefehl::Ausstattungsbogen, "m_Ausstattung[0]", 2}}) {
        SCOPED_TRACE(fall.member);
        int seite = 0, feld = 0;
        const bewertungsform::Form* form = nullptr;
        for (const bewertungsform::Form* fo : bewertungsform::AlleFormen()) {
            if (fo->befehl != fall.befehl || form) continue;
            for (size_t s = 0; s < fo->seiten.size() && !form; ++s)
                for (size_t i = 0; i < fo->seiten[s].felder.size(); ++i)
                    if (std::string(fo->seiten[s].felder[i].member.name) == fall.member) {
                        seite = static_cast<int>(s) + 1;
                        feld = static_cast<int>(i);
                        form = fo;
                        break;
                    }
        }
        ASSERT_NE(form, nullptr);
        const kordavel::MemberDef* d = nullptr;
        for (const kordavel::MemberDef& m : ERBSNKGebaeude::Layout().members)
            if (std::string(m.name) == fall.member) d = &m;
        ASSERT_TRUE(d && d->wahl) << "a choice row reads a declared choice";
        const bewertungsform::Feld& zeile = form->seiten[static_cast<size_t>(seite - 1)].felder[static_cast<size_t>(feld)];
        std::vector<bewertungsform::Wahl> zeilen;
        mitGebaeude([&](MapBase& plot, ERBSNKGebaeude&) { zeilen = zeile.liste ? zeile.liste(plot) : zeile.wahl; });
        ASSERT_LT(static_cast<size_t>(fall.gewaehlt), zeilen.size());
        for (const bewertungsform::Wahl& w : zeilen) EXPECT_TRUE(d->wahl->istWert(w.code)) << w.text;

        // New: open; a row picked by keyboard and stored by OK, shown again after reopening.
        CBewertungsFenster* f = Oeffne(fall.befehl);
        ASSERT_NE(f, nullptr);
        ASSERT_NE(Auswahl(f, seite, feld), nullptr);
        EXPECT_EQ(Auswahl(f, seite, feld)->currentIndex(), -1);
        Zeile(f, seite, feld, fall.gewaehlt);
        Klicke(f, "OK");
        WiederMitFenstern();
        mitGebaeude([&](MapBase&, ERBSNKGebaeude& g) { EXPECT_EQ(d->wahl->lies(g), std::optional<int>(zeilen[fall.gewaehlt].code)); });
        f = Oeffne(fall.befehl);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(Auswahl(f, seite, feld)->currentIndex(), fall.gewaehlt);
        Klicke(f, "Abbrechen");

        // Damaged: no row, named by "Berechnen", the sheet and the computation, kept by OK.
        mitGebaeude([&](MapBase&, ERBSNKGebaeude& g) {
            *static_cast<int*>(kordavel::Speicherort(*d, g)) = 0xFFFF;
            ASSERT_EQ(g.StoreMap(1, 0), 0);
        });
        ASSERT_EQ(m_pApp->DoProjektSpeichern(true), 0);
        WiederMitFenstern();
        f = Oeffne(fall.befehl);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(Auswahl(f, seite, feld)->currentIndex(), -1);
        Klicke(f, "Berechnen");
        const std::string text = f->Ergebnistext();
        EXPECT_NE(text.find(std::string("„") + zeile.label + "“: beschädigter Wert 65535"), std::string::npos) << text;
        if (text.find("Ermittelter Wert") != std::string::npos) EXPECT_NE(text.find("(vorläufig)"), std::string::npos) << text;
        std::vector<bewertungsform::Blattzeile> blatt;
        ASSERT_TRUE(bewertungsform::Bewertungsblatt(*m_pApp, "ERBSNKBBW2", *f->Satz(), blatt));
        bool benannt = false;
        for (const bewertungsform::Blattzeile& z : blatt) benannt = benannt || z.text.find("beschädigter Wert 65535") != std::string::npos;
        EXPECT_TRUE(benannt);
        Klicke(f, "OK");
        WiederMitFenstern();
        mitGebaeude([&](MapBase&, ERBSNKGebaeude& g) {
            EXPECT_EQ(*static_cast<int*>(kordavel::Speicherort(*d, g)), 0xFFFF) << "kept until the user picks";
        });
        bool imBlatt = false;
        for (const std::string& h : Hinweise(m_pAlt))
            imBlatt = imBlatt || (h.find("Fehlende Angabe") != std::string::npos &&
                                  h.find("beschädigter Wert 65535") != std::string::npos && h.find("vorläufig") != std::string::npos);
        EXPECT_TRUE(imBlatt);

        // Repaired by picking a row.
        f = Oeffne(fall.befehl);
        ASSERT_NE(f, nullptr);
        Zeile(f, seite, feld, 0);
        Klicke(f, "OK");
        WiederMitFenstern();
        mitGebaeude([&](MapBase&, ERBSNKGebaeude& g) { EXPECT_EQ(d->wahl->lies(g), std::optional<int>(zeilen[0].code)); });
    }
}

// A choice row over a plain stored number does not build its form: here the farm's state bound
// as a number would read its word its own way.
TEST(BewertungsformAuswahl, ChoiceOverAPlainNumberRefusesTheForm) {
    static const bewertungsform::Teil kTeil{"ERBSNKBBW202009", nullptr};
    static const bewertungsform::Form kForm{
        0,
        "Probe",
        nullptr,
        nullptr,
        {{"Seite", &kTeil, {{BF_MITGLIED(ERBSNKBBW202009, m_InhaberZaehler), "Land als Zahl", bewertungsform::Art::Wahl, {{1, "eins"}}}}}}};
    CNFormSpec spec;
    std::string fehler;
    EXPECT_FALSE(bewertungsform::Formularbeschreibung(kForm, spec, fehler));
    EXPECT_NE(fehler.find("Auswahl über einer einfachen Zahl"), std::string::npos) << fehler;
    static const bewertungsform::Form kRecht{
        0,
        "Probe",
        nullptr,
        nullptr,
        {{"Seite", &kTeil, {{BF_MITGLIED(ERBSNKBBW202009, m_Bundesland), "Land", bewertungsform::Art::Wahl, {{1, "eins"}}}}}}};
    EXPECT_TRUE(bewertungsform::Formularbeschreibung(kRecht, spec, fehler)) << fehler;
}

// Every choice row of every valuation form reads a declared choice or a declared pair; every
// row's code is one of its choice's values.
TEST(BewertungsformAuswahl, EveryChoiceRowReadsADeclaredChoice) {
    size_t zeilen = 0, erklaert = 0;
    for (const bewertungsform::Form* form : bewertungsform::AlleFormen())
        for (const bewertungsform::Seite& s : form->seiten)
            for (const bewertungsform::Feld& f : s.felder) {
                if (f.art != bewertungsform::Art::Wahl) continue;
                ++zeilen;
                const kordavel::MemberDef* d = nullptr;
                for (const kordavel::MemberDef& m : kordavel::FindLayout(s.teil->klasse)->layout().members)
                    if (std::string(m.name) == f.member.name) d = &m;
                ASSERT_NE(d, nullptr) << f.label;
                if (d->antwort) continue;
                ASSERT_NE(d->wahl, nullptr) << s.teil->klasse << "::" << f.member.name << " is a choice over a plain number";
                ++erklaert;
                for (const bewertungsform::Wahl& w : f.wahl) EXPECT_TRUE(d->wahl->istWert(w.code)) << f.label << ": " << w.text;
                // The row of "not answered" is never offered: a new record shows the choice open.
                if (d->wahl->offen)
                    for (const bewertungsform::Wahl& w : f.wahl) EXPECT_NE(w.code, *d->wahl->offen) << f.label << ": " << w.text;
            }
    EXPECT_GT(zeilen, 30u);
    EXPECT_GE(erklaert, 20u);
}

}  // namespace
