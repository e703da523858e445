// The table-driven part of the valuation forms: the form laid out from the field tables and the
// exchange of each field with its member, found by name in the record's member list.
#include "Bewertungsform.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstring>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "ambrel/FormBase.h"
#include "dervint/Format.h"
#include "dervint/TDX.h"
#include "engine/Record.h"
#include "halvex/ERBSNKApp.h"
#include "law/Rechtsperiode.h"
#include "tolvane/MapBase.h"

namespace bewertungsform {

std::string Ergebnis::Text() const {
    std::string t;
    if (lesefehler) {
        t = "Kein Ergebnis: Ein Datensatz, auf dem die Berechnung beruht, konnte nicht gelesen werden.\n";
        for (const std::string& h : hinweise) t += "Hinweis: " + h + "\n";
        return t;
    }
    if (!wert.empty()) t += "Ermittelter Wert: " + wert + (vorlaeufig ? " (vorläufig)" : "") + "\n";
    for (const auto& [was, betrag] : schritte) t += was + ": " + betrag + "\n";
    for (const std::string& h : hinweise) t += "Hinweis: " + h + "\n";
    return t;
}

const std::vector<const Form*>& AlleFormen() {
    static const std::vector<const Form*> alle = [] {
        std::vector<const Form*> v;
        for (const std::vector<const Form*>& (*art)() : {&GrundbesitzFormen, &LaFoFormen, &BetriebFormen})
            v.insert(v.end(), art().begin(), art().end());
        return v;
    }();
    return alle;
}

const Form* Finde(unsigned befehl) {
    for (const Form* f : AlleFormen())
        if (f->befehl == befehl) return f;
    return nullptr;
}

bool Recht2009(ERBSNKApp& app) {
    PtDate stichtag;
    app.GetBewertungsstichtag(stichtag);
    return law::Ab(law::Periode::Recht2009, stichtag, law::LeeresDatum::NeuesRecht);
}
bool AltesRecht(ERBSNKApp& app) { return !Recht2009(app); }
bool Recht2023(ERBSNKApp& app) {
    PtDate stichtag;
    app.GetBewertungsstichtag(stichtag);
    return law::Ab(law::Periode::Bewertung2023, stichtag, law::LeeresDatum::NeuesRecht);
}
bool VorRecht2023(ERBSNKApp& app) { return !Recht2023(app); }

namespace {
// The law period of the declaration's reference date, the empty date the newest.
law::Periode PeriodeDerErklaerung(ERBSNKApp& app) {
    PtDate stichtag;
    app.GetBewertungsstichtag(stichtag);
    return law::PeriodeAm(stichtag, law::LeeresDatum::NeuesRecht);
}
}  // namespace

bool VorRecht2007(ERBSNKApp& app) { return PeriodeDerErklaerung(app) < law::Periode::Recht2007; }
bool Recht2007Bis2008(ERBSNKApp& app) {
    const law::Periode p = PeriodeDerErklaerung(app);
    return p >= law::Periode::Recht2007 && p < law::Periode::Recht2009;
}
bool Recht2009Bis2022(ERBSNKApp& app) {
    const law::Periode p = PeriodeDerErklaerung(app);
    return p >= law::Periode::Recht2009 && p < law::Periode::Bewertung2023;
}

std::vector<Seite> SeitenIn(law::Periode p, std::vector<Seite> seiten) {
    for (Seite& s : seiten) std::erase_if(s.felder, [p](const Feld& f) { return !Gilt(f, p); });
    return seiten;
}

const Unterart* UnterDerSeite(const Form& form, int seite) {
    if (seite < 1 || static_cast<size_t>(seite) > form.seiten.size()) return form.unter;
    const Seite& s = form.seiten[static_cast<size_t>(seite - 1)];
    return s.unter ? s.unter : form.unter;
}

const Form* Finde(unsigned befehl, ERBSNKApp& app) {
    for (const Form* f : AlleFormen())
        if (f->befehl == befehl && (!f->gilt || f->gilt(app))) return f;
    return nullptr;
}

namespace {

bool Enthaelt(const char* member, const char* teil) {
    std::string m(member);
    for (char& c : m) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return m.find(teil) != std::string::npos;
}

}  // namespace

bool IstZaehler(const Feld& f) { return f.art == Art::Zahl && Enthaelt(f.member.name, "zaehler"); }
bool IstNenner(const Feld& f) { return f.art == Art::Zahl && Enthaelt(f.member.name, "nenner"); }

std::string Anteilsname(const Feld& zaehler) {
    std::string s = zaehler.label;
    const std::string zusatz = ": Zähler";
    if (s.size() > zusatz.size() && s.compare(s.size() - zusatz.size(), zusatz.size(), zusatz) == 0) s.resize(s.size() - zusatz.size());
    return s;
}

dervint::Zahlbereich Grenze(const Feld& f, bool prozent, bool kurz) {
    // Interest rates: the law's rates lie between 2.5 and 6.5 % (§ 188, § 203 BewG); a rate of the
    // valuation board or the published base rate is far below 20 %.
    if (prozent && Enthaelt(f.member.name, "zins")) return {0, 20, false, false, "Zinssätze (in %)"};
    if (prozent) return {0, 100, false, false, "Prozentsätze"};
    const double hoch = kurz ? USHRT_MAX : INT_MAX;
    if (f.art == Art::Zahl && Enthaelt(f.member.name, "jahr")) return {1000, 2100, true, true, "Jahreszahlen"};
    return {0, hoch, true, false, "ganze Zahlen"};
}

namespace {

// Dialog units of the laid-out form: a label column and a field column, a row per field.
constexpr int kRand = 6, kLabelBreite = 230, kFeldX = 242, kFeldBreite = 150, kZeile = 15, kHoehe = 12;

CNItemKind ItemArt(Art a) {
    switch (a) {
        case Art::Ja:
            return CNItemKind::Check;
        case Art::Wahl:
            return CNItemKind::Combo;
        default:
            return CNItemKind::Edit;
    }
}

CNItemSpec Item(CNItemKind kind, int id, int seite, int x, int y, int w, const std::string& label) {
    CNItemSpec s;
    s.m_nID = id;
    s.m_Kind = kind;
    s.m_X = x;
    s.m_Y = y;
    s.m_W = w;
    s.m_H = kHoehe;
    s.m_nPage = seite;
    s.m_Label = label;
    return s;
}

void Feldzeile(CNFormSpec& spec, const Feld& f, int seite, int i, int modulArt) {
    const int y = kRand + i * kZeile;
    const int id = FeldId(seite, i);
    const char* label = Beschriftung(f, modulArt);
    // A mark too has its label in the label column: the check box shows no text of its own.
    spec.m_Items.push_back(Item(CNItemKind::Static, 0, seite, kRand, y + 2, kLabelBreite, label));
    CNItemSpec feld = Item(ItemArt(f.art), id, seite, kFeldX, y, kFeldBreite, label);
    for (const Wahl& w : f.wahl) feld.m_Choices.push_back(w.Text());
    feld.m_bDisabled = f.art == Art::Ergebnis;
    spec.m_Items.push_back(feld);
}

const kordavel::MemberDef* Gespeichert(const kordavel::MapLayout& layout, const char* name) {
    for (const kordavel::MemberDef& d : layout.members)
        if (kordavel::IsScalar(d.kind) && std::strcmp(d.name, name) == 0 && kordavel::HatSpeicherort(d)) return &d;
    return nullptr;
}

std::string Anzeige(const kordavel::MemberDef& d, void* p) {
    switch (d.kind) {
        case kordavel::MemberKind::kBETRAG:
        case kordavel::MemberKind::kPROZENT:
            return dervint::FormatZahl(*static_cast<double*>(p), 2);
        case kordavel::MemberKind::kINT32:
            return std::to_string(*static_cast<int*>(p));
        case kordavel::MemberKind::kINT16:
            return std::to_string(*static_cast<unsigned short*>(p));
        case kordavel::MemberKind::kLONG:
            return std::to_string(*static_cast<long*>(p));
        case kordavel::MemberKind::kDATE:
            return dervint::FormatDatum(*static_cast<PtDate*>(p));
        default:
            return static_cast<PtString*>(p)->Str();
    }
}

// The text of a choice as the field shows it: a stored choice the period does not offer says so.
std::string Zeilentext(const Wahl& w, law::Periode periode) {
    if (w.AngebotenIn(periode)) return w.Text();
    return w.Text() + (w.angeboten ? " – gilt nicht für den Bewertungsstichtag" : " – ermittelt keinen Wert, bitte ein Verfahren wählen");
}

// A Wahl field: the position of the stored code in the rows shown (`wahl`: those of the period);
// the code of the row taken, found among all choices (`wahl`: every one) by its text.
template <class T>
void TauscheWahl(CDataExchange* pDX, CNFormBase& view, int id, const std::vector<Wahl>& wahl, T& code, law::Periode periode) {
    if (!pDX->m_bSaveAndValidate) {
        std::vector<std::string> zeilen;
        int pos = -1;
        for (size_t i = 0; i < wahl.size(); ++i) {
            zeilen.emplace_back(Zeilentext(wahl[i], periode));
            if (wahl[i].code == static_cast<int>(code)) pos = static_cast<int>(i);
        }
        if (view.GetListRows(id) != zeilen) view.SetListRows(id, zeilen);
        view.SetListSel(id, pos);
        return;
    }
    if (!view.IsFormItemEnabled(id)) return;
    const int pos = view.GetListSel(id);
    const std::vector<std::string> gezeigt = view.GetListRows(id);
    if (pos < 0 || static_cast<size_t>(pos) >= gezeigt.size()) return;  // nothing chosen keeps the member
    // The row chosen by its text: the date (and so the rows offered) may have changed since the
    // rows were shown. A row that is no choice keeps the member.
    const std::string& zeile = gezeigt[static_cast<size_t>(pos)];
    const auto w =
        std::find_if(wahl.begin(), wahl.end(), [&](const Wahl& x) { return Zeilentext(x, periode) == zeile || x.Text() == zeile; });
    if (w == wahl.end()) return;
    const T neu = static_cast<T>(w->code);
    if (!dervint::ZielHaltbar(pDX, id, &code)) return;
    pDX->Write([&code, neu] { code = neu; });
}

void TauscheGanzzahl(CDataExchange* pDX, CNFormBase& view, int id, const Feld& f, const kordavel::MemberDef& d, void* p, MapBase& wurzel,
                     law::Periode periode) {
    const std::vector<Wahl>& alle = f.liste ? f.liste(wurzel) : f.wahl;
    if (d.kind == kordavel::MemberKind::kLONG) {
        _TDX_Long(pDX, id, *static_cast<long*>(p), Grenze(f, false), &view);
        return;
    }
    if (d.kind == kordavel::MemberKind::kINT16) {
        auto& w = *static_cast<unsigned short*>(p);
        if (f.art == Art::Wahl) return TauscheWahl(pDX, view, id, pDX->m_bSaveAndValidate ? alle : WahlIn(alle, periode, w), w, periode);
        return _TDX_Integer(pDX, id, w, Grenze(f, false, true), &view);
    }
    auto& i = *static_cast<int*>(p);
    if (f.art == Art::Wahl) return TauscheWahl(pDX, view, id, pDX->m_bSaveAndValidate ? alle : WahlIn(alle, periode, i), i, periode);
    _TDX_Integer(pDX, id, i, Grenze(f, false), &view);
}

// A whole-number member's value as a number.
double Zahlwert(const kordavel::MemberDef& d, void* p) {
    switch (d.kind) {
        case kordavel::MemberKind::kINT16:
            return *static_cast<unsigned short*>(p);
        case kordavel::MemberKind::kLONG:
            return static_cast<double>(*static_cast<long*>(p));
        default:
            return *static_cast<int*>(p);
    }
}

// What a saving exchange stores from a number field: the typed number, or the member's own when
// the field was not touched or holds no number (that field fails by itself then).
double Eingegeben(CNFormBase& view, int id, double gespeichert) {
    const CNItemBase* item = view.FindItem(id);
    if (!item || (item->m_bLoaded && item->m_Text == item->m_LoadedText)) return gespeichert;
    if (item->m_Text.find_first_not_of(" \t") == std::string::npos) return 0;
    double v = 0;
    return dervint::ParseZahl(item->m_Text, v) ? v : gespeichert;
}

// A share typed as Zähler and Nenner is checked as a pair: each field alone cannot tell 3/2 or
// 1/0 from a share that can be.
void PruefeAnteil(CDataExchange* pDX, CNFormBase& view, int idZ, const Feld& z, const kordavel::MemberDef& dz, int idN,
                  const kordavel::MemberDef& dn, MapBase& satz) {
    if (!view.IsFormItemEnabled(idZ) && !view.IsFormItemEnabled(idN)) return;
    const double zaehler = Eingegeben(view, idZ, Zahlwert(dz, dz.scalar(satz)));
    const double nenner = Eingegeben(view, idN, Zahlwert(dn, dn.scalar(satz)));
    if (AnteilMoeglich(zaehler, nenner)) return;
    pDX->Fail(idZ, "Der Anteil „" + Anteilsname(z) + "“ von " + dervint::FormatZahl(zaehler, 0) + "/" + dervint::FormatZahl(nenner, 0) +
                       " ist nicht möglich: Der Zähler muss mindestens 1 und höchstens so groß wie der Nenner sein (beide leer: keine "
                       "Angabe)." +
                       dervint::kWertUnveraendert);
}

// An amount whose typed 0 goes into the member's typed-zero flag. The flag is written after the
// amount, from what the field held: unchanged when the field was not touched.
void TauscheBetragNull(CDataExchange* pDX, CNFormBase& view, int id, double& wert, MapBase& satz) {
    unsigned short& flag = pDX->Halte<unsigned short>(satz.GetGetippteNullFlag(static_cast<const void*>(&wert)) != 0);
    _TDX_BetragNull(pDX, id, wert, flag, nullptr, &view);
    if (pDX->m_bSaveAndValidate) pDX->Write([&satz, &wert, f = &flag] { satz.SetGetippteNullFlag(static_cast<const void*>(&wert), *f); });
}

// Coefficients and factors of the valuation boards are published with up to four places (0,855;
// 1,0375): the field shows and keeps them so. A fifth place is refused rather than rounded away
// unseen; trailing zeros do not count.
constexpr size_t kFaktorStellen = 4;

size_t Nachkommastellen(const std::string& text) {
    const size_t komma = text.find(',');
    if (komma == std::string::npos) return 0;
    const size_t ende = text.find_last_not_of(" \t0");
    return ende == std::string::npos || ende <= komma ? 0 : ende - komma;
}

void TauscheFaktor(CDataExchange* pDX, CNFormBase& view, int id, double& wert) {
    const CNItemBase* item = view.FindItem(id);
    if (pDX->m_bSaveAndValidate && item && !(item->m_bLoaded && item->m_Text == item->m_LoadedText) &&
        Nachkommastellen(item->m_Text) > kFaktorStellen) {
        pDX->Fail(id,
                  "„" + item->m_Text + "“: Faktoren und Koeffizienten haben höchstens vier Nachkommastellen." + dervint::kWertUnveraendert);
        return;
    }
    _TDX_Prozent(pDX, id, wert, kFaktoren, &view);
}

// A declared answer (a mark or a yes/no pair) through its declared reading and its writer, never
// as its raw word: a mark's box is ticked by "ja" alone, a pair's choice shows "ja", "nein" or
// nothing (not answered, or a word that says neither); only a changed field writes.
void TauscheAntwort(CDataExchange* pDX, CNFormBase& view, int id, const Feld& f, const kordavel::MemberDef& d, MapBase& satz,
                    MapBase& wurzel, law::Periode periode) {
    using A = benvar::JaNein::Antwort;
    const A a = d.antwort(satz);
    if (f.art == Art::Ja) {
        if (!pDX->m_bSaveAndValidate) {
            view.SetFormItemCheck(id, a == A::Ja ? 1 : 0);
            return;
        }
        if (!view.IsFormItemEnabled(id) || !dervint::ZielHaltbar(pDX, id, kordavel::Speicherort(d, satz))) return;
        const bool ja = view.GetFormItemCheck(id) != 0;
        if (ja == (a == A::Ja)) return;  // unchanged: the stored word stays as it is
        pDX->Write([&satz, &d, ja] { d.setzeAntwort(satz, ja ? A::Ja : d.mark ? A::Nein : A::Offen); });
        return;
    }
    if (f.art == Art::Wahl) {
        const std::vector<Wahl>& alle = f.liste ? f.liste(wurzel) : f.wahl;
        const int start = a == A::Ja ? gespeichert::JaNein::Ja : a == A::Nein ? gespeichert::JaNein::Nein : 0;
        int& code = pDX->Halte<int>(start);
        TauscheWahl(pDX, view, id, pDX->m_bSaveAndValidate ? alle : WahlIn(alle, periode, start), code, periode);
        if (!pDX->m_bSaveAndValidate) return;
        pDX->Write([&satz, &d, c = &code, start] {
            if (*c == start) return;
            d.setzeAntwort(satz, *c == gespeichert::JaNein::Ja ? A::Ja : *c == gespeichert::JaNein::Nein ? A::Nein : A::Offen);
        });
        return;
    }
    // Any other kind only shows the answer.
    if (!pDX->m_bSaveAndValidate) view.SetFormItemText(id, antwort::Text(a));
}

// A declared choice through its reading and writing, never as its raw word: the row of the value
// its word names; no row for a choice not yet answered (its value "offen", which no row offers) or
// for a word that is none of its values, which stays as it is until a row is picked. Only a row
// picked that differs from the value read writes, and it writes the value by name.
void TauscheGewaehlt(CDataExchange* pDX, CNFormBase& view, int id, const Feld& f, const kordavel::MemberDef& d, MapBase& satz,
                     MapBase& wurzel, law::Periode periode) {
    const std::vector<Wahl>& alle = f.liste ? f.liste(wurzel) : f.wahl;
    const std::optional<int> wert = d.wahl->lies(satz);
    const int start = wert && wert != d.wahl->offen ? *wert : kKeinWert;
    if (f.art != Art::Wahl) {  // any other kind only shows the choice
        if (!pDX->m_bSaveAndValidate) view.SetFormItemText(id, wert ? std::to_string(*wert) : WahlBeschaedigt(d.wahl->wortText(satz)));
        return;
    }
    int& code = pDX->Halte<int>(start);
    TauscheWahl(pDX, view, id, pDX->m_bSaveAndValidate ? alle : WahlIn(alle, periode, start), code, periode);
    if (!pDX->m_bSaveAndValidate) return;
    if (!view.IsFormItemEnabled(id) || !dervint::ZielHaltbar(pDX, id, kordavel::Speicherort(d, satz))) return;
    pDX->Write([&satz, &d, c = &code, start] {
        if (*c != start && *c != kKeinWert) d.wahl->setze(satz, *c);
    });
}

void TauscheFeld(CDataExchange* pDX, CNFormBase& view, int id, const Feld& f, const kordavel::MemberDef& d, MapBase& satz, MapBase& wurzel,
                 law::Periode periode) {
    if (d.antwort) return TauscheAntwort(pDX, view, id, f, d, satz, wurzel, periode);
    if (d.wahl) return TauscheGewaehlt(pDX, view, id, f, d, satz, wurzel, periode);
    void* p = d.scalar(satz);
    if (f.art == Art::Ergebnis) {
        if (!pDX->m_bSaveAndValidate) view.SetFormItemText(id, Anzeige(d, p));
        return;
    }
    if (f.art == Art::Faktor && d.kind == kordavel::MemberKind::kBETRAG) return TauscheFaktor(pDX, view, id, *static_cast<double*>(p));
    if (f.art == Art::BetragNull && d.kind == kordavel::MemberKind::kBETRAG)
        return TauscheBetragNull(pDX, view, id, *static_cast<double*>(p), satz);
    switch (d.kind) {
        case kordavel::MemberKind::kSTRING:
            return _TDX_Text(pDX, id, *static_cast<PtString*>(p), nullptr, &view);
        case kordavel::MemberKind::kBETRAG:
            return _TDX_BetragAbNull(pDX, id, *static_cast<double*>(p), nullptr, &view);
        case kordavel::MemberKind::kPROZENT:
            return _TDX_Prozent(pDX, id, *static_cast<double*>(p), Grenze(f, true), &view);
        case kordavel::MemberKind::kDATE:
            return _TDX_Datum(pDX, id, *static_cast<PtDate*>(p), nullptr, &view);
        default:
            return TauscheGanzzahl(pDX, view, id, f, d, p, wurzel, periode);
    }
}

}  // namespace

std::string Hilfeschluessel(const Form& form) {
    std::string s = "BEW" + std::to_string(form.befehl);
    if (form.gilt == AltesRecht) s += "_ALT";
    if (form.gilt == Recht2023) s += "_2023";
    if (form.gilt == VorRecht2007) s += "_VOR2007";
    if (form.gilt == Recht2007Bis2008) s += "_2007";
    return s;
}

bool BaueFormular(const Form& form, CNFormBase& ziel, std::string& fehler, int modulArt) {
    CNFormSpec spec;
    return Formularbeschreibung(form, spec, fehler, modulArt) && ziel.LoadFormSpec(spec);
}

bool Formularbeschreibung(const Form& form, CNFormSpec& spec, std::string& fehler, int modulArt) {
    spec = CNFormSpec();
    spec.m_Caption = form.titel;
    size_t zeilen = 1;
    for (size_t s = 0; s < form.seiten.size(); ++s) {
        const Seite& seite = form.seiten[s];
        for (size_t i = 0; i < seite.felder.size(); ++i) {
            const Mitglied& m = seite.felder[i].member;
            const kordavel::LayoutEntry* e = kordavel::FindLayout(seite.teil->klasse);
            const bool andereKlasse = m.klasse && std::strcmp(m.klasse, seite.teil->klasse) != 0;
            const kordavel::MemberDef* d = e && !andereKlasse ? Gespeichert(e->layout(), m.name) : nullptr;
            if (!d) {
                fehler = std::string("das Feld „") + seite.felder[i].label + "“ hat kein Gegenstück im Datensatz (" + seite.teil->klasse +
                         "::" + m.name + (andereKlasse ? std::string(", gebunden an ") + m.klasse : std::string()) + ").";
                return false;
            }
            // A check box reads a declared mark or pair only: over a plain number it would read
            // the word its own way, beside the record's one reading.
            if (seite.felder[i].art == Art::Ja && !d->antwort) {
                fehler = std::string("das Feld „") + seite.felder[i].label + "“ ist ein Kästchen über einer einfachen Zahl (" +
                         seite.teil->klasse + "::" + m.name + "), keiner erklärten Antwort.";
                return false;
            }
            // A choice reads a declared choice (or a declared pair) only: over a plain number the
            // form would read the word its own way, and a word that is none of its codes could be
            // taken for one of them.
            if (seite.felder[i].art == Art::Wahl && !d->antwort && !d->wahl) {
                fehler = std::string("das Feld „") + seite.felder[i].label + "“ ist eine Auswahl über einer einfachen Zahl (" +
                         seite.teil->klasse + "::" + m.name + "), keiner erklärten Auswahl.";
                return false;
            }
            Feldzeile(spec, seite.felder[i], static_cast<int>(s) + 1, static_cast<int>(i), modulArt);
        }
        zeilen = std::max(zeilen, seite.felder.size());
    }
    spec.m_W = kFeldX + kFeldBreite + kRand;
    spec.m_H = std::min(kCNMaxFormSize, static_cast<int>(zeilen) * kZeile + 2 * kRand);
    return true;
}

void WahlenPruefen(const std::string& klasse, MapBase& wurzel, Ergebnis& e) {
    std::set<std::pair<const MapBase*, std::string>> gesehen;
    const auto pruefe = [&](const Seite& s, const kordavel::MapLayout& layout, MapBase& satz) {
        for (const Feld& f : s.felder) {
            const kordavel::MemberDef* d = Gespeichert(layout, f.member.name);
            if (!d || !d->wahl || d->wahl->lies(satz) || !gesehen.insert({&satz, f.member.name}).second) continue;
            e.hinweise.push_back(std::string("„") + f.label + "“: " + WahlBeschaedigt(d->wahl->wortText(satz)));
            e.vorlaeufig = true;
        }
    };
    for (const Form* form : AlleFormen()) {
        if (!form->art || !form->art->klasse || klasse != form->art->klasse) continue;
        for (size_t nummer = 1; nummer <= form->seiten.size(); ++nummer) {
            const Seite& s = form->seiten[nummer - 1];
            const kordavel::LayoutEntry* l = s.teil ? kordavel::FindLayout(s.teil->klasse) : nullptr;
            if (!l) continue;
            // A check makes no record: a part the record does not hold has no word to check.
            MapBase* (*hole)(MapBase&, int) = s.teil->vorhanden ? s.teil->vorhanden : s.teil->satz;
            if (MapBase* satz = hole(wurzel, -1)) {
                pruefe(s, l->layout(), *satz);
                continue;
            }
            if (const Unterart* unter = UnterDerSeite(*form, static_cast<int>(nummer)))
                for (int i = 0, n = unter->anzahl(wurzel); i < n; ++i)
                    if (MapBase* satz = hole(wurzel, i)) pruefe(s, l->layout(), *satz);
        }
    }
}

std::string WahlBeschaedigt(const std::string& wort) {
    return "beschädigter Wert " + wort + " (keiner der Einträge der Auswahl, bitte neu wählen)";
}

std::vector<Wahl> WahlIn(const std::vector<Wahl>& wahl, law::Periode periode, int gespeichert) {
    std::vector<Wahl> zeilen;
    for (const Wahl& w : wahl)
        if (w.AngebotenIn(periode) || w.code == gespeichert) zeilen.push_back(w);
    return zeilen;
}

void TauscheSeite(CDataExchange* pDX, CNFormBase& view, const Form& form, int seite, MapBase& satz, MapBase& wurzel, law::Periode periode) {
    const Seite& s = form.seiten[static_cast<size_t>(seite - 1)];
    const kordavel::LayoutEntry* e = kordavel::FindLayout(s.teil->klasse);
    if (!e) return;
    const kordavel::MapLayout& layout = e->layout();
    for (size_t i = 0; i < s.felder.size(); ++i)
        if (const kordavel::MemberDef* d = Gespeichert(layout, s.felder[i].member.name))
            TauscheFeld(pDX, view, FeldId(seite, static_cast<int>(i)), s.felder[i], *d, satz, wurzel, periode);
    if (!pDX->m_bSaveAndValidate) return;
    for (size_t i = 0; i + 1 < s.felder.size(); ++i) {
        if (!IstZaehler(s.felder[i]) || !IstNenner(s.felder[i + 1])) continue;
        const kordavel::MemberDef* z = Gespeichert(layout, s.felder[i].member.name);
        const kordavel::MemberDef* n = Gespeichert(layout, s.felder[i + 1].member.name);
        const auto ganz = [](const kordavel::MemberDef* d) {
            return d && (d->kind == kordavel::MemberKind::kINT32 || d->kind == kordavel::MemberKind::kINT16 ||
                         d->kind == kordavel::MemberKind::kLONG);
        };
        if (ganz(z) && ganz(n))
            PruefeAnteil(pDX, view, FeldId(seite, static_cast<int>(i)), s.felder[i], *z, FeldId(seite, static_cast<int>(i + 1)), *n, satz);
    }
}

}  // namespace bewertungsform
