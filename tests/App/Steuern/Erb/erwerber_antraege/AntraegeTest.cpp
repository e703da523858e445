// The acquirer's exemptions and applications, opened from the form's button: the form by date,
// each mark's fields enabled, disabled and emptied, the buttons of the three applications,
// OK's clean-up of switched-off applications, the § 10 Abs. 2 partial value locked by the whole
// tax borne, a failed OK that keeps what was typed, and Cancel that writes nothing.
#include "ErwerberFixture.h"
#include "GespeichertesWort.h"
#include "QuemErwerberKnoepfe.h"
#include "QuemFormIds.h"
#include "QuemSonstAntraegeDialog.h"
#include "SteuernFormIds.h"
#include "Tabellentest.h"

namespace {
namespace A = FormIds::F4E09;
namespace Z = FormIds::F4e409;
namespace K = QuemErwerberKnoepfe;
using E = ERBErben;

// Shared base of the suites below. Tests put their values into m_pErbe first, call Oeffne, and
// only then build a dialog, because a dialog shows what the record holds when it starts.
class AntraegeTest : public ErwerberFixture {
protected:
    // The applications dialog on the open form's acquirer (the scripted user closes it).
    std::unique_ptr<CQuemSonstAntraegeDialog> Dialog() {
        // OnModalStart is called directly instead of through the form's button, so a test can
        // click, look and click again between steps. The caller owns the dialog and ends it by
        // clicking IDOK or IDCANCEL.
        auto d = std::make_unique<CQuemSonstAntraegeDialog>(m_pDoc.get(), m_pView.get());
        d->OnModalStart();
        // EXPECT rather than ASSERT: a fatal assertion returns without a value, which does not
        // compile in a function that returns the dialog.
        EXPECT_TRUE(d->IsOpen()) << d->GetFormError();
        return d;
    }
};

// --- the form by date ---

struct FormFall {
    const char* name;
    PtDate datum;
    const char* form;
    // GoogleTest finds this friend by argument-dependent lookup and prints the case name in a
    // failure instead of the raw bytes of the struct.
    friend void PrintTo(const FormFall& f, std::ostream* os) { *os << f.name; }
};
// The two dates lie on either side of the change of form: 31.12.2008 is the last day with the old
// one, 1.1.2009 the first with the new one. A record without a date gets the new form.
const FormFall kFormen[] = {
    {"Ende2008", PtDate(2008, 12, 31), "*4E.RRC"},
    {"Anfang2009", PtDate(2009, 1, 1), "*4E09.RRC"},
    {"OhneDatum", PtDate(), "*4E09.RRC"},
};
class AntraegeFormTest : public AntraegeTest, public ::testing::WithParamInterface<FormFall> {};

KV_TEST_P(AntraegeFormTest, TheButtonOpensTheFormOfTheTaxationDate) {
    m_pAlt->m_Besteuerungszeitpunkt = GetParam().datum;
    Oeffne(2);
    // Statics outlive a single case, so form is emptied before each click. If the button opened
    // nothing, the comparison would then fail instead of passing on the name left by the previous
    // case.
    static std::string form, titel;
    static bool offen;
    form.clear();
    Knopf(K::SonstigeAntraege, [](CModalTarget& t) {
        // The cast to a reference throws std::bad_cast if the button opened some other dialog, so
        // a wrong target cannot pass unnoticed.
        auto& d = dynamic_cast<CQuemSonstAntraegeDialog&>(t);
        form = d.GetFormFileName();
        titel = d.GetWindowText();
        offen = d.IsOpen();
        d.ClickItem(IDCANCEL);
    });
    EXPECT_EQ(form, GetParam().form);
    EXPECT_TRUE(offen) << "the form holds every id the dialog binds";
    EXPECT_EQ(titel, "Steuerbegünstigungen / Anträge");
    EXPECT_TRUE(m_Ui.m_Shown.empty());
    EXPECT_FALSE(m_pDoc->IsModified()) << "opening and Cancel write nothing";
}
// The generator turns the case name into part of the test name, so names must be unique and made
// of letters and digits only.
KV_INSTANTIATE_TEST_SUITE_P(Datum, AntraegeFormTest, kvtest::ValuesIn(kFormen), [](const auto& i) { return std::string(i.param.name); });

// --- each mark and its fields ---

struct MarkeFall {
    const char* name;
    int marke;
    std::vector<int> felder;  // the first one holds `betrag`
    // Pointers to members let one test body run over different flags, amounts and texts of the
    // record. The entries of a row must belong together: betrag has to be the member shown in
    // felder[0], since the test types there and reads here.
    benvar::JaNein::Mark16 E::*flag;
    double E::*betrag;
    PtString E::*text;  // a text field of the mark, or none
    friend void PrintTo(const MarkeFall& f, std::ostream* os) { *os << f.name; }
};
// Only the last row has several fields and a text. All four of its fields are checked on screen,
// but in the record only the first amount and the first text are compared.
const MarkeFall kMarken[] = {
    {"P1969BGB", A::ErwerbP1969BGB, {A::ErwerbP1969BGBWert}, &E::m_bErwerbP1969BGB, &E::m_ErwerbP1969BGB, nullptr},
    {"Schuldenbefreiung", A::Schuldenbefreiung, {A::SchuldenbefreiungWert}, &E::m_bSchuldenbefreiung, &E::m_Schuldenbefreiung, nullptr},
    {"Unterhalt", A::ZuwendungUnterhalt, {A::ZuwendungUnterhaltWert}, &E::m_bZuwendungUnterhalt, &E::m_ZuwendungUnterhalt, nullptr},
    {"Pflege", A::ZuwendungPflege, {A::ZuwendungPflegeWert}, &E::m_bZuwendungPflege, &E::m_ZuwendungPflege, nullptr},
    {"Rueckerwerb", A::Rueckerwerb, {A::RueckerwerbWert}, &E::m_bRueckerwerb, &E::m_Rueckerwerb, nullptr},
    {"Sonstige",
     A::SonstSteuerbefreiung,
     {A::SonstWert1, A::SonstWert2, A::SonstText1, A::SonstText2},
     &E::m_bSonstSteuerbefreiung,
     &E::m_SonstSteuerbefreiung1,
     &E::m_SonstSteuerbefreiung1Text},
};
class AntragMarkeTest : public AntraegeTest, public ::testing::WithParamInterface<MarkeFall> {
protected:
    // The enabled state is compared for each field of the mark, the text only for the first,
    // because that is the one whose stored amount the test knows.
    void Felder(CQuemSonstAntraegeDialog& d, bool aktiv, const char* erstes) {
        for (int id : GetParam().felder) EXPECT_EQ(d.IsFormItemEnabled(id), aktiv) << id;
        EXPECT_EQ(d.GetFormItemText(GetParam().felder[0]), erstes);
    }
};

KV_TEST_P(AntragMarkeTest, MarkEnablesAndEmptiesItsFields) {
    const MarkeFall& f = GetParam();
    // A cleared mark with an amount stored: the field is locked and shows it; OK keeps it.
    kvtest::Setze(m_pErbe->*f.flag, 0);
    // An amount without its mark separates two things that look alike: opening the dialog on a
    // cleared mark leaves the amount alone, whereas clearing the mark by a click empties it. So
    // 700 must survive this OK.
    m_pErbe->*f.betrag = 700;
    Oeffne(2);
    {
        auto d = Dialog();
        Felder(*d, false, "700,00");
        d->ClickItem(IDOK);
        EXPECT_EQ(d->GetEndCode(), IDOK);
        EXPECT_DOUBLE_EQ(m_pErbe->*f.betrag, 700);
    }
    // Set with its amount: enabled. Cleared: locked and emptied; OK saves the emptied fields.
    kvtest::Setze(m_pErbe->*f.flag, 1);
    // A different amount from the 700 before, so "500,00" on screen shows that the new dialog has
    // read the record again.
    m_pErbe->*f.betrag = 500;
    if (f.text) m_pErbe->*f.text = "Stiftung";
    {
        auto d = Dialog();
        Felder(*d, true, "500,00");
        // A click toggles the mark. It was stored as 1, so this one clears it, and the fields must
        // be locked and emptied at once, before OK.
        d->ClickItem(f.marke);
        EXPECT_EQ(d->GetFormItemCheck(f.marke), 0);
        Felder(*d, false, "");
        for (int id : f.felder) EXPECT_EQ(d->GetFormItemText(id), "") << id;
        EXPECT_EQ(kvtest::Wort(m_pErbe->*f.flag), 1) << "nothing reaches the record before OK";
        d->ClickItem(IDOK);
        EXPECT_EQ(d->GetEndCode(), IDOK);
    }
    EXPECT_EQ(kvtest::Wort(m_pErbe->*f.flag), 0);
    EXPECT_DOUBLE_EQ(m_pErbe->*f.betrag, 0);
    if (f.text) {
        EXPECT_EQ((m_pErbe->*f.text).Str(), "");
    }
    EXPECT_TRUE(m_pDoc->IsModified());
    // Set again: enabled and empty; the amount typed in German is stored.
    {
        auto d = Dialog();
        // The previous OK stored the mark as 0, so a single click sets it. The fields come up
        // empty because the old amount was stored as 0 and is not brought back.
        d->ClickItem(f.marke);
        Felder(*d, true, "");
        // German notation: the dot groups thousands and the comma starts the decimals, so
        // "1.234,56" must reach the record as 1234.56.
        d->EnterItemText(f.felder[0], "1.234,56");
        d->ClickItem(IDOK);
        EXPECT_EQ(d->GetEndCode(), IDOK);
    }
    EXPECT_EQ(kvtest::Wort(m_pErbe->*f.flag), 1);
    EXPECT_DOUBLE_EQ(m_pErbe->*f.betrag, 1234.56);
}
KV_INSTANTIATE_TEST_SUITE_P(Marken, AntragMarkeTest, kvtest::ValuesIn(kMarken), [](const auto& i) { return std::string(i.param.name); });

// The three applications' buttons follow their marks; nothing is emptied.
TEST_F(AntraegeTest, ApplicationButtonsFollowTheirMarks) {
    // One application starts switched on and the other two off, so both starting states of a
    // button are covered in a single dialog.
    kvtest::Setze(m_pErbe->m_bMehrfacherwerb, 1);
    Oeffne(2);
    auto d = Dialog();
    const std::pair<int, int> paare[] = {{A::Progressionsvorbehalt, A::BtnProgressionsvorbehalt},
                                         {A::Mehrfacherwerb, A::BtnMehrfacherwerb},
                                         {A::AnwendungP10Abs2, A::BtnAnwendungP10Abs2}};
    for (auto [marke, knopf] : paare) {
        // For Mehrfacherwerb the button goes enabled, disabled, enabled over the two clicks; for
        // the other two it goes disabled, enabled, disabled. The second click brings each pair
        // back to its start before the next is tried.
        const bool an = marke == A::Mehrfacherwerb;
        EXPECT_EQ(d->IsFormItemEnabled(knopf), an) << knopf;
        d->ClickItem(marke);
        EXPECT_EQ(d->IsFormItemEnabled(knopf), !an) << knopf;
        d->ClickItem(marke);
        EXPECT_EQ(d->IsFormItemEnabled(knopf), an) << knopf;
    }
    d->ClickItem(IDCANCEL);
}

// --- OK's clean-up ---

struct BereinigungsFall {
    const char* name;
    int marke;
    // Fills the record with the mark set and its data present. The mark has to be 1 here, because
    // the test clears it with one toggling click.
    std::function<void(E&)> angaben;
    std::function<void(const E&)> danach;  // after the mark was cleared and OK
    friend void PrintTo(const BereinigungsFall& f, std::ostream* os) { *os << f.name; }
};
// The clean-up differs by application, and danach pins down both what goes and what stays.
// Progressionsvorbehalt loses only its value, 80000 becoming 0; Mehrfacherwerb loses only its
// date; AnwendungP10Abs2 loses its partial value and its second mark. Descriptions, country, tax
// value and tax paid remain.
const BereinigungsFall kBereinigung[] = {
    {"Progressionsvorbehalt", A::Progressionsvorbehalt,
     [](E& e) {
         kvtest::Setze(e.m_bProgressionsvorbehalt, 1);
         e.m_AuslVermoegenSteuerwert = 80000;
         e.m_AuslVermoegenBezeichnung = "Haus in Nizza";
         e.m_AuslVermoegenStaat = "Frankreich";
     },
     [](const E& e) {
         EXPECT_DOUBLE_EQ(e.m_AuslVermoegenSteuerwert, 0);
         EXPECT_EQ(e.m_AuslVermoegenBezeichnung.Str(), "Haus in Nizza");
         EXPECT_EQ(e.m_AuslVermoegenStaat.Str(), "Frankreich");
     }},
    {"Mehrfacherwerb", A::Mehrfacherwerb,
     [](E& e) {
         kvtest::Setze(e.m_bMehrfacherwerb, 1);
         e.m_MehrfacherwerbDatum = PtDate(2012, 3, 1);
         e.m_MehrfacherwerbSteuerwert = 100000;
         e.m_MehrfacherwerbERBSt = 9000;
         e.m_MehrfacherwerbBezeichnung = "Wohnung Köln";
     },
     [](const E& e) {
         EXPECT_TRUE(e.m_MehrfacherwerbDatum.IsEmpty());
         EXPECT_DOUBLE_EQ(e.m_MehrfacherwerbSteuerwert, 100000);
         EXPECT_DOUBLE_EQ(e.m_MehrfacherwerbERBSt, 9000);
         EXPECT_EQ(e.m_MehrfacherwerbBezeichnung.Str(), "Wohnung Köln");
     }},
    {"AnwendungP10Abs2", A::AnwendungP10Abs2,
     [](E& e) {
         kvtest::Setze(e.m_bAnwendungP10Abs2, 1);
         kvtest::Setze(e.m_bAnwendungP10Abs2Komplett, 1);
         e.m_AnwendungP10Abs2Teilwert = 3000;
     },
     [](const E& e) {
         EXPECT_EQ(kvtest::Wort(e.m_bAnwendungP10Abs2Komplett), 0);
         EXPECT_DOUBLE_EQ(e.m_AnwendungP10Abs2Teilwert, 0);
     }},
};
class BereinigungTest : public AntraegeTest, public ::testing::WithParamInterface<BereinigungsFall> {};

KV_TEST_P(BereinigungTest, ClearedApplicationIsCleanedUpOnOk) {
    const BereinigungsFall& f = GetParam();
    f.angaben(*m_pErbe);
    Oeffne(2);
    // Taken after angaben has filled the record. All three values are compared in each case, so an
    // OK that touched the data of an application not under test would show up too.
    const double wert = m_pErbe->m_AuslVermoegenSteuerwert, teilwert = m_pErbe->m_AnwendungP10Abs2Teilwert;
    const PtDate datum = m_pErbe->m_MehrfacherwerbDatum;
    {
        auto d = Dialog();  // the mark kept: OK changes nothing of it
        d->ClickItem(IDOK);
    }
    EXPECT_DOUBLE_EQ(m_pErbe->m_AuslVermoegenSteuerwert, wert);
    EXPECT_EQ(m_pErbe->m_MehrfacherwerbDatum, datum);
    EXPECT_DOUBLE_EQ(m_pErbe->m_AnwendungP10Abs2Teilwert, teilwert);
    {
        auto d = Dialog();
        // The clean-up belongs to OK, not to the click: the record is looked at only after the
        // dialog has ended with IDOK.
        d->ClickItem(f.marke);
        d->ClickItem(IDOK);
        EXPECT_EQ(d->GetEndCode(), IDOK);
    }
    f.danach(*m_pErbe);
}
KV_INSTANTIATE_TEST_SUITE_P(Antraege, BereinigungTest, kvtest::ValuesIn(kBereinigung),
                            [](const auto& i) { return std::string(i.param.name); });

// --- § 10 Abs. 2 ErbStG ---

// The whole tax borne (23161) empties and locks the partial value; cleared, the field is free
// again and stays empty.
TEST_F(AntraegeTest, WholeTaxBorneLocksThePartialValue) {
    kvtest::Setze(m_pErbe->m_bAnwendungP10Abs2, 1);
    m_pErbe->m_AnwendungP10Abs2Teilwert = 2500;
    Oeffne(2);
    {
        // Built directly on the acquirer, without the applications dialog and its button, so only
        // this dialog's own rule is at work.
        CQuemAnwendungP10Abs2Dialog d(m_pErbe, nullptr, m_pDoc.get());
        d.OnModalStart();
        ASSERT_TRUE(d.IsOpen()) << d.GetFormError();
        EXPECT_EQ(d.GetWindowText(), "Anwendung § 10 Abs. 2 ErbStG");
        EXPECT_TRUE(d.IsFormItemEnabled(Z::Teilwert));
        EXPECT_EQ(d.GetFormItemText(Z::Teilwert), "2.500,00");
        d.ClickItem(Z::Komplett);
        EXPECT_FALSE(d.IsFormItemEnabled(Z::Teilwert));
        EXPECT_EQ(d.GetFormItemText(Z::Teilwert), "");
        // Clearing the mark gives the field back but not its old content: the 2.500,00 is gone
        // from the dialog, although the record still holds 2500 until OK.
        d.ClickItem(Z::Komplett);
        EXPECT_TRUE(d.IsFormItemEnabled(Z::Teilwert));
        EXPECT_EQ(d.GetFormItemText(Z::Teilwert), "");
        // The dot groups thousands, so this is one thousand and not 1.0.
        d.EnterItemText(Z::Teilwert, "1.000");
        d.ClickItem(IDOK);
    }
    EXPECT_EQ(kvtest::Wort(m_pErbe->m_bAnwendungP10Abs2Komplett), 0);
    EXPECT_DOUBLE_EQ(m_pErbe->m_AnwendungP10Abs2Teilwert, 1000);
    {
        // The record now holds 1000 with the mark off. One click and OK must store the mark and
        // bring the amount down to 0 with it.
        CQuemAnwendungP10Abs2Dialog d(m_pErbe, nullptr, m_pDoc.get());
        d.OnModalStart();
        d.ClickItem(Z::Komplett);
        d.ClickItem(IDOK);
    }
    EXPECT_EQ(kvtest::Wort(m_pErbe->m_bAnwendungP10Abs2Komplett), 1);
    EXPECT_DOUBLE_EQ(m_pErbe->m_AnwendungP10Abs2Teilwert, 0);
    // A third dialog, opened on the stored mark without any click, checks that the lock is also
    // set up from the record and not only by a change of the mark.
    CQuemAnwendungP10Abs2Dialog d(m_pErbe, nullptr, m_pDoc.get());
    d.OnModalStart();
    EXPECT_FALSE(d.IsFormItemEnabled(Z::Teilwert)) << "locked as it opens";
    d.ClickItem(IDCANCEL);
}

// --- a failed OK, Cancel ---

// Text that is no amount or no date: OK says why in German, the dialog stays open with what was
// typed, and nothing reaches the record.
struct FehlerFall {
    const char* name;
    int marke;  // set first, or 0
    int feld;
    const char* text;
    const char* meldung;
    friend void PrintTo(const FehlerFall& f, std::ostream* os) { *os << f.name; }
};
// "12,3,4" has two decimal commas and "viel" has no digits. The first case needs its mark clicked,
// since the field is locked without it; the prepayment field has no mark, hence the 0.
const FehlerFall kFehler[] = {
    {"Betrag", A::ErwerbP1969BGB, A::ErwerbP1969BGBWert, "12,3,4", "ist keine gültige Zahl"},
    {"Vorauszahlung", 0, A::Vorauszahlung, "viel", "ist keine gültige Zahl"},
};
class FehlerTest : public AntraegeTest, public ::testing::WithParamInterface<FehlerFall> {};

KV_TEST_P(FehlerTest, FailedOkKeepsTheTypedValuesAndSaysWhy) {
    const FehlerFall& f = GetParam();
    Oeffne(2);
    auto d = Dialog();
    if (f.marke) d->ClickItem(f.marke);
    // A valid entry beside the faulty one. If OK wrote field by field, the note could reach the
    // record before the bad amount was noticed, and the check for an empty m_Notiz would fail.
    d->EnterItemText(A::Notiz, "Bitte beachten");
    d->EnterItemText(f.feld, f.text);
    // Emptied right before OK so that the count of exactly one message covers this click alone.
    m_Ui.m_Shown.clear();
    d->ClickItem(IDOK);
    EXPECT_FALSE(d->IsEnded());
    ASSERT_EQ(m_Ui.m_Shown.size(), 1u);
    EXPECT_NE(m_Ui.m_Shown[0].find(f.meldung), std::string::npos) << m_Ui.m_Shown[0];
    EXPECT_EQ(d->GetFormItemText(f.feld), f.text);
    EXPECT_EQ(d->GetFormItemText(A::Notiz), "Bitte beachten");
    EXPECT_EQ(m_pErbe->m_Notiz.Str(), "") << "all or nothing";
    EXPECT_EQ(kvtest::Wort(m_pErbe->m_bErwerbP1969BGB), 0);
    EXPECT_FALSE(m_pDoc->IsModified());
    d->ClickItem(IDCANCEL);
}
KV_INSTANTIATE_TEST_SUITE_P(Eingaben, FehlerTest, kvtest::ValuesIn(kFehler), [](const auto& i) { return std::string(i.param.name); });

// The § 27 dialog: a date that does not exist.
TEST_F(AntraegeTest, FailedOkOfTheMultipleAcquisitionKeepsTheDate) {
    Oeffne(2);
    CQuemMehrfacherwerbDialog d(m_pErbe, nullptr, m_pDoc.get());
    d.OnModalStart();
    ASSERT_TRUE(d.IsOpen()) << d.GetFormError();
    // Well formed as day, month and year, but February has no 31st. The amount typed next is valid
    // and must still stay out of the record.
    d.EnterItemText(FormIds::F4e1::Datum, "31.02.2010");
    d.EnterItemText(FormIds::F4e1::Steuerwert, "50.000");
    m_Ui.m_Shown.clear();
    d.ClickItem(IDOK);
    EXPECT_FALSE(d.IsEnded());
    ASSERT_EQ(m_Ui.m_Shown.size(), 1u);
    EXPECT_NE(m_Ui.m_Shown[0].find("kein gültiges Datum"), std::string::npos) << m_Ui.m_Shown[0];
    EXPECT_EQ(d.GetFormItemText(FormIds::F4e1::Datum), "31.02.2010");
    EXPECT_DOUBLE_EQ(m_pErbe->m_MehrfacherwerbSteuerwert, 0);
    EXPECT_FALSE(m_pDoc->IsModified());
}

// The § 27 dialog: amounts the acquirer never holds below 0 (the check of stored values knows
// them) refuse "-5" with the German message and keep what was typed; 5 is taken.
TEST_F(AntraegeTest, NegativeAmountsOfTheMultipleAcquisitionRefused) {
    // Each pass looks only at its own member. The 5 stored by the first pass therefore does not
    // disturb the second, whose member is still 0 when "-5" is refused.
    const struct {
        int feld;
        double ERBErben::*member;
    } faelle[] = {{FormIds::F4e1::Steuerwert, &ERBErben::m_MehrfacherwerbSteuerwert},
                  {FormIds::F4e1::Steuer, &ERBErben::m_MehrfacherwerbERBSt}};
    Oeffne(2);
    for (const auto& f : faelle) {
        CQuemMehrfacherwerbDialog d(m_pErbe, nullptr, m_pDoc.get());
        d.OnModalStart();
        ASSERT_TRUE(d.IsOpen()) << d.GetFormError();
        // A valid date, so the negative amount is the only entry OK can object to.
        d.EnterItemText(FormIds::F4e1::Datum, "03.04.2010");
        d.EnterItemText(f.feld, "-5");
        m_Ui.m_Shown.clear();
        d.ClickItem(IDOK);
        EXPECT_FALSE(d.IsEnded());
        ASSERT_EQ(m_Ui.m_Shown.size(), 1u);
        // The whole sentence is compared, not a part of it: it must quote the input as typed and
        // say that the stored value is unchanged.
        EXPECT_EQ(m_Ui.m_Shown[0],
                  "Die Eingabe „-5“ ist negativ. In diesem Feld sind nur Beträge ab 0 erlaubt. Der gespeicherte Wert bleibt unverändert.");
        EXPECT_EQ(d.GetFormItemText(f.feld), "-5");
        EXPECT_DOUBLE_EQ(m_pErbe->*f.member, 0);
        // Typed into the same dialog after the refusal: a failed OK must leave it usable, so that
        // a corrected amount can be confirmed without opening it again.
        d.EnterItemText(f.feld, "5");
        d.ClickItem(IDOK);
        EXPECT_TRUE(d.IsEnded());
        EXPECT_DOUBLE_EQ(m_pErbe->*f.member, 5);
    }
}

// Cancel after marks, amounts and the note were changed: the record, the document and the file
// as they were.
TEST_F(AntraegeTest, CancelWritesNothing) {
    kvtest::Setze(m_pErbe->m_bZuwendungPflege, 1);
    m_pErbe->m_ZuwendungPflege = 4000;
    m_pErbe->m_Notiz = "alt";
    Speichere();
    Oeffne(2);
    // The bytes are taken after the form has opened, so whatever differs later comes from the
    // dialog or from closing the form.
    const std::string datei = Datei();
    Knopf(K::SonstigeAntraege, [](CModalTarget& t) {
        auto& d = dynamic_cast<CQuemSonstAntraegeDialog&>(t);
        // Clears a mark that is stored with 4000, while the next click sets one that is stored as
        // off. Cancel has to discard changes in both directions.
        d.ClickItem(A::ZuwendungPflege);
        d.ClickItem(A::Rueckerwerb);
        d.EnterItemText(A::RueckerwerbWert, "2.000");
        d.EnterItemText(A::Notiz, "neu");
        d.ClickItem(A::VerzichtP13c);
        d.ClickItem(IDCANCEL);
    });
    EXPECT_EQ(kvtest::Wort(m_pErbe->m_bZuwendungPflege), 1);
    EXPECT_DOUBLE_EQ(m_pErbe->m_ZuwendungPflege, 4000);
    EXPECT_EQ(kvtest::Wort(m_pErbe->m_bRueckerwerb), 0);
    EXPECT_EQ(m_pErbe->m_Notiz.Str(), "alt");
    EXPECT_EQ(kvtest::Wort(m_pErbe->m_bVerzichtP13c), 0);
    EXPECT_FALSE(m_pDoc->IsModified());
    // The form is closed before the bytes are compared, because closing is when pending changes
    // would be stored.
    EXPECT_TRUE(Schliesse());
    // Compared inside EXPECT_TRUE so that a failure does not print the whole content of the file.
    EXPECT_TRUE(Datei() == datei);
}

// The prepayment dialog, which nothing opens: both fields, and the document marked modified.
TEST_F(AntraegeTest, PrepaymentDialogWritesItsTwoFields) {
    Oeffne(2);
    // This dialog is given the document but no acquirer, yet its entries must arrive in m_pErbe,
    // the acquirer of the form opened above.
    CQuemVorauszahlungDialog d(m_pDoc.get(), nullptr);
    d.OnModalStart();
    ASSERT_TRUE(d.IsOpen()) << d.GetFormError();
    EXPECT_EQ(d.GetWindowText(), "Vorauszahlungen");
    d.EnterItemText(FormIds::ZAHL::VorauszahlungText, "Vorauszahlung vom 3.5.2017");
    d.EnterItemText(FormIds::ZAHL::Vorauszahlung, "1.500");
    d.ClickItem(IDOK);
    EXPECT_EQ(m_pErbe->m_VorauszahlungText.Str(), "Vorauszahlung vom 3.5.2017");
    EXPECT_DOUBLE_EQ(m_pErbe->m_Vorauszahlung, 1500);
    EXPECT_TRUE(m_pDoc->IsModified());
}

}  // namespace
