// The explanations documents from the templates the program ships (build/modules/ERB/Vorlagen):
// each of the four kinds written and read back in its XML (header block at its bookmarks, the
// sheet, amounts as numbers in the spreadsheets, the hints), a template as an office suite saves
// it (bookmark missing, rows and cells in repeated runs), templates that must not be read, and
// once LibreOffice converting each file to text (outside the default run: the script
// scripts/check-erlaeuterungen-libreoffice.sh runs it).
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zip.h>

#include <QXmlStreamReader>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <sstream>

#include "Erlaeuterungen.h"
#include "SteuerDokument.h"
#include "Tabellentest.h"
#include "TempDir.h"
#include "dervint/TDataList.h"
#include "kavrel/CTSteuLineFFormatter.h"

namespace {

namespace fs = std::filesystem;
using erlaeuterung::Teile;

Teile LeseZip(const std::string& datei) {
    Teile out;
    int code = 0;
    zip_t* z = zip_open(datei.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (!z) return out;
    for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i) {
        zip_stat_t st;
        zip_stat_index(z, static_cast<zip_uint64_t>(i), 0, &st);
        std::string daten(st.size, '\0');
        if (zip_file_t* f = zip_fopen_index(z, static_cast<zip_uint64_t>(i), 0)) {
            zip_fread(f, daten.data(), st.size);
            zip_fclose(f);
        }
        out.emplace_back(st.name, daten);
        if (i == 0) {
            EXPECT_TRUE(std::string(st.name) != "mimetype" || st.comp_method == ZIP_CM_STORE) << "mimetype gepackt";
        }
    }
    zip_close(z);
    return out;
}

std::string Teil(const Teile& teile, const std::string& name) {
    for (const auto& [n, d] : teile)
        if (n == name) return d;
    return "<fehlt " + name + ">";
}

// The texts of a well-formed part: a paragraph (text:p, w:p) or a cell (table:table-cell, c) per
// entry, with the value a cell holds as a number after "=" (office:value, <v>).
std::vector<std::string> Texte(const std::string& xml) {
    std::vector<std::string> out;
    QXmlStreamReader r(QByteArray::fromStdString(xml));
    std::string text;
    int tiefe = 0;
    const auto block = [](const QString& n) { return n == "text:p" || n == "w:p" || n == "c" || n == "table:table-cell"; };
    while (!r.atEnd()) {
        r.readNext();
        const QString name = r.qualifiedName().toString();
        if (r.isStartElement() && block(name)) {
            if (tiefe++ == 0) text.clear();
            if (name == "table:table-cell" && r.attributes().hasAttribute("office:value"))
                text += "=" + r.attributes().value("office:value").toString().toStdString() + " ";
        } else if (r.isEndElement() && block(name)) {
            if (--tiefe == 0 && !text.empty()) out.push_back(text);
        } else if (r.isStartElement() && name == "text:s") {
            text += std::string(static_cast<std::size_t>(std::max(1, r.attributes().value("text:c").toInt())), ' ');
        } else if (r.isStartElement() && name == "v") {
            text += "=";
        } else if (r.isCharacters() && tiefe > 0) {
            text += r.text().toString().toStdString();
        }
    }
    EXPECT_FALSE(r.hasError()) << r.errorString().toStdString() << " in Zeile " << r.lineNumber();
    return out;
}

bool Enthaelt(const std::vector<std::string>& texte, const std::string& was) {
    for (const std::string& t : texte)
        if (t.find(was) != std::string::npos) return true;
    return false;
}

std::size_t Stelle(const std::vector<std::string>& texte, const std::string& was) {
    for (std::size_t i = 0; i < texte.size(); ++i)
        if (texte[i].find(was) != std::string::npos) return i;
    return texte.size();
}

struct Art {
    const char* m_Endung;
    std::vector<const char*> m_Inhalt;  // the parts with the texts
    bool m_bTabelle;
};
const Art kArten[] = {
    {".odt", {"content.xml"}, false},
    {".docx", {"word/document.xml"}, false},
    {".ods", {"content.xml"}, true},
    {".xlsx", {"xl/worksheets/sheet1.xml", "xl/worksheets/sheet2.xml"}, true},
};

class Erlaeuterungen : public ::testing::TestWithParam<Art> {
protected:
    Erlaeuterungen() {
        const int pos[] = {400, 500, 600, 700, 750, 800};
        m_Formate.SetFormat("Standard", new CTSteuLineFFormatter("Standard", 5, pos, 0, 0));
        const auto zeile = [&](std::vector<std::string> zellen) {
            auto* z = new TLineWithFormatter;
            z->SetFormatter(m_Formate.GetFormat("Standard"));
            for (const std::string& c : zellen) *z << c;
            return z;
        };
        TLineWithFormatter* erwerb = zeile({"Erwerb von Todes wegen", "", "", "", "", "250.000,00"});
        erwerb->AppendSub(zeile({"Bankguthaben", "", "", "", "250.000,00"}));
        m_Blatt.Add(erwerb);
        m_Blatt.Add(zeile({"Persönlicher Freibetrag § 16", "", "", "", "", "-20.000,00"}));
        m_Blatt.Add(zeile({"Festzusetzende Erbschaftsteuer", "", "", "", "", "46.000,00"}));
        m_Inhalt.m_Kopf = {{"Name1", "Müller & Söhne <Erben>"},
                           {"Name2", "Beschenkter: Anna Schmidt"},
                           {"Strasse", "Lindenweg 3"},
                           {"PLZOrt", "80331 München"},
                           {"Datum", "01.02.2024"},
                           {"Finanzamt", "München-Mitte"},
                           {"Steuernummer", "143/123/45678"},
                           {"Mandantennummer", "4711"},
                           {"Todestag", "14.09.2023"}};
        m_Inhalt.m_Felder = {{"Titel", "Erläuterungen zur Erbschaftsteuerberechnung"}, {"Kanzlei", "Steuerkanzlei Beispiel"}};
        m_Inhalt.m_pBlatt = &m_Blatt;
        m_Inhalt.m_Hinweise = {"Der Todestag liegt nach dem 31.12.2023.", "Bitte die Kontoauszüge nachreichen."};
    }
    std::string Ziel(const std::string& name = "erlaeuterungen") const { return m_Dir.Datei(name + GetParam().m_Endung); }
    // All texts of the written file's parts with text; every XML part is checked well-formed.
    std::vector<std::string> Lies(const std::string& datei) {
        const Teile teile = LeseZip(datei);
        EXPECT_FALSE(teile.empty()) << datei;
        std::vector<std::string> texte;
        for (const auto& [n, d] : teile) {
            if (!n.ends_with(".xml") && !n.ends_with(".rels")) continue;
            const auto t = Texte(d);
            for (const char* inhalt : GetParam().m_Inhalt)
                if (n == inhalt) texte.insert(texte.end(), t.begin(), t.end());
        }
        return texte;
    }

    kvtest::TempDir m_Dir{"erlaeuterung"};
    TFormatList m_Formate;
    TDataList m_Blatt;
    ErlaeuterungInhalt m_Inhalt;
};

// Every place of the header block and of the explanations holds its value, escaped; the sheet
// follows in its order with the sub-lines; a spreadsheet holds the amounts as numbers; the hints
// come after the sheet.
KV_TEST_P(Erlaeuterungen, FilledAtTheirPlacesFromTheComputation) {
    std::string fehler;
    ASSERT_EQ(SchreibeErlaeuterungen(KV_VORLAGEN_ORDNER, m_Inhalt, Ziel(), &fehler), 0) << fehler;
    const auto texte = Lies(Ziel());
    const bool tabelle = GetParam().m_bTabelle;
    for (const auto& [name, wert] : m_Inhalt.m_Kopf) EXPECT_TRUE(Enthaelt(texte, wert)) << name;
    if (!tabelle) {
        // In the word-processor form the labels of the template stand before the values.
        for (const char* zeile : {"Mandant: 4711", "Finanzamt: München-Mitte", "Steuernummer: 143/123/45678", "Stichtag: 14.09.2023"})
            EXPECT_TRUE(Enthaelt(texte, zeile)) << zeile;
        EXPECT_TRUE(Enthaelt(texte, "Sehr geehrte Damen und Herren,"));
    }
    EXPECT_TRUE(Enthaelt(texte, "Erläuterungen zur Erbschaftsteuerberechnung"));
    EXPECT_TRUE(Enthaelt(texte, "Steuerkanzlei Beispiel"));
    const std::size_t erwerb = Stelle(texte, "Erwerb von Todes wegen"), bank = Stelle(texte, "  Bankguthaben"),
                      steuer = Stelle(texte, "Festzusetzende Erbschaftsteuer"), hinweis = Stelle(texte, "Bitte die Kontoauszüge");
    EXPECT_LT(erwerb, bank);
    EXPECT_LT(bank, steuer);
    EXPECT_LT(steuer, texte.size());
    EXPECT_LT(hinweis, texte.size());
    if (tabelle) {
        EXPECT_TRUE(Enthaelt(texte, "=46000.00")) << "Betrag als Zahl";
        EXPECT_TRUE(Enthaelt(texte, "=-20000.00"));
    } else {
        EXPECT_LT(steuer, hinweis);
        EXPECT_TRUE(Enthaelt(texte, "46.000,00"));
    }
}

// The folder of the templates is not searched: a missing template, a link, a file that is no
// container and a wrong ending are refused with their reason, and nothing is left at the target.
KV_TEST_P(Erlaeuterungen, TemplatesThatCannotBeReadLeaveNoFile) {
    const std::string ordner = m_Dir.Datei("vorlagen");
    fs::create_directory(ordner);
    const fs::path quelle = KV_VORLAGEN_ORDNER;
    const std::string endung = GetParam().m_Endung;
    const std::string haupt = std::string(GetParam().m_bTabelle ? "esammeur" : "ToERBE") + endung;
    struct Fall {
        const char* m_Name;
        std::function<void()> m_Vorbereiten;
        const char* m_Grund;
    };
    const Fall faelle[] = {
        {"fehlt", [] {}, "kann nicht gelesen werden"},
        {"Verknüpfung",
         [&] {
             for (const auto& e : fs::directory_iterator(quelle)) fs::copy(e.path(), fs::path(ordner) / e.path().filename());
             fs::remove(fs::path(ordner) / haupt);
             fs::create_symlink(quelle / haupt, fs::path(ordner) / haupt);
         },
         "Verknüpfung"},
        {"kein Container",
         [&] {
             fs::remove(fs::path(ordner) / haupt);
             std::ofstream(fs::path(ordner) / haupt) << "kein Dokument";
         },
         "keine Dokumentdatei"},
        {"Ordner",
         [&] {
             fs::remove(fs::path(ordner) / haupt);
             fs::create_directory(fs::path(ordner) / haupt);
         },
         "keine gewöhnliche Datei"},
    };
    for (const Fall& f : faelle) {
        f.m_Vorbereiten();
        std::string fehler;
        EXPECT_EQ(SchreibeErlaeuterungen(ordner, m_Inhalt, Ziel(), &fehler), -1) << f.m_Name;
        EXPECT_NE(fehler.find(f.m_Grund), std::string::npos) << f.m_Name << ": " << fehler;
        EXPECT_FALSE(fs::exists(Ziel())) << f.m_Name;
    }
    std::string fehler;
    EXPECT_EQ(SchreibeErlaeuterungen(KV_VORLAGEN_ORDNER, m_Inhalt, m_Dir.Datei("erlaeuterungen.pdf"), &fehler), -1);
    EXPECT_NE(fehler.find(".odt, .docx, .ods oder .xlsx"), std::string::npos) << fehler;
}

// The calculation job's word-processor document: the header template's places filled, then the
// title and the sheet, nothing of the letter; a folder without the header template is said as
// such (-2) and leaves no file; the spreadsheet endings are refused.
KV_TEST_P(Erlaeuterungen, SheetUnderTheHeaderTemplate) {
    std::string fehler;
    if (GetParam().m_bTabelle) {
        EXPECT_EQ(SchreibeBlattMitKopfvorlage(KV_VORLAGEN_ORDNER, m_Inhalt, Ziel("blatt"), &fehler), -1);
        EXPECT_FALSE(fs::exists(Ziel("blatt")));
        return;
    }
    m_Inhalt.m_Felder = {{"Titel", "Erbschaftsteuerberechnung"}};
    ASSERT_EQ(SchreibeBlattMitKopfvorlage(KV_VORLAGEN_ORDNER, m_Inhalt, Ziel("blatt"), &fehler), 0) << fehler;
    const auto texte = Lies(Ziel("blatt"));
    for (const char* zeile : {"Mandant: 4711", "Finanzamt: München-Mitte", "Stichtag: 14.09.2023", "Müller & Söhne <Erben>"})
        EXPECT_TRUE(Enthaelt(texte, zeile)) << zeile;
    const std::size_t kopf = Stelle(texte, "Mandant: 4711"), titel = Stelle(texte, "Erbschaftsteuerberechnung"),
                      erwerb = Stelle(texte, "Erwerb von Todes wegen"), steuer = Stelle(texte, "Festzusetzende Erbschaftsteuer");
    EXPECT_LT(kopf, titel);
    EXPECT_LT(titel, erwerb);
    EXPECT_LT(erwerb, steuer);
    EXPECT_LT(steuer, texte.size());
    EXPECT_TRUE(Enthaelt(texte, "46.000,00"));
    EXPECT_FALSE(Enthaelt(texte, "Sehr geehrte Damen und Herren,"));
    EXPECT_FALSE(Enthaelt(texte, "Bitte die Kontoauszüge nachreichen."));

    const std::string leer = m_Dir.Datei("leer");
    fs::create_directory(leer);
    EXPECT_EQ(SchreibeBlattMitKopfvorlage(leer, m_Inhalt, Ziel("ohne"), &fehler), -2);
    EXPECT_NE(fehler.find(std::string("ToRKopf") + GetParam().m_Endung), std::string::npos) << fehler;
    EXPECT_FALSE(fs::exists(Ziel("ohne")));
}

// The part `teil` of the template `vorlage` in `ordner` changed by `aendern` (the container
// written again as an office suite would).
void AendereVorlage(const std::string& ordner, const std::string& vorlage, const std::string& teil,
                    const std::function<void(std::string&)>& aendern) {
    Teile teile = LeseZip(ordner + "/" + vorlage);
    bool gefunden = false;
    for (auto& [n, d] : teile)
        if (n == teil) aendern(d), gefunden = true;
    ASSERT_TRUE(gefunden) << vorlage << " " << teil;
    std::string fehler;
    ASSERT_EQ(SteuerSchreibeContainer(teile, teile.front().first == "mimetype", ordner + "/" + vorlage, &fehler), 0) << fehler;
}

// A copy of the shipped templates in `ordner`, one of them changed (see AendereVorlage).
void KopiereVorlagen(const std::string& ordner, const std::string& vorlage = {}, const std::string& teil = {},
                     const std::function<void(std::string&)>& aendern = {}) {
    fs::create_directories(ordner);
    for (const auto& e : fs::directory_iterator(KV_VORLAGEN_ORDNER))
        fs::copy(e.path(), fs::path(ordner) / e.path().filename(), fs::copy_options::overwrite_existing);
    if (!vorlage.empty()) AendereVorlage(ordner, vorlage, teil, aendern);
}

// The hints of the computation as the calculation lists them: one line each, however long; the
// explanations give each its own paragraph (row), whole, never broken where the text form of the
// list wraps it ("... nach §" / "10 Abs. 2 ...").
KV_TEST_P(Erlaeuterungen, EachHintIsOneParagraph) {
    const std::vector<std::string> hinweise = {
        "Die Steuer auf den Erwerb ist nach § 10 Abs. 2 ErbStG vom Erblasser übernommen worden; der übernommene Betrag "
        "erhöht den Erwerb und ist in der Berechnung als weiterer Erwerb angesetzt.",
        "Kurzer Hinweis.",
        "Für das Grundstück in der Lindenstraße fehlt der Bodenrichtwert; die Berechnung ist vorläufig, bis er nach § 179 "
        "BewG angegeben ist."};
    TDataList liste;
    for (std::size_t i = 0; i < 2; ++i) {
        auto* z = new TLineWithFormatter;
        z->SetFormatter(m_Formate.GetFormat("Standard"));
        *z << hinweise[i];
        liste.Add(z);
    }
    // A hint's sub-line is a hint of its own.
    auto* sub = new TLineWithFormatter;
    sub->SetFormatter(m_Formate.GetFormat("Standard"));
    *sub << hinweise[2];
    liste.Get(1)->AppendSub(sub);
    m_Inhalt.m_Hinweise = ErlaeuterungHinweise(liste);
    EXPECT_EQ(m_Inhalt.m_Hinweise, hinweise);
    std::string fehler;
    ASSERT_EQ(SchreibeErlaeuterungen(KV_VORLAGEN_ORDNER, m_Inhalt, Ziel(), &fehler), 0) << fehler;
    const auto texte = Lies(Ziel());
    for (const std::string& h : hinweise) EXPECT_EQ(std::count(texte.begin(), texte.end(), h), 1) << h;
    for (const std::string& t : texte) {
        EXPECT_NE(t.rfind("10 Abs. 2", 0), 0u) << t;
        EXPECT_FALSE(t.ends_with("§")) << t;
    }
}

// A template whose XML is damaged (cut off, a tag not closed, in the part filled or in another
// one) is an error naming it; nothing is written. The calculation job's document says the same
// of its header template.
KV_TEST_P(Erlaeuterungen, DamagedTemplateIsAnError) {
    const bool tabelle = GetParam().m_bTabelle;
    const std::string endung = GetParam().m_Endung;
    const bool odf = endung == ".odt" || endung == ".ods";
    const std::string haupt = std::string(tabelle ? "esammeur" : "ToERBE") + endung;
    const std::string inhalt = tabelle ? (odf ? "content.xml" : "xl/worksheets/sheet1.xml") : (odf ? "content.xml" : "word/document.xml");
    const struct {
        const char* m_Name;
        std::string m_Vorlage, m_Teil;
        std::function<void(std::string&)> m_Aendern;
    } faelle[] = {
        {"abgeschnitten", haupt, inhalt, [](std::string& x) { x.resize(x.size() * 2 / 3); }},
        {"Tag offen", haupt, inhalt,
         [](std::string& x) {
             const std::size_t p = x.rfind("</");
             ASSERT_NE(p, std::string::npos);
             x.erase(p, x.find('>', p) + 1 - p);
         }},
        {"Stile", haupt, odf ? "styles.xml" : (tabelle ? "xl/styles.xml" : "word/styles.xml"),
         [](std::string& x) { x.insert(x.find('>', x.find("<", x.find("?>") + 2)) + 1, "<ungeschlossen>"); }},
        {"Kopfvorlage", "ToRKopf" + endung, odf ? "content.xml" : "word/document.xml", [](std::string& x) { x.resize(x.size() / 2); }},
    };
    int nr = 0;
    for (const auto& f : faelle) {
        if (tabelle && f.m_Vorlage.rfind("ToRKopf", 0) == 0) continue;  // the spreadsheet has no header template
        SCOPED_TRACE(f.m_Name);
        const std::string ordner = m_Dir.Datei("kaputt" + std::to_string(++nr));
        KopiereVorlagen(ordner, f.m_Vorlage, f.m_Teil, f.m_Aendern);
        std::string fehler;
        EXPECT_EQ(SchreibeErlaeuterungen(ordner, m_Inhalt, Ziel(), &fehler), -1);
        EXPECT_NE(fehler.find(f.m_Vorlage), std::string::npos) << fehler;
        EXPECT_NE(fehler.find("beschädigt"), std::string::npos) << fehler;
        EXPECT_FALSE(fs::exists(Ziel()));
        if (!tabelle && f.m_Vorlage.rfind("ToRKopf", 0) == 0) {
            EXPECT_EQ(SchreibeBlattMitKopfvorlage(ordner, m_Inhalt, Ziel("blatt"), &fehler), -2);
            EXPECT_NE(fehler.find("beschädigt"), std::string::npos) << fehler;
            EXPECT_FALSE(fs::exists(Ziel("blatt")));
        }
    }
}

std::string Dateiinhalt(const std::string& datei) {
    std::ifstream in(datei, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The explanations are never saved over the template they are made from (named as it is or
// another way), and a file the user made read-only is not replaced: an error with the reason,
// the file as it was.
KV_TEST_P(Erlaeuterungen, NeverOverTheirTemplateNorAReadOnlyFile) {
    const std::string ordner = m_Dir.Datei("vorlagen");
    KopiereVorlagen(ordner);
    const std::string endung = GetParam().m_Endung;
    const std::string haupt = std::string(GetParam().m_bTabelle ? "esammeur" : "ToERBE") + endung;
    std::vector<std::string> ziele = {ordner + "/" + haupt, m_Dir.Datei("./vorlagen/../vorlagen/" + haupt)};
    if (!GetParam().m_bTabelle) ziele.push_back(ordner + "/ToRKopf" + endung);
    for (const std::string& ziel : ziele) {
        const std::string vorher = Dateiinhalt(ziel);
        std::string fehler;
        EXPECT_EQ(SchreibeErlaeuterungen(ordner, m_Inhalt, ziel, &fehler), -1) << ziel;
        EXPECT_NE(fehler.find("Vorlage"), std::string::npos) << fehler;
        EXPECT_EQ(Dateiinhalt(ziel), vorher) << ziel;
        if (!GetParam().m_bTabelle) {
            EXPECT_EQ(SchreibeBlattMitKopfvorlage(ordner, m_Inhalt, ziel, &fehler), -1) << ziel;
            EXPECT_EQ(Dateiinhalt(ziel), vorher) << ziel;
        }
    }
    // A read-only file of the name.
    std::ofstream(Ziel()) << "alt";
    fs::permissions(Ziel(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    std::string fehler;
    EXPECT_EQ(SchreibeErlaeuterungen(ordner, m_Inhalt, Ziel(), &fehler), -1);
    EXPECT_NE(fehler.find("schreibgeschützt"), std::string::npos) << fehler;
    EXPECT_EQ(Dateiinhalt(Ziel()), "alt");
    if (!GetParam().m_bTabelle) {
        EXPECT_EQ(SchreibeBlattMitKopfvorlage(ordner, m_Inhalt, Ziel(), &fehler), -1);
        EXPECT_NE(fehler.find("schreibgeschützt"), std::string::npos) << fehler;
        EXPECT_EQ(Dateiinhalt(Ziel()), "alt");
    }
    // Writable again, it is replaced.
    fs::permissions(Ziel(), fs::perms::owner_write, fs::perm_options::add);
    EXPECT_EQ(SchreibeErlaeuterungen(ordner, m_Inhalt, Ziel(), &fehler), 0) << fehler;
    EXPECT_NE(Dateiinhalt(Ziel()), "alt");
}

KV_INSTANTIATE_TEST_SUITE_P(Arten, Erlaeuterungen, kvtest::ValuesIn(kArten),
                            [](const auto& info) { return std::string(info.param.m_Endung + 1); });

// A template as the office changed it: the header block without the bookmark "Todestag" fills
// the other eight; a spreadsheet saved with rows and cells in repeated runs gets its values in
// the right cells, the runs split around them.
TEST(ErlaeuterungenVorlage, AsAnOfficeSuiteSavesIt) {
    kvtest::TempDir dir("erlaeutervorlage");
    for (const auto& e : fs::directory_iterator(KV_VORLAGEN_ORDNER)) fs::copy(e.path(), dir.Datei(e.path().filename().string()));
    const auto umschreiben = [&](const std::string& datei, const std::string& teil, const std::function<void(std::string&)>& aendern) {
        Teile teile;
        std::string fehler;
        ASSERT_EQ(erlaeuterung::LeseVorlage(dir.Path(), datei, teile, &fehler), 0) << fehler;
        for (auto& [n, d] : teile)
            if (n == teil) aendern(d);
        ASSERT_EQ(SteuerSchreibeContainer(teile, true, dir.Datei(datei), &fehler), 0) << fehler;
    };
    umschreiben("ToRKopf.odt", "content.xml", [](std::string& x) {
        const std::size_t p = x.find("<text:bookmark text:name=\"Todestag\"/>");
        ASSERT_NE(p, std::string::npos);
        x.erase(p, std::string("<text:bookmark text:name=\"Todestag\"/>").size());
    });
    umschreiben("esammeur.ods", "content.xml", [](std::string& x) {
        // Rows 2 to 8 of the first sheet as one run of empty rows, the cells of row 1 as a run.
        const std::size_t a = x.find("<table:table-row>", x.find("table:name=\"Erläuterungen\""));
        const std::size_t b = x.find("<table:table-row><table:table-cell table:style-name=\"Fett\"");
        ASSERT_LT(a, b);
        x.replace(a, b - a,
                  "<table:table-row><table:table-cell table:style-name=\"Titel\" table:number-columns-repeated=\"7\"/></table:table-row>"
                  "<table:table-row table:number-rows-repeated=\"7\"><table:table-cell table:number-columns-repeated=\"7\"/>"
                  "</table:table-row>");
    });
    ErlaeuterungInhalt inhalt;
    inhalt.m_Kopf = {{"Name1", "Erbengemeinschaft Huber"}, {"Mandantennummer", "12"}, {"Todestag", "14.09.2023"}};
    inhalt.m_Felder = {{"Titel", "Erläuterungen"}};
    std::string fehler;
    ASSERT_EQ(SchreibeErlaeuterungen(dir.Path(), inhalt, dir.Datei("text.odt"), &fehler), 0) << fehler;
    const auto text = Texte(Teil(LeseZip(dir.Datei("text.odt")), "content.xml"));
    EXPECT_TRUE(Enthaelt(text, "Erbengemeinschaft Huber"));
    EXPECT_TRUE(Enthaelt(text, "Mandant: 12"));
    EXPECT_FALSE(Enthaelt(text, "14.09.2023"));

    ASSERT_EQ(SchreibeErlaeuterungen(dir.Path(), inhalt, dir.Datei("tabelle.ods"), &fehler), 0) << fehler;
    const std::string content = Teil(LeseZip(dir.Datei("tabelle.ods")), "content.xml");
    Texte(content);
    // Row 1 cell A: the title; row 3: A the name, E the client number; row 6: E the date.
    const std::size_t t = content.find("table:name=\"Erläuterungen\"");
    std::vector<std::string> zeilen;
    for (std::size_t p = content.find("<table:table-row", t); p != std::string::npos && p < content.find("</table:table>", t);
         p = content.find("<table:table-row", p + 1)) {
        const std::size_t e = content.find("</table:table-row>", p);
        const std::string zeile = content.substr(p, e - p);
        const std::size_t w = zeile.find("number-rows-repeated=\"");
        const int n = w == std::string::npos ? 1 : std::atoi(zeile.c_str() + w + 22);
        for (int i = 0; i < n; ++i) zeilen.push_back(zeile);
    }
    ASSERT_GE(zeilen.size(), 6u);
    EXPECT_NE(zeilen[0].find("Erläuterungen"), std::string::npos);
    EXPECT_NE(zeilen[2].find("Erbengemeinschaft Huber"), std::string::npos);
    EXPECT_LT(zeilen[2].find("Erbengemeinschaft Huber"), zeilen[2].find(">12<"));
    EXPECT_NE(zeilen[5].find("14.09.2023"), std::string::npos);
    for (std::size_t leer : {1u, 3u, 4u}) EXPECT_EQ(zeilen[leer].find("<text:p>"), std::string::npos) << leer;
}

// What is wrong with the bookmarks of a word-processor part: in Word every bookmark id once on a
// start and once on an end (the format allows no id twice), in both kinds every name once.
std::string TextmarkenFehler(const std::string& xml, bool odt) {
    std::string out;
    std::map<std::string, int> namen, starts, enden;
    static const std::regex kOdt("<text:bookmark(?:-start)? [^>]*text:name=\"([^\"]*)\"");
    static const std::regex kStart("<w:bookmarkStart [^>]*>"), kEnde("<w:bookmarkEnd [^>]*>");
    static const std::regex kId("w:id=\"([^\"]*)\""), kName("w:name=\"([^\"]*)\"");
    const auto alle = [&](const std::regex& r, const std::function<void(const std::string&)>& f) {
        for (auto it = std::sregex_iterator(xml.begin(), xml.end(), r); it != std::sregex_iterator(); ++it) f((*it)[0].str());
    };
    const auto wert = [](const std::string& el, const std::regex& r) {
        std::smatch m;
        return std::regex_search(el, m, r) ? m[1].str() : std::string("(ohne)");
    };
    if (odt) {
        for (auto it = std::sregex_iterator(xml.begin(), xml.end(), kOdt); it != std::sregex_iterator(); ++it) ++namen[(*it)[1].str()];
    } else {
        alle(kStart, [&](const std::string& el) { ++starts[wert(el, kId)], ++namen[wert(el, kName)]; });
        alle(kEnde, [&](const std::string& el) { ++enden[wert(el, kId)]; });
        for (const auto& [id, n] : starts)
            if (n != 1 || enden[id] != 1)
                out += "Id " + id + ": " + std::to_string(n) + " Anfänge, " + std::to_string(enden[id]) + " Enden\n";
        for (const auto& [id, n] : enden)
            if (!starts.count(id)) out += "Id " + id + ": Ende ohne Anfang\n";
    }
    for (const auto& [name, n] : namen)
        if (n != 1) out += "Name " + name + ": " + std::to_string(n) + " mal\n";
    return out;
}

// Every word-processor template shipped and every document made from one has each bookmark id
// and name once, also where the office's template gives several bookmarks one id (as an office
// suite may save it); the documents keep the bookmarks of the letter and of the header block.
TEST(ErlaeuterungenTextmarken, EveryIdOnceInTemplatesAndDocuments) {
    kvtest::TempDir dir("erlaeutermarken");
    for (const char* vorlage : {"ToERBE.odt", "ToERBE.docx", "ToRKopf.odt", "ToRKopf.docx"}) {
        const bool odt = std::string(vorlage).ends_with(".odt");
        const std::string xml = Teil(LeseZip(std::string(KV_VORLAGEN_ORDNER) + "/" + vorlage), odt ? "content.xml" : "word/document.xml");
        EXPECT_NE(xml.find("bookmark"), std::string::npos) << vorlage;
        EXPECT_EQ(TextmarkenFehler(xml, odt), "") << vorlage;
    }
    // The shipped templates, and a copy whose Word templates give every bookmark the id 0.
    const std::string gleich = dir.Datei("gleich");
    KopiereVorlagen(gleich);
    for (const char* vorlage : {"ToERBE.docx", "ToRKopf.docx"})
        AendereVorlage(gleich, vorlage, "word/document.xml",
                       [](std::string& x) { x = std::regex_replace(x, std::regex("w:id=\"[0-9]+\""), "w:id=\"0\""); });
    ASSERT_NE(TextmarkenFehler(Teil(LeseZip(gleich + "/ToERBE.docx"), "word/document.xml"), false), "");
    const int pos[] = {400, 500, 600, 700, 750, 800};
    TFormatList formate;
    formate.SetFormat("Standard", new CTSteuLineFFormatter("Standard", 5, pos, 0, 0));
    TDataList blatt;
    auto* z = new TLineWithFormatter;
    z->SetFormatter(formate.GetFormat("Standard"));
    *z << "Festzusetzende Erbschaftsteuer"
       << ""
       << ""
       << ""
       << ""
       << "46.000,00";
    blatt.Add(z);
    ErlaeuterungInhalt inhalt;
    inhalt.m_Kopf = {{"Name1", "Erika Muster"}, {"Finanzamt", "Landshut"}, {"Mandantennummer", "815"}, {"Todestag", "14.09.2023"}};
    inhalt.m_Felder = {{"Titel", "Erläuterungen"}, {"Kanzlei", "Steuerbüro"}, {"EMail", "buero@example.org"}};
    inhalt.m_pBlatt = &blatt;
    inhalt.m_Hinweise = {"Ein Hinweis."};
    int nr = 0;
    for (const std::string& ordner : {std::string(KV_VORLAGEN_ORDNER), gleich})
        for (const char* endung : {".odt", ".docx"}) {
            const bool odt = std::string(endung) == ".odt";
            const std::string teil = odt ? "content.xml" : "word/document.xml";
            const std::string brief = dir.Datei("e" + std::to_string(++nr) + endung),
                              nurBlatt = dir.Datei("b" + std::to_string(nr) + endung);
            std::string fehler;
            ASSERT_EQ(SchreibeErlaeuterungen(ordner, inhalt, brief, &fehler), 0) << fehler;
            ASSERT_EQ(SchreibeBlattMitKopfvorlage(ordner, inhalt, nurBlatt, &fehler), 0) << fehler;
            for (const std::string& datei : {brief, nurBlatt}) {
                const std::string xml = Teil(LeseZip(datei), teil);
                EXPECT_EQ(TextmarkenFehler(xml, odt), "") << datei;
                for (const char* name : {"Name1", "Finanzamt", "Todestag"})
                    EXPECT_NE(xml.find(std::string(odt ? "text:name=\"" : "w:name=\"") + name + "\""), std::string::npos)
                        << datei << " " << name;
                if (datei == brief) {
                    for (const char* name : {"Kopfzeile", "Titel", "Berechnung", "Hinweise", "Kanzlei", "EMail"})
                        EXPECT_NE(xml.find(std::string(odt ? "text:name=\"" : "w:name=\"") + name + "\""), std::string::npos)
                            << datei << " " << name;
                }
            }
        }
}

// LibreOffice reads each of the four files: converted to text (the spreadsheets to CSV), the
// header values, the sheet's lines and the hints are there (and the header values and the sheet
// in the calculation job's word-processor document); once from the templates as shipped
// and once from the templates after LibreOffice saved them again, as an office changing them
// does (its own styles, repeated cells, bookmarks written its way). Needs `soffice`; run by
// scripts/check-erlaeuterungen-libreoffice.sh, not by the default test run.
int Soffice(const kvtest::TempDir& dir, const std::string& ziel, const std::string& ordner, const std::string& datei) {
    // An argument vector, no shell: the file names go to the office as they are.
    const pid_t pid = fork();
    if (pid == 0) {
        if (chdir(dir.Path().c_str()) != 0 || !std::freopen("/dev/null", "w", stdout) || !std::freopen("/dev/null", "w", stderr))
            _exit(126);
        setenv("HOME", dir.Path().c_str(), 1);
        execlp("soffice", "soffice", "--headless", "--convert-to", ziel.c_str(), "--outdir", ordner.c_str(), datei.c_str(),
               static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(ErlaeuterungenLibreOffice, DISABLED_ConvertsEachToText) {
    kvtest::TempDir dir("erlaeuterlo");
    const int pos[] = {400, 500, 600, 700, 750, 800};
    TFormatList formate;
    formate.SetFormat("Standard", new CTSteuLineFFormatter("Standard", 5, pos, 0, 0));
    TDataList blatt;
    auto* z = new TLineWithFormatter;
    z->SetFormatter(formate.GetFormat("Standard"));
    *z << "Festzusetzende Schenkungsteuer"
       << ""
       << ""
       << ""
       << ""
       << "47.500,00";
    blatt.Add(z);
    ErlaeuterungInhalt inhalt;
    inhalt.m_Kopf = {{"Name1", "Schenker: Huber, Karl"}, {"Finanzamt", "Landshut"}, {"Mandantennummer", "815"}};
    inhalt.m_Felder = {{"Titel", "Erläuterungen zur Schenkungsteuerberechnung"}};
    inhalt.m_pBlatt = &blatt;
    inhalt.m_Hinweise = {"Vorschenkung vom 01.03.2018 berücksichtigt.",
                         "Die Steuer auf den Erwerb ist nach § 10 Abs. 2 ErbStG vom Schenker übernommen worden und erhöht den Erwerb."};
    // The templates as LibreOffice saves them.
    const std::string neu = dir.Datei("vorlagen");
    const std::pair<const char*, const char*> filter[] = {{"ToERBE.odt", "odt"},
                                                          {"ToRKopf.odt", "odt"},
                                                          {"esammeur.ods", "ods"},
                                                          {"ToERBE.docx", "docx:MS Word 2007 XML"},
                                                          {"ToRKopf.docx", "docx:MS Word 2007 XML"},
                                                          {"esammeur.xlsx", "xlsx:Calc MS Excel 2007 XML"}};
    for (const auto& [vorlage, ziel] : filter)
        ASSERT_EQ(Soffice(dir, ziel, neu, std::string(KV_VORLAGEN_ORDNER) + "/" + vorlage), 0) << vorlage;
    int nr = 0;
    for (const std::string& ordner : {std::string(KV_VORLAGEN_ORDNER), neu})
        for (const char* endung : {".odt", ".docx", ".ods", ".xlsx"}) {
            const std::string datei = dir.Datei("e" + std::to_string(++nr) + endung);
            std::string fehler;
            ASSERT_EQ(SchreibeErlaeuterungen(ordner, inhalt, datei, &fehler), 0) << fehler;
            const bool tabelle = std::string(endung) == ".ods" || std::string(endung) == ".xlsx";
            if (!tabelle) {
                const bool odt = std::string(endung) == ".odt";
                EXPECT_EQ(TextmarkenFehler(Teil(LeseZip(datei), odt ? "content.xml" : "word/document.xml"), odt), "") << datei;
            }
            const std::string ausgabe = dir.Datei("aus");
            ASSERT_EQ(Soffice(dir, tabelle ? "csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,false,false,false,-1" : "txt",
                              ausgabe, datei),
                      0)
                << datei;
            std::string text;
            for (const auto& e : fs::directory_iterator(ausgabe))
                // A spreadsheet gives one file per sheet ("e3-Hinweise.csv").
                if (e.path().stem().string().rfind(fs::path(datei).stem().string() + (tabelle ? "-" : ""), 0) == 0 ||
                    e.path().stem() == fs::path(datei).stem()) {
                    std::ifstream in(e.path());
                    std::stringstream s;
                    s << in.rdbuf();
                    text += s.str();
                }
            const std::string fall = ordner + " " + endung;
            for (const char* was : {"Schenker: Huber, Karl", "Landshut", "815", "Erläuterungen zur Schenkungsteuerberechnung",
                                    "Festzusetzende Schenkungsteuer", "Vorschenkung vom 01.03.2018",
                                    "Die Steuer auf den Erwerb ist nach § 10 Abs. 2 ErbStG vom Schenker übernommen worden und erhöht "
                                    "den Erwerb."}) {
                EXPECT_NE(text.find(was), std::string::npos) << fall << ": " << was << "\n" << text;
                // Once, also where the office suite saved a bookmark twice.
                EXPECT_EQ(text.find(was), text.rfind(was)) << fall << ": " << was << "\n" << text;
            }
            EXPECT_NE(text.find(tabelle ? "47500" : "47.500,00"), std::string::npos) << fall << "\n" << text;
            if (tabelle) continue;
            // The calculation job's document from the same header template.
            const std::string blatt = dir.Datei("b" + std::to_string(nr) + endung);
            ASSERT_EQ(SchreibeBlattMitKopfvorlage(ordner, inhalt, blatt, &fehler), 0) << fehler;
            ASSERT_EQ(Soffice(dir, "txt", ausgabe, blatt), 0) << blatt;
            std::ifstream in(ausgabe + "/" + fs::path(blatt).stem().string() + ".txt");
            std::stringstream s;
            s << in.rdbuf();
            for (const char* was : {"Schenker: Huber, Karl", "Landshut", "815", "Festzusetzende Schenkungsteuer", "47.500,00"})
                EXPECT_NE(s.str().find(was), std::string::npos) << blatt << ": " << was << "\n" << s.str();
        }
}

}  // namespace
