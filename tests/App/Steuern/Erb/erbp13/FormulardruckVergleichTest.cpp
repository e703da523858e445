// The form print of the module (Druck › Formulare) against the print of each form's own window:
// the main return in each of its layouts, the acquirer annex and every relief and exemption
// annex give the same pages, page for page, as pdftotext reads them, on a declaration with
// something on every page. The words of the forms are set without ligatures.
#include <QMdiSubWindow>

#include "AnlageFensterFixture.h"
#include "ERBSNKAnlageAuswahl.h"
#include "ERBSNKBV2009.h"
#include "ERBSt1.h"
#include "Faelle.h"
#include "GespeichertesWort.h"
#include "PdfText.h"
#include "QuemAnlageFenster.h"
#include "QuemBefehlIds.h"
#include "QuemErwerberAuswahlDialog.h"
#include "QuemFormIds.h"
#include "Tabellentest.h"
#include "repalt/RepPdfSammlung.h"

namespace {

// The registrations of the module's form print, in their order.
enum Formular { kMantelbogen, kErwerber, kEntlastungAlt, kEntlastung2009, kEntlastung2016, kVermietet, kFamilienheim };

// Every choice before a window takes the first row offered.
void ErsteZeile(CModalTarget& t) {
    if (auto* d = dynamic_cast<ERBSNKAnlageAuswahlDialog*>(&t)) {
        d->ChooseItem(20010, 0);
        d->ClickItem(IDOK);
    } else if (auto* e = dynamic_cast<CQuemErwerberAuswahlDialog*>(&t)) {
        e->Grid().ClickCell(1, 1);
        e->ClickItem(FormIds::F4F::Auswaehlen);
    }
}

struct Fall {
    const char* name;
    PtDate datum;
    const char* version;
    Formular formular;
    unsigned befehl;
    int seiten;                       // pages the form prints for this declaration
    std::vector<const char*> inhalt;  // on the pages printed, in this order
};

const Fall kFaelle[] = {
    {"MantelbogenVor2009",
     PtDate(2008, 6, 1),
     "3.7.91.0",
     kMantelbogen,
     QuemBefehl::Mantelbogen,
     4,
     {"Standesamt Nord", "Seite 2 von 4", "Seite 3 von 4", "3.456,78", "Seite 4 von 4"}},
    {"Mantelbogen2009",
     PtDate(2013, 3, 1),
     "3.0.0.0",
     kMantelbogen,
     QuemBefehl::Mantelbogen,
     4,
     {"Standesamt Nord", "Seite 2 von 4", "Seite 3 von 4", "3.456,78", "Seite 4 von 4"}},
    {"Mantelbogen2012",
     PtDate(2013, 3, 1),
     "3.7.91.0",
     kMantelbogen,
     QuemBefehl::Mantelbogen,
     4,
     {"Standesamt Nord", "Seite 2 von 4", "Seite 3 von 4", "3.456,78", "Seite 4 von 4"}},
    {"Erwerber",
     PtDate(2021, 3, 1),
     "4.0.80.0",
     kErwerber,
     QuemBefehl::Erwerber,
     4,
     {"Kind, Anna", "Identifikationsnummer", "Kind, Bernd", "Identifikationsnummer"}},
    {"EntlastungVor2009", PtDate(2008, 6, 1), "3.7.91.0", kEntlastungAlt, QuemBefehl::Steuerentlastungen, 4, {"Kind, Anna", "Kind, Bernd"}},
    {"Entlastung2009",
     PtDate(2013, 3, 1),
     "3.7.91.0",
     kEntlastung2009,
     QuemBefehl::Steuerentlastungen,
     4,
     {"Muster KG Erwerber: Kind, Anna", "Muster KG Erwerber: Kind, Bernd"}},
    {"Entlastung2016",
     PtDate(2021, 3, 1),
     "4.0.80.0",
     kEntlastung2016,
     QuemBefehl::Steuerentlastungen,
     6,
     {"Muster KG Erwerber: Kind, Anna", "Muster KG Erwerber: Kind, Bernd"}},
    {"Vermietet",
     PtDate(2021, 3, 1),
     "4.0.80.0",
     kVermietet,
     QuemBefehl::SteuerbefreiungVermietet,
     4,
     {"Berlin, Hauptstraße 1 Erwerber: Kind, Anna", "Berlin, Hauptstraße 1 Erwerber: Kind, Bernd"}},
    {"Familienheim",
     PtDate(2021, 3, 1),
     "4.0.80.0",
     kFamilienheim,
     QuemBefehl::SteuerbefreiungFamilienheim,
     2,
     {"Berlin, Hauptstraße 1 Erbe: Kind, Anna"}},
};

class FormulardruckVergleichTest : public AnlageFensterTest, public ::testing::WithParamInterface<Fall> {
protected:
    // Two children, a plot that is let and a family home with both as acquirers (Anna applies
    // for the family home), a business with both as acquirers; the main return with an entry on
    // page 1, a plot counted on page 2, the loans' sum on page 3 and the funeral costs on page 4.
    void Erklaerung(const Fall& f) {
        m_pAlt->m_Besteuerungszeitpunkt = f.datum;
        m_pAlt->m_Version = f.version;
        Erbe("Kind", "Anna", 1, 2, 1);
        Erbe("Kind", "Bernd", 1, 2, 1);
        ERBSNKBBW2* g = Grundstueck("Berlin", "Hauptstraße", 400000, true, true, 250);
        MapBase* m = nullptr;
        ASSERT_EQ(m_pAlt->m_objSetERBSNKBV2009.CreateNewMap(m, true, false), 0);
        auto* b = static_cast<ERBSNKBV2009*>(m);
        b->m_Firmenname = "Muster KG";
        b->m_Ort = "Hannover";
        b->m_Version = f.version;
        b->m_odERBVermoegensgegenstand.SetReference(quemcalc::NeuerGegenstand(*m_pAlt, "Muster KG", 1000000));
        quemcalc::VerteileAlle(*m_pAlt);
        ErwerberUebernehmen(g);
        for (long pos = 0;; ++pos) {
            ERBSNKErwerber* e = nullptr;
            if (!m_pApp->EnumErwerber(pos, e) || !e) break;
            b->m_objERBSNKBBW1.m_objSetERBSNKErwerber.Append(e);
        }
        kvtest::Setze(Erwerber(g, 0)->m_P13_1_Beantragt, 1);
        ERBSt1* st1 = m_pApp->GetERBSt1();
        ASSERT_NE(st1, nullptr);
        st1->m_Standesamt = "Standesamt Nord";
        st1->m_Bestattungskosten = 3456.78;
        m_pAlt->m_SummeDarlehen = 12345;
        ASSERT_EQ(m_pAlt->StoreMap(1, 0), 0);
        ASSERT_EQ(st1->StoreMap(1, 0), 0);
        ASSERT_EQ(m_pApp->DoProjektSpeichern(true), 0);
    }
    // The form as the module's form print prints it into its collection.
    std::vector<std::string> Stapel(Formular formular, const std::string& pdf) {
        std::string fehler;
        RepPdfSammlung sammlung(pdf, "Formulardruck");
        EXPECT_TRUE(sammlung.Beginne(fehler)) << fehler;
        PrinterInfo p;
        p.m_Art = PrinterInfo::Sammlung;
        p.m_pSammlung = &sammlung;
        EXPECT_GT(m_pApp->DruckeFormular(formular, &p, fehler), 0) << fehler;
        EXPECT_TRUE(sammlung.Abschliessen(fehler)) << fehler;
        return PdfSeitentexte(pdf);
    }
    // The form opened by its command and printed from its window as PDF.
    std::vector<std::string> Fenster(unsigned befehl, const std::string& pdf) {
        m_Ui.m_OnModal = &ErsteZeile;
        auto* fenster = Befehl<CSteuerAnlageFenster>(befehl);
        EXPECT_NE(fenster, nullptr);
        if (!fenster) return {};
        PrinterInfo ziel;
        ziel.m_Art = PrinterInfo::Pdf;
        ziel.m_PdfDatei = pdf;
        std::string fehler;
        const bool geaendert = fenster->Basisdokument().IsModified();
        EXPECT_EQ(fenster->Drucke(ziel, &fehler), 1) << fehler;
        // Printing changes nothing.
        EXPECT_EQ(fenster->Basisdokument().IsModified(), geaendert);
        return PdfSeitentexte(pdf);
    }
};

KV_TEST_P(FormulardruckVergleichTest, BatchPrintsThePagesTheWindowPrints) {
    const Fall& f = GetParam();
    Erklaerung(f);
    // The batch first: it must not need a window shown before.
    const std::vector<std::string> stapel = Stapel(f.formular, m_Dir + "/stapel.pdf");
    const std::vector<std::string> fenster = Fenster(f.befehl, m_Dir + "/fenster.pdf");
    ASSERT_EQ(static_cast<int>(fenster.size()), f.seiten);
    ASSERT_EQ(stapel.size(), fenster.size());
    for (size_t i = 0; i < stapel.size(); ++i) EXPECT_EQ(stapel[i], fenster[i]) << "Seite " << i + 1;
    std::string alles;
    for (const std::string& s : stapel) alles += s + "\f";
    std::string fehlt;
    EXPECT_TRUE(InReihenfolge(alles, std::vector<std::string>(f.inhalt.begin(), f.inhalt.end()), &fehlt)) << fehlt << "\n" << alles;
    EXPECT_FALSE(HatLigatur(alles)) << alles;
}

KV_INSTANTIATE_TEST_SUITE_P(Formulare, FormulardruckVergleichTest, kvtest::ValuesIn(kFaelle), FallName{});

}  // namespace
