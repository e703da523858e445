// The gift's headers as one table: the printed-list header (FillListKopfFuss, gift overload) with
// and without client, gift and alternative, an alternative other than "Standard", a list date
// left empty or given; the letter header record (GetMandERBSNKInfo); the exported sheet's header
// with the tax number in the office's picture or as stored; the source read from an alternative.
#include <gtest/gtest.h>

#include <QDate>
#include <functional>

#include "PalvornKopf.h"
#include "SchenkStErklAlternative.h"

namespace {

// Checks how one header source turns into the printed list's header, the letter record and the
// exported sheet's header, and how that source is read from an alternative. Voll() gives a fully
// filled source; each table row changes only the fields its case is about and states the whole
// expected result. A row without a change function tests the full source itself. The last test
// goes the other way and fills an alternative to see what PalvornLeseKopf takes from it. No
// database is opened.
PalvornKopfQuelle Voll() {
    PalvornKopfQuelle q;
    q.m_bMandant = true;
    q.m_nMandantenNr = 4711;
    q.m_MandantenName = "Muster, Erika";
    q.m_bSchenkung = true;
    q.m_nSchenkungsNr = 3;
    q.m_SchenkerName = "Muster";
    q.m_SchenkerVorname = "Max";
    q.m_BeschenkterName = "Muster";
    q.m_BeschenkterVorname = "Ben";
    q.m_bAlternative = true;
    q.m_AlternativeName = "Standard";
    q.m_Strasse = "Hauptstr. 1";
    q.m_PLZ = "80331";
    q.m_Ort = "München";
    q.m_Finanzamt = "München";
    q.m_Aktenzeichen = "143/123/45678";
    q.m_SteuerNummer = "14312345678";
    q.m_SchenkungsDatum = PtDate(2015, 6, 1);
    q.m_FormularDatum = PtDate(2015, 7, 1);
    return q;
}

// Read at run time, because its case needs a list date equal to the day of the run; a fixed date
// would fall under "another date stays".
PtDate Heute() {
    const QDate h = QDate::currentDate();
    return PtDate(h.year(), h.month(), h.day());
}

struct ListKopfFall {
    const char* m_Name;
    // May be empty, which leaves Voll() unchanged. Calling an empty std::function throws, so the
    // loop asks first.
    std::function<void(PalvornKopfQuelle&)> m_Aendern;
    PtDate m_ListDatum;  // as the caller set it
    std::string m_Mandant, m_Titel, m_Alternative;
    // Seven fixed places: donor, file reference, recipient, tax office, street, alternative,
    // postcode with town. A missing value leaves an empty string in its place, so the others do
    // not move up.
    std::vector<std::string> m_Angaben;
    PtDate m_Datum;  // in the header
    int m_nZeilen;   // 11 + the largest of left, middle and right block
};

TEST(PalvornListKopf, FillsTheGiftHeaderFromWhatIsKnown) {
    // The sixth place is empty because the alternative "Standard" is not named in the header.
    const std::vector<std::string> voll = {"Zuw.: Muster, Max", "AZ: 143/123/45678", "Erw.: Muster, Ben", "FA: München", "Hauptstr. 1", "",
                                           "80331 München"};
    // The line count follows the largest block. With everything known that is 11 + max(5, 1, 3) =
    // 16. Without the gift the donor and recipient lines drop out, leaving 1 + street + town = 3
    // on the left, and 11 + 3 = 14. Without tax office and file reference only the right block
    // shrinks, so 16 stays. The title keeps its date without the gift, as that date is a field of
    // its own and does not hang on m_bSchenkung.
    const ListKopfFall faelle[] = {
        // left: 1 + donor, recipient, street, town = 5; middle 1; right: date, AZ, FA = 3
        {"leeres Listendatum wird Formulardatum",
         {},
         PtDate(),
         "Mandant 4711 Muster, Erika",
         "Schenkungsteuer zum 01.06.2015",
         "",
         voll,
         PtDate(2015, 7, 1),
         16},
        {"heutiges Listendatum wird Formulardatum",
         {},
         Heute(),
         "Mandant 4711 Muster, Erika",
         "Schenkungsteuer zum 01.06.2015",
         "",
         voll,
         PtDate(2015, 7, 1),
         16},
        {"anderes Listendatum bleibt",
         {},
         PtDate(2024, 1, 31),
         "Mandant 4711 Muster, Erika",
         "Schenkungsteuer zum 01.06.2015",
         "",
         voll,
         PtDate(2024, 1, 31),
         16},
        {"ohne Mandant", [](PalvornKopfQuelle& q) { q.m_bMandant = false; }, PtDate(), "", "Schenkungsteuer zum 01.06.2015", "", voll,
         PtDate(2015, 7, 1), 16},
        {"ohne Schenkung",
         [](PalvornKopfQuelle& q) { q.m_bSchenkung = false; },
         PtDate(),
         "Mandant 4711 Muster, Erika",
         "Schenkungsteuer zum 01.06.2015",
         "",
         {"", "AZ: 143/123/45678", "", "FA: München", "Hauptstr. 1", "", "80331 München"},
         PtDate(2015, 7, 1),
         14},
        {"Schenker ohne Vorname",
         [](PalvornKopfQuelle& q) { q.m_SchenkerVorname.clear(); },
         PtDate(),
         "Mandant 4711 Muster, Erika",
         "Schenkungsteuer zum 01.06.2015",
         "",
         {"Zuw.: Muster", "AZ: 143/123/45678", "Erw.: Muster, Ben", "FA: München", "Hauptstr. 1", "", "80331 München"},
         PtDate(2015, 7, 1),
         16},
        {"andere Alternative",
         [](PalvornKopfQuelle& q) { q.m_AlternativeName = "Variante 2"; },
         PtDate(),
         "Mandant 4711 Muster, Erika",
         "Schenkungsteuer zum 01.06.2015",
         "Variante 2",
         {"Zuw.: Muster, Max", "AZ: 143/123/45678", "Erw.: Muster, Ben", "FA: München", "Hauptstr. 1", "Alternative: Variante 2",
          "80331 München"},
         PtDate(2015, 7, 1),
         16},
        {"ohne Finanzamt und Aktenzeichen",
         [](PalvornKopfQuelle& q) { q.m_Finanzamt.clear(), q.m_Aktenzeichen.clear(); },
         PtDate(),
         "Mandant 4711 Muster, Erika",
         "Schenkungsteuer zum 01.06.2015",
         "",
         {"Zuw.: Muster, Max", "", "Erw.: Muster, Ben", "", "Hauptstr. 1", "", "80331 München"},
         PtDate(2015, 7, 1),
         16},
        // Nothing but the title: left 1, middle 1, right 0.
        {"ohne alles",
         [](PalvornKopfQuelle& q) { q = PalvornKopfQuelle(); },
         PtDate(),
         "",
         "Schenkungsteuer",
         "",
         {"", "", "", "", "", "", ""},
         PtDate(),
         12},
    };
    for (const ListKopfFall& f : faelle) {
        // A fresh copy for each row, so that one case's change does not reach the next.
        PalvornKopfQuelle q = Voll();
        if (f.m_Aendern) f.m_Aendern(q);
        trListKopfFussInfo info;
        // The list date is input and output at once: an empty one or today's is replaced by the
        // form date, any other is kept. If the form date is empty too, as in the last row, it
        // stays empty.
        info.m_ListDatum = f.m_ListDatum;
        EXPECT_EQ(FillListKopfFuss(info, q, "Schenkungsteuer", "", 1, 0, nullptr), f.m_nZeilen) << f.m_Name;
        EXPECT_EQ(info.m_Mandant, f.m_Mandant) << f.m_Name;
        EXPECT_EQ(info.m_Titel, f.m_Titel) << f.m_Name;
        EXPECT_EQ(info.m_Alternative, f.m_Alternative) << f.m_Name;
        EXPECT_EQ(info.m_Angaben, f.m_Angaben) << f.m_Name;
        EXPECT_TRUE(info.m_ListDatum == f.m_Datum) << f.m_Name;
    }
}

// With the last number set to 1 the function returns the same 16 lines as the first row of the
// table above, but must leave the record alone. The title is preset so that a write would show;
// the list date must not be filled from the form date either.
TEST(PalvornListKopf, CountOnlyChangesNothing) {
    trListKopfFussInfo info;
    info.m_Titel = "vorher";
    EXPECT_EQ(FillListKopfFuss(info, Voll(), "Schenkungsteuer", "", 1, 1, nullptr), 16);
    EXPECT_EQ(info.m_Titel, "vorher");
    EXPECT_TRUE(info.m_Angaben.empty());
    EXPECT_TRUE(info.m_ListDatum.IsEmpty());
}

TEST(PalvornListKopf, LetterHeaderRecord) {
    MandERBSNKInfo info;
    PalvornKopfQuelle q = Voll();
    // Either pointer being null gives -1; both are tried separately, each with the other one
    // valid.
    EXPECT_EQ(GetMandERBSNKInfo(nullptr, &q), -1);
    EXPECT_EQ(GetMandERBSNKInfo(&info, nullptr), -1);
    // Without a first name the comma must go as well: "Schenker: Muster", while the recipient
    // keeps "Muster, Ben".
    q.m_SchenkerVorname.clear();
    ASSERT_EQ(GetMandERBSNKInfo(&info, &q), 0);
    EXPECT_EQ(info.m_Steuerart, "Schenkungsteuer");
    EXPECT_EQ(info.m_nSchenkungsNr, 3);
    EXPECT_EQ(info.m_Name1, "Schenker: Muster");
    EXPECT_EQ(info.m_Name2, "Beschenkter: Muster, Ben");
    // The letter's date is the form date, whereas m_Stichtag below is the date of the gift.
    EXPECT_EQ(info.m_Datum, "01.07.2015");
    EXPECT_EQ(info.m_nMandantenNr, 4711);
    // This is the value of m_Aktenzeichen in Voll(), not the plain 14312345678 of m_SteuerNummer.
    EXPECT_EQ(info.m_Steuernummer, "143/123/45678");
    EXPECT_EQ(info.m_Finanzamt, "München");
    EXPECT_EQ(info.m_cSteuerart, 'N');
    EXPECT_EQ(info.m_nSteuerart, 10);
    EXPECT_TRUE(info.m_Stichtag == PtDate(2015, 6, 1));
}

// The expected fields are all text, dates included, since the exported header holds finished
// strings. An empty string means that the field stays blank.
struct DokumentKopfFall {
    const char* m_Name;
    std::function<void(PalvornKopfQuelle&)> m_Aendern;
    std::string m_Name1, m_Name2, m_Tag, m_Alternative, m_Finanzamt, m_Steuernummer, m_Mandantennummer, m_Datum;
};

TEST(PalvornDokumentKopf, HeaderFieldsOfTheExportedSheet) {
    // Only the first row has a picture and so gets 143/123/45678; the others show the number as
    // stored. "Standard" gives an empty alternative, any other name is shown. Without client and
    // gift only the two names and the client number go blank: dates, tax office and tax number do
    // not depend on these flags. In the last row the empty dates must give empty text.
    const DokumentKopfFall faelle[] = {
        {"Bild des Finanzamts", [](PalvornKopfQuelle& q) { q.m_SteuerNrBild = "999/999/99999"; }, "Schenker: Muster, Max",
         "Beschenkter: Muster, Ben", "01.06.2015", "", "München", "143/123/45678", "4711", "01.07.2015"},
        {"ohne Bild",
         {},
         "Schenker: Muster, Max",
         "Beschenkter: Muster, Ben",
         "01.06.2015",
         "",
         "München",
         "14312345678",
         "4711",
         "01.07.2015"},
        {"andere Alternative, Schenker ohne Vorname",
         [](PalvornKopfQuelle& q) { q.m_AlternativeName = "Variante 2", q.m_SchenkerVorname.clear(); }, "Schenker: Muster",
         "Beschenkter: Muster, Ben", "01.06.2015", "Variante 2", "München", "14312345678", "4711", "01.07.2015"},
        {"ohne Mandant und Schenkung", [](PalvornKopfQuelle& q) { q.m_bMandant = q.m_bSchenkung = false; }, "", "", "01.06.2015", "",
         "München", "14312345678", "", "01.07.2015"},
        {"ohne alles", [](PalvornKopfQuelle& q) { q = PalvornKopfQuelle(); }, "", "", "", "", "", "", "", ""},
    };
    for (const DokumentKopfFall& f : faelle) {
        PalvornKopfQuelle q = Voll();
        if (f.m_Aendern) f.m_Aendern(q);
        const SteuerDokumentKopf k = PalvornDokumentKopf(q);
        // Title and label are the same in every row, even for the empty source.
        EXPECT_EQ(k.m_Titel, "Schenkungsteuerberechnung") << f.m_Name;
        EXPECT_EQ(k.m_StichtagLabel, "Tag der Schenkung") << f.m_Name;
        EXPECT_EQ(k.m_Name1, f.m_Name1) << f.m_Name;
        EXPECT_EQ(k.m_Name2, f.m_Name2) << f.m_Name;
        EXPECT_EQ(k.m_Stichtag, f.m_Tag) << f.m_Name;
        EXPECT_EQ(k.m_Alternative, f.m_Alternative) << f.m_Name;
        EXPECT_EQ(k.m_Finanzamt, f.m_Finanzamt) << f.m_Name;
        EXPECT_EQ(k.m_Steuernummer, f.m_Steuernummer) << f.m_Name;
        EXPECT_EQ(k.m_Mandantennummer, f.m_Mandantennummer) << f.m_Name;
        EXPECT_EQ(k.m_Datum, f.m_Datum) << f.m_Name;
    }
}

// The source read from the gift's alternative: place, tax office, file reference and form date as
// every header reads them, street, tax number and gift date of the gift's own; no client and no
// gift without their records.
TEST(PalvornKopf, SourceReadFromTheAlternative) {
    // Made without a database; the test sets the fields directly.
    SchenkStErklAlternative alt;
    alt.m_Strasse = "Hauptstr. 1";
    alt.m_PLZ = "80331";
    alt.m_Ort = "München";
    alt.m_Finanzamt = "München";
    alt.m_Aktenzeichen = "143/123/45678";
    alt.m_SteuerNummer = "14312345678";
    alt.m_SchenkungsDatum = PtDate(2015, 6, 1);
    alt.m_FormularDatum.m_Datum = PtDate(2015, 7, 1);
    // With null for client and gift, their flags must stay false while everything from the
    // alternative is still read.
    const PalvornKopfQuelle q = PalvornLeseKopf(nullptr, nullptr, &alt);
    EXPECT_FALSE(q.m_bMandant);
    EXPECT_FALSE(q.m_bSchenkung);
    EXPECT_TRUE(q.m_bAlternative);
    // Joined with separators, so that one comparison covers six fields and a failure shows which
    // of them is off.
    EXPECT_EQ(q.m_Strasse + "|" + q.m_PLZ + "|" + q.m_Ort + "|" + q.m_Finanzamt + "|" + q.m_Aktenzeichen + "|" + q.m_SteuerNummer,
              "Hauptstr. 1|80331|München|München|143/123/45678|14312345678");
    EXPECT_EQ(q.m_SchenkungsDatum, PtDate(2015, 6, 1));
    EXPECT_EQ(q.m_FormularDatum, PtDate(2015, 7, 1));
    // The test sets no name, so it compares with what the alternative itself reports instead of
    // assuming a default.
    EXPECT_EQ(q.m_AlternativeName, alt.GetAlternativenBez().Str());
}

}  // namespace
