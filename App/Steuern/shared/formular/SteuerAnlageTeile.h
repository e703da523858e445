// What the two exemption annexes of a plot share (let residential property, § 13c ErbStG 2009,
// § 13d since 2016; the family home, § 13 Abs. 1 Nr. 4b/4c ErbStG): the plot's label, the lines
// of the assets given away in the division of the estate, the acquirer buttons, the living area
// typed by hand and the acquirers taken over from the main return.
#pragma once
#include <set>
#include <string>
#include <vector>

#include "ambrel/NFormView.h"
#include "odb/PtString.h"

class ERBSNKApp;
class ERBSNKBBW1;
class ERBSNKBBW2;
class ERBSNKBBW202009;
class ERBSNKBV2009;
class ERBSNKAktie;
class MapBase;

namespace steueranlage {

// "Name, Vorname", or the name alone without a first name.
std::string PersonName(const PtString& name, const PtString& vorname);
// The plot in print entries: "Ort", with ", Straße Hausnummer" when it has a street.
std::string GrundstueckLabel(const ERBSNKBBW2& plot);
// The plot's address on the annex: "Straße Hausnummer, PLZ Ort" (without a street "PLZ Ort").
std::string Anschrift(const ERBSNKBBW2& plot);
// The annex takes over the plot's total living area until the user types another.
void UebernimmWohnflaeche(ERBSNKBBW2& plot);

// The favoured record of a relief annex of the 2009 law: one of a farm, a business and a share
// holding, the first of them given (the others are dropped), and that record.
void EinesVermoegen(ERBSNKBBW202009*& farm, ERBSNKBV2009*& business, ERBSNKAktie*& aktie);
MapBase* Vermoegen(ERBSNKBBW202009* farm, ERBSNKBV2009* business, ERBSNKAktie* aktie);
// The annex's title with the record it is for: "titel - Ort, Straße Hausnummer - " for a farm,
// "titel - Firma, Ort" for a business, "titel - Name" for a share holding.
std::string VermoegenTitel(const std::string& titel, const ERBSNKBBW202009* farm, const ERBSNKBV2009* business, const ERBSNKAktie* aktie);

// The print note of an annex left out because the record `was` names ("Familienheim Berlin,
// Weg 1") has no acquirer: the declaration has none at all (`erwerberDerErklaerung` 0), or its
// acquirers were not taken into this record yet.
std::string OhneErwerberHinweis(const std::string& was, int erwerberDerErklaerung);

// The two lines of the assets given away (labels 23318/23319, values 23304/23299): the total
// ("gesamt") on the second line; with a favoured part the total moves up and the second line
// shows the favoured part under `davon`. Empty texts where there is no value.
struct HingegebenZeilen {
    std::string text1, wert1, text2, wert2;
};
HingegebenZeilen Hingegeben(double gesamt, double beguenstigt, const char* davon);

// The five acquirer buttons of the annexes' command bar, in their order.
struct ErwerberKnopf {
    unsigned m_nId;
    unsigned m_nBild;
    const char* m_Caption;
    const char* m_Tooltip;
    bool m_bGruppe;
    bool m_bSichtbar = true;
    bool m_bAktiv = true;
};
inline constexpr unsigned kAuswaehlen = 30334, kErster = 30330, kVorheriger = 30332, kNaechster = 30336, kLetzter = 30338;
// The buttons with their images (`eingebettet`: the online platform's image set).
std::vector<ErwerberKnopf> ErwerberKnoepfe(bool eingebettet);
// Visible only when there is more than one to step through; first and previous from the second
// on, next and last up to the one before the last.
void SetzeErwerberKnoepfe(std::vector<ErwerberKnopf>& knoepfe, int position, int anzahl);

// Whether a question may be asked now: never while printing and never in a batch run (no one is
// there to answer; a question that would create records then creates nothing).
bool DarfFragen(bool druck);

// The notes an annex tells the user while it is open: each once per document, however often its
// page is shown again, and none while the annex is printed or made only for the form print (its
// print notes say what it leaves out).
class Einmalmeldungen {
public:
    void SetNurDruck(bool nurDruck) { m_bNurDruck = nurDruck; }
    bool IsNurDruck() const { return m_bNurDruck; }
    // Whether the note keyed `schluessel` is told now (`druck`: a print page is being set up).
    bool Melden(const std::string& schluessel, bool druck);

private:
    bool m_bNurDruck = false;
    std::set<std::string> m_Gemeldet;
};

// The note that `wer` ("Der Erbe „Kind, Anna“") is not among the acquirers of the determination
// of plot `grundstueck` ("Berlin, Weg 1"), and where to take them over, in the words of the menu
// that opens that form.
std::string ErwerberNichtImGrundstueck(const std::string& wer, const std::string& grundstueck);

// The acquirers of the main return taken into an empty acquirer set of a separate determination,
// after the user agreed: the head's share becomes the sum of theirs. The result says what
// happened; a failed step leaves the head's set as it was.
enum class Uebernahme { Uebernommen, Abgelehnt, NichtGefragt, Fehler };
Uebernahme ErwerberUebernehmen(ERBSNKApp* app, ERBSNKBBW1& head, bool druck);
inline constexpr const char* kFrageUebernahme =
    "Möchten Sie die Erwerber aus dem Mantelbogen übernehmen?\nDen Anteil am Erwerb können Sie gegebenenfalls abändern.";

// The living area typed into the annex: true when the text is a number (into `wert`); `manuell`
// is set when it differs from the plot's total living area by 0.001 m² or more. An empty text
// gives false and clears `manuell`: the total comes back.
bool WohnflaecheGetippt(const std::string& text, double gesamt, double& wert, unsigned short& manuell);
// The living area typed into item `id` of `form`, taken into `plot` when the item is left: a
// number becomes the plot's area (by hand when it differs from the total); an emptied item
// brings the total back and shows it; other text changes nothing. True when a number was taken.
bool WohnflaecheVerlassen(CNFormBase& form, int id, ERBSNKBBW2& plot);

// Walks a record set by position for an annex's print entries (positions count every element,
// also those `fn` skips): `fn(record, position)` for each; false when `fn` says so, or with the
// read error in `info` when an element cannot be read. No set: nothing to walk.
template <class SetT, class Fn>
bool JedesElement(SetT* set, CNPageInfo& info, Fn fn) {
    if (!set) return true;
    for (int pos = 0; pos < set->GetNum(); ++pos) {
        auto r = set->Fetch(pos);
        if (r.Lesefehler()) {
            info.m_Fehler = r.GetStatus().message;
            return false;
        }
        if (r && !fn(*r, pos)) return false;
    }
    return true;
}

}  // namespace steueranlage
