// The number fields of the valuation forms for the value check of the computation: what a form
// refuses when typed is named when a stored record holds it, by the form's own labels.
#include <cstring>
#include <map>
#include <mutex>
#include <set>
#include <utility>

#include "Bewertungsform.h"
#include "Wertpruefung.h"
#include "benvar/CTBetrag.h"
#include "engine/Record.h"
#include "tolvane/MapBase.h"

namespace bewertungsform {

namespace {

const kordavel::MemberDef* FeldMitglied(const char* klasse, const char* name) {
    const kordavel::LayoutEntry* e = kordavel::FindLayout(klasse);
    if (!e) return nullptr;
    for (const kordavel::MemberDef& d : e->layout().members)
        // Compared in place: a string made for each member compared was most of the time of the
        // lists below, which a process builds at its first computation.
        if (kordavel::IsScalar(d.kind) && kordavel::HatSpeicherort(d) && std::strcmp(d.name, name) == 0) return &d;
    return nullptr;
}

bool Ganzzahlig(kordavel::MemberKind k) {
    return k == kordavel::MemberKind::kINT32 || k == kordavel::MemberKind::kINT16 || k == kordavel::MemberKind::kLONG;
}

// The record of a page named as the user knows it: the form's kind where the page shows the
// chosen record itself ("Grundstück: 10115 Leipzig, Hauptstraße 1"), the sub-records' name
// where the page shows one of them ("Gebäude"), else the kind (a part of the chosen record).
void Satzname(const Form& form, int seite, const Seite& s, steuercalc::Wertfeld& w) {
    const Satzart& art = *form.art;
    const Unterart* unter = UnterDerSeite(form, seite);
    if (art.klasse && std::string(art.klasse) == s.teil->klasse) {
        w.satz = art.name;
        w.beschreibung = [zeile = art.zeile](MapBase& m) {
            // The choice's row without its number ("1. ").
            std::string z = zeile(m, 0);
            const size_t punkt = z.find(". ");
            return punkt != std::string::npos && punkt < 4 ? z.substr(punkt + 2) : z;
        };
    } else {
        w.satz = unter ? unter->name : art.name;
    }
}

}  // namespace

namespace {

// The number fields of the forms' pages of the record class `nurKlasse` (of every class without
// one), in the order of the forms: Wertfelder() whole or the part of one class.
std::vector<steuercalc::Wertfeld> SammleWertfelder(const char* nurKlasse) {
    std::vector<steuercalc::Wertfeld> v;
    std::set<std::pair<std::string, std::string>> gesehen;
    for (const Form* form : AlleFormen()) {
        for (size_t si = 0; si < form->seiten.size(); ++si) {
            const Seite& s = form->seiten[si];
            if (!s.teil) continue;
            if (nurKlasse && std::strcmp(s.teil->klasse, nurKlasse) != 0) continue;
            for (size_t i = 0; i < s.felder.size(); ++i) {
                const Feld& f = s.felder[i];
                if (f.art == Art::Text || f.art == Art::Datum || f.art == Art::Ja || f.art == Art::Wahl || f.art == Art::Ergebnis ||
                    f.art == Art::BetragNull)
                    continue;
                const kordavel::MemberDef* d = FeldMitglied(s.teil->klasse, f.member.name);
                if (!d || !gesehen.insert({s.teil->klasse, f.member.name}).second) continue;
                steuercalc::Wertfeld w;
                w.klasse = s.teil->klasse;
                w.feld = f.member.name;
                w.bezeichnung = f.label;
                Satzname(*form, static_cast<int>(si) + 1, s, w);
                if (f.art == Art::Faktor && d->kind == kordavel::MemberKind::kBETRAG) {
                    // stored as an amount, checked as the factor the form takes
                    w.bereich = kFaktoren;
                } else if (d->kind == kordavel::MemberKind::kBETRAG) {
                    w.art = steuercalc::Wertfeld::Art::BetragAbNull;
                    w.bereich = {0, kBetragMax, false, false, "Beträge"};
                } else if (d->kind == kordavel::MemberKind::kPROZENT) {
                    w.bereich = Grenze(f, true);
                } else if (Ganzzahlig(d->kind) && d->scalar) {
                    w.bereich = Grenze(f, false, d->kind == kordavel::MemberKind::kINT16);
                    if (IstZaehler(f) && i + 1 < s.felder.size() && IstNenner(s.felder[i + 1])) {
                        w.art = steuercalc::Wertfeld::Art::Anteil;
                        w.nenner = s.felder[i + 1].member.name;
                        w.bezeichnung = Anteilsname(f);
                    }
                } else {
                    continue;
                }
                v.push_back(std::move(w));
            }
        }
    }
    return v;
}

// The number fields of one record class, made when a check first meets a record of it: a run
// checks the few classes it holds, and finding a field's member builds its class's layout.
const std::vector<steuercalc::Wertfeld>& WertfelderDerKlasse(const std::string& klasse) {
    static std::mutex sperre;
    static std::map<std::string, std::vector<steuercalc::Wertfeld>, std::less<>> jeKlasse;
    const std::lock_guard<std::mutex> gesperrt(sperre);
    auto it = jeKlasse.find(klasse);
    if (it == jeKlasse.end()) it = jeKlasse.emplace(klasse, SammleWertfelder(klasse.c_str())).first;
    return it->second;
}

}  // namespace

const std::vector<steuercalc::Wertfeld>& Wertfelder() {
    static const std::vector<steuercalc::Wertfeld> alle = SammleWertfelder(nullptr);
    return alle;
}

const steuercalc::Feldverzeichnis& Felder() {
    static const steuercalc::Feldverzeichnis felder{WertfelderDerKlasse, Feldbezeichnungen};
    return felder;
}

const std::vector<steuercalc::Wertfeld>& Feldbezeichnungen() {
    static const std::vector<steuercalc::Wertfeld> alle = [] {
        std::vector<steuercalc::Wertfeld> v = Wertfelder();
        std::set<std::pair<std::string, std::string>> gesehen;
        for (const steuercalc::Wertfeld& w : v) gesehen.insert({w.klasse, w.feld});
        for (const Form* form : AlleFormen())
            for (size_t si = 0; si < form->seiten.size(); ++si) {
                const Seite& s = form->seiten[si];
                if (!s.teil) continue;
                for (const Feld& f : s.felder) {
                    if (!f.member.name || !f.label || !*f.label) continue;
                    if (!FeldMitglied(s.teil->klasse, f.member.name) || !gesehen.insert({s.teil->klasse, f.member.name}).second) continue;
                    steuercalc::Wertfeld w;
                    w.klasse = s.teil->klasse;
                    w.feld = f.member.name;
                    w.bezeichnung = f.label;
                    w.art = steuercalc::Wertfeld::Art::NurName;
                    Satzname(*form, static_cast<int>(si) + 1, s, w);
                    v.push_back(std::move(w));
                }
            }
        return v;
    }();
    return alle;
}

}  // namespace bewertungsform
