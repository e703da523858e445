// Form files: the format's rules, and every form file of the inheritance module read with the
// control ids its dialogs address.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "ambrel/FormBase.h"

namespace {

TEST(FormFile, ReadsItemsWithOptionsAndQuotedLabels) {
    CNFormSpec spec;
    std::string error;
    ASSERT_TRUE(CNParseForm("# Kommentar\n"
                            "form \"Titel mit Ä\" 300 200\n"
                            "\n"
                            "item 10 radio 1 2 30 40 group=2 tab=3 layer=1 page=2 \"Erste \\\"Wahl\\\"\\nZeile\"  # Rest\n"
                            "item 11 combo 5 6 7 8 choices=ja|nein disabled=1 hidden=1 \"Auswahl\"\n",
                            spec, error))
        << error;
    EXPECT_EQ(spec.m_Caption, "Titel mit Ä");
    EXPECT_EQ(spec.m_W, 300);
    ASSERT_EQ(spec.m_Items.size(), 2u);
    const CNItemSpec& r = spec.m_Items[0];
    EXPECT_EQ(r.m_Kind, CNItemKind::Radio);
    EXPECT_EQ(r.m_Label, "Erste \"Wahl\"\nZeile");
    EXPECT_EQ(r.m_nGroup, 2);
    EXPECT_EQ(r.m_nTab, 3);
    EXPECT_EQ(r.m_nLayer, 1);
    EXPECT_EQ(r.m_nPage, 2);
    EXPECT_EQ(r.m_H, 40);
    EXPECT_EQ(spec.m_Items[1].m_Choices, (std::vector<std::string>{"ja", "nein"}));
    EXPECT_TRUE(spec.m_Items[1].m_bDisabled);
    EXPECT_TRUE(spec.m_Items[1].m_bHidden);
}

TEST(FormFile, RefusesFaultyFilesNamingTheLine) {
    const struct { const char* text; const char* fehler; } faelle[] = {
        {"item 1 edit 0 0 1 1 \"x\"\n", "Zeile 1: item vor form"},
        {"form \"a\" 1 1\nitem 1 knopf 0 0 1 1 \"x\"\n", "Zeile 2: unbekannte Art 'knopf'"},
        {"form \"a\" 1 1\nitem 1 edit 0 0 1 \"x\"\n", "Zeile 2: erwartet: item Id Art x y Breite Höhe [Optionen] \"Text\""},
        {"form \"a\" 1 1\nitem 1 edit 0 0 1 1 farbe=rot \"x\"\n", "Zeile 2: unbekannte Option 'farbe=rot'"},
        {"form \"a\" 1 1\nitem 1 edit 0 0 1 1 \"x\"\nitem 1 check 0 0 1 1 \"y\"\n", "Zeile 3: Id 1 doppelt"},
        {"form \"a 1 1\n", "Zeile 1: Anführungszeichen nicht geschlossen"},
        {"# leer\n", "keine form-Zeile"},
    };
    for (const auto& f : faelle) {
        CNFormSpec spec;
        std::string error;
        EXPECT_FALSE(CNParseForm(f.text, spec, error)) << f.text;
        EXPECT_EQ(error, f.fehler);
    }
}

TEST(FormFile, StarStandsForTheFormFolder) {
    CNSetFormFolder("/opt/formulare");
    EXPECT_EQ(CNResolveFormFile("*ERBALTER.RRC"), "/opt/formulare/ERBALTER.RRC");
    EXPECT_EQ(CNResolveFormFile("/tmp/x.RRC"), "/tmp/x.RRC");
    CNFormBase form;
    EXPECT_FALSE(form.LoadForm("*GIBTESNICHT.RRC"));
    EXPECT_EQ(form.GetFormError(), "Formulardatei '/opt/formulare/GIBTESNICHT.RRC' nicht gefunden");
    CNSetFormFolder("");
}

// Each form file of the module with the ids its dialog code addresses.
struct FormFall {
    const char* datei;
    std::set<int> ids;
};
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
            EXPECT_LE(s.m_X + s.m_W, form.GetFormSpec().m_W) << f.datei << " " << s.m_nID;
            EXPECT_LE(s.m_Y + s.m_H, form.GetFormSpec().m_H) << f.datei << " " << s.m_nID;
        }
    }
    CNSetFormFolder("");
}

TEST(FormModel, RadiosOfAGroupExcludeEachOtherAndLayersHide) {
    CNFormSpec spec;
    std::string error;
    ASSERT_TRUE(CNParseForm("form \"f\" 100 100\n"
                            "item 1 radio 0 0 1 1 group=1 \"a\"\n"
                            "item 2 radio 0 0 1 1 group=1 \"b\"\n"
                            "item 3 radio 0 0 1 1 group=2 \"c\"\n"
                            "item 4 check 0 0 1 1 \"d\"\n"
                            "item 5 static 0 0 1 1 layer=2 \"e\"\n",
                            spec, error));
    CNFormBase form;
    ASSERT_TRUE(form.LoadFormSpec(spec));
    std::vector<int> geaendert;
    form.SetChangeListener([&](int id) { geaendert.push_back(id); });
    form.SetFormItemCheck(1, 1);
    form.SetFormItemCheck(3, 1);
    form.SetFormItemCheck(4, 1);
    form.SetFormItemCheck(2, 1);
    EXPECT_EQ(form.GetFormItemCheck(1), 0);
    EXPECT_EQ(form.GetFormItemCheck(2), 1);
    EXPECT_EQ(form.GetFormItemCheck(3), 1);  // other group
    EXPECT_EQ(form.GetFormItemCheck(4), 1);
    EXPECT_EQ(geaendert, (std::vector<int>{1, 3, 4, 1, 2}));
    EXPECT_FALSE(form.IsFormItemVisible(5));
    form.SetLayer(2);
    EXPECT_TRUE(form.IsFormItemVisible(5));
    form.SetFormItemCheck(99, 1);  // unknown ids are ignored
    EXPECT_EQ(form.GetFormItemCheck(99), 0);
}

}  // namespace
