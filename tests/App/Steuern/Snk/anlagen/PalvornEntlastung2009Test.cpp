// The gift's relief annexes of the 2009 law and of 7/2016: the recipient's share value worked
// out by hand for each kind of record, the print pages of farms, statements and holdings, each
// printed page with its own record's value, the answers by keyboard, the 30 % limit of the
// advance deduction, and the store of the recipient's answers with a farm bound, all or nothing.
#include <QCheckBox>
#include <QLineEdit>
#include <tuple>

#include "CPalvornP13A2009FormView.h"
#include "CPalvornP13A2016FormView.h"
#include "ERBSNKAktie.h"
#include "ERBSNKBBW1.h"
#include "ERBSNKBBW202009.h"
#include "ERBSNKBV2009.h"
#include "ERBSNKErwerber.h"
#include "ERBSNKMatchVersion.h"
#include "ERBVermoegensgegenstand.h"
#include "Entlastung2016Person.h"
#include "FaultyStorage.h"
#include "GespeichertesWort.h"
#include "PalvornAnlageFixture.h"
#include "PalvornFormIds.h"
#include "PdfText.h"
#include "ambrel_qt/FormWidget.h"
#include "dolmar/Dolmar.h"
#include "dolmar/Finanzamt.h"

namespace {
namespace F = FormIds::SNKENTLASTUNG_1;
namespace G = FormIds::SNK_ENTLASTUNG16_1;
// The shared rows bind these items by the ids the form gives them: a form changed under them
// does not compile.
static_assert(G::WertAnteilGHV == entlastung2016::kGHV.wertAnteil &&
              G::VerwaltungsvermoegenGHV == entlastung2016::kGHV.verwaltungsvermoegen &&
              G::JungesVerwaltungsvermoegenGHV == entlastung2016::kGHV.jungesVerwaltungsvermoegen &&
              G::FinanzmittelGHV == entlastung2016::kGHV.finanzmittel &&
              G::JungeFinanzmittelGHV == entlastung2016::kGHV.jungeFinanzmittel && G::SchuldenGHV == entlastung2016::kGHV.schulden);
static_assert(G::Vorwegabschlag == entlastung2016::kVorwegabschlag && G::HoeheVorwegabschlag == entlastung2016::kHoeheVorwegabschlag);
using Doc = CPalvornP13A2009Document;
using View = CPalvornP13A2009FormView;
using Fenster09 = CPalvornAnlageFenster<Doc, View>;
using Fenster16 = CPalvornAnlageFenster<CPalvornP13A2016Document, CPalvornP13A2016FormView>;

enum class Version { Recht2009, Layout2012, Ab7_2016 };

// The box `id` of the page shown (the pages of an annex can carry boxes of the same id).
QCheckBox* SichtbareBox(QWidget* formular, int id) {
    for (QCheckBox* b : formular->findChildren<QCheckBox*>(QString::number(id)))
        if (b->isVisible()) return b;
    return nullptr;
}

class PalvornEntlastung2009Test : public PalvornAnlageTest {
protected:
    void SetUp() override {
        PalvornAnlageTest::SetUp();
        Vorbereiten(Version::Layout2012);
    }
    void Vorbereiten(Version v) {
        std::vector<int> liste;
        // The relief of 7/2016 is the law of gifts after 30.06.2016 (§ 37 Abs. 12 ErbStG).
        Alt()->m_SchenkungsDatum = v == Version::Ab7_2016 ? PtDate(2017, 3, 1) : PtDate(2013, 3, 1);
        Alt()->m_Version = v == Version::Recht2009    ? PtString("")
                           : v == Version::Layout2012 ? ERBSNKMatchVersion::VersionText(ERBSNKMatchVersion::GetMatchVersion2012(liste))
                                                      : ERBSNKMatchVersion::VersionText(ERBSNKMatchVersion::GetMatchVersion_7_2016(liste));
    }
    // An acquirer row: the recipient (Kind, Anna) or another person, at a percentage or z/n.
    static ERBSNKErwerber* Erwerber(PtBase* db, const char* name, double prozent, long z = 0, long n = 0) {
        auto* e = new ERBSNKErwerber(db);
        e->m_Name = name;
        e->m_Vorname = std::string(name) == "Kind" ? "Anna" : "";
        e->m_AnteilProzent = prozent;
        e->m_AnteilZaehler = z;
        e->m_AnteilNenner = n;
        return e;
    }
    ERBSNKBBW202009* Hof(const char* ort, double wert, double beguenstigt = 0, double manuell = 0, double gesamt = 0, double teil = 0) {
        auto* f = new ERBSNKBBW202009(m_pApp->GetDatabase());
        EXPECT_EQ(m_pApp->OnNewBBW202009(f), 0);
        f->m_Ort = ort;
        f->m_Strasse = "Weg";
        f->m_Hausnummer = "1";
        f->m_GrundbesitzwertBeguenstigt = beguenstigt;
        f->m_GrundbesitzwertManuell = manuell;
        f->m_Grundbesitzwert = gesamt;
        f->m_GrundbesitzwertBetriebsteil = teil;
        auto item = f->m_odERBVermoegensgegenstand.Fetch();
        EXPECT_TRUE(item);
        if (item) item->m_Wert = wert;
        return f;
    }
    ERBSNKBV2009* Betrieb(const char* name, double wert, int art = 1) {
        auto* b = new ERBSNKBV2009(m_pApp->GetDatabase());
        EXPECT_EQ(m_pApp->OnNewBetriebsvermoegen(b), 0);
        b->m_Firmenname = name;
        kvtest::Setze(b->m_ArtDesUnternehmens, art);
        auto item = b->m_odERBVermoegensgegenstand.Fetch();
        EXPECT_TRUE(item);
        if (item) item->m_Wert = wert;
        return b;
    }
    ERBSNKAktie* Aktie(const char* name, double anteil, double wert) {
        ERBSNKAktie* a = Alt()->m_objSetERBSNKAktie.AddNew();
        EXPECT_NE(a, nullptr);
        a->m_Name = name;
        a->m_Anteil = anteil;
        a->m_Wert = wert;
        return a;
    }
    void Ziel(ERBSNKBBW202009* f, ERBSNKBV2009* b, ERBSNKAktie* a) {
        m_pApp->m_pAktBBW202009 = f;
        m_pApp->m_pAktBV2009 = b;
        m_pApp->m_pAktAktie = a;
    }
    double Anteilwert() {
        Doc doc;
        doc.SetApp(m_pApp);
        doc.SetVermoegen();
        return doc.GetAnteilwert();
    }
};

// The share value of each kind of record; the recipient's row by exact name.
TEST_F(PalvornEntlastung2009Test, ShareValueWorkedByHand) {
    PtBase* db = m_pApp->GetDatabase();
    // Farm, item 100.000,01 without a favoured or farm part: rounded up to 100.001, then the
    // recipient's 50 %: 50.000,50, not rounded again.
    ERBSNKBBW202009* f1 = Hof("Nordhof", 100000.01);
    f1->m_objERBSNKBBW1.m_objSetERBSNKErwerber.Append(Erwerber(db, "Kind", 50));
    Ziel(f1, nullptr, nullptr);
    EXPECT_DOUBLE_EQ(Anteilwert(), 50000.5);
    // Farm, favoured 60.000 of the whole 120.000, item 100.000: 60.000 × 100.000 / 120.000 =
    // 50.000; the recipient 1/4: 12.500.
    ERBSNKBBW202009* f2 = Hof("Suedhof", 100000, 60000, 0, 120000);
    f2->m_objERBSNKBBW1.m_objSetERBSNKErwerber.Append(Erwerber(db, "Kind", 0, 1, 4));
    Ziel(f2, nullptr, nullptr);
    EXPECT_DOUBLE_EQ(Anteilwert(), 12500);
    // Farm part 30.000 of a whole value 0: no part can be worked out, 0 and the hint (never
    // infinite).
    ERBSNKBBW202009* f3 = Hof("Westhof", 100000, 0, 0, 0, 30000);
    Ziel(f3, nullptr, nullptr);
    {
        Doc doc;
        doc.SetApp(m_pApp);
        doc.SetVermoegen();
        EXPECT_DOUBLE_EQ(doc.GetAnteilwert(), 0);
        EXPECT_NE(doc.GetHinweis().find("Grundbesitzwert des Betriebs ist 0"), std::string::npos);
    }
    // Business item 80.000, another acquirer first, then the recipient with 25 %: 20.000.
    ERBSNKBV2009* b = Betrieb("Meier KG", 80000);
    b->m_objERBSNKBBW1.m_objSetERBSNKErwerber.Append(Erwerber(db, "Dritter", 75));
    b->m_objERBSNKBBW1.m_objSetERBSNKErwerber.Append(Erwerber(db, "Kind", 25));
    Ziel(nullptr, b, nullptr);
    EXPECT_DOUBLE_EQ(Anteilwert(), 20000);
    // A holding of 40.000 whose determination has no acquirers yet: the recipient is added with
    // 100 %, the value stays whole.
    ERBSNKAktie* a = Aktie("Mehr AG", 30, 40000);
    Ziel(nullptr, nullptr, a);
    EXPECT_DOUBLE_EQ(Anteilwert(), 40000);
    EXPECT_EQ(a->m_objERBSNKBBW1.m_objSetERBSNKErwerber.GetNum(), 1);
}

// The partner's share of a partnership (kind 1) 1/4 shows 25 %; a denominator of 0 shows
// nothing rather than an infinite share. Under 7/2016 a share value of 0 gives the quota 0.
TEST_F(PalvornEntlastung2009Test, NoFigureRestsOnADivisionByZero) {
    const struct {
        long z, n;
        const char* text;
    } faelle[] = {{1, 4, "25,00"}, {1, 0, ""}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.text);
        ERBSNKBV2009* b = Betrieb("Meier KG", 80000);
        b->m_PersGZaehler = fall.z;
        b->m_PersGNenner = fall.n;
        b->m_objERBSNKBBW1.m_objSetERBSNKErwerber.Append(Erwerber(m_pApp->GetDatabase(), "Kind", 100));
        Ziel(nullptr, b, nullptr);
        auto* w = AnlageFenster<Doc, View>("CPalvornP13A2009Document");
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->Ansicht().GetFormItemText(F::BVProzent), fall.text);
        w->Dokument().SetModifiedFlag(0);
        Schliesse();
    }
    Vorbereiten(Version::Ab7_2016);
    ERBSNKBV2009* b = Betrieb("Null KG", 0);
    ERBSNKErwerber* e = Erwerber(m_pApp->GetDatabase(), "Kind", 100);
    e->m_P13abFinanzmittel = 5000;
    b->m_objERBSNKBBW1.m_objSetERBSNKErwerber.Append(e);
    Ziel(nullptr, b, nullptr);
    auto* w = AnlageFenster<CPalvornP13A2016Document, CPalvornP13A2016FormView>("CPalvornP13A2016Document");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Ansicht().GetFormItemText(G::QuoteVerwaltungsvermoegen), "0,00");
    w->Dokument().SetModifiedFlag(0);
}

// Page 1's lines of each kind of record, the recipient holding 100 %: the farm with its
// location, its office and the quota of administrative assets 2.500 × 100 / 10.000 = 25 %; a
// business with its office and tax number behind its name in the older layout and in lines of
// their own in the 2012 layout, the partner's share 1 × 100 / 4 = 25 %; a corporation with the
// participation through the holder's and the determination's shares 100 % × 50 % × 1/2 = 25 %;
// a share holding of 30 % without administrative assets, its quota 0.
TEST_F(PalvornEntlastung2009Test, Page1ShowsEachKindOfRecord) {
    enum class Satz { Hof, Betrieb, KapG, Aktie };
    const struct {
        const char* name;
        Version version;
        Satz satz;
        std::vector<std::pair<int, const char*>> zeilen;  // item, text shown
    } faelle[] = {
        {"Hof",
         Version::Layout2012,
         Satz::Hof,
         {{F::LaFo, "Nordhof, Weg 1 - "},
          {F::LaFoFinanzamt, "FA Nord"},
          {F::LaFoSteuernummer, "12/345"},
          {F::LaFoAnteilwert, "10.000,00"},
          {F::QuoteVerwaltungsvermoegen, "25,00"},
          {F::Firmenname, ""}}},
        {"BetriebAelteresLayout",
         Version::Recht2009,
         Satz::Betrieb,
         {{F::Firmenname, "Meier KG, FA Nord, 12/345"}, {F::BVAnteilwert, "80.000,00"}, {F::BVProzent, "25,00"}, {F::KapGName, ""}}},
        {"Betrieb2012",
         Version::Layout2012,
         Satz::Betrieb,
         {{F::Firmenname, "Meier KG"}, {23218, "FA Nord"}, {23219, "12/345"}, {F::BVAnteilwert, "80.000,00"}, {F::BVProzent, "25,00"}}},
        {"Kapitalgesellschaft",
         Version::Layout2012,
         Satz::KapG,
         {{F::KapGName, "Meier KG"},
          {F::KapGFinanzamt, "FA Nord"},
          {F::KapGSteuernummer, "12/345"},
          {F::KapGProzent, "25,00"},
          {F::KapGAnteilwert, "80.000,00"},
          {F::Firmenname, ""}}},
        {"Aktien",
         Version::Layout2012,
         Satz::Aktie,
         {{F::KapGName, "Mehr AG"}, {F::KapGProzent, "30,00"}, {F::KapGAnteilwert, "40.000,00"}, {F::QuoteVerwaltungsvermoegen, "0,00"}}},
    };
    PtBase* db = m_pApp->GetDatabase();
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Vorbereiten(fall.version);
        ERBSNKBBW1* kopf = nullptr;
        if (fall.satz == Satz::Hof) {
            ERBSNKBBW202009* f = Hof("Nordhof", 10000);
            f->m_P13abGemeinerWertEinzelwirtschaftsgueter = 2500;
            kopf = &f->m_objERBSNKBBW1;
            Ziel(f, nullptr, nullptr);
        } else if (fall.satz == Satz::Aktie) {
            ERBSNKAktie* a = Aktie("Mehr AG", 30, 40000);
            kopf = &a->m_objERBSNKBBW1;
            Ziel(nullptr, nullptr, a);
        } else {
            ERBSNKBV2009* b = Betrieb("Meier KG", 80000, fall.satz == Satz::KapG ? 4 : 1);
            b->m_Finanzamt = "FA Nord";
            b->m_Steuernummer = "12/345";
            b->m_PersGZaehler = 1;
            b->m_PersGNenner = 4;
            b->m_InhaberBeteiligungvH = 50;
            b->m_objERBSNKBBW1.m_Zaehler = 1;
            b->m_objERBSNKBBW1.m_Nenner = 2;
            kopf = &b->m_objERBSNKBBW1;
            Ziel(nullptr, b, nullptr);
        }
        kopf->m_Wohnsitzfinanzamt = "FA Nord";
        kopf->m_Steuernummer = "12/345";
        kopf->m_objSetERBSNKErwerber.Append(Erwerber(db, "Kind", 100));
        auto* w = AnlageFenster<Doc, View>("CPalvornP13A2009Document");
        ASSERT_NE(w, nullptr);
        for (const auto& [id, text] : fall.zeilen) EXPECT_EQ(w->Ansicht().GetFormItemText(id), text) << id;
        EXPECT_EQ(w->Ansicht().GetFormItemText(F::Name), "Kind, Anna");
        w->Dokument().SetModifiedFlag(0);
        Schliesse();
    }
}

// The print pages: farms by the recipient's rows, statements by every acquirer (linked ones
// none, but counted in the positions), holdings above 25 % by the recipient. Each page of the
// PDF shows its own record's share value.
TEST_F(PalvornEntlastung2009Test, PrintPagesEachWithItsOwnRecord) {
    PtBase* db = m_pApp->GetDatabase();
    ERBSNKBBW202009* f1 = Hof("Nordhof", 10000);
    f1->m_objERBSNKBBW1.m_objSetERBSNKErwerber.Append(Erwerber(db, "Dritter", 50));
    f1->m_objERBSNKBBW1.m_objSetERBSNKErwerber.Append(Erwerber(db, "Kind", 50));
    ERBSNKBBW202009* f2 = Hof("Suedhof", 30000);
    f2->m_objERBSNKBBW1.m_objSetERBSNKErwerber.Append(Erwerber(db, "Kind", 100));
    ERBSNKBV2009* linked = Betrieb("Teil GmbH", 5000);
    linked->m_bIsLinkedToERBSNKSW2009 = 1;
    ERBSNKBV2009* b = Betrieb("Meier KG", 80000);
    b->m_objERBSNKBBW1.m_objSetERBSNKErwerber.Append(Erwerber(db, "Dritter", 75));
    b->m_objERBSNKBBW1.m_objSetERBSNKErwerber.Append(Erwerber(db, "Kind", 25));
    Aktie("Viertel AG", 25.0, 1000);
    Aktie("Mehr AG", 25.01, 2000);
    Doc doc;
    doc.SetApp(m_pApp);
    CNPageInfo info;
    doc.GetDocPageInfo(info);
    const std::vector<std::string> seiten = {"Nordhof, Weg 1 Erwerber: Kind, Anna", "Suedhof, Weg 1 Erwerber: Kind, Anna",
                                             "Meier KG Erwerber: Dritter", "Meier KG Erwerber: Kind, Anna", "Mehr AG Erwerber: Kind, Anna"};
    EXPECT_EQ(info.m_Eintraege, seiten);
    const std::vector<uint32_t> codes = {ERBSNKApp::PrtEntry(0, 1), ERBSNKApp::PrtEntry(1, 0), ERBSNKApp::PrtEntry(1, 0),
                                         ERBSNKApp::PrtEntry(1, 1), ERBSNKApp::PrtEntry(1, 0)};
    EXPECT_EQ(m_pApp->m_PrtP13A2009, codes);
    // An entry outside the list is an error, not a crash.
    doc.m_nDruckInstanz = 7;
    EXPECT_EQ(doc.PrtSetupPage(), 0);
    EXPECT_FALSE(doc.GetDruckfehler().empty());
    // Under the relief law of 7/2016 this annex lists nothing; the annex of 7/2016 lists them.
    Vorbereiten(Version::Ab7_2016);
    CNPageInfo leer;
    doc.GetDocPageInfo(leer);
    EXPECT_TRUE(leer.m_Eintraege.empty());
    CPalvornP13A2016Document doc16;
    doc16.SetApp(m_pApp);
    CNPageInfo info16;
    doc16.GetDocPageInfo(info16);
    EXPECT_EQ(info16.m_Eintraege, seiten);
    Vorbereiten(Version::Layout2012);

    const std::string pdf = m_Dir + "/entlastung2009.pdf";
    PrinterInfo ziel;
    ziel.m_PdfDatei = pdf;
    std::string fehler;
    ASSERT_EQ(PalvornFindeAnlage("CPalvornP13A2009Document")->m_Drucke(m_pApp, ziel, &fehler), 1) << fehler;
    ASSERT_EQ(PdfInfo(pdf, "Pages:"), "5");
    // Nordhof: 10.000 at 50 % = 5.000; Suedhof: 30.000 whole; Meier KG: 80.000 at 75 % for the
    // other acquirer = 60.000, at 25 % for the recipient = 20.000; Mehr AG: 2.000 whole.
    const char* werte[] = {"5.000,00", "30.000,00", "60.000,00", "20.000,00", "2.000,00"};
    for (int i = 0; i < 5; ++i) {
        const std::string text = PdfText(pdf, i + 1);
        EXPECT_NE(text.find(werte[i]), std::string::npos) << i << text.substr(0, 800);
        EXPECT_NE(text.find("Kein amtlicher Vordruck"), std::string::npos) << i;
    }
    EXPECT_EQ(PdfText(pdf, 1).find("30.000,00"), std::string::npos);
}

// The answers by keyboard: "ja" of the deduction amount stores 1 and opens its office, number
// and date; "nein" stores 16 and empties them. The store of a farm's annex takes the answers
// with it in one step: a failing commit keeps all of it unstored and the file unchanged.
TEST_F(PalvornEntlastung2009Test, AnswersByKeyboardAndStoreWithAFarm) {
    kvtest::ScopedFaultyStorage faults;
    Schliesse();
    CloseApp();
    CloseDb();
    OpenDb();
    Oeffne();
    Vorbereiten(Version::Layout2012);
    ERBSNKBBW202009* f = Hof("Nordhof", 10000);
    f->m_objERBSNKBBW1.m_objSetERBSNKErwerber.Append(Erwerber(m_pApp->GetDatabase(), "Kind", 100));
    Ziel(f, nullptr, nullptr);
    ASSERT_EQ(m_pApp->DoProjektSpeichern(true), 0);
    auto* w = AnlageFenster<Doc, View>("CPalvornP13A2009Document");
    ASSERT_NE(w, nullptr);
    auto box = [&](int id) { return w->Formular()->findChild<QCheckBox*>(QString::number(id)); };
    ASSERT_NE(box(F::AbzugsbetragJa), nullptr);
    EXPECT_FALSE(w->Ansicht().IsFormItemEnabled(F::AbzugsbetragFinanzamt));
    box(F::AbzugsbetragJa)->setFocus();
    Taste(Qt::Key_Space);
    EXPECT_EQ(kvtest::Wort(Person()->m_P13abAbzugsbetrag), 1);
    EXPECT_TRUE(w->Ansicht().IsFormItemEnabled(F::AbzugsbetragFinanzamt));
    EXPECT_TRUE(w->Ansicht().IsFormItemEnabled(F::AbzugsbetragDatum));
    w->Ansicht().SetFormItemText(F::AbzugsbetragDatum, "01.02.2011");
    box(F::AbzugsbetragNein)->setFocus();
    Taste(Qt::Key_Space);
    EXPECT_EQ(kvtest::Wort(Person()->m_P13abAbzugsbetrag), 16);
    EXPECT_EQ(w->Ansicht().GetFormItemText(F::AbzugsbetragDatum), "");
    EXPECT_FALSE(w->Ansicht().IsFormItemEnabled(F::AbzugsbetragDatum));
    box(F::VeraeussertJa)->setFocus();
    Taste(Qt::Key_Space);
    EXPECT_EQ(kvtest::Wort(Person()->m_P13abVeraeussert), 1);
    EXPECT_EQ(w->Ansicht().GetFormItemText(F::LaFoAnteilwert), "10.000,00");

    const auto groesse = std::filesystem::file_size(m_Path);
    faults.Fail(kvtest::StorageOp::kCommit, kOdbIoError, 0, kvtest::StorageFaults::kAlways);
    m_Ui.m_Shown.clear();
    EXPECT_FALSE(w->Dokument().SaveModified());
    EXPECT_TRUE(w->Dokument().IsModified());
    ASSERT_EQ(m_Ui.m_Shown.size(), 1u);
    EXPECT_NE(m_Ui.m_Shown[0].find("Die Anlage Steuerentlastung konnte nicht gespeichert werden"), std::string::npos);
    EXPECT_EQ(std::filesystem::file_size(m_Path), groesse);
    faults.Clear();
    Taste(Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(w->Dokument().IsModified());
    // Read back: the recipient's answers were stored with the farm.
    Schliesse();
    CloseApp();
    PalvornSkript::s_Aktion = Wahl::LetzteZeile;
    Activated();
    ASSERT_NE(Person(), nullptr);
    EXPECT_EQ(kvtest::Wort(Person()->m_P13abAbzugsbetrag), 16);
    EXPECT_EQ(kvtest::Wort(Person()->m_P13abVeraeussert), 1);
}

// The tax number of the deduction amount is typed into the picture of the office stored with the
// recipient, also when the annex is opened again later: the office's own picture, the general
// picture "999 999 999 999" for an office without one or no office at all. Typed by keyboard.
TEST_F(PalvornEntlastung2009Test, StoredOfficeMasksTheTaxNumberWhenThePageLoads) {
    for (auto [nr, format] : {std::pair{"2166", "99/999/99999"}, {"3001", ""}}) {
        auto* fa = new Finanzamt(m_pDb.get());
        fa->setFinanzamtsNummer(nr);
        fa->SetSteuerNrFormat(format);
        AdressName* n = fa->GetOrCreateAdressName();
        n->m_Name1 = std::string("Finanzamt ") + nr;
        ASSERT_EQ(fa->Store(), 0);
        dolmar::Release(n);
    }
    const struct {
        const char* amt;
        const char* format;
        const char* getippt;
    } faelle[] = {
        {"2166", "99/999/99999", "12/345/67890"},
        {"3001", "999 999 999 999", "123 456 789 0"},
        {"", "999 999 999 999", "123 456 789 0"},
    };
    ERBSNKBBW202009* f = Hof("Nordhof", 10000);
    f->m_objERBSNKBBW1.m_objSetERBSNKErwerber.Append(Erwerber(m_pApp->GetDatabase(), "Kind", 100));
    Ziel(f, nullptr, nullptr);
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.amt);
        kvtest::Setze(Person()->m_P13abAbzugsbetrag, 1);
        Person()->m_P13abAbzugsbetragFinanzamtID = fall.amt;
        Person()->m_P13abAbzugsbetragSteuernummer = "";
        auto* w = AnlageFenster<Doc, View>("CPalvornP13A2009Document");
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->Ansicht().m_SteuerNrFormat, fall.format);
        auto* nummer = w->Formular()->findChild<QLineEdit*>(QString::number(F::AbzugsbetragSteuernummer));
        ASSERT_NE(nummer, nullptr);
        ASSERT_TRUE(nummer->isEnabled());
        nummer->setFocus();
        Taste(Qt::Key_Home);
        QTest::keyClicks(nummer, "1234567890");
        Taste(Qt::Key_Tab);
        EXPECT_EQ(w->Ansicht().GetFormItemText(F::AbzugsbetragSteuernummer), fall.getippt);
        w->Dokument().SetModifiedFlag(0);
        Schliesse();
    }
}

// The advance deduction of 7/2016 is at most 30 % (§ 13a Abs. 9 Satz 4 ErbStG): 30 stands,
// 30,01 gives the message and 30. Unchecking the threshold empties its date and amount; the
// reinvestment "ja" enables its date, "nein" stores 16 and empties it.
TEST_F(PalvornEntlastung2009Test, AdvanceDeductionLimitAndPageTwo) {
    Vorbereiten(Version::Ab7_2016);
    ERBSNKBV2009* b = Betrieb("Meier KG", 80000);
    b->m_objERBSNKBBW1.m_objSetERBSNKErwerber.Append(Erwerber(m_pApp->GetDatabase(), "Kind", 100));
    Ziel(nullptr, b, nullptr);
    auto* w = AnlageFenster<CPalvornP13A2016Document, CPalvornP13A2016FormView>("CPalvornP13A2016Document");
    ASSERT_NE(w, nullptr);
    Taste(Qt::Key_PageDown, Qt::ControlModifier);
    ASSERT_EQ(w->Dokument().m_nAktSeite, 2);
    auto box = [&](int id) { return w->Formular()->findChild<QCheckBox*>(QString::number(id)); };
    box(G::Vorwegabschlag)->setFocus();
    Taste(Qt::Key_Space);
    ASSERT_TRUE(w->Ansicht().IsFormItemEnabled(G::HoeheVorwegabschlag));
    const struct {
        const char* text;
        double wert;
        size_t meldungen;
    } faelle[] = {{"30", 30, 0}, {"30,01", 30, 1}, {"12,5", 12.5, 0}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.text);
        m_Ui.m_Shown.clear();
        w->Ansicht().SetFormItemText(G::HoeheVorwegabschlag, fall.text);
        w->Ansicht().OnFeldVerlassen(G::HoeheVorwegabschlag);
        EXPECT_EQ(m_Ui.m_Shown.size(), fall.meldungen);
        if (fall.meldungen) {
            EXPECT_EQ(m_Ui.m_Shown[0], CPalvornP13A2016FormView::kUeber30);
            EXPECT_EQ(w->Ansicht().GetFormItemText(G::HoeheVorwegabschlag), "30,00");
        }
        ERBSNKErwerber* e = w->Dokument().GetERBSNKErwerber();
        ASSERT_NE(e, nullptr);
        EXPECT_DOUBLE_EQ(e->m_P13abHoeheVorwegabschlag, fall.wert);
    }
    box(G::Schwellenwert)->setFocus();
    Taste(Qt::Key_Space);
    w->Ansicht().SetFormItemText(G::SchwellenwertWert, "1.000.000,00");
    box(G::Schwellenwert)->setFocus();
    Taste(Qt::Key_Space);
    EXPECT_EQ(w->Ansicht().GetFormItemText(G::SchwellenwertWert), "");
    EXPECT_FALSE(w->Ansicht().IsFormItemEnabled(G::SchwellenwertDatum));
    // The reinvestment is asked after a sale only (page 1 has a box of the same id: the one shown).
    SichtbareBox(w->Formular(), G::VeraeussertS2Ja)->setFocus();
    Taste(Qt::Key_Space);
    ASSERT_TRUE(w->Ansicht().IsFormItemEnabled(G::ReinvestJa));
    box(G::ReinvestJa)->setFocus();
    Taste(Qt::Key_Space);
    EXPECT_EQ(kvtest::Wort(Person()->m_P13abVeraeussertReinvest), 1);
    EXPECT_TRUE(w->Ansicht().IsFormItemEnabled(G::ReinvestDatum));
    box(G::ReinvestNein)->setFocus();
    Taste(Qt::Key_Space);
    EXPECT_EQ(kvtest::Wort(Person()->m_P13abVeraeussertReinvest), 16);
    EXPECT_FALSE(w->Ansicht().IsFormItemEnabled(G::ReinvestDatum));
    w->Dokument().SetModifiedFlag(0);
}

// The sale on page 2 of the 7/2016 annex: unanswered, neither box is ticked and the reinvestment
// cannot be answered; "ja" by keyboard stores 1 and opens the reinvestment, "nein" stores 16 and
// closes it again; the page shown anew from the record shows the same.
TEST_F(PalvornEntlastung2009Test, SaleShownOpenAndReinvestmentOnlyAfterASale) {
    Vorbereiten(Version::Ab7_2016);
    ERBSNKBV2009* b = Betrieb("Meier KG", 80000);
    b->m_objERBSNKBBW1.m_objSetERBSNKErwerber.Append(Erwerber(m_pApp->GetDatabase(), "Kind", 100));
    Ziel(nullptr, b, nullptr);
    auto* w = AnlageFenster<CPalvornP13A2016Document, CPalvornP13A2016FormView>("CPalvornP13A2016Document");
    ASSERT_NE(w, nullptr);
    Taste(Qt::Key_PageDown, Qt::ControlModifier);
    ASSERT_EQ(w->Dokument().m_nAktSeite, 2);
    CPalvornP13A2016FormView& v = w->Ansicht();
    SchenkPerson* p = Person();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(v.GetFormItemCheck(G::VeraeussertS2Ja), 0);
    EXPECT_EQ(v.GetFormItemCheck(G::VeraeussertS2Nein), 0);
    EXPECT_FALSE(v.IsFormItemEnabled(G::ReinvestJa));
    EXPECT_FALSE(v.IsFormItemEnabled(G::ReinvestNein));
    QCheckBox* ja = SichtbareBox(w->Formular(), G::VeraeussertS2Ja);
    ASSERT_NE(ja, nullptr);
    ja->setFocus();
    Taste(Qt::Key_Space);
    EXPECT_EQ(kvtest::Wort(p->m_P13abVeraeussert), 1);
    EXPECT_TRUE(v.IsFormItemEnabled(G::ReinvestJa));
    EXPECT_TRUE(v.IsFormItemEnabled(G::ReinvestNein));
    v.ClickItem(G::VeraeussertS2Nein);
    EXPECT_EQ(kvtest::Wort(p->m_P13abVeraeussert), 16);
    EXPECT_FALSE(v.IsFormItemEnabled(G::ReinvestJa));
    EXPECT_FALSE(v.IsFormItemEnabled(G::ReinvestNein));
    ASSERT_TRUE(v.UpdateData(TRUE));
    EXPECT_EQ(antwort::Lies<&SchenkPerson::m_P13abVeraeussert>(*p), benvar::JaNein::Antwort::Nein);
    v.UpdateData(FALSE);
    v.OnInitialPageUpdate();
    EXPECT_EQ(v.GetFormItemCheck(G::VeraeussertS2Nein), 1);
    EXPECT_FALSE(v.IsFormItemEnabled(G::ReinvestJa));
    w->Dokument().SetModifiedFlag(0);
}

// Page 2 of the 7/2016 annex shows the recipient's answers (marks, the pairs of the sale and the
// reinvestment, dates, the threshold's value) and stores what is typed over them; what is not
// touched stays as stored.
TEST_F(PalvornEntlastung2009Test, AnswersOfPageTwoShownAndStored) {
    Vorbereiten(Version::Ab7_2016);
    ERBSNKBV2009* b = Betrieb("Meier KG", 80000);
    b->m_objERBSNKBBW1.m_objSetERBSNKErwerber.Append(Erwerber(m_pApp->GetDatabase(), "Kind", 100));
    Ziel(nullptr, b, nullptr);
    SchenkPerson* p = Person();
    ASSERT_NE(p, nullptr);
    kvtest::Setze(p->m_P13abAbzugsbetrag, 1);
    p->m_P13abAbzugsbetragDatum = PtDate(2015, 2, 1);
    kvtest::Setze(p->m_P13abVeraeussert, 1);
    p->m_P13abVeraeussertDatum = PtDate(2018, 3, 1);
    p->m_P13abVeraeussertProzent = 25;
    kvtest::Setze(p->m_P13abVeraeussertReinvest, 16);
    kvtest::Setze(p->m_P13abOptionsverschonung, 1);
    kvtest::Setze(p->m_P13abSchwellenwert, 1);
    p->m_P13abSchwellenwertDatum = PtDate(2014, 5, 1);
    p->m_P13abSchwellenwertBetrag = 1000000;
    kvtest::Setze(p->m_P13cAbschmelzung, 1);
    auto* w = AnlageFenster<CPalvornP13A2016Document, CPalvornP13A2016FormView>("CPalvornP13A2016Document");
    ASSERT_NE(w, nullptr);
    Taste(Qt::Key_PageDown, Qt::ControlModifier);
    ASSERT_EQ(w->Dokument().m_nAktSeite, 2);
    CPalvornP13A2016FormView& v = w->Ansicht();
    const std::pair<int, int> marken[] = {{G::AbzugsbetragS2, 1}, {G::VeraeussertS2Ja, 1}, {G::VeraeussertS2Nein, 0},
                                          {G::ReinvestJa, 0},     {G::ReinvestNein, 1},    {G::OptionsverschonungS2, 1},
                                          {G::Schwellenwert, 1},  {G::Abschmelzung, 1}};
    for (const auto& [id, an] : marken) EXPECT_EQ(v.GetFormItemCheck(id), an) << id;
    const std::pair<int, const char*> texte[] = {{G::AbzugsbetragDatum, "01.02.2015"},
                                                 {G::VeraeussertDatum, "01.03.2018"},
                                                 {G::SchwellenwertDatum, "01.05.2014"},
                                                 {G::SchwellenwertWert, "1.000.000,00"}};
    for (const auto& [id, text] : texte) EXPECT_EQ(v.GetFormItemText(id), text) << id;
    v.SetFormItemText(G::AbzugsbetragDatum, "03.04.2015");
    v.SetFormItemText(G::SchwellenwertWert, "2.000.000,00");
    v.SetFormItemText(G::VeraeussertAnteil, "40");
    ASSERT_TRUE(v.UpdateData(TRUE));
    EXPECT_EQ(p->m_P13abAbzugsbetragDatum, PtDate(2015, 4, 3));
    EXPECT_DOUBLE_EQ(p->m_P13abSchwellenwertBetrag, 2000000);
    EXPECT_DOUBLE_EQ(p->m_P13abVeraeussertProzent, 40);
    EXPECT_EQ(p->m_P13abVeraeussertDatum, PtDate(2018, 3, 1));
    EXPECT_EQ(p->m_P13abSchwellenwertDatum, PtDate(2014, 5, 1));
    EXPECT_EQ(kvtest::Wort(p->m_P13abVeraeussertReinvest), 16);
    EXPECT_EQ(kvtest::Wort(p->m_P13abAbzugsbetrag), 1);
    EXPECT_EQ(kvtest::Wort(p->m_P13abVeraeussert), 1);
    for (int a : {kvtest::Wort(p->m_P13abOptionsverschonung), kvtest::Wort(p->m_P13abSchwellenwert), kvtest::Wort(p->m_P13cAbschmelzung)})
        EXPECT_EQ(a, 1);
    w->Dokument().SetModifiedFlag(0);
}

// The acquirer's figures of the 7/2016 annex come from the valuation of the business, which both
// tax computations take: shown as the valuation leaves them, with a hint, and not typed, so that
// nothing typed there is replaced unseen. A corporation (kind 4) has no jointly held figures of
// its own; a partnership's come from the valuation too. The recipient holds 100 %, the whole
// business is given (head 1/1). Working, each kind:
//   sole business (1): administrative assets = line total 10.000 × 1/1 = 10.000, financial means
//     6.000 × 1/1 = 6.000, debts 700 (not scaled);
//   partnership (2): the holders' administrative assets 10.000, financial means 6.000, debts
//     700 + 0 of the special assets = 700; jointly held: share value 40.000, debts 700;
//   corporation (4): as the sole business.
//   Quota = (6.000 + 10.000) / share value 80.000 × 100 = 20 %.
TEST_F(PalvornEntlastung2009Test, AcquirerFiguresOfThe2016AnnexComeFromTheValuation) {
    const struct {
        const char* name;
        int art;
        bool ghvAusBewertung;  // the jointly held figures come from the valuation (else none)
    } faelle[] = {{"Gewerbebetrieb", 1, false}, {"Personengesellschaft", 2, true}, {"Kapitalgesellschaft", 4, false}};
    Vorbereiten(Version::Ab7_2016);
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        ERBSNKBV2009* b = Betrieb("Meier", 80000, fall.art);
        b->m_objERBSNKBBW1.m_Zaehler = 1;
        b->m_objERBSNKBBW1.m_Nenner = 1;
        b->m_objERBSNKVerwVerm[0].m_SummeVerwVerm = 10000;
        b->m_PersGVerwverm = 10000;
        b->m_VerwvermFinanzmittel2 = 6000;
        b->m_VerwvermSchulden = 700;
        b->m_PersGWertAnteilErwerber = 40000;
        ERBSNKErwerber* e = Erwerber(m_pApp->GetDatabase(), "Kind", 100);
        // Figures an older save left typed on the acquirer: the valuation's stand instead.
        e->m_P13abVerwaltungsvermoegen = 99;
        e->m_P13abJungeFinanzmittel = 1500;
        b->m_objERBSNKBBW1.m_objSetERBSNKErwerber.Append(e);
        Ziel(nullptr, b, nullptr);
        auto* w = AnlageFenster<CPalvornP13A2016Document, CPalvornP13A2016FormView>("CPalvornP13A2016Document");
        ASSERT_NE(w, nullptr);
        CPalvornP13A2016FormView& v = w->Ansicht();
        EXPECT_EQ(v.GetFormItemText(G::Verwaltungsvermoegen), "10.000,00");
        EXPECT_EQ(v.GetFormItemText(G::Finanzmittel), "6.000,00");
        EXPECT_EQ(v.GetFormItemText(G::JungeFinanzmittel), "");
        EXPECT_EQ(v.GetFormItemText(G::VerwvermSchulden), "700,00");
        EXPECT_EQ(v.GetFormItemText(G::QuoteVerwaltungsvermoegen), "20,00");
        for (int id :
             {G::Verwaltungsvermoegen, G::JungesVerwaltungsvermoegen, G::Finanzmittel, G::JungeFinanzmittel, G::VerwvermSchulden}) {
            EXPECT_FALSE(v.IsFormItemEnabled(id)) << id;
            EXPECT_EQ(v.GetFormItemHint(id), entlastung2016::kAusBewertung) << id;
        }
        // Typing into the field changes nothing.
        auto* feld = w->Formular()->findChild<QLineEdit*>(QString::number(G::JungeFinanzmittel));
        ASSERT_NE(feld, nullptr);
        QTest::keyClicks(feld, "1500");
        EXPECT_EQ(v.GetFormItemText(G::JungeFinanzmittel), "");
        Taste(Qt::Key_PageDown, Qt::ControlModifier);
        ASSERT_EQ(w->Dokument().m_nAktSeite, 2);
        EXPECT_DOUBLE_EQ(e->m_P13abVerwaltungsvermoegen, 10000);
        EXPECT_DOUBLE_EQ(e->m_P13abJungeFinanzmittel, 0);
        EXPECT_EQ(v.GetFormItemText(G::SchuldenGHV), fall.ghvAusBewertung ? "700,00" : "");
        EXPECT_EQ(v.GetFormItemText(G::WertAnteilGHV), fall.ghvAusBewertung ? "40.000,00" : "");
        for (int id : {G::WertAnteilGHV, G::VerwaltungsvermoegenGHV, G::FinanzmittelGHV, G::SchuldenGHV}) {
            EXPECT_EQ(v.IsFormItemEnabled(id), fall.art == 1) << id;
            if (fall.ghvAusBewertung) EXPECT_EQ(v.GetFormItemHint(id), entlastung2016::kAusBewertung) << id;
        }
        EXPECT_FALSE(v.IsFormItemEnabled(G::HoeheVorwegabschlag));
        w->Dokument().SetModifiedFlag(0);
        Schliesse();
        Oeffne();
        Vorbereiten(Version::Ab7_2016);
    }
}

// A farm on page 1 of the 7/2016 annex: its place, the tax office of the residence, the tax
// number and the recipient's share value (Suedhof: favoured 60.000 of the whole 120.000, item
// 100.000 -> 50.000; the recipient 1/4: 12.500), and its figures stored from the page.
TEST_F(PalvornEntlastung2009Test, FarmOnPageOneOfThe2016Annex) {
    Vorbereiten(Version::Ab7_2016);
    ERBSNKBBW202009* f = Hof("Suedhof", 100000, 60000, 0, 120000);
    f->m_objERBSNKBBW1.m_Wohnsitzfinanzamt = "Finanzamt Kiel";
    f->m_objERBSNKBBW1.m_Steuernummer = "20 123 45678";
    f->m_P13abAnzahlBeschaeftigte = 7;
    f->m_objERBSNKBBW1.m_objSetERBSNKErwerber.Append(Erwerber(m_pApp->GetDatabase(), "Kind", 0, 1, 4));
    Ziel(f, nullptr, nullptr);
    auto* w = AnlageFenster<CPalvornP13A2016Document, CPalvornP13A2016FormView>("CPalvornP13A2016Document");
    ASSERT_NE(w, nullptr);
    CPalvornP13A2016FormView& v = w->Ansicht();
    const std::pair<int, const char*> texte[] = {{G::LaFo, "Suedhof, Weg 1 - "},
                                                 {G::LaFoFinanzamt, "Finanzamt Kiel"},
                                                 {G::LaFoSteuernummer, "20 123 45678"},
                                                 {G::LaFoAnteilwert, "12.500,00"},
                                                 // a count, without decimals (it once showed "7,00")
                                                 {G::Beschaeftigte, "7"}};
    for (const auto& [id, text] : texte) EXPECT_EQ(v.GetFormItemText(id), text) << id;
    v.SetFormItemText(G::Ausgangslohnsumme, "250.000,00");
    ASSERT_TRUE(v.UpdateData(TRUE));
    EXPECT_DOUBLE_EQ(f->m_P13abAusgangslohnsumme, 250000);
    EXPECT_DOUBLE_EQ(f->m_P13abAnzahlBeschaeftigte, 7);
    // A count typed is shown back as typed: whole without decimals, a part-time share with its part.
    for (const auto& [getippt, gezeigt, wert] : {std::tuple{"12", "12", 12.0}, std::tuple{"12,5", "12,5", 12.5}}) {
        v.SetFormItemText(G::Beschaeftigte, getippt);
        ASSERT_TRUE(v.UpdateData(TRUE)) << getippt;
        EXPECT_DOUBLE_EQ(f->m_P13abAnzahlBeschaeftigte, wert);
        v.UpdateData(FALSE);
        EXPECT_EQ(v.GetFormItemText(G::Beschaeftigte), gezeigt);
    }
    w->Dokument().SetModifiedFlag(0);
}

}  // namespace
