// Build-time step of the help: the valuation forms are built from field tables, not form files,
// so this writes each one as a form file of its help key (Hilfeschluessel), one row per field with
// its label as the form shows it and what is typed there, for the help generator's field table.
//
//   kv_bewertungsformulare AUSGABEORDNER
//
// A table whose field has no member in its record fails the step, and the build with it.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "Bewertungsform.h"
#include "ambrel/FormFile.h"

namespace fs = std::filesystem;
using namespace bewertungsform;

namespace {

// A label in quotes as the form file reads it.
std::string Zitat(const std::string& s) {
    std::string r = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') r += '\\';
        r += c;
    }
    return r + "\"";
}

// What is typed into a field of kind `f.art`, as the help's field table says it.
std::string Eingabe(const Feld& f) {
    switch (f.art) {
        case Art::Text:
            return "Text";
        case Art::Betrag:
            return "Betrag in Euro (nicht negativ)";
        case Art::BetragNull:
            return "Betrag in Euro; eine eingetippte 0 gilt als Angabe, ein leeres Feld als keine";
        case Art::Prozent:
            return "Prozentsatz";
        case Art::Faktor:
            return "Faktor (Dezimalzahl mit höchstens vier Nachkommastellen)";
        case Art::Datum:
            return "Datum (TT.MM.JJJJ)";
        case Art::Zahl:
            return "ganze Zahl";
        case Art::Ja:
            return "ankreuzen, wenn zutreffend";
        case Art::Ergebnis:
            return "vom Programm berechnet";
        case Art::Wahl: {
            if (f.liste) return "Auswahl; die Einträge richten sich nach den Regeln, nach denen das Gebäude erfasst ist";
            std::string t = "Auswahl:";
            for (size_t i = 0; i < f.wahl.size(); ++i) t += std::string(i ? "; " : " ") + f.wahl[i].text;
            return t;
        }
    }
    return "Eingabe";
}

const char* Feldart(const Feld& f) {
    if (f.art == Art::Ja) return "check";
    if (f.art == Art::Wahl) return "combo";
    return "edit";
}

bool Schreibe(const Form& form, const fs::path& ordner) {
    // The table is checked as the window checks it when it opens.
    CNFormSpec spec;
    std::string fehler;
    if (!Formularbeschreibung(form, spec, fehler)) {
        std::cerr << "kv_bewertungsformulare: " << form.titel << ": " << fehler << "\n";
        return false;
    }
    const fs::path pfad = ordner / (Hilfeschluessel(form) + ".RRC");
    std::ofstream out(pfad, std::ios::binary);
    out << "# Generated from the field tables of the valuation forms (Bewertungsform.h): do not edit.\n";
    size_t zeilen = 1;
    for (const Seite& seite : form.seiten) zeilen = std::max(zeilen, seite.felder.size());
    out << "form " << Zitat(form.titel) << " 400 " << std::min<size_t>(kCNMaxFormSize, 22 + zeilen * 15) << "\n";
    for (size_t s = 0; s < form.seiten.size(); ++s) {
        const Seite& seite = form.seiten[s];
        const int nr = static_cast<int>(s) + 1;
        out << "item 0 static 6 0 390 12 page=" << nr << " " << Zitat(std::string("Registerblatt „") + seite.titel + "“") << "\n";
        for (size_t i = 0; i < seite.felder.size(); ++i) {
            const Feld& f = seite.felder[i];
            const int y = 16 + static_cast<int>(i) * 15;
            out << "item 0 static 6 " << y << " 230 12 page=" << nr << " " << Zitat(f.label) << "\n";
            out << "item " << FeldId(nr, static_cast<int>(i)) << " " << Feldart(f) << " 242 " << y << " 150 12 page=" << nr
                << (f.art == Art::Ergebnis ? " disabled=1" : "") << " " << Zitat(Eingabe(f)) << "\n";
        }
    }
    out.close();
    if (!out) {
        std::cerr << "kv_bewertungsformulare: " << pfad.string() << ": kann nicht geschrieben werden\n";
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "Aufruf: kv_bewertungsformulare AUSGABEORDNER\n";
        return 2;
    }
    const fs::path ordner(argv[1]);
    std::error_code ec;
    fs::create_directories(ordner, ec);
    for (const Form* form : AlleFormen())
        if (!Schreibe(*form, ordner)) return 1;
    return 0;
}
