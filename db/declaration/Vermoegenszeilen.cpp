// Taking an edited list of asset lines into the declaration: read and check everything, make the
// new rows' records, and only then delete, append and write the values.
#include "Vermoegenszeilen.h"

#include <cmath>
#include <optional>
#include <set>
#include <unordered_map>

#include "ERBAnteilEx.h"
#include "ERBErben.h"
#include "ERBStErklAlternative.h"
#include "ERBVerteilungsLauf.h"
#include "odb/PtBase.h"

namespace {

using benvar::Status;

Status Fehler(std::string text) { return Status::Error(-1, std::move(text)); }

// What the operation has read and made before it changes anything.
struct Stand {
    std::vector<ERBSNKAktie*> bisher;                       // the category's lines, in the set's order
    std::vector<ERBSNKAktie*> linie;                        // per row: its line (for a new row: made here)
    std::vector<ERBVermoegensgegenstand*> neuesItem;        // per row: the item made for a new row
    std::vector<const StFormularDimension*> dritterVorher;  // per row: the third party as it was
    std::vector<int> dritterPos;                            // per row: the chosen heir's position
};

Status LiesZeilen(ERBSNKAktieSet& set, std::vector<ERBSNKAktie*>& bisher) {
    // The line maps stay open in the set after their hold ends: the merge works on them.
    for (int i = 0; i < set.GetNum(); ++i) {
        auto line = set.Fetch(i);
        if (line.Lesefehler()) return line.GetStatus();
        bisher.push_back(line.get());
    }
    return Status::Ok();
}

// The lines read, by their objects: a list of ten thousand rows finds each row's line at once,
// not by a walk through all the lines before it. The first line of an object counts.
std::unordered_map<const StFormularDimension*, ERBSNKAktie*> NachObjekt(const std::vector<ERBSNKAktie*>& bisher) {
    std::unordered_map<const StFormularDimension*, ERBSNKAktie*> m;
    m.reserve(bisher.size());
    for (ERBSNKAktie* line : bisher)
        if (line) m.emplace(line->GetObject(), line);
    return m;
}

// The heir under whose contract for a third party the line's item stands; none without one.
Status DritterVon(ERBSNKAktie& line, const StFormularDimension*& heir) {
    heir = nullptr;
    auto item = line.m_odERBVermoegensgegenstand.Fetch();
    if (item.Lesefehler()) return item.GetStatus();
    if (!item || !item->m_bVertragZugDritter) return Status::Ok();
    auto share = item->m_objSetERBAnteil.Fetch(0);
    if (share.Lesefehler()) return share.GetStatus();
    if (!share || !share->m_pobjERBAnteilEx) return Status::Ok();
    auto erbe = share->m_pobjERBAnteilEx->m_odErben.Fetch();
    if (erbe.Lesefehler()) return erbe.GetStatus();
    if (erbe) heir = erbe->GetObject();
    return Status::Ok();
}

// The position of the heir `objekt` among the alternative's heirs; -1 when it is not one of them.
Status HeirPosition(ERBStErklAlternative& alt, const StFormularDimension* objekt, int& pos) {
    pos = -1;
    const int rc = alt.m_objSetERBErben.ForEach([&, i = 0](ERBErben& e) mutable {
        if (pos < 0 && e.GetObject() == objekt) pos = i;
        ++i;
    });
    return rc != 0 ? alt.m_objSetERBErben.ReadErrorFor(rc) : Status::Ok();
}

Status LiesItem(ERBSNKAktie* line) {
    if (!line) return Status::Ok();
    auto item = line->m_odERBVermoegensgegenstand.Fetch();
    return item.Lesefehler() ? item.GetStatus() : Status::Ok();
}

Status PruefeWerte(const Vermoegenszeile& z) {
    for (const auto& [member, wert] : z.betraege)
        if (!std::isfinite(wert)) return Fehler("Ein Betrag der Liste ist keine gültige Zahl.");
    return Status::Ok();
}

// Everything the merge reads, before anything changes. A read that fails is never "no entry".
Status Pruefe(const VermoegenszeilenListe& l, const std::vector<Vermoegenszeile>& zeilen, Stand& s) {
    if (Status st = LiesZeilen(*l.set, s.bisher); !st.ok()) return st;
    if (l.alt)
        for (ERBSNKAktie* line : s.bisher)
            if (Status st = LiesItem(line); !st.ok()) return st;
    s.dritterVorher.assign(zeilen.size(), nullptr);
    s.dritterPos.assign(zeilen.size(), -1);
    const auto nachObjekt = NachObjekt(s.bisher);
    for (size_t k = 0; k < zeilen.size(); ++k) {
        const Vermoegenszeile& z = zeilen[k];
        const auto gefunden = z.zeile ? nachObjekt.find(z.zeile) : nachObjekt.end();
        ERBSNKAktie* line = gefunden != nachObjekt.end() ? gefunden->second : nullptr;
        if (z.zeile && !line) return Fehler("Eine Zeile der Liste ist nicht mehr in der Erklärung; bitte öffnen Sie die Liste neu.");
        s.linie.push_back(line);
        if (Status st = PruefeWerte(z); !st.ok()) return st;
        if (!l.alt) continue;
        if (line)
            if (Status st = DritterVon(*line, s.dritterVorher[k]); !st.ok()) return st;
        if (!z.dritterGewaehlt || !z.dritter) continue;
        if (Status st = HeirPosition(*l.alt, z.dritter, s.dritterPos[k]); !st.ok()) return st;
        if (s.dritterPos[k] < 0) return Fehler("Der gewählte Erwerber ist nicht mehr in der Erklärung.");
    }
    return Status::Ok();
}

// The new rows' lines and items, made before anything changes: one that cannot be made stops
// with nothing changed (what was made for the others is deleted again).
Status MacheNeue(const VermoegenszeilenListe& l, const std::vector<Vermoegenszeile>& zeilen, Stand& s) {
    s.neuesItem.assign(zeilen.size(), nullptr);
    for (size_t k = 0; k < zeilen.size(); ++k) {
        if (zeilen[k].zeile) continue;
        s.linie[k] = l.db ? static_cast<ERBSNKAktie*>(l.set->NewRecord(l.db)) : nullptr;
        s.neuesItem[k] =
            l.db && l.alt ? static_cast<ERBVermoegensgegenstand*>(l.alt->m_objSetERBVermoegensgegenstand.NewRecord(l.db)) : nullptr;
        if (s.linie[k] && s.linie[k]->GetObject() && (!l.alt || (s.neuesItem[k] && s.neuesItem[k]->GetObject()))) continue;
        for (size_t j = 0; j <= k; ++j) {
            if (zeilen[j].zeile) continue;
            if (s.linie[j]) s.linie[j]->Delete();
            if (s.neuesItem[j]) s.neuesItem[j]->Delete();
        }
        return Fehler("Eine neue Zeile konnte nicht angelegt werden.");
    }
    return Status::Ok();
}

// Lines the edit left out leave the set with their items (from the end, so that the positions
// of the ones still to go stay).
void LoescheWeggelassene(const VermoegenszeilenListe& l, Stand& s, ERBVerteilungsLauf& lauf) {
    std::set<const StFormularDimension*> bleibt;
    for (ERBSNKAktie* line : s.linie) bleibt.insert(line->GetObject());
    for (int i = static_cast<int>(s.bisher.size()) - 1; i >= 0; --i) {
        ERBSNKAktie* line = s.bisher[static_cast<size_t>(i)];
        if (!line || bleibt.count(line->GetObject())) continue;
        if (auto held = line->m_odERBVermoegensgegenstand.Fetch(); l.alt && held) {
            ERBVermoegensgegenstand* item = held.get();
            kordavel::Pin pin(item);
            held.Reset();
            line->m_odERBVermoegensgegenstand.SetReference(nullptr);
            l.alt->RemoveERBVermoegensgegenstand(item, &lauf);
        }
        // The set deletes the element fetched last.
        if (l.set->Fetch(i)) l.set->Delete();
    }
}

std::string Bezeichnung(const VermoegenszeilenListe& l, ERBSNKAktie& line) { return Zeilenbezeichnung(l.praefix, line); }

// The new rows' records join their sets; each new item is divided among the heirs.
void HaengeNeueAn(const VermoegenszeilenListe& l, Stand& s, const std::vector<Vermoegenszeile>& zeilen, ERBVerteilungsLauf& lauf) {
    for (size_t k = 0; k < s.linie.size(); ++k) {
        if (zeilen[k].zeile) continue;
        ERBSNKAktie* line = s.linie[k];
        if (ERBVermoegensgegenstand* item = s.neuesItem[k]) {
            item->m_Bezeichnung = Bezeichnung(l, *line);
            l.alt->DivideVGtoErben(item, &lauf);
            l.alt->m_objSetERBVermoegensgegenstand.Append(item);
            line->m_odERBVermoegensgegenstand.SetReference(item);
        }
        l.set->Append(line);
    }
}

void SchreibeZellen(ERBSNKAktie& line, const Vermoegenszeile& z) {
    for (const auto& [member, text] : z.texte) line.*member = text;
    for (const auto& [member, wert] : z.betraege) line.*member = wert;
}

// The third party of the item as the row chose it.
void SetzeDritten(ERBStErklAlternative& alt, ERBVermoegensgegenstand& item, int pos, ERBVerteilungsLauf& lauf) {
    if (pos < 0) {
        item.m_bVertragZugDritter = 0;
        if (item.RemoveVertragZugDritter(&alt, &lauf) != 0) item.m_bVertragZugDritter = 1;
    } else if (auto heir = alt.m_objSetERBErben.Fetch(pos)) {
        item.m_bVertragZugDritter = 1;
        item.DoVertragZugDritter(heir.get(), &lauf);
    }
}

// Row k's values into its line and item; the line's value for the total.
double SchreibeZeile(const VermoegenszeilenListe& l, Stand& s, const Vermoegenszeile& z, size_t k, ERBVerteilungsLauf& lauf) {
    ERBSNKAktie* line = s.linie[k];
    SchreibeZellen(*line, z);
    const bool neu = !z.zeile;
    const bool dritterGeaendert = l.alt && z.dritterGewaehlt && z.dritter != s.dritterVorher[k];
    auto held = line->m_odERBVermoegensgegenstand.Fetch();
    ERBVermoegensgegenstand* item = l.alt ? held.get() : nullptr;
    const std::string bezeichnung = Bezeichnung(l, *line);
    // An item its row left as it was keeps its division, made when the item, a quota or the
    // third party last changed: a long list divides and stores the items of the rows changed
    // and made, not all.
    if (item && !dritterGeaendert && !neu && item->m_Bezeichnung.Str() == bezeichnung && item->m_Wert == line->m_Wert) item = nullptr;
    if (item) {
        if (dritterGeaendert) SetzeDritten(*l.alt, *item, s.dritterPos[k], lauf);
        item->m_Bezeichnung = bezeichnung;
        item->m_Wert = line->m_Wert;
        item->Calc(&lauf);
        item->StoreMap(1, 0);
    }
    // A line that holds just what its record holds is not queued again. A line of an untouched
    // row whose item kept its division is left alone although it refers to that item's open map
    // (which MatchesStored counts as a change): storing it would store the item and all its
    // shares once more.
    const bool unberuehrt = !item && !neu && !held.Lesefehler() && z.Unberuehrt();
    if (!unberuehrt && !line->MatchesStored()) line->StoreMap(1, 0);
    return line->m_Wert;
}

}  // namespace

benvar::Status UebernimmVermoegenszeilen(const VermoegenszeilenListe& liste, const std::vector<Vermoegenszeile>& zeilen) {
    if (!liste.set) return Fehler("Es ist keine Erklärungsalternative geöffnet.");
    // The division of every item reads the shares and their extensions, of thousands of items
    // not yet read: under one read transaction instead of a lock of the file for each pass.
    PtBase::ReadScope lesen(liste.db);
    Stand s;
    if (Status st = Pruefe(liste, zeilen, s); !st.ok()) return st;
    if (Status st = MacheNeue(liste, zeilen, s); !st.ok()) return st;
    double summe = 0;
    {
        // Each item's division or removal recomputes every heir it has a share for, and each heir
        // walks all its shares: row by row that is rows² × heirs. Within the pass each heir is
        // noted and recomputed and stored once at its end, with the same result.
        std::optional<ERBVerteilungsLauf> lauf(std::in_place);
        LoescheWeggelassene(liste, s, *lauf);
        HaengeNeueAn(liste, s, zeilen, *lauf);
        for (size_t k = 0; k < zeilen.size(); ++k) summe += SchreibeZeile(liste, s, zeilen[k], k, *lauf);
    }
    if (liste.summe) *liste.summe = summe;
    for (size_t k = 0; k < zeilen.size(); ++k) {  // the sets hold the new records
        if (zeilen[k].zeile) continue;
        if (s.neuesItem[k]) s.neuesItem[k]->Forget();
        s.linie[k]->Forget();
    }
    return Status::Ok();
}

std::string Zeilenbezeichnung(const std::string& praefix, const ERBSNKAktie& line) {
    std::string name = line.m_Name.Str();
    if (name.find_first_not_of(' ') == std::string::npos) name = line.m_Geldinstitut.Str();
    if (name.find_first_not_of(' ') != std::string::npos) return praefix + name;
    std::string kategorie = praefix;
    while (!kategorie.empty() && (kategorie.back() == ' ' || kategorie.back() == '-')) kategorie.pop_back();
    return kategorie;
}
