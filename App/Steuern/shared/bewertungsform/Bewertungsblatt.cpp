// The valuation sheet of a record (Bewertungsform.h): the forms' own labels and choice texts over
// the record's stored members, and the steps of its computation, so that a printout reads as the
// forms and the "Berechnen" figures do instead of listing members.
#include <cmath>
#include <cstring>
#include <optional>
#include <set>
#include <utility>

#include "Bewertungsform.h"
#include "dervint/Format.h"
#include "engine/Record.h"
#include "halvex/ERBSNKApp.h"
#include "tolvane/MapBase.h"

namespace bewertungsform {
namespace {

const kordavel::MemberDef* BlattMitglied(const kordavel::MapLayout& layout, const char* name) {
    for (const kordavel::MemberDef& d : layout.members)
        if (kordavel::IsScalar(d.kind) && std::strcmp(d.name, name) == 0 && kordavel::HatSpeicherort(d)) return &d;
    return nullptr;
}

// A whole number as stored in any of the integer kinds.
long BlattGanzzahl(const kordavel::MemberDef& d, void* p) {
    switch (d.kind) {
        case kordavel::MemberKind::kINT32:
            return *static_cast<int*>(p);
        case kordavel::MemberKind::kINT16:
            return *static_cast<unsigned short*>(p);
        case kordavel::MemberKind::kLONG:
            return *static_cast<long*>(p);
        default:
            return 0;
    }
}

// The value of field `f` as the sheet prints it; empty for a field without a value (nothing
// typed, 0, an unmarked mark), which the sheet leaves out.
std::string BlattWert(const Feld& f, const kordavel::MemberDef& d, void* p, MapBase& satz, MapBase& wurzel) {
    using K = kordavel::MemberKind;
    // A declared answer through its reading: a mark prints "ja" when ticked, a pair its answer.
    if (d.antwort) {
        const benvar::JaNein::Antwort a = d.antwort(satz);
        return d.mark && a != benvar::JaNein::Antwort::Ja ? std::string() : std::string(antwort::Text(a));
    }
    // A declared choice through its reading: the text of its value, a word that is none of its
    // values named as damaged.
    if (d.wahl) {
        const std::optional<int> wert = d.wahl->lies(satz);
        if (!wert) return WahlBeschaedigt(d.wahl->wortText(satz));
        const std::vector<Wahl>& wahl = f.liste ? f.liste(wurzel) : f.wahl;
        for (const Wahl& w : wahl)
            if (w.code == *wert && w.angeboten) return w.Text();
        return {};  // its value "not answered": the sheet leaves it out
    }
    if (d.kind == K::kSTRING) return static_cast<PtString*>(p)->Str();
    if (d.kind == K::kDATE) return dervint::FormatDatum(*static_cast<PtDate*>(p));
    if (d.kind == K::kBETRAG || d.kind == K::kPROZENT) {
        const double v = *static_cast<double*>(p);
        if (v == 0 || !std::isfinite(v)) return {};
        if (f.art == Art::Zahl) return dervint::FormatZahl(v, std::floor(v) == v ? 0 : 2);
        if (f.art == Art::Faktor) return dervint::FormatZahlKurz(v, 2, 4);
        return dervint::FormatZahl(v, 2) + (f.art == Art::Prozent || d.kind == K::kPROZENT ? " %" : "");
    }
    const long code = BlattGanzzahl(d, p);
    if (f.art == Art::Ja) return code != 0 && code == f.wert ? "ja" : "";
    if (code == 0) return {};
    if (f.art == Art::Wahl) {
        const std::vector<Wahl>& wahl = f.liste ? f.liste(wurzel) : f.wahl;
        for (const Wahl& w : wahl)
            if (w.code == code) return w.Text();
        return std::to_string(code) + " (kein Eintrag der Auswahl)";
    }
    return std::to_string(code);
}

// The forms over records of the class, each command's form of the law in force.
std::vector<const Form*> BlattFormen(ERBSNKApp& app, const std::string& klasse) {
    std::vector<const Form*> formen;
    for (const Form* f : AlleFormen())
        if (f->art && f->art->klasse && klasse == f->art->klasse && (!f->gilt || f->gilt(app))) formen.push_back(f);
    return formen;
}

struct BlattBau {
    MapBase& wurzel;
    std::vector<Blattzeile>& zeilen;
    // A member of a record is printed once, under the first form that shows it (the equipment
    // sheets of the three kinds of building share their members).
    std::set<std::pair<const MapBase*, std::string>> gedruckt;
    int modulArt = 0;  // the module printing: a field is labelled as its form labels it

    void Satz(const Seite& s, const kordavel::MapLayout& layout, MapBase& satz, const std::string& titel) {
        bool kopf = false;
        for (const Feld& f : s.felder) {
            const kordavel::MemberDef* d = BlattMitglied(layout, f.member.name);
            void* p = d ? kordavel::Speicherort(*d, satz) : nullptr;
            if (!p || !gedruckt.insert({&satz, f.member.name}).second) continue;
            const std::string wert = BlattWert(f, *d, p, satz, wurzel);
            if (wert.empty()) continue;
            if (!kopf) zeilen.push_back({"Abschnitt", titel, ""});
            kopf = true;
            zeilen.push_back({"Listzeile", Beschriftung(f, modulArt), wert});
        }
    }

    void Zeige(const Form& form, int nummer) {
        const Seite& s = form.seiten[static_cast<size_t>(nummer - 1)];
        const kordavel::LayoutEntry* e = s.teil ? kordavel::FindLayout(s.teil->klasse) : nullptr;
        if (!e) return;
        // Printing makes no record: a part the record does not hold has nothing to print.
        MapBase* (*hole)(MapBase&, int) = s.teil->vorhanden ? s.teil->vorhanden : s.teil->satz;
        const std::string titel = std::string(form.titel) + " – " + s.titel;
        // A page of the record itself; else one per sub-record the page's rows reach.
        if (MapBase* satz = hole(wurzel, -1)) return Satz(s, e->layout(), *satz, titel);
        const Unterart* unter = UnterDerSeite(form, nummer);
        if (!unter) return;
        std::set<const MapBase*> gesehen;
        for (int i = 0, n = unter->anzahl(wurzel); i < n; ++i) {
            MapBase* satz = hole(wurzel, i);
            if (!satz || !gesehen.insert(satz).second) continue;
            std::string zeile = unter->zeile(wurzel, i);
            zeile.erase(0, zeile.find_first_not_of(' '));
            Satz(s, e->layout(), *satz, titel + " – " + zeile);
        }
    }
};

}  // namespace

bool Bewertungsblatt(ERBSNKApp& app, const std::string& klasse, MapBase& satz, std::vector<Blattzeile>& zeilen) {
    const std::vector<const Form*> formen = BlattFormen(app, klasse);
    if (formen.empty()) return false;
    BlattBau blatt{satz, zeilen, {}, app.GetModulArt()};
    for (const Form* f : formen)
        for (int s = 1; s <= static_cast<int>(f->seiten.size()); ++s) blatt.Zeige(*f, s);
    // The steps of the computation, as "Berechnen" shows them.
    Ergebnis e = formen.front()->art->ergebnis(satz);
    if (!e.lesefehler) WahlenPruefen(klasse, satz, e);
    zeilen.push_back({"Abschnitt", "Berechnung", ""});
    if (!e.wert.empty()) zeilen.push_back({"Listzeile", e.vorlaeufig ? "Ermittelter Wert (vorläufig)" : "Ermittelter Wert", e.wert});
    for (const auto& [was, wert] : e.schritte) zeilen.push_back({"Listzeile", was, wert});
    for (const std::string& h : e.hinweise) zeilen.push_back({"Hinweis", h, ""});
    return true;
}

}  // namespace bewertungsform
