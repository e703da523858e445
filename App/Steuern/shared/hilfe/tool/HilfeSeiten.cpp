// Build-time generator of the help: one HTML page per page source (the module's texts in
// *.hilfe files), its field table taken from the form file of the same name, the contents pages,
// and the filling-in instructions (*.anleitung) as PDF files.
//
//   kv_hilfeseiten AUSGABEORDNER DATEI...   (DATEI: *.hilfe, *.anleitung, *.RRC, or a folder of *.RRC)
//
// Every form file must have its page and every link must name a page or instruction that is
// generated; otherwise the tool names the fault and fails, and the build with it.
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ambrel/FormFile.h"

namespace fs = std::filesystem;

namespace {
struct Seite {
    std::string schluessel, titel, quelle;
    std::vector<std::pair<std::string, std::string>> angaben;  // key, text, in file order
};
struct Anleitung {
    std::string datei, titel, quelle;
    std::vector<std::string> zeilen;
    std::vector<std::string> formulare;  // the forms whose fields the instruction lists
};
struct Fehler {
    std::string text;
};

std::string Gross(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}
std::string Trim(const std::string& s) {
    const size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return {};
    return s.substr(a, s.find_last_not_of(" \t\r") - a + 1);
}
std::string Html(const std::string& s) {
    std::string r;
    for (char c : s) {
        if (c == '&')
            r += "&amp;";
        else if (c == '<')
            r += "&lt;";
        else if (c == '>')
            r += "&gt;";
        else if (c == '"')
            r += "&quot;";
        else
            r += c;
    }
    return r;
}
std::vector<std::string> Woerter(const std::string& s) {
    std::istringstream in(s);
    std::vector<std::string> w;
    for (std::string x; in >> x;) w.push_back(x);
    return w;
}
std::vector<std::string> Zeilen(const std::string& pfad) {
    std::ifstream in(pfad);
    if (!in) throw Fehler{pfad + ": kann nicht gelesen werden"};
    std::vector<std::string> z;
    for (std::string l; std::getline(in, l);) z.push_back(l);
    return z;
}

// "[KEY] Title" begins a section of a source file.
bool Kopf(const std::string& zeile, std::string& schluessel, std::string& titel) {
    if (zeile.empty() || zeile[0] != '[') return false;
    const size_t zu = zeile.find(']');
    if (zu == std::string::npos) return false;
    schluessel = Trim(zeile.substr(1, zu - 1));
    titel = Trim(zeile.substr(zu + 1));
    return true;
}

void LiesSeiten(const std::string& pfad, std::vector<Seite>& seiten) {
    const std::vector<std::string> zeilen = Zeilen(pfad);
    for (size_t i = 0; i < zeilen.size(); ++i) {
        const std::string& z = zeilen[i];
        const std::string ort = pfad + ":" + std::to_string(i + 1);
        std::string schluessel, titel;
        if (Trim(z).empty() || z[0] == '#') continue;
        if (Kopf(z, schluessel, titel)) {
            seiten.push_back({Gross(schluessel), titel, ort, {}});
            continue;
        }
        if (seiten.empty()) throw Fehler{ort + ": Text vor der ersten Seite"};
        auto& angaben = seiten.back().angaben;
        if (z[0] == ' ' || z[0] == '\t') {  // continues the text above
            if (angaben.empty()) throw Fehler{ort + ": Fortsetzung ohne Angabe"};
            angaben.back().second += " " + Trim(z);
            continue;
        }
        const size_t dp = z.find(':');
        if (dp == std::string::npos) throw Fehler{ort + ": \"Angabe: Text\" erwartet"};
        angaben.emplace_back(Trim(z.substr(0, dp)), Trim(z.substr(dp + 1)));
    }
}

void LiesAnleitungen(const std::string& pfad, std::vector<Anleitung>& anleitungen) {
    const std::vector<std::string> zeilen = Zeilen(pfad);
    for (size_t i = 0; i < zeilen.size(); ++i) {
        const std::string& z = zeilen[i];
        std::string datei, titel;
        if (Kopf(z, datei, titel)) {
            anleitungen.push_back({datei, titel, pfad + ":" + std::to_string(i + 1), {}, {}});
            continue;
        }
        if (z.rfind("formulare:", 0) == 0) {
            if (anleitungen.empty()) throw Fehler{pfad + ":" + std::to_string(i + 1) + ": Formulare vor der ersten Anleitung"};
            for (const std::string& f : Woerter(z.substr(10))) anleitungen.back().formulare.push_back(Gross(f));
            continue;
        }
        if (!z.empty() && z[0] == '#' && (z.size() < 2 || z[1] != '#')) continue;
        if (!anleitungen.empty()) anleitungen.back().zeilen.push_back(z);
    }
}

// --- the field table of a form ---

bool IstEingabe(CNItemKind k) { return k != CNItemKind::Static && k != CNItemKind::Group; }

std::string Beschreibung(const CNItemSpec& it) {
    std::string l = it.m_Label;
    for (size_t p; (p = l.find("\\n")) != std::string::npos;) l.replace(p, 2, " ");
    if (it.m_Kind == CNItemKind::Group && l.empty()) return it.m_nID == 20000 ? "Registerblatt (Seiten darunter)" : "Liste";
    if (l.empty()) return {};
    switch (it.m_Kind) {
        case CNItemKind::Button:
            return "Schaltfläche \"" + l + "\"";
        case CNItemKind::Check:
        case CNItemKind::Radio:
            return "Kästchen \"" + l + "\"";
        default:
            return l;
    }
}

// The note of the page source on item `it`: "feld ID: ..." or "feld NAME: ...".
std::string Notiz(const Seite& s, const CNItemSpec& it) {
    std::string r;
    for (const auto& [k, v] : s.angaben)
        if (k == "feld " + std::to_string(it.m_nID) || (!it.m_Name.empty() && k == "feld " + it.m_Name)) r += (r.empty() ? "" : " ") + v;
    return r;
}

// What an unlabelled item of a list row holds, after the last word of its code name
// ("Aktie1Institut" -> "Institut"); empty when the name says nothing.
std::string SpalteAusName(const std::string& name) {
    size_t a = name.size();
    while (a > 0 && !std::isdigit(static_cast<unsigned char>(name[a - 1]))) --a;
    if (a == 0 || a == name.size()) return {};
    const std::string rest = name.substr(a);
    static const std::map<std::string, std::string> kWoerter = {
        {"Wert", "Wert"},
        {"Name", "Bezeichnung"},
        {"Text", "Text"},
        {"Institut", "Institut"},
        {"Datum", "Datum"},
        {"Finanzamt", "Finanzamt"},
        {"BLZ", "Bankleitzahl"},
        {"Erwerber", "Erwerber"},
        {"Nr", "laufende Nummer"},
        {"Schuldner", "Schuldner"},
        {"Jahreswert", "Jahreswert"},
        {"Az", "Aktenzeichen"},
        {"Aktenzeichen", "Aktenzeichen"},
        {"Steuernummer", "Steuernummer"},
        {"Glaeubiger", "Gläubiger"},
        {"Bezeichnung", "Bezeichnung"},
        {"Gegenstand", "Gegenstand"},
        {"Einmal", "Einmalbetrag"},
        {"Zins", "Zinssatz"},
        {"Nennbetrag", "Nennbetrag"},
    };
    const auto w = kWoerter.find(rest);
    return w == kWoerter.end() ? std::string() : w->second;
}

// Where the rows of a page stand: the last labelled row (the heading of the rows below it), the
// command it offers, and the column captions of the last row of captions.
struct Umfeld {
    std::string abschnitt, knopf;
    std::vector<const CNItemSpec*> spalten;
    int eintrag = 0;  // unlabelled rows below the heading so far
};

// The caption above an item: the caption of the row of captions whose width covers its middle.
std::string Spalte(const Umfeld& u, const CNItemSpec& it) {
    const int mitte = it.m_X + it.m_W / 2;
    for (const CNItemSpec* s : u.spalten)
        if (mitte >= s->m_X && mitte <= s->m_X + s->m_W) return Beschreibung(*s);
    return {};
}

// Where a value the program fills comes from, when the page source does not say it for the item.
std::string Herkunft(const CNItemSpec& it, const std::string& feld, const Umfeld& u, const Seite& s, const std::string& knopfDerZeile) {
    const std::string name = it.m_Name, text = feld + " " + it.m_Label;
    if (name.find("Summe") != std::string::npos || text.find("Summe") != std::string::npos)
        return "vom Programm gerechnet: die Summe der Werte darüber";
    if (!knopfDerZeile.empty()) return "übernommen aus den Angaben, die die Schaltfläche „" + knopfDerZeile + "“ in dieser Zeile öffnet";
    if (!u.knopf.empty() && u.eintrag > 0)
        return "übernommen aus der Liste zu „" + u.abschnitt + "“ (Schaltfläche „" + u.knopf + "“); hier stehen die ersten Einträge";
    for (const auto& [k, v] : s.angaben)
        if (k == "herkunft") return v;
    return {};
}

struct Zeile {
    std::vector<const CNItemSpec*> items;
};

// The items of one page in rows: items whose tops lie within 4 units of the row's first.
std::vector<Zeile> ZeilenDerSeite(const CNFormSpec& form, int seite) {
    std::vector<const CNItemSpec*> items;
    for (const CNItemSpec& it : form.m_Items)
        if (it.m_nPage == seite && !(it.m_Kind == CNItemKind::Button && (it.m_nID == 1 || it.m_nID == 2))) items.push_back(&it);
    std::stable_sort(items.begin(), items.end(), [](auto* a, auto* b) { return a->m_Y != b->m_Y ? a->m_Y < b->m_Y : a->m_X < b->m_X; });
    std::vector<Zeile> zeilen;
    for (const CNItemSpec* it : items) {
        if (zeilen.empty() || it->m_Y - zeilen.back().items.front()->m_Y > 4) zeilen.emplace_back();
        zeilen.back().items.push_back(it);
    }
    for (Zeile& z : zeilen) std::sort(z.items.begin(), z.items.end(), [](auto* a, auto* b) { return a->m_X < b->m_X; });
    return zeilen;
}

// The label a row shows for itself: its captions at the start (`vorn`), else the text of its
// first labelled item; empty when it has none.
std::string EigenerName(const Zeile& z, bool& vorn) {
    vorn = true;
    std::string feld;
    for (const CNItemSpec* it : z.items) {
        if (it->m_Kind != CNItemKind::Static) break;
        if (const std::string b = Beschreibung(*it); !b.empty()) feld += (feld.empty() ? "" : " ") + b;
    }
    if (!feld.empty()) return feld;
    vorn = false;
    for (const CNItemSpec* it : z.items) {
        std::string l = it->m_Label;
        for (size_t p; (p = l.find("\\n")) != std::string::npos;) l.replace(p, 2, " ");
        if (!l.empty()) return l;
    }
    return {};
}

// One row of the field table: the field as the form labels it, and what belongs there or where
// the program takes it from. Empty for a row that says nothing (an unlabelled frame or list
// whose page explains it). A row of display fields with no known source gets the marker
// `kOhneHerkunft`, which the tests refuse.
const char* const kOhneHerkunft = "wird angezeigt (aus anderen Angaben übernommen)";

// The parts of a row after its label, each with what belongs there or where it comes from.
// Items side by side with the same source are named together, the source said once.
std::vector<std::pair<std::string, std::string>> TeileDerZeile(const Zeile& z, const Seite& s, Umfeld& u, const std::string& feld,
                                                               bool ererbt, const std::string& knopfDerZeile) {
    std::vector<std::pair<std::string, std::string>> teile;  // names, note
    bool vorText = true;
    for (const CNItemSpec* it : z.items) {
        if (it->m_Kind == CNItemKind::Static && vorText) continue;  // the row's own label
        vorText = false;
        if (it->m_Kind == CNItemKind::Group && it->m_Label.empty()) continue;  // a frame: its page says what it holds
        std::string teil = Beschreibung(*it);
        if (teil.empty()) teil = Spalte(u, *it);
        if (teil.empty()) teil = SpalteAusName(it->m_Name);
        const bool nurAnzeige = it->m_bDisabled && it->m_Kind == CNItemKind::Edit;
        std::string notiz = Notiz(s, *it);
        if (notiz.empty() && nurAnzeige) notiz = Herkunft(*it, feld, u, s, ererbt ? std::string() : knopfDerZeile);
        if (teil.empty() && notiz.empty()) {
            if (nurAnzeige)
                teil = kOhneHerkunft;
            else if (IstEingabe(it->m_Kind))
                teil = "Eingabe";
            else
                continue;
        }
        if (nurAnzeige && teil != kOhneHerkunft) teil = teil.empty() ? std::string("angezeigter Wert") : teil + " (nur Anzeige)";
        if (!teile.empty() && !notiz.empty() && teile.back().second == notiz) {
            if (teile.back().first.find(teil) == std::string::npos) teile.back().first += ", " + teil;
        } else
            teile.emplace_back(teil, notiz);
    }
    return teile;
}

std::string TabellenZeile(const Zeile& z, const Seite& s, Umfeld& u) {
    // A row of captions only, two or more side by side, heads the columns below it.
    const bool nurText = std::all_of(z.items.begin(), z.items.end(),
                                     [](auto* it) { return it->m_Kind == CNItemKind::Static || it->m_Kind == CNItemKind::Group; });
    if (nurText && z.items.size() >= 2) {
        u.spalten = z.items;
        std::string koepfe;
        for (const CNItemSpec* it : z.items)
            if (const std::string b = Beschreibung(*it); !b.empty()) koepfe += (koepfe.empty() ? "" : " · ") + Html(b);
        return koepfe.empty() ? std::string() : "<tr><td colspan=\"2\"><b>" + koepfe + "</b></td></tr>\n";
    }
    bool vorn = true;
    std::string feld = EigenerName(z, vorn);
    bool ererbt = false;
    // A row of shown values named only by their own texts (the entries of a list under its
    // heading) stays in the section above.
    const bool nurAnzeigen = std::all_of(z.items.begin(), z.items.end(), [](auto* it) {
        return it->m_Kind == CNItemKind::Static || (it->m_Kind == CNItemKind::Edit && it->m_bDisabled);
    });
    if (feld.empty()) {
        if (u.abschnitt.empty()) return {};
        ++u.eintrag;
        feld = u.abschnitt + " (Eintrag " + std::to_string(u.eintrag) + ")";
        ererbt = true;
    } else if (!vorn && nurAnzeigen && !u.abschnitt.empty()) {
        ++u.eintrag;
    } else if (!nurText || z.items.size() == 1) {
        // A labelled row, or a heading over the rows below it.
        u.abschnitt = feld;
        u.eintrag = 0;
        u.knopf.clear();
        u.spalten.clear();
    }
    std::string knopfDerZeile;
    for (const CNItemSpec* it : z.items)
        if (it->m_Kind == CNItemKind::Button && !it->m_Label.empty()) knopfDerZeile = it->m_Label;
    if (!ererbt && !knopfDerZeile.empty()) u.knopf = knopfDerZeile;

    const auto teile = TeileDerZeile(z, s, u, feld, ererbt, knopfDerZeile);
    std::string inhalt;
    for (const auto& [namen, notiz] : teile)
        inhalt += (inhalt.empty() ? "" : "; ") + Html(namen) + (notiz.empty() ? "" : ": " + Html(notiz));
    // A frame whose caption is all the row says heads the rows in it.
    if (inhalt == Html(feld)) inhalt.clear();
    if (inhalt.empty() && (nurText || !ererbt)) return "<tr><td colspan=\"2\"><b>" + Html(feld) + "</b></td></tr>\n";
    if (inhalt.empty()) return {};
    return "<tr><td>" + Html(feld) + "</td><td>" + inhalt + "</td></tr>\n";
}

std::string Feldtabelle(const CNFormSpec& form, const Seite& s) {
    int seiten = 0;
    bool okAbbrechen = false;
    for (const CNItemSpec& it : form.m_Items) {
        seiten = std::max(seiten, it.m_nPage);
        okAbbrechen = okAbbrechen || (it.m_Kind == CNItemKind::Button && (it.m_nID == 1 || it.m_nID == 2));
    }
    std::string html = "<h2>Felder</h2>\n";
    for (int p = seiten == 0 ? 0 : 1; p <= seiten; ++p) {
        if (seiten > 0) html += "<h3>Seite " + std::to_string(p) + "</h3>\n";
        html += "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" width=\"100%\">\n<tr><th>Feld</th><th>Inhalt</th></tr>\n";
        Umfeld u;
        for (const Zeile& z : ZeilenDerSeite(form, p)) html += TabellenZeile(z, s, u);
        html += "</table>\n";
    }
    if (okAbbrechen) html += "<p>OK übernimmt die Eingaben; Abbrechen oder Esc schließt ohne Änderung.</p>\n";
    return html;
}

// --- pages ---

struct Gesamt {
    std::vector<Seite> seiten;
    std::vector<Anleitung> anleitungen;
    std::map<std::string, std::string> formulare;  // KEY -> path of the form file
    std::string ausgabe;
    // A page's title from its form file, read once: the contents pages name every page of their
    // module, each several times.
    mutable std::map<std::string, std::string> titel;
};

const Seite* Finde(const Gesamt& g, const std::string& schluessel) {
    for (const Seite& s : g.seiten)
        if (s.schluessel == Gross(schluessel)) return &s;
    return nullptr;
}
const Anleitung* FindeAnleitung(const Gesamt& g, const std::string& datei) {
    for (const Anleitung& a : g.anleitungen)
        if (a.datei == datei) return &a;
    return nullptr;
}
std::string Wert(const Seite& s, const std::string& k) {
    std::string r;
    for (const auto& [key, v] : s.angaben)
        if (key == k) r += (r.empty() ? "" : " ") + v;
    return r;
}
std::string Titel(const Gesamt& g, const Seite& s) {
    if (!s.titel.empty()) return s.titel;
    auto [gelesen, neu] = g.titel.try_emplace(s.schluessel, s.schluessel);
    if (neu) {
        auto f = g.formulare.find(s.schluessel);
        CNFormSpec form;
        std::string fehler;
        if (f != g.formulare.end() && CNReadFormFile(f->second, form, fehler)) gelesen->second = form.m_Caption;
    }
    return gelesen->second;
}

// The page of an instruction, for reading it in the help window: its file name with ".html".
std::string AnleitungsSeite(const Anleitung& a) { return fs::path(a.datei).stem().string() + ".html"; }

// The file of a page: its key with ".html"; the overall contents are "index.html".
std::string Dateiname(const std::string& schluessel) { return (schluessel == "INDEX" ? std::string("index") : schluessel) + ".html"; }

std::string Verweis(const Gesamt& g, const Seite& von, const std::string& ziel) {
    if (const Seite* s = Finde(g, ziel)) return "<a href=\"" + Dateiname(s->schluessel) + "\">" + Html(Titel(g, *s)) + "</a>";
    if (const Anleitung* a = FindeAnleitung(g, ziel))
        return "<a href=\"" + a->datei + "\">" + Html(a->titel) + " (PDF)</a> · <a href=\"" + AnleitungsSeite(*a) + "\">als Hilfeseite</a>";
    throw Fehler{von.quelle + ": Verweis auf \"" + ziel + "\", die es nicht gibt"};
}

std::string Liste(const Gesamt& g, const Seite& von, const std::string& modul) {
    std::vector<std::pair<std::string, const Seite*>> eintraege;
    for (const Seite& s : g.seiten) {
        const std::vector<std::string> module = Woerter(Wert(s, "modul"));
        if (Wert(s, "liste").empty() && std::find(module.begin(), module.end(), modul) != module.end())
            eintraege.emplace_back(Gross(Titel(g, s)) + s.schluessel, &s);
    }
    std::sort(eintraege.begin(), eintraege.end());
    // The entries by their titles: a form's file name is the program's, not the user's. Titles
    // that several pages share (the versions of a form) are told apart by what each page is for.
    std::map<std::string, int> haeufigkeit;
    for (const auto& [sortierung, s] : eintraege) ++haeufigkeit[Titel(g, *s)];
    std::map<std::string, int> gesehen;
    std::string html = "<ul>\n";
    for (const auto& [sortierung, s] : eintraege) {
        std::string text = Titel(g, *s);
        if (haeufigkeit[text] > 1) {
            std::string zweck = Wert(*s, "zweck");
            const size_t ende = zweck.find_first_of(":;.");
            if (ende != std::string::npos) zweck.resize(ende);
            // "Anlage Erwerber – für Erbfälle ab 2009", not the title twice.
            if (zweck.size() > text.size() && zweck.compare(0, text.size(), text) == 0 && zweck[text.size()] == ' ')
                zweck = zweck.substr(text.size() + 1);
            if (zweck.size() > 90) zweck = zweck.substr(0, zweck.rfind(' ', 90)) + " …";
            if (!zweck.empty()) text += " – " + zweck;
        }
        if (const int n = ++gesehen[text]; n > 1) text += " (" + std::to_string(n) + ")";
        html += "<li><a href=\"" + Dateiname(s->schluessel) + "\">" + Html(text) + "</a></li>\n";
    }
    return html + "</ul>\n";
}

const std::pair<const char*, const char*> kAbschnitte[] = {
    {"zweck", "Wozu"},
    {"text", ""},
    {"gesetz", "Rechtsgrundlage"},
    {"nicht", "Was das Programm hier nicht tut"},
};

std::string Seitentext(const Gesamt& g, const Seite& s) {
    const std::string titel = Titel(g, s);
    std::string html =
        "<html><head><meta charset=\"utf-8\"><title>" + Html(titel) + "</title></head><body>\n<h1>" + Html(titel) + "</h1>\n";
    for (const auto& [k, ueberschrift] : kAbschnitte) {
        for (const auto& [key, v] : s.angaben) {
            if (key != k) continue;
            if (*ueberschrift && k != std::string("zweck")) html += "<h2>" + std::string(ueberschrift) + "</h2>\n";
            html += "<p>" + Html(v) + "</p>\n";
        }
        // The field table after purpose, law and limits: on a long form those stay in sight.
        if (k == std::string("nicht"))
            if (auto f = g.formulare.find(s.schluessel); f != g.formulare.end()) {
                CNFormSpec form;
                std::string fehler;
                if (!CNReadFormFile(f->second, form, fehler)) throw Fehler{fehler};
                html += Feldtabelle(form, s);
            }
    }
    for (const std::string& m : Woerter(Wert(s, "liste"))) html += Liste(g, s, m);
    if (const std::vector<std::string> ziele = Woerter(Wert(s, "siehe")); !ziele.empty()) {
        html += "<h2>Siehe auch</h2>\n<ul>\n";
        for (const std::string& z : ziele) html += "<li>" + Verweis(g, s, z) + "</li>\n";
        html += "</ul>\n";
    }
    html +=
        "<hr><p><small><a href=\"index.html\">Inhalt</a> · <a href=\"ERB2012.html\">Erbschaftsteuer</a> · "
        "<a href=\"SCHENK12.html\">Schenkungsteuer</a></small></p>\n</body></html>\n";
    return html;
}

void Schreibe(const std::string& pfad, const std::string& text) {
    std::ofstream out(pfad, std::ios::binary);
    out << text;
    if (!out) throw Fehler{pfad + ": kann nicht geschrieben werden"};
}

// --- instructions ---

// The text of an instruction, then the fields of its forms as the help pages list them, from the
// same form files the program shows.
std::string AnleitungHtml(const Gesamt& g, const Anleitung& a, bool alsSeite) {
    std::string html = "<html><head><meta charset=\"utf-8\"><title>" + Html(a.titel) +
                       "</title></head><body style=\"font-family: 'DejaVu Sans'; font-size: 10pt\"><h1>" + Html(a.titel) + "</h1>\n";
    bool liste = false;
    for (const std::string& roh : a.zeilen) {
        const std::string z = Trim(roh);
        if (liste && z.rfind("- ", 0) != 0) {
            html += "</ul>\n";
            liste = false;
        }
        if (z.empty()) continue;
        if (z.rfind("## ", 0) == 0) {
            html += "<h2>" + Html(z.substr(3)) + "</h2>\n";
        } else if (z.rfind("- ", 0) == 0) {
            if (!liste) html += "<ul>\n";
            liste = true;
            html += "<li>" + Html(z.substr(2)) + "</li>\n";
        } else {
            html += "<p>" + Html(z) + "</p>\n";
        }
    }
    if (liste) html += "</ul>\n";
    for (const std::string& k : a.formulare) {
        const Seite* s = Finde(g, k);
        CNFormSpec form;
        std::string fehler;
        if (!s || !CNReadFormFile(g.formulare.at(k), form, fehler)) throw Fehler{a.quelle + ": Formular " + k + ": " + fehler};
        std::string tabelle = Feldtabelle(form, *s);
        tabelle.replace(0, tabelle.find('\n') + 1, "");  // the heading "Felder" gives way to the form's
        html += "<h2>Die Felder des Formulars „" + Html(form.m_Caption) + "“</h2>\n" + tabelle;
        if (alsSeite) html += "<p><a href=\"" + Dateiname(s->schluessel) + "\">Hilfeseite des Formulars</a></p>\n";
    }
    if (alsSeite) html += "<hr><p><small><a href=\"" + a.datei + "\">als PDF</a> · <a href=\"index.html\">Inhalt</a></small></p>\n";
    return html + "</body></html>";
}

void SchreibePdf(const std::string& pfad, const Gesamt& g, const Anleitung& a) {
    QPdfWriter pdf(QString::fromStdString(pfad));
    pdf.setTitle(QString::fromStdString(a.titel));
    pdf.setCreator(QStringLiteral("Erbschaft- und Schenkungsteuer"));
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
    QTextDocument doc;
    doc.setHtml(QString::fromStdString(AnleitungHtml(g, a, false)));
    doc.print(&pdf);
    if (!fs::exists(pfad)) throw Fehler{pfad + ": PDF nicht geschrieben"};
}

void Pruefe(const Gesamt& g) {
    std::set<std::string> schluessel;
    for (const Seite& s : g.seiten)
        if (!schluessel.insert(s.schluessel).second) throw Fehler{s.quelle + ": Seite " + s.schluessel + " doppelt"};
    for (const auto& [k, pfad] : g.formulare)
        if (!Finde(g, k)) throw Fehler{pfad + ": keine Hilfeseite [" + k + "] in den *.hilfe-Dateien"};
    for (const Seite& s : g.seiten)
        for (const char* pflicht : {"zweck", "gesetz", "nicht", "modul"})
            if (Wert(s, pflicht).empty() && Wert(s, "liste").empty()) throw Fehler{s.quelle + ": Seite ohne \"" + pflicht + ":\""};
    for (const Anleitung& a : g.anleitungen)
        for (const std::string& k : a.formulare)
            if (!g.formulare.count(k) || !Finde(g, k)) throw Fehler{a.quelle + ": Formular " + k + " gibt es nicht"};
    for (const char* noetig : {"INDEX", "ERB2012", "ERB", "SCHENK12", "SCHENKST"})
        if (!Finde(g, noetig)) throw Fehler{std::string("Inhaltsseite [") + noetig + "] fehlt"};
}

void Erzeuge(const Gesamt& g) {
    Pruefe(g);
    fs::create_directories(g.ausgabe);
    for (const Seite& s : g.seiten) Schreibe((fs::path(g.ausgabe) / Dateiname(s.schluessel)).string(), Seitentext(g, s));
    for (const Anleitung& a : g.anleitungen) {
        SchreibePdf((fs::path(g.ausgabe) / a.datei).string(), g, a);
        Schreibe((fs::path(g.ausgabe) / AnleitungsSeite(a)).string(), AnleitungHtml(g, a, true));
    }
}
}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "Aufruf: kv_hilfeseiten AUSGABEORDNER DATEI...\n";
        return 2;
    }
    QGuiApplication app(argc, argv);
    Gesamt g;
    g.ausgabe = argv[1];
    try {
        std::vector<fs::path> dateien;
        for (int i = 2; i < argc; ++i) {
            // A folder stands for the form files in it (the valuation forms' written by the build).
            if (!fs::is_directory(argv[i])) {
                dateien.emplace_back(argv[i]);
                continue;
            }
            std::vector<fs::path> darin;
            for (const fs::directory_entry& e : fs::directory_iterator(argv[i]))
                if (Gross(e.path().extension().string()) == ".RRC") darin.push_back(e.path());
            std::sort(darin.begin(), darin.end());
            dateien.insert(dateien.end(), darin.begin(), darin.end());
        }
        for (const fs::path& p : dateien) {
            const std::string ext = Gross(p.extension().string());
            if (ext == ".HILFE")
                LiesSeiten(p.string(), g.seiten);
            else if (ext == ".ANLEITUNG")
                LiesAnleitungen(p.string(), g.anleitungen);
            else if (ext == ".RRC")
                g.formulare[Gross(p.stem().string())] = p.string();
        }
        Erzeuge(g);
    } catch (const Fehler& f) {
        std::cerr << "kv_hilfeseiten: " << f.text << "\n";
        return 1;
    }
    return 0;
}
