// Form files: the format's rules, and every form file of the inheritance module read with the
// control ids its dialogs address.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string_view>

#include "Tabellentest.h"
#include "ambrel/FormBase.h"

namespace {

// Form text goes through CNParseForm, which either fills a CNFormSpec or returns false with an
// error that mostly names the line. LoadFormSpec puts a parsed spec into a CNFormBase, and
// LoadForm does the same from a file on disk; the model's items are then addressed by id, with
// page, layer and radio group deciding which item answers and which marks stand. The first half
// holds the parser to exact results and messages, the second holds the model and the real form
// files to their rules. The form folder set with CNSetFormFolder outlives a single form, so the
// tests that set it end by setting it to an empty string.
TEST(FormFile, ReadsItemsWithOptionsAndQuotedLabels) {
    CNFormSpec spec;
    std::string error;
    // The text is escaped twice: C++ turns \\\" into \" and \\n into the two characters \n, and
    // the parser must turn these into a quote and a line break. A comment line, a blank line and a
    // comment after the label must all pass without producing an item.
    ASSERT_TRUE(
        CNParseForm("# Kommentar\n"
                    "form \"Titel mit Ä\" 300 200\n"
                    "\n"
                    "item 10 radio 1 2 30 40 group=2 tab=3 layer=1 page=2 \"Erste \\\"Wahl\\\"\\nZeile\"  # Rest\n"
                    "item 11 combo 5 6 7 8 choices=ja|nein disabled=1 hidden=1 \"Auswahl\"\n",
                    spec, error))
        << error;
    EXPECT_EQ(spec.m_Caption, "Titel mit Ä");
    EXPECT_EQ(spec.m_W, 300);
    // ASSERT rather than EXPECT, since the lines below index both items.
    ASSERT_EQ(spec.m_Items.size(), 2u);
    const CNItemSpec& r = spec.m_Items[0];
    EXPECT_EQ(r.m_Kind, CNItemKind::Radio);
    EXPECT_EQ(r.m_Label, "Erste \"Wahl\"\nZeile");
    EXPECT_EQ(r.m_nGroup, 2);
    EXPECT_EQ(r.m_nTab, 3);
    EXPECT_EQ(r.m_nLayer, 1);
    EXPECT_EQ(r.m_nPage, 2);
    // The four numbers after the kind are x, y, width and height, so of "1 2 30 40" the last is
    // the height.
    EXPECT_EQ(r.m_H, 40);
    EXPECT_EQ(spec.m_Items[1].m_Choices, (std::vector<std::string>{"ja", "nein"}));
    EXPECT_TRUE(spec.m_Items[1].m_bDisabled);
    EXPECT_TRUE(spec.m_Items[1].m_bHidden);
}

// The reader follows FORMFILES.md: each row a text and the error it gives ("" accepted).
using namespace std::string_view_literals;
struct FormatFall {
    const char* name;
    // A row built from a plain literal ends at its first NUL. The row with a NUL inside therefore
    // needs the sv suffix, which keeps the full length; without it the text would stop after the a
    // and fail for its open quote instead.
    std::string_view text;  // may hold a NUL
    const char* fehler;
    // gtest finds this by argument lookup and prints the row's name where it would otherwise dump
    // the struct's bytes.
    friend void PrintTo(const FormatFall& f, std::ostream* os) { *os << f.name; }
};
const FormatFall kFormat[] = {
    {"itemVorForm", "item 1 edit 0 0 1 1 \"x\"\n", "Zeile 1: item vor form"},
    {"unbekannteArt", "form \"a\" 1 1\nitem 1 knopf 0 0 1 1 \"x\"\n", "Zeile 2: unbekannte Art 'knopf'"},
    {"zuWenigWoerter", "form \"a\" 1 1\nitem 1 edit 0 0 1 \"x\"\n", "Zeile 2: erwartet: item Id Art x y Breite Höhe [Optionen] \"Text\""},
    {"unbekannteOption", "form \"a\" 1 1\nitem 1 edit 0 0 1 1 farbe=rot \"x\"\n", "Zeile 2: unbekannte Option 'farbe=rot'"},
    {"doppelteId", "form \"a\" 1 1\nitem 1 edit 0 0 1 1 \"x\"\nitem 1 check 0 0 1 1 \"y\"\n", "Zeile 3: Id 1 doppelt"},
    {"doppelteIdAufEinerSeite", "form \"a\" 1 1\nitem 1 edit 0 0 1 1 page=2 \"x\"\nitem 1 check 0 0 1 1 page=2 \"y\"\n",
     "Zeile 3: Id 1 doppelt"},
    {"doppelteIdOhneSeite", "form \"a\" 1 1\nitem 1 edit 0 0 1 1 page=1 \"x\"\nitem 1 check 0 0 1 1 \"y\"\n", "Zeile 3: Id 1 doppelt"},
    {"offenesZitat", "form \"a 1 1\n", "Zeile 1: Anführungszeichen nicht geschlossen"},
    {"keineForm", "# leer\n", "keine form-Zeile"},
    {"zweiteForm", "form \"a\" 10 10\nform \"b\" 10 10\n", "Zeile 2: zweite form-Zeile"},
    {"negativeBreite", "form \"a\" 10 10\nitem 1 edit 0 0 -5 1 \"x\"\n", "Zeile 2: Position und Größe müssen zwischen 0 und 2000 liegen"},
    {"negativePosition", "form \"a\" 10 10\nitem 1 edit -1 0 5 1 \"x\"\n", "Zeile 2: Position und Größe müssen zwischen 0 und 2000 liegen"},
    {"riesigeHoehe", "form \"a\" 10 10\nitem 1 edit 0 0 5 2001 \"x\"\n", "Zeile 2: Position und Größe müssen zwischen 0 und 2000 liegen"},
    {"formNull", "form \"a\" 0 10\n", "Zeile 1: Breite und Höhe müssen zwischen 1 und 2000 liegen"},
    {"formZuGross", "form \"a\" 10 99999\n", "Zeile 1: Breite und Höhe müssen zwischen 1 und 2000 liegen"},
    {"idJenseitsInt", "form \"a\" 10 10\nitem 2147483648 edit 0 0 1 1 \"x\"\n",
     "Zeile 2: erwartet: item Id Art x y Breite Höhe [Optionen] \"Text\""},
    {"idGroesstesInt", "form \"a\" 10 10\nitem 2147483647 edit 0 0 1 1 \"x\"\n", ""},
    {"negativeId", "form \"a\" 10 10\nitem -3 edit 0 0 1 1 \"x\"\n", "Zeile 2: negative Id -3"},
    {"zahlMitBuchstaben", "form \"a\" 10 10\nitem 1 edit 0 0 1x 1 \"x\"\n",
     "Zeile 2: erwartet: item Id Art x y Breite Höhe [Optionen] \"Text\""},
    {"negativeOption", "form \"a\" 10 10\nitem 1 edit 0 0 1 1 tab=-1 \"x\"\n", "Zeile 2: unbekannte Option 'tab=-1'"},
    {"byteOrderMark",
     "\xEF\xBB\xBF"
     "form \"a\" 10 10\nitem 1 edit 0 0 1 1 \"x\"\n",
     ""},
    {"byteOrderMarkMitteZaehlt",
     "form \"a\" 10 10\n\xEF\xBB\xBF"
     "item 1 edit 0 0 1 1 \"x\"\n",
     "Zeile 2: unbekanntes Schlüsselwort '\xEF\xBB\xBF"
     "item'"},
    {"name", "form \"a\" 10 10\nitem 7 edit 0 0 1 1 name=Betrag_1 \"x\"\n", ""},
    {"nameDoppelt", "form \"a\" 10 10\nitem 7 edit 0 0 1 1 name=A \"x\"\nitem 8 edit 0 0 1 1 name=A \"y\"\n", "Zeile 3: Name 'A' doppelt"},
    {"nameOhneId", "form \"a\" 10 10\nitem 0 static 0 0 1 1 name=A \"x\"\n", "Zeile 2: ein Name braucht eine Id"},
    {"nameKeinBezeichner", "form \"a\" 10 10\nitem 7 edit 0 0 1 1 name=1a \"x\"\n", "Zeile 2: unbekannte Option 'name=1a'"},
    // Labels are UTF-8 text: umlauts pass, Latin-1 bytes, cut or overlong sequences, surrogates and
    // a NUL (which would end the label early on screen) do not.
    {"textUmlaute", "form \"Größe\" 10 10\nitem 1 static 0 0 1 1 \"Anteil in € – 𝟙\"\n", ""},
    {"textLatin1",
     "form \"a\" 10 10\nitem 1 static 0 0 1 1 \"Gr\xF6\xDF"
     "e\"\n",
     "Zeile 2: kein gültiges UTF-8"},
    {"titelAbgeschnitten", "form \"\xC3\" 10 10\n", "Zeile 1: kein gültiges UTF-8"},
    {"textUeberlang", "form \"a\" 10 10\nitem 1 static 0 0 1 1 \"\xC0\xAF\"\n", "Zeile 2: kein gültiges UTF-8"},
    {"textSurrogat", "form \"a\" 10 10\nitem 1 static 0 0 1 1 \"\xED\xA0\x80\"\n", "Zeile 2: kein gültiges UTF-8"},
    {"textJenseitsUnicode", "form \"a\" 10 10\nitem 1 static 0 0 1 1 \"\xF4\x90\x80\x80\"\n", "Zeile 2: kein gültiges UTF-8"},
    {"textMitNull", "form \"a\" 10 10\nitem 1 static 0 0 1 1 \"a\0b\"\n"sv, "Zeile 2: Nullzeichen im Text"},
    {"auswahlKeinUtf8", "form \"a\" 10 10\nitem 1 combo 0 0 1 1 choices=ja|n\xE9in \"x\"\n", "Zeile 2: kein gültiges UTF-8"},
};
class FormatTest : public ::testing::TestWithParam<FormatFall> {};

KV_TEST_P(FormatTest, AcceptsOrRefusesNamingTheLine) {
    const FormatFall& f = GetParam();
    CNFormSpec spec;
    std::string error;
    // Building the string from the view carries the length along, so a NUL inside the text reaches
    // the parser.
    const bool ok = CNParseForm(std::string(f.text), spec, error);
    EXPECT_EQ(ok, std::string(f.fehler).empty()) << error;
    // For an accepted row this also demands that the parser leaves the error empty.
    EXPECT_EQ(error, f.fehler);
}
// The row's name becomes part of the test's name, so a new row needs a unique one made of ASCII
// letters, digits or underscores.
KV_INSTANTIATE_TEST_SUITE_P(Faelle, FormatTest, kvtest::ValuesIn(kFormat), [](const auto& i) { return std::string(i.param.name); });

TEST(FormFile, StarStandsForTheFormFolder) {
    CNSetFormFolder("/opt/formulare");
    EXPECT_EQ(CNResolveFormFile("*ERBALTER.RRC"), "/opt/formulare/ERBALTER.RRC");
    EXPECT_EQ(CNResolveFormFile("/tmp/x.RRC"), "/tmp/x.RRC");
    CNFormBase form;
    // The star is resolved before the file is looked for, so the error below names the full path
    // and not the starred name.
    EXPECT_FALSE(form.LoadForm("*GIBTESNICHT.RRC"));
    EXPECT_EQ(form.GetFormError(), "Formulardatei '/opt/formulare/GIBTESNICHT.RRC' nicht gefunden");
    CNSetFormFolder("");
}

// A paged form may show one id on each page (the same field of the official form on both): the
// model addresses the item of the page shown, without a page the first.
TEST(FormFile, SameIdOnTwoPagesMeansTheItemOfThePageShown) {
    CNFormSpec spec;
    std::string error;
    ASSERT_TRUE(CNParseForm(
        "form \"a\" 100 100\nitem 7 edit 0 0 9 9 page=1 name=Name \"x\"\nitem 7 edit 0 20 9 9 page=2 name=Name2 \"y\"\n", spec, error))
        << error;
    CNFormBase form;
    ASSERT_TRUE(form.LoadFormSpec(spec));
    // No page has been set yet, so the id falls to the first of the two items.
    EXPECT_EQ(form.FindItem(7), form.Items()[0].get());
    form.SetPage(2);
    form.SetFormItemText(7, "Seite 2");
    EXPECT_EQ(form.Items()[1]->m_Text, "Seite 2");
    EXPECT_EQ(form.Items()[0]->m_Text, "");
    EXPECT_TRUE(form.IsFormItemVisible(7));
    form.SetPage(1);
    // Empty again because the text was stored with the page 2 item, not under the id.
    EXPECT_EQ(form.GetFormItemText(7), "");
}

// A form file changed between two openings opens as it is now, whatever was read before: with
// the same length (written within the same tick of the file clock), broken, and back again.
TEST(FormFile, AChangedFileOpensAsItIsNow) {
    const std::filesystem::path datei = std::filesystem::path(testing::TempDir()) / "geaendert.RRC";
    // Binary mode keeps the bytes and so the length as given. The stream closes when the lambda
    // returns, so the text is on file before LoadForm reads it.
    const auto schreibe = [&](const std::string& text) {
        std::ofstream f(datei, std::ios::binary | std::ios::trunc);
        f << text;
    };
    struct Stand {
        const char* text;
        const char* titel;  // nullptr: refused
        int id;
    };
    // The first two texts differ only in "Alt"/"Neu" and 11/12 and have equal length, so the size
    // cannot tell them apart. The third lacks its closing quote and must be refused despite the
    // good read before it; the fourth must load again after that refusal.
    for (const Stand& stand : {Stand{"form \"Alt\" 10 10\nitem 11 edit 0 0 1 1 \"x\"\n", "Alt", 11},
                               Stand{"form \"Neu\" 10 10\nitem 12 edit 0 0 1 1 \"x\"\n", "Neu", 12},
                               Stand{"form \"Neu\" 10 10\nitem 12 edit 0 0 1 1 \"x\n", nullptr, 0},
                               Stand{"form \"Alt\" 10 10\nitem 11 edit 0 0 1 1 \"x\"\n", "Alt", 11}}) {
        SCOPED_TRACE(stand.text);
        schreibe(stand.text);
        // A new form each round: anything left over from an earlier reading could only come from
        // outside the object.
        CNFormBase form;
        EXPECT_EQ(form.LoadForm(datei.string()), stand.titel != nullptr) << form.GetFormError();
        if (!stand.titel) {
            // LoadForm puts the path in front of the parser's own message.
            EXPECT_EQ(form.GetFormError(), datei.string() + ": Zeile 2: Anführungszeichen nicht geschlossen");
            continue;
        }
        EXPECT_EQ(form.GetFormSpec().m_Caption, stand.titel);
        ASSERT_EQ(form.Items().size(), 1u);
        EXPECT_EQ(form.Items()[0]->GetItemID(), stand.id);
        EXPECT_NE(form.FindItem(stand.id), nullptr);
        // The id of the other version must be gone: with 11 loaded, 12 is looked up, and the
        // reverse.
        EXPECT_EQ(form.FindItem(stand.id == 11 ? 12 : 11), nullptr);
    }
    std::filesystem::remove(datei);
}

// Each form file of the module with the ids its dialog code addresses.
struct FormFall {
    const char* datei;
    std::set<int> ids;
};
// The ids are a minimum: a form may hold more items than its row lists, but a listed id missing
// from the file fails the test.
const FormFall kFormulare[] = {
    {"AUSW_ERB.RRC", {1, 2, 13205, 13210, 13220, 13222, 13224}},
    {"XelorANBD.RRC", {1, 2, 13151, 13152, 10554}},
    {"AUSW_VERSION.RRC", {1, 2, 13226, 13228, 13230, 13232, 18453}},
    {"ERBALTER.RRC", {2, 20010, 11200, 11201, 11202, 11203}},
    {"ERBNALT.RRC", {1, 2, 10093, 10150}},
};

TEST(FormFile, ModuleFormsHoldTheirControls) {
    CNSetFormFolder(KV_FORMS_DIR);
    for (const FormFall& f : kFormulare) {
        CNFormBase form;
        ASSERT_TRUE(form.LoadForm(std::string("*") + f.datei)) << form.GetFormError();
        for (int id : f.ids) EXPECT_NE(form.FindItem(id), nullptr) << f.datei << " " << id;
        EXPECT_FALSE(form.GetFormSpec().m_Caption.empty());
        // Every item lies inside the form.
        for (const CNItemSpec& s : form.GetFormSpec().m_Items) {
            // The parser already keeps x and width each between 0 and 2000, so only their sum can
            // leave the form. An item may end exactly on the edge.
            EXPECT_LE(s.m_X + s.m_W, form.GetFormSpec().m_W) << f.datei << " " << s.m_nID;
            EXPECT_LE(s.m_Y + s.m_H, form.GetFormSpec().m_H) << f.datei << " " << s.m_nID;
        }
    }
    CNSetFormFolder("");
}

// The tax-liability, form-version and master-data-link forms store one value per choice: their
// marks are radios of a group, and marking any one leaves exactly one marked in its group.
TEST(FormFile, ChoiceFormsHaveOneMarkPerGroup) {
    CNSetFormFolder(KV_FORMS_DIR);
    for (const char* datei : {"*AUSW_ERB.RRC", "*AUSW_VERSION.RRC", "*XelorANBD.RRC"}) {
        CNFormBase form;
        ASSERT_TRUE(form.LoadForm(datei)) << form.GetFormError();
        for (const CNItemSpec& s : form.GetFormSpec().m_Items) {
            EXPECT_NE(s.m_Kind, CNItemKind::Check) << datei << " " << s.m_nID;
            if (s.m_Kind != CNItemKind::Radio) continue;
            // The count below compares group numbers, so radios left at 0 would pass for one
            // common group; the number is therefore checked by itself.
            EXPECT_NE(s.m_nGroup, 0) << datei << " " << s.m_nID;
            // Marks from earlier rounds stay set, so from the second radio of a group on, this
            // call has to clear the one marked before.
            form.SetFormItemCheck(s.m_nID, 1);
            int marked = 0;
            for (const CNItemSpec& o : form.GetFormSpec().m_Items)
                if (o.m_Kind == CNItemKind::Radio && o.m_nGroup == s.m_nGroup) marked += form.GetFormItemCheck(o.m_nID);
            EXPECT_EQ(marked, 1) << datei << " " << s.m_nID;
        }
    }
    CNSetFormFolder("");
}

TEST(FormModel, RadiosOfAGroupExcludeEachOtherAndLayersHide) {
    CNFormSpec spec;
    std::string error;
    ASSERT_TRUE(
        CNParseForm("form \"f\" 100 100\n"
                    "item 1 radio 0 0 1 1 group=1 \"a\"\n"
                    "item 2 radio 0 0 1 1 group=1 \"b\"\n"
                    "item 3 radio 0 0 1 1 group=2 \"c\"\n"
                    "item 4 check 0 0 1 1 \"d\"\n"
                    "item 5 static 0 0 1 1 layer=2 \"e\"\n",
                    spec, error));
    CNFormBase form;
    ASSERT_TRUE(form.LoadFormSpec(spec));
    std::vector<int> geaendert;
    // The listener gets the id of each item whose mark changes, including one cleared by the model
    // itself.
    form.SetChangeListener([&](int id) { geaendert.push_back(id); });
    form.SetFormItemCheck(1, 1);
    form.SetFormItemCheck(3, 1);
    form.SetFormItemCheck(4, 1);
    // Marked last, so that 3 and 4 are already set and would show if clearing reached beyond group
    // 1.
    form.SetFormItemCheck(2, 1);
    EXPECT_EQ(form.GetFormItemCheck(1), 0);
    EXPECT_EQ(form.GetFormItemCheck(2), 1);
    EXPECT_EQ(form.GetFormItemCheck(3), 1);  // other group
    EXPECT_EQ(form.GetFormItemCheck(4), 1);
    // Marking 2 first clears 1, which reports 1 a second time, and then reports 2 itself.
    EXPECT_EQ(geaendert, (std::vector<int>{1, 3, 4, 1, 2}));
    // Item 5 belongs to layer 2 and stays hidden until that layer is set.
    EXPECT_FALSE(form.IsFormItemVisible(5));
    form.SetLayer(2);
    EXPECT_TRUE(form.IsFormItemVisible(5));
    form.SetFormItemCheck(99, 1);  // unknown ids are ignored
    EXPECT_EQ(form.GetFormItemCheck(99), 0);
}

}  // namespace
