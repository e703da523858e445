// Every yes/no pair and value field of the main gift return's pages 2 to 4, in each of its three
// layouts, through the real widgets: ticked or typed with the keyboard, saved with Ctrl+S, the
// window closed, the file opened again and the return shown anew. A tick or a value the user could
// enter is still there; a field whose value comes from the annexes (or a list) takes no input and
// its tool tip names where it is entered.
#include "../FeldTabelle.h"
#include "PalvornSt1Fixture.h"
#include "Tabellentest.h"

namespace {
namespace F = FormIds::SNK_MB12_1;
using feldtabelle::Tat;
using feldtabelle::Zeile;

struct Fall {
    const char* name;
    PtDate datum;
    const char* version;
    std::vector<Zeile> zeilen;
};

std::vector<Zeile> Zusammen(std::initializer_list<std::vector<Zeile>> teile) {
    std::vector<Zeile> alle;
    for (const auto& t : teile) alle.insert(alle.end(), t.begin(), t.end());
    return alle;
}

// Book-value clause, profit share, the lists and pages 3 and 4: alike in every layout. The rows
// of each layout that follow turn back to page 2 and then pass page 3 again on the way to page 4:
// amounts typed there before stay.
std::vector<Zeile> Gemeinsam() {
    return {
        {2, F::BuchwertJa, Tat::Ja, "", nullptr, F::BuchwertNein},
        {2, F::BuchwertklauselWert, Tat::Tippe, "7.500"},
        {2, F::GewinnJa, Tat::Ja, "", nullptr, F::GewinnNein},
        {2, F::GewinnBetrag, Tat::Tippe, "1.200"},
        {2, F::WesentlicheBeteiligungen, Tat::Tippe, "3.300"},
        {2, F::AktienJa, Tat::NurLesen, "Liste", nullptr, 0, 0},
        {2, F::BankNein, Tat::NurLesen, "Liste", nullptr, 0, 1},
        {3, F::ZahlungsmittelWert, Tat::Tippe, "1.250,50"},
        {3, F::EdelmetalleWert, Tat::Tippe, "300"},
        {3, F::HausratWert, Tat::Tippe, "15.000"},
        {3, F::AndereWert, Tat::Tippe, "700,25"},
        {3, F::RechteWert, Tat::Tippe, "2.000"},
        {4, F::P25Ja, Tat::Ja, "", nullptr, F::P25Nein},
    };
}

// Farm and land answered by the user (the forms before 2012).
std::vector<Zeile> LaFoUndGrundGetippt() {
    return {
        {2, F::LaFoInlandJa, Tat::Ja, "", nullptr, F::LaFoInlandNein},
        {2, F::LaFoAnzahl, Tat::Tippe, "1"},
        {2, F::LaFoWert, Tat::Tippe, "12.000,00"},
        {2, F::LaFoAuslandJa, Tat::Ja, "", nullptr, F::LaFoAuslandNein},
        {2, F::LaFoAuslandText, Tat::Tippe, "Hof in Tirol"},
        {2, F::LaFoAuslandWert, Tat::Tippe, "30.000"},
        {2, F::GVInlandJa, Tat::Ja, "", nullptr, F::GVInlandNein},
        {2, F::GVAnzahl, Tat::Tippe, "2"},
        {2, F::GVWert, Tat::Tippe, "250.000,00"},
        {2, F::GVWertVermietet, Tat::Tippe, "100.000"},
        {2, F::GVAuslandJa, Tat::Ja, "", nullptr, F::GVAuslandNein},
        {2, F::GVAuslandText, Tat::Tippe, "Wohnung in Nizza"},
        {2, F::GVAuslandWert, Tat::Tippe, "90.000"},
    };
}

// Business assets and shares under the 2009 law: the answers follow the annexes or the number
// of them typed.
std::vector<Zeile> BVUndAnteileAusAnlagen() {
    return {
        {2, F::BVInlandJa, Tat::NurLesen, "Anlagen Betriebsvermögen", nullptr, 0, 1},
        {2, F::BVAnzahl, Tat::Tippe, "1"},
        {2, F::BVAuslandJa, Tat::NurLesen, "Anlagen Betriebsvermögen", nullptr, 0, 0},
        {2, F::BVAuslandWert, Tat::NurLesen, "Anlagen Betriebsvermögen"},
        {2, F::KapAnteilNein, Tat::NurLesen, "Anlagen Anteilsbewertung", nullptr, 0, 0},
        {2, F::KapAnteilAnzahl, Tat::Tippe, "3"},
        {2, F::KapDrittWert, Tat::NurLesen, "Anlagen Anteilsbewertung"},
    };
}

std::vector<Fall> Faelle() {
    return {
        {"vor_2009", PtDate(2008, 6, 1), "",
         Zusammen({LaFoUndGrundGetippt(),
                   Gemeinsam(),
                   {
                       {2, F::BVInlandJa, Tat::Ja, "", nullptr, F::BVInlandNein},
                       {2, F::BVAnzahl, Tat::Tippe, "1"},
                       {2, F::BVWert, Tat::Tippe, "80.000,00"},
                       {2, F::BVAuslandJa, Tat::Ja, "", nullptr, F::BVAuslandNein},
                       {2, F::BVAuslandText, Tat::Tippe, "Werkstatt in Basel"},
                       {2, F::BVAuslandWert, Tat::Tippe, "40.000"},
                       {2, F::KapAnteilJa, Tat::Ja, "", nullptr, F::KapAnteilNein},
                       {2, F::KapAnteilAnzahl, Tat::Tippe, "1"},
                       {2, F::KapAnteilwert, Tat::Tippe, "5.000,00"},
                   }})},
        {"ab_2009", PtDate(2013, 3, 1), "3.0.0.0",
         Zusammen({LaFoUndGrundGetippt(),
                   BVUndAnteileAusAnlagen(),
                   Gemeinsam(),
                   {{2, F::LaFoWertVor2009, Tat::Tippe, "1.100"},
                    {2, F::GVWertVor2009, Tat::Tippe, "2.200"},
                    {2, F::BVWertVor2009, Tat::Tippe, "3.300"}}})},
        // The 2012 form answers farm and land from the annexes; a typed number of annexes gives
        // "ja" (and opens the value typed by hand at the next showing).
        {"formular_2012", PtDate(2013, 3, 1), "3.7.91.0",
         Zusammen({BVUndAnteileAusAnlagen(),
                   Gemeinsam(),
                   {
                       {2, F::LaFoInlandJa, Tat::NurLesen, "land- und forstwirtschaftlicher Grundbesitzwert", nullptr, 0, 1},
                       {2, F::LaFoAnzahl, Tat::Tippe, "1"},
                       {2, F::LaFoAuslandJa, Tat::NurLesen, "land- und forstwirtschaftlicher Grundbesitzwert", nullptr, 0, 0},
                       {2, F::LaFoAuslandWert, Tat::NurLesen, "land- und forstwirtschaftlicher Grundbesitzwert"},
                       {2, F::GVInlandJa, Tat::NurLesen, "Anlagen Grundstückswert", nullptr, 0, 1},
                       {2, F::GVInlandNein, Tat::NurLesen, "Anlagen Grundstückswert", nullptr, 0, 0},
                       {2, F::GVAnzahl, Tat::Tippe, "2"},
                       {2, F::GVAuslandJa, Tat::NurLesen, "Anlagen Grundstückswert", nullptr, 0, 0},
                       {2, F::GVAuslandText, Tat::NurLesen, "Anlagen Grundstückswert"},
                       {2, F::LaFoWertVor2009, Tat::Tippe, "1.100"},
                       {2, F::GVWertVor2009, Tat::Tippe, "2.200"},
                       {2, F::BVWertVor2009, Tat::Tippe, "3.300"},
                       {4, F::Erwerbsnebenkosten, Tat::Tippe, "650"},
                   }})},
    };
}

class PalvornSt1FeldTabelleTest : public PalvornSt1Test, public ::testing::WithParamInterface<Fall> {
protected:
    auto Blaettern(CPalvornSt1Fenster* f) {
        return [this, f](int seite) {
            for (int i = 0; i < 4 && f->Dokument().m_nAktSeite != seite; ++i) {
                if (!QApplication::focusWidget()) f->Formular()->setFocus();
                Taste(f->Dokument().m_nAktSeite < seite ? Qt::Key_PageDown : Qt::Key_PageUp, Qt::ControlModifier);
            }
            ASSERT_EQ(f->Dokument().m_nAktSeite, seite);
        };
    }
};

KV_TEST_P(PalvornSt1FeldTabelleTest, WhatIsTypedIsThereAfterReopeningOrTheFieldSaysWhereItGoes) {
    const Fall& fall = GetParam();
    Alt()->m_SchenkungsDatum = fall.datum;
    Alt()->m_Version = fall.version;
    ASSERT_EQ(m_pApp->DoProjektSpeichern(true), 0);
    CPalvornSt1Fenster* f = Oeffne();
    ASSERT_NE(f, nullptr);
    f->Formular()->setFocus();
    feldtabelle::Eingeben(f->Formular(), fall.zeilen, Blaettern(f));
    m_Ui.m_Shown.clear();
    Taste(Qt::Key_S, Qt::ControlModifier);
    ASSERT_FALSE(f->Dokument().IsModified()) << (m_Ui.m_Shown.empty() ? "" : m_Ui.m_Shown.back());

    // Closed, the file opened again, the gift chosen and its return shown anew.
    Mdi().m_Mdi.closeAllSubWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    CloseApp();
    CloseDb();
    OpenDb();
    Mdi().m_pStamm = m_pDb.get();
    PalvornSkript::s_Aktion = Wahl::ErsteZeile;
    Activated();
    m_pApp->SetHost(&Mdi());
    f = Oeffne();
    ASSERT_NE(f, nullptr);
    f->Formular()->setFocus();
    feldtabelle::Pruefen(f->Formular(), fall.zeilen, Blaettern(f));
}

KV_INSTANTIATE_TEST_SUITE_P(Layouts, PalvornSt1FeldTabelleTest, kvtest::ValuesIn(Faelle()),
                            [](const ::testing::TestParamInfo<Fall>& i) { return std::string(i.param.name); });

}  // namespace
