// Enter never loses anything: every question of the program (the two modules, their shared core
// and the host), found in the sources wherever a message is asked with Ja/Nein or OK/Abbrechen, says
// which of its answers deletes, discards or overwrites; each is shown through the program's UI
// service as the user sees it and answered with Enter, and the answer is never that one: "Nein"
// where "Ja" deletes, never "Nein" where "Nein" discards (the question whether to save), and
// "Abbrechen" wherever it is offered.
#include <QMessageBox>
#include <QPushButton>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string_view>

#include "Durchgang.h"
#include "Loeschfrage.h"

namespace {

using namespace durchgang;

struct Frage {
    std::string ort;   // file:line
    std::string text;  // the literal parts of the text ("…" for what is computed)
    unsigned stil = 0;
    std::string fehler;  // a style that cannot be read
};

std::string Quelltext(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The value of a style expression ("MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2").
bool Stilwert(const std::string& ausdruck, unsigned& wert) {
    static const std::map<std::string, unsigned> kWerte = {
        {"MB_OK", MB_OK},
        {"MB_OKCANCEL", MB_OKCANCEL},
        {"MB_YESNOCANCEL", MB_YESNOCANCEL},
        {"MB_YESNO", MB_YESNO},
        {"MB_ICONERROR", MB_ICONERROR},
        {"MB_ICONQUESTION", MB_ICONQUESTION},
        {"MB_ICONWARNING", MB_ICONWARNING},
        {"MB_ICONINFORMATION", MB_ICONINFORMATION},
        {"MB_JA_ENDGUELTIG", MB_JA_ENDGUELTIG},
        {"MB_NEIN_VERWIRFT", MB_NEIN_VERWIRFT},
        {"MB_OHNE_VERLUST", MB_OHNE_VERLUST},
    };
    wert = 0;
    const std::regex wort(R"([A-Za-z_]\w*)");
    for (auto it = std::sregex_iterator(ausdruck.begin(), ausdruck.end(), wort); it != std::sregex_iterator(); ++it) {
        const auto w = kWerte.find(it->str());
        // A name of the caller's (an icon handed in) adds to the style; a style name unknown here
        // would be a style the test does not know.
        if (w == kWerte.end() && it->str().rfind("MB_", 0) == 0) return false;
        if (w != kWerte.end()) wert |= w->second;
    }
    return true;
}

// The arguments of a call, split at its own commas.
std::vector<std::string> Argumente(const std::string& s) {
    std::vector<std::string> out(1);
    int tiefe = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '"' || c == '\'') {
            const size_t ende = i;
            out.back() += c;
            for (++i; i < s.size() && s[i] != s[ende]; ++i) {
                out.back() += s[i];
                if (s[i] == '\\' && i + 1 < s.size()) out.back() += s[++i];
            }
            if (i < s.size()) out.back() += s[i];
            continue;
        }
        if (c == '(' || c == '[' || c == '{') ++tiefe;
        if (c == ')' || c == ']' || c == '}') --tiefe;
        if (c == ',' && tiefe == 0)
            out.emplace_back();
        else
            out.back() += c;
    }
    return out;
}

// The literal parts of a text argument; the expression itself when it has none.
std::string Text(const std::string& arg) {
    std::string text;
    const std::regex literal(R"re("((?:[^"\\]|\\.)*)")re");
    for (auto it = std::sregex_iterator(arg.begin(), arg.end(), literal); it != std::sregex_iterator(); ++it)
        text += (text.empty() ? "" : "…") + (*it)[1].str();
    // The escapes as the user reads them.
    for (const auto& [roh, zeichen] : {std::pair<std::string, std::string>{"\\\"", "\""}, {"\\n", "\n"}})
        for (size_t p = text.find(roh); p != std::string::npos; p = text.find(roh, p + zeichen.size()))
            text.replace(p, roh.size(), zeichen);
    if (!text.empty()) return text;
    std::string a = arg;
    a.erase(0, a.find_first_not_of(" \n"));
    return a;
}

// Every call in `quelle` with a question style among its arguments: its text and style.
void Fragen(const std::string& quelle, const std::string& datei, std::vector<Frage>& out) {
    const std::regex frageStil(R"(\bMB_(YESNO|YESNOCANCEL|OKCANCEL)\b)");
    std::vector<size_t> offen;
    for (size_t i = 0; i < quelle.size(); ++i) {
        const char c = quelle[i];
        if (c == '/' && i + 1 < quelle.size() && quelle[i + 1] == '/') {
            i = quelle.find('\n', i);
            if (i == std::string::npos) break;
            continue;
        }
        if (c == '/' && i + 1 < quelle.size() && quelle[i + 1] == '*') {
            i = quelle.find("*/", i);
            if (i == std::string::npos) break;
            ++i;
            continue;
        }
        if (c == '"' || c == '\'') {
            for (++i; i < quelle.size() && quelle[i] != c; ++i)
                if (quelle[i] == '\\') ++i;
            continue;
        }
        if (c == '(') offen.push_back(i);
        if (c != ')' || offen.empty()) continue;
        const size_t anfang = offen.back();
        offen.pop_back();
        // Without "MB_" no argument can name a question style: such calls, nearly all, are not
        // copied and split at all.
        const std::string_view innen(quelle.data() + anfang + 1, i - anfang - 1);
        if (innen.find("MB_") == std::string_view::npos) continue;
        const std::vector<std::string> args = Argumente(std::string(innen));
        if (args.size() < 2) continue;
        for (const std::string& arg : args) {
            if (!std::regex_search(arg, frageStil)) continue;
            Frage f;
            f.ort = datei + ":" + std::to_string(1 + std::count(quelle.begin(), quelle.begin() + static_cast<long>(anfang), '\n'));
            f.text = Text(args.front());
            if (!Stilwert(arg, f.stil)) f.fehler = "style not read: " + arg;
            const unsigned marken = f.stil & (MB_JA_ENDGUELTIG | MB_NEIN_VERWIRFT | MB_OHNE_VERLUST);
            if (f.fehler.empty() && marken != MB_JA_ENDGUELTIG && marken != MB_NEIN_VERWIRFT && marken != MB_OHNE_VERLUST)
                f.fehler =
                    "the question does not say which answer loses what (exactly one of MB_JA_ENDGUELTIG, "
                    "MB_NEIN_VERWIRFT, MB_OHNE_VERLUST): " +
                    arg;
            out.push_back(f);
        }
    }
}

// The delete questions of the lists, asked through their one question with its style: the texts
// of the lists' tables, of their overrides and of the calls that name their text.
void Listenfragen(const std::string& quelle, const std::string& datei, std::vector<Frage>& out) {
    const std::regex tabelle(R"re(\.frage\s*=\s*"((?:[^"\\]|\\.)*)")re");
    const std::regex ueberschrieben(R"re(Frage\(\) const override \{ return "((?:[^"\\]|\\.)*)")re");
    const std::regex gerufen(R"re(SteuerLoeschenBestaetigt\(\s*"((?:[^"\\]|\\.)*)")re");
    // Each pattern starts with a fixed text: a file without it is not searched by the pattern.
    for (const auto& [r, anfang] : {std::pair<const std::regex*, const char*>{&tabelle, ".frage"},
                                    {&ueberschrieben, "Frage() const override {"},
                                    {&gerufen, "SteuerLoeschenBestaetigt("}}) {
        if (quelle.find(anfang) == std::string::npos) continue;
        for (auto it = std::sregex_iterator(quelle.begin(), quelle.end(), *r); it != std::sregex_iterator(); ++it)
            out.push_back({datei, (*it)[1].str(), 0, {}});
    }
}

std::vector<Frage> AlleFragen() {
    std::vector<Frage> fragen, listen;
    const std::filesystem::path wurzel(QUELLTEXTE);
    for (const char* ordner : {"App/Steuern", "host/varnel"})
        for (const auto& e : std::filesystem::recursive_directory_iterator(wurzel / ordner)) {
            const std::string ext = e.path().extension().string();
            // The service's own implementation only maps the styles.
            if ((ext != ".cpp" && ext != ".h") || e.path().filename() == "QtUi.cpp") continue;
            const std::string quelle = Quelltext(e.path());
            const std::string datei = std::filesystem::relative(e.path(), wurzel).string();
            Fragen(quelle, datei, fragen);
            Listenfragen(quelle, datei, listen);
        }
    // The lists' questions take the style of the one call that asks them; the question of a
    // row of a list without a text of its own among them.
    unsigned listenstil = 0;
    for (const Frage& f : fragen)
        if (f.ort.rfind("App/Steuern/shared/dialoge/Loeschfrage.h:", 0) == 0) listenstil = f.stil;
    EXPECT_NE(listenstil, 0u) << "no call asks the lists' question";
    listen.push_back({"App/Steuern/shared/dialoge/Loeschfrage.h", SteuerZeilenLoeschfrage(2, "DE02 1203 0000 0000 2020 51"), 0, {}});
    for (Frage& f : listen) {
        f.stil = listenstil;
        fragen.push_back(f);
    }
    return fragen;
}

// `frage` shown by the program's UI service over `fenster`, answered with Enter; the answer and
// the default button's text.
int MitTaste(QtUi& ui, const Frage& frage, Qt::Key taste, std::string* vorgabe = nullptr) {
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, vorgabe, taste] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        timer->stop();
        timer->deleteLater();
        if (vorgabe) *vorgabe = box->defaultButton() ? box->defaultButton()->text().toStdString() : std::string("(keine)");
        QTest::keyClick(box, taste);
    });
    timer->start();
    return ui.MessageBox(frage.text, "Frage", frage.stil);
}
int MitEnter(QtUi& ui, const Frage& frage, std::string& vorgabe) { return MitTaste(ui, frage, Qt::Key_Return, &vorgabe); }

// The answer `antwort` to a question of `stil`: what the caller says it loses ("" for nothing).
std::string Verlust(unsigned stil, int antwort) {
    if ((stil & MB_JA_ENDGUELTIG) && (antwort == IDYES || antwort == IDOK)) return "Ja/OK löscht, verwirft oder überschreibt";
    if ((stil & MB_NEIN_VERWIRFT) && antwort == IDNO) return "Nein verwirft die Eingaben";
    return {};
}

TEST(VarnelFragen, EnterNeverGivesTheAnswerThatLosesAnythingToAnyQuestionOfBothModulesAndTheHost) {
    const std::vector<Frage> fragen = AlleFragen();
    std::map<std::string, unsigned> texte;
    for (const Frage& f : fragen) texte[f.text] = f.stil;
    // The finder finds what it is meant to: the delete questions of both modules, the lists'
    // among them, the question whether to save a valuation form and the host's question before
    // changes are given up; each with what its answers do.
    const struct {
        const char* text;
        unsigned marke;
    } kBekannt[] = {
        {"Soll die Schenkung wirklich gelöscht werden?", MB_JA_ENDGUELTIG},
        {"Soll das Vermögen wirklich gelöscht werden?", MB_JA_ENDGUELTIG},
        {"Soll der Anteil wirklich gelöscht werden?", MB_JA_ENDGUELTIG},
        {"Soll der Erwerber wirklich gelöscht werden?", MB_JA_ENDGUELTIG},
        {"Soll die Forderung wirklich gelöscht werden?", MB_JA_ENDGUELTIG},
        {"Soll die Schuld wirklich gelöscht werden?", MB_JA_ENDGUELTIG},
        {"Soll das Vermächtnis wirklich gelöscht werden?", MB_JA_ENDGUELTIG},
        {"Soll die Alternative ", MB_JA_ENDGUELTIG},
        {"Soll die Zeile 2 „DE02 1203 0000 0000 2020 51“ wirklich gelöscht werden?", MB_JA_ENDGUELTIG},
        {"Wollen sie den Rechtsstand unwiderruflich ändern?", MB_JA_ENDGUELTIG},
        {"“ sind Eingaben noch nicht gespeichert. Sollen sie gespeichert werden?", MB_NEIN_VERWIRFT},
    };
    for (const auto& b : kBekannt) {
        SCOPED_TRACE(b.text);
        bool gefunden = false;
        for (const auto& [t, stil] : texte)
            if (t.find(b.text) != std::string::npos) {
                gefunden = true;
                EXPECT_NE(stil & b.marke, 0u) << t;
            }
        EXPECT_TRUE(gefunden);
    }
    bool beenden = false;
    for (const auto& [t, stil] : texte)
        beenden = beenden || t.find("Trotzdem beenden? Die Änderungen gehen dann verloren.") != std::string::npos;
    EXPECT_TRUE(beenden);
    EXPECT_GE(fragen.size(), 30u);

    QWidget fenster;
    fenster.resize(400, 300);
    fenster.show();
    QtUi ui(&fenster);
    QtUi stumm(&fenster);
    stumm.m_bStumm = true;
    for (const Frage& f : fragen) {
        SCOPED_TRACE(f.ort + ": " + f.text);
        ASSERT_TRUE(f.fehler.empty()) << f.fehler;
        std::string vorgabe;
        const int antwort = MitEnter(ui, f, vorgabe);
        EXPECT_EQ(Verlust(f.stil, antwort), "");
        // Where "Abbrechen" is offered, Enter gives it: it leaves everything as it was.
        const unsigned knoepfe = f.stil & 0xF;
        if (knoepfe == MB_OKCANCEL || knoepfe == MB_YESNOCANCEL) {
            EXPECT_EQ(antwort, IDCANCEL);
            EXPECT_EQ(vorgabe, "Abbrechen");
        } else if (f.stil & MB_NEIN_VERWIRFT) {
            EXPECT_EQ(antwort, IDYES);
            EXPECT_EQ(vorgabe, "&Ja");
        } else {
            EXPECT_EQ(antwort, IDNO);
            EXPECT_EQ(vorgabe, "&Nein");
        }
        // Nobody to ask (offscreen): the same answer.
        EXPECT_EQ(stumm.MessageBox(f.text, "Frage", f.stil), antwort);
    }
}

// The rule holds for every style a caller can pass, not only those passed today; offscreen and in
// a batch job, where nobody is asked, the answer is the same. Escape gives no answer that loses
// anything either.
TEST(VarnelFragen, EnterEscapeAndNobodyGiveTheSameSafeAnswerForEveryStyle) {
    QWidget fenster;
    fenster.show();
    QtUi ui(&fenster);
    QtUi stumm(&fenster);
    stumm.m_bStumm = true;
    BatchUi stapel;
    // knoepfe, what the caller says: the answer Enter gives (worked out from the rule: Abbrechen
    // where offered; else of Ja and Nein the one that does not lose; OK to a message)
    const struct {
        unsigned knoepfe;
        unsigned marke;
        int antwort;
    } kFaelle[] = {
        {MB_OK, 0, IDOK},
        {MB_OKCANCEL, MB_JA_ENDGUELTIG, IDCANCEL},
        {MB_OKCANCEL, MB_OHNE_VERLUST, IDCANCEL},
        {MB_YESNO, MB_JA_ENDGUELTIG, IDNO},
        {MB_YESNO, MB_OHNE_VERLUST, IDNO},
        {MB_YESNO, MB_NEIN_VERWIRFT, IDYES},
        {MB_YESNO, 0, IDNO},
        {MB_YESNOCANCEL, MB_JA_ENDGUELTIG, IDCANCEL},
        {MB_YESNOCANCEL, MB_NEIN_VERWIRFT, IDCANCEL},
        {MB_YESNOCANCEL, MB_OHNE_VERLUST, IDCANCEL},
        {MB_YESNOCANCEL, 0, IDCANCEL},
    };
    for (const auto& fall : kFaelle)
        for (unsigned icon :
             {0u, unsigned(MB_ICONERROR), unsigned(MB_ICONQUESTION), unsigned(MB_ICONWARNING), unsigned(MB_ICONINFORMATION)}) {
            const unsigned stil = fall.knoepfe | fall.marke | icon;
            SCOPED_TRACE("style " + std::to_string(stil));
            std::string vorgabe;
            EXPECT_EQ(MitEnter(ui, {"", "Soll es geschehen?", stil, {}}, vorgabe), fall.antwort);
            EXPECT_EQ(stumm.MessageBox("Soll es geschehen?", "Frage", stil), fall.antwort);
            EXPECT_EQ(stapel.MessageBox("Soll es geschehen?", "Frage", stil), fall.antwort);
            EXPECT_EQ(UiService::Vorgabeantwort(stil), fall.antwort);
            EXPECT_EQ(Verlust(stil, MitTaste(ui, {"", "Soll es geschehen?", stil, {}}, Qt::Key_Escape)), "");
        }
}

}  // namespace
