// First stage of an acquirer: the heading on the sheet and in the hints, the reset of the working
// amounts, and the acquisition by asset category with one block pattern for every category
// (the acquirer's fraction value of each estate item, the share sets of the later stages and the
// favoured parts that the relief stages use).
#include <algorithm>
#include <functional>

#include "ERBAnteil.h"
#include "ERBLaFo.h"
#include "ERBSNKAktie.h"
#include "ERBSNKBBW2.h"
#include "ERBSNKBBW20.h"
#include "ERBSNKBBW202009.h"
#include "ERBSNKKapFord.h"
#include "ERBSNKSt12.h"
#include "ERBSNKSt18.h"
#include "ERBSNKWkBezuege.h"
#include "Fruehstufen.h"
#include "GespeicherteCodes.h"
#include "Grundbesitz.h"
#include "QuemCalcLauf.h"
#include "QuemCalcTexte.h"
#include "dervint/StrmFmt.h"
#include "engine/Wahl.h"
#include "law/Rechtsperiode.h"

namespace {

using Hook = std::function<void(ERBAnteil&, ERBVermoegensgegenstand&)>;

// The legacies in a securities holding, by their fixed amounts and by what each leaves: the
// securities themselves (a legacy of a thing, its burden tied to the holding, § 10 Abs. 6 Satz 7,
// from 2025 Abs. 6a Satz 5 ErbStG), an amount paid out of them (a money legacy), not answered,
// or stored before the question was asked.
struct Wertpapierlegate {
    std::string name;          // the holding's description
    bool beguenstigt = false;  // a holding above 25 % (§ 13b Abs. 1 Nr. 3 ErbStG)
    double sache = 0, geld = 0, offen = 0, ungefragt = 0;
    // A legacy without an answer is computed as before the question: of a favoured holding as the
    // thing (its relief goes with it), of any other as money paid from it.
    double Sache() const { return sache + (beguenstigt ? offen + ungefragt : 0.0); }
    double Summe() const { return sache + geld + offen + ungefragt; }
    // The part of what the legacies take from an heir that is the thing itself; with no legacy
    // share found, the reading before the question.
    double SacheQuote() const { return Summe() > 0 ? Sache() / Summe() : (beguenstigt ? 1.0 : 0.0); }
};

struct Regel {
    Hook vorBruch;  // favoured-part rule, before the fraction test
    // The same from the share's amount alone: no record of the share is made for it.
    std::function<void(double anteilwert, ERBVermoegensgegenstand&)> vorBruchWert;
    double* manuell = nullptr;  // rule M: the total that the recorded value raises
    bool testT = false;         // contract in favour of a third person gives no line
    Hook nachher;               // after the line (rules E and G)
    // After the line, from the share's amount alone: no record of the share is made for it.
    std::function<void(double anteilwert)> nachherWert;
    std::string name;   // the line's name, where not the item's description (a plot's)
    bool geld = false;  // money: what a legacy takes of it is a money legacy
    // A securities holding: what its legacies leave, asked of them only where a legacy burdens
    // the acquirer's share.
    std::function<Wertpapierlegate(ERBVermoegensgegenstand&)> legate;
};

// A legacy paid from money of the estate (a bank or building-society balance, cash), which leaves
// the heir less than his quota of it: a sum of money owed, tied to no single asset.
double Geldvermaechtnis(const quemcalc::PostenEingabe& in, const quemcalc::PostenErgebnis& p) {
    if (p.liste != quemcalc::PostenErgebnis::Liste::A || in.nenner == 0 || in.sonstigerErwerb || in.anteilwert < 0) return 0;
    return std::max(0.0, in.zaehler * in.wert / in.nenner - in.anteilwert);
}

// A thing of the estate (no money) of which the heir got less than his quota: the rest is owed to
// a legatee, a debt tied to that thing (its net value for the heir is his share).
double Sachvermaechtnis(const quemcalc::PostenEingabe& in, const quemcalc::PostenErgebnis& p) {
    if (p.liste != quemcalc::PostenErgebnis::Liste::A || in.nenner == 0 || in.sonstigerErwerb || in.anteilwert < 0 || !p.zeile) return 0;
    return std::max(0.0, p.betrag - in.anteilwert);
}

Wertpapierlegate LegateIn(ERBVermoegensgegenstand& item, bool beguenstigt, quemcalc::Hinweissenke& senke) {
    Wertpapierlegate l;
    l.name = item.m_Bezeichnung.Str();
    l.beguenstigt = beguenstigt;
    senke.Walk<ERBAnteil>(item.m_objSetERBAnteil, [&](ERBAnteil& a) {
        if (!a.IsFixed() || !(a.m_SonstigerErwerb > 0)) return;
        switch (erbanteil::Vermaechtnisart(a)) {
            case erbanteil::Wertpapiervermaechtnis::Sache:
                l.sache += a.m_SonstigerErwerb;
                break;
            case erbanteil::Wertpapiervermaechtnis::Geldbetrag:
                l.geld += a.m_SonstigerErwerb;
                break;
            case erbanteil::Wertpapiervermaechtnis::Offen:
                l.offen += a.m_SonstigerErwerb;
                break;
            case erbanteil::Wertpapiervermaechtnis::NichtGefragt:
                l.ungefragt += a.m_SonstigerErwerb;
                break;
        }
    });
    return l;
}

// The legacy whose answer is missing is named, and the acquirer's result is provisional.
void LegatOffen(const Wertpapierlegate& l, quemcalc::Erwerberergebnis& st, quemcalc::Hinweissenke& senke) {
    senke.AngabeFehltHinweis("ob ein Vermächtnis aus dem Wertpapierbestand '" + l.name +
                             "' die Wertpapiere selbst oder einen daraus gezahlten Betrag zuwendet (Spalte \"Vermacht ist\" der "
                             "Zurechnung des Erwerbs des Vermächtnisnehmers); gerechnet als " +
                             (l.beguenstigt ? "Vermächtnis der Wertpapiere" : "Geldvermächtnis"));
    st.erwerberVorlaeufig = true;
}

// What the legacies of a holding take from an heir below his quota: the part that is the thing
// itself is tied to it, the part paid in money is spread with the debts tied to no single asset.
// A legacy stored before the question keeps its reading, and the hint says which.
void Wertpapiervermaechtnisse(const quemcalc::PostenEingabe& in, const quemcalc::PostenErgebnis& p, const Wertpapierlegate& l,
                              quemcalc::Erwerberergebnis& st, quemcalc::Hinweissenke& senke) {
    const double geld = Geldvermaechtnis(in, p), sache = Sachvermaechtnis(in, p);
    if (!(geld > 0) && !(sache > 0)) return;
    const double quote = l.SacheQuote();
    st.sachvermaechtnisse += sache * quote;
    st.geldvermaechtnisse += geld * (1 - quote);
    if (l.offen > 0) LegatOffen(l, st, senke);
    if (l.ungefragt > 0 || !(l.Summe() > 0)) {
        const double teil = l.Summe() > 0 ? l.ungefragt / l.Summe() : 1.0;
        const std::string betrag = StrmFmt((l.beguenstigt ? sache : geld) * teil, 1, 0);
        const std::string text =
            l.beguenstigt ? "), ist als Vermächtnis der Wertpapiere selbst gerechnet, wie bisher: seine Last betrifft nur "
                            "diesen Bestand (§ 10 Abs. 6 Satz 7 ErbStG, ab 2025 Abs. 6a Satz 5), und die Begünstigung geht mit ihm. "
                            "Ist ein daraus gezahlter Betrag vermacht, ist es ein Geldvermächtnis"
                          : "), ist als Geldvermächtnis gerechnet, wie bisher: ein aus dem Bestand gezahlter Betrag, keinem "
                            "Wirtschaftsgut zugeordnet. Sind die Wertpapiere selbst vermacht, ist es ein Sachvermächtnis, dessen Last "
                            "nur diesen Bestand betrifft (§ 10 Abs. 6 Satz 7 ErbStG, ab 2025 Abs. 6a Satz 5)";
        senke.Hinweis(
            steuercalc::BlattText::Freitext,
            std::vector<std::string>{"Was ein Vermächtnis dem Erben vom Wertpapierbestand '" + l.name + "' nimmt (" + betrag + text +
                                     ". Der Anteil wurde gespeichert, bevor das Programm danach fragte; bitte geben Sie in der "
                                     "Zurechnung des Erwerbs des Vermächtnisnehmers (Spalte \"Vermacht ist\") an, was vermacht ist."});
    }
}

// The block pattern for one estate item.
void Posten(const quemcalc::Laufeingabe& ein, quemcalc::Erwerberergebnis& st, quemcalc::Hinweissenke& senke, ERBVermoegensgegenstand* item,
            const Regel& r) {
    CQuemCalcDocument& d = senke.d;
    if (!item) return;
    quemcalc::Anteilstelle* stelle = ein.StelleAn(item);
    if (!stelle) return;
    // The share's record only where a rule or a list needs it; its amounts are read either way.
    auto share = [&] { return ein.Karte(*stelle, senke); };
    // What the rules make of the item, for a liability that names it as burdened.
    const double beguenstigtVorher = st.bvBeguenstigt + st.kapGBeguenstigt + st.lafoBeguenstigt;
    const size_t heimeVorher = st.heime.size(), grundstueckeVorher = st.befreiteGrundstuecke.size();
    st.postenBeguenstigt = false;
    if (r.vorBruch) {
        if (!share()) return;
        r.vorBruch(*share(), *item);
    }
    if (r.vorBruchWert) r.vorBruchWert(stelle->Anteilwert(), *item);
    if (r.testT && item->m_bVertragZugDritter) return;
    quemcalc::Gezaehlt(ein, st, *item);
    quemcalc::PostenEingabe in;
    in.zaehler = ein.erwerber.zaehler;
    in.nenner = ein.erwerber.nenner;
    in.wert = item->m_Wert;
    in.anteilwert = stelle->Anteilwert();
    in.sonstigerErwerb = stelle->SonstigerErwerb() != 0;
    in.manuell = r.manuell != nullptr;
    const quemcalc::PostenErgebnis p = quemcalc::Posten(in);
    if (p.produktiv) {
        st.produktivVorhanden = true;
        *r.manuell += p.beguenstigt;
    }
    if (p.liste != quemcalc::PostenErgebnis::Liste::Keine && !share()) return;
    if (r.geld) {
        st.geldvermaechtnisse += Geldvermaechtnis(in, p);
    } else if (r.legate) {
        if (Geldvermaechtnis(in, p) > 0 || Sachvermaechtnis(in, p) > 0) Wertpapiervermaechtnisse(in, p, r.legate(*item), st, senke);
    } else {
        st.sachvermaechtnisse += Sachvermaechtnis(in, p);
    }
    if (p.liste == quemcalc::PostenErgebnis::Liste::A)
        st.anteileA.Append(share());
    else if (p.liste == quemcalc::PostenErgebnis::Liste::B)
        st.anteileB.Append(share());
    if (p.zeile) {
        // The item's line: its description (as entered) with the fraction value. Drawn directly,
        // one line for every estate item of every acquirer.
        d.m_strText = r.name.empty() ? item->m_Bezeichnung.Str() : r.name;
        d.SubBetragszeile(d.m_strText.Str(), p.betrag);
        st.vermoegenswerte += p.betrag;
    }
    if (r.nachher && share()) r.nachher(*share(), *item);
    if (r.nachherWert) r.nachherWert(stelle->Anteilwert());
    if (st.belastetGesucht.empty()) return;
    using Art = quemcalc::Erwerberergebnis::Gutart;
    Art art = Art::Steuerpflichtig;
    if (st.heime.size() > heimeVorher)
        art = Art::Familienheim;
    else if (st.befreiteGrundstuecke.size() > grundstueckeVorher && st.befreiteGrundstuecke.back().vermietet > 0)
        art = Art::Vermietet;
    else if (st.postenBeguenstigt || st.bvBeguenstigt + st.kapGBeguenstigt + st.lafoBeguenstigt > beguenstigtVorher ||
             (p.produktiv && p.beguenstigt > 0))
        art = Art::Beguenstigt;
    quemcalc::BelastbaresGut(st, item->m_Bezeichnung.Str(), r.name, art);
}

// The parts the category walks of one acquirer pass on to the block pattern.
struct Erwerbsteile {
    const quemcalc::Laufeingabe& ein;
    quemcalc::Erwerberergebnis& st;
    quemcalc::Hinweissenke& senke;
};

// Where a category record keeps the reference to its estate item among its on-demand references.
template <class Rec>
int ItemReferenz() {
    static const int index = kordavel::MemberIndex(Rec::Layout(), kordavel::MemberKind::kOD, "m_odERBVermoegensgegenstand");
    return index;
}

// The item a category record's object names: its record as the reference would give it (the one
// open already, else one made for it), none with `leer` for an empty reference. None without
// `leer` where the objects do not tell plainly: the category record is fetched then. The caller
// keeps the item open at once.
ERBVermoegensgegenstand* ItemDesObjekts(const StFormularDimension& satz, int referenz, bool& leer) {
    const PtOid id = referenz < 0 ? -1 : satz.FirstOnDemandOid(referenz);
    leer = id == 0;
    PtBase* db = id > 0 ? satz.GetBase() : nullptr;
    StFormularDimension* o = db ? AsDimension(db->FindInMemory(id)) : nullptr;
    if (!o || o->IsDeleted() || o->GetMarker() != 0) return nullptr;
    MapBase* map = o->HasShared() ? MapBase::FindShared(o, ERBVermoegensgegenstand::Layout().className) : nullptr;
    if (!map) map = kordavel::MakeForDimension<ERBVermoegensgegenstand>(o);
    if (map && map->HasUnreadablePart()) {
        const kordavel::Pin gehtWieder(map);  // a record made here goes again with it
        return nullptr;
    }
    return static_cast<ERBVermoegensgegenstand*>(map);
}

// The item of the category record at place `i` of the walk (`satz` its object, or `karte` its
// open record): as an earlier acquirer's walk found it when the record there is the same, else
// read from the record's object, else asked of the fetched record's reference; kept open for the
// run. A category record is made only where its object does not tell: ten thousand bank lines
// would hold 15 MB of records that no rule reads.
template <class Rec, class SetT>
ERBVermoegensgegenstand* KategorieItem(const Erwerbsteile& t, SetT& set, int k, size_t i, const StFormularDimension* satz, MapBase* karte,
                                       std::vector<quemcalc::GefundenesItem>& gefunden) {
    const PtOid id = satz->GetOid();
    if (i < gefunden.size() && gefunden[i].satz == id) return gefunden[i].item;
    bool leer = false;
    ERBVermoegensgegenstand* item = karte ? nullptr : ItemDesObjekts(*satz, ItemReferenz<Rec>(), leer);
    if (leer) return nullptr;
    std::unique_ptr<kordavel::Pin> offen;
    if (item) {
        offen = std::make_unique<kordavel::Pin>(item);
    } else {
        auto rec = set.Fetch(k);
        if (!rec) {
            if (rec.Lesefehler()) t.senke.d.Lesefehler(rec.Code());
            return nullptr;
        }
        // Kept open before the reference gives it back (it may let go of a record it made).
        auto gehalten = t.senke.Referenz(rec->m_odERBVermoegensgegenstand);
        item = gehalten.get();
        if (item) offen = std::make_unique<kordavel::Pin>(item);
    }
    if (!item) return nullptr;
    if (i >= gefunden.size()) gefunden.resize(i + 1);
    gefunden[i] = {id, item, std::move(offen)};
    return item;
}

// A category whose rule reads the item and the share only: walked by the records' objects.
template <class Rec, class SetT>
void KategorieNachObjekten(const Erwerbsteile& t, SetT& set, const Regel& r, std::vector<quemcalc::GefundenesItem>& gefunden) {
    size_t i = 0;
    int fehler = 0;
    for (int k = 0; k < set.GetNum(); ++k) {
        MapBase* karte = nullptr;
        const StFormularDimension* satz = nullptr;
        if (const int rc = set.PeekElement(k, karte, satz); rc != 0) {
            if (rc == kMapSetEnde) break;
            if (!fehler) fehler = rc;  // the walk goes on; the run has failed
            continue;
        }
        if (karte) satz = karte->GetObject();
        if (!satz) continue;  // a marked record
        t.senke.d.m_strText = "";
        ERBVermoegensgegenstand* item = KategorieItem<Rec>(t, set, k, i++, satz, karte, gefunden);
        if (item) Posten(t.ein, t.st, t.senke, item, r);
    }
    if (fehler) t.senke.d.Lesefehler(fehler);
}

template <class Rec, class SetT>
void SetKategorie(const Erwerbsteile& t, SetT& set, const Regel& r, std::function<void(Rec&)> proRecord = {}) {
    std::vector<quemcalc::GefundenesItem>& gefunden = t.ein.kategorieItems[&set];
    if (!proRecord) {
        KategorieNachObjekten<Rec>(t, set, r, gefunden);
        return;
    }
    t.senke.template Walk<Rec>(set, [&](Rec& rec) {
        t.senke.d.m_strText = "";
        proRecord(rec);
        auto item = t.senke.Referenz(rec.m_odERBVermoegensgegenstand);
        if (!item) return;
        Posten(t.ein, t.st, t.senke, item.get(), r);
    });
}

void St1Kategorie(const Erwerbsteile& t, ERBVermoegensgegenstandQOnDemand& od, const Regel& r) {
    auto item = t.senke.Referenz(od);
    if (!item) return;
    Posten(t.ein, t.st, t.senke, item.get(), r);
}

// The working amounts of an acquirer, anew at his head; `vorlaeufig`: the run's result is already
// provisional (a mark his head's own checks set stays).
void NeueArbeitswerte(quemcalc::Erwerberergebnis& st, bool vorlaeufig) {
    st.produktiv = 0;
    st.produktivVorhanden = false;
    st.vorerwerb = {};
    st.vorerwerbSteuer = st.fiktiverErwerb = st.nachlassverbindlichkeiten = st.schuldenAnteilwerte = 0;
    st.schuldenFaktor = 1.0;
    st.bvBeguenstigt = st.kapGBeguenstigt = st.lafoBeguenstigt = 0;
    st.p19aEntlastung = st.laufenderErwerb = 0;
    st.aufzehrung23 = st.kuerzung23 = {};
    st.verschonung = {};
    st.vermoegenswerte = 0;
    st.vermietetWert = st.familienheimWert = 0;
    st.befreiteGrundstuecke.clear();
    st.heime.clear();
    st.grundAnlagen = {};
    st.grundschulden = {};
    st.vermietetSchuldenAbzug = 0;
    st.geldvermaechtnisse = 0;
    st.sachvermaechtnisse = 0;
    st.belastet.clear();
    st.pflichtteilKuerzung = {};
    st.anteileA.Clear();
    st.anteileB.Clear();
    st.begrenzt.clear();
    st.gezaehlt.clear();
    st.erbfallkostenAnteil = 0;
    st.schuldenSumme = 0;
    st.erwerberVorlaeufig = st.erwerberVorlaeufig || vorlaeufig;
}

}  // namespace

namespace {
// Whether the declaration is under limited liability: only there does the application decide.
bool BeschraenkteErklaerung(const ERBStErklAlternative* alt) {
    const std::optional<gespeichert::Steuerpflicht> pflicht = alt ? wahl::Lies(alt->m_nSteuerpflicht) : std::nullopt;
    return pflicht == gespeichert::Steuerpflicht::Beschraenkt || pflicht == gespeichert::Steuerpflicht::ErweitertBeschraenkt;
}
}  // namespace

bool quemcalc::Laufeingabe::AntragGefragt() const {
    return !version2016 && BeschraenkteErklaerung(alt) &&
           law::HatAntragUnbeschraenkt(alt->m_Besteuerungszeitpunkt, law::LeeresDatum::NeuesRecht);
}

bool quemcalc::Laufeingabe::AntragMoeglich() const {
    return !version2016 && alt && law::AntragUnbeschraenktMoeglich(alt->m_Besteuerungszeitpunkt, law::LeeresDatum::NeuesRecht);
}

bool quemcalc::Laufeingabe::BleibtBeschraenkt(const ERBErben& e) const {
    if (version2016) return true;
    const erben::Antrag antrag = erben::LiesAntrag(e);
    // From 25.06.2017 the law has no application: a declaration under limited liability stays
    // so for every acquirer, whatever his record holds.
    if (!AntragMoeglich() && BeschraenkteErklaerung(alt)) return true;
    switch (antrag) {
        case erben::Antrag::Gestellt:
            return false;
        case erben::Antrag::KeinAntrag:
        case erben::Antrag::Beschaedigt:
            return true;
        case erben::Antrag::Offen:
            // Where the law asks it: as the program always took the word a new acquirer held, the
            // application made (and named). Before 14.12.2011 no form offers it (§ 37 Abs. 7
            // Satz 2 ErbStG lets the acquirer make it): not made, the acquirer stays limited.
            return !AntragGefragt() && BeschraenkteErklaerung(alt);
    }
    return true;
}

namespace {
// The application of § 2 Abs. 3 ErbStG the law asks of the acquirer, not answered or damaged:
// named, and his result is provisional. Where the law of the date has none, an application
// stored is named as not taken.
void AntragBenennen(const quemcalc::Laufeingabe& ein, const ERBErben& e, const std::string& name, quemcalc::Erwerberergebnis& st,
                    quemcalc::Hinweissenke& senke) {
    if (ein.version2016 || !BeschraenkteErklaerung(ein.alt)) return;
    const erben::Antrag antrag = erben::LiesAntrag(e);
    const std::string frage = "Antrag auf Behandlung als unbeschränkt steuerpflichtig (§ 2 Abs. 3 ErbStG) des Erwerbers '" + name + "'";
    if (!ein.AntragMoeglich()) {
        if (antrag == erben::Antrag::Gestellt)
            senke.Hinweis(steuercalc::BlattText::Meldung,
                          std::vector<std::string>{"Der " + frage +
                                                   " ist nicht berücksichtigt: für Erwerbe nach dem 24.06.2017 sieht das Gesetz ihn "
                                                   "nicht mehr vor (§ 37 Abs. 14 ErbStG); gerechnet mit beschränkter Steuerpflicht."});
        return;
    }
    if (antrag == erben::Antrag::Offen && ein.AntragGefragt()) {
        senke.AngabeFehltHinweis(frage + " (Angaben zum Erwerber); gerechnet wie mit gestelltem Antrag");
        st.erwerberVorlaeufig = true;
    } else if (antrag == erben::Antrag::Beschaedigt) {
        senke.AngabeFehltHinweis(frage + " (Angaben zum Erwerber: gespeicherter Wert " + erben::AntragWortText(e) +
                                 " ist beschädigt); gerechnet ohne Antrag");
        st.erwerberVorlaeufig = true;
    }
}
}  // namespace

bool quemcalc::Kopf(Laufeingabe& ein, Laufergebnis& lauf, Erwerberergebnis& st, Hinweissenke& senke) {
    CQuemCalcDocument& d = senke.d;
    const steuercalc::Rechtslage& recht = ein.recht;
    ErwerberEingabe& erwerber = ein.erwerber;
    ERBErben& e = *ein.erbe;
    // The acquirer's entries, once: from here the stages read them, not his record.
    erwerber = LeseErwerber(e, *ein.alt, ein.BleibtBeschraenkt(e), ein.ordinal);
    KopfEingabe k;
    k.ordinal = ein.ordinal;
    k.name = erwerber.name;
    k.vorname = erwerber.vorname;
    k.verwandtschaft = erwerber.verwandtschaft;
    k.klasse = erwerber.klasse;
    k.zaehler = erwerber.zaehler;
    k.nenner = erwerber.nenner;
    const KopfErgebnis kopf = Kopf(k);
    for (const steuercalc::Blattzeile& h : kopf.hinweise) d.Zeige(d.m_pHinweise, h);
    if (!kopf.weiter) return false;
    // An acquirer without a relationship is not computed: his sub-records are read only now.
    if (const int rc = LeseBezuegeUndAuslandsteuern(e, *ein.alt, recht, erwerber); rc != 0) d.Lesefehler(rc);
    st.optionGewaehrt = erwerber.option;
    for (size_t i = 0; i < kopf.zeilen.size(); ++i) {
        TLineWithFormatter* l = d.Zeige(d.m_pBerechnung, kopf.zeilen[i]);
        if (i == kopf.kopfzeile) d.m_pKopfzeile = l;
    }
    // The parent lines of the previous acquirer's land and earlier-acquisition blocks are not
    // this acquirer's.
    d.m_pKopfzeile13c = d.m_pKopfzeile13_1 = d.m_pKopfzeileFiktiv = nullptr;
    // The acquirer's shares are indexed first: the relief checks ask them whether the division
    // of the estate decides an item's relief.
    IndexiereAnteile(ein, st, senke);
    Grundbesitzanlagen anlagen;
    if (recht.datumsrecht) {
        anlagen = CheckForSteuerentlastungen2009(ein, lauf, st, senke);
    } else if (recht.optionsrecht) {
        // The land exemptions of the 2009 law also apply to a death in 2007 or 2008 taxed under
        // that law on application; the business records of that law are not used then.
        anlagen = CheckGrundbesitzBefreiungen(ein, st, senke);
    }
    // A line for nearly every share of the acquirer follows under his head line.
    if (d.m_pKopfzeile) d.m_pKopfzeile->ReserveSubs(ein.anteilStellen.size());

    NeueArbeitswerte(st, senke.laufVorlaeufig);
    AntragBenennen(ein, e, erwerber.name, st, senke);
    st.grundAnlagen = anlagen;
    BelastbareNamen(ein, st, senke);
    return true;
}

void quemcalc::Gezaehlt(const Laufeingabe& ein, Erwerberergebnis& st, ERBVermoegensgegenstand& item) {
    // Only the stage of limited liability reads them: for any other acquirer the names would be
    // copied, item by item, for nothing.
    if (ein.erwerber.auslandZaehlt) return;
    st.gezaehlt.emplace(item.GetObject(), item.m_Bezeichnung.Str());
}

namespace {
// § 23 ErbStG: of a benefit he chose to tax by its annual value, the acquirer's share of the
// capital value and, in the same ratio, of the annual value (the form stores one method: the
// reduction or the consumption).
void Jahreswert23(const ERBSNKWkBezuege* bezug, const ERBAnteil& a, const ERBVermoegensgegenstand& item, quemcalc::Erwerberergebnis& st,
                  quemcalc::Hinweissenke& senke) {
    if (!bezug) return;
    const std::optional<gespeichert::JaehrlicheVersteuerung> art = wahl::Lies(bezug->m_nJaehrlicheVersteuerung);
    if (!art) {
        // A word that is neither choice is named, never taken for one of them.
        senke.AngabeFehltHinweis("die jährliche Versteuerung nach § 23 ErbStG des Bezugs '" + bezug->m_Bezeichnung.Str() +
                                 "' (gespeicherter Wert " + wahl::WortText(bezug->m_nJaehrlicheVersteuerung) +
                                 " ist beschädigt); der Bezug ist mit seinem Kapitalwert angesetzt");
        st.erwerberVorlaeufig = true;
        return;
    }
    if (*art == gespeichert::JaehrlicheVersteuerung::Keine || a.m_Anteilwert <= 0 || item.m_Wert <= 0) return;
    // The annual value the capital value rests on (after the cap of § 16 BewG).
    const double jahreswert = bezug->m_JahreswertAngesetzt;
    if (jahreswert <= 0) {
        senke.Hinweis(steuercalc::BlattText::Freitext,
                      std::string("Für den Bezug '") + bezug->m_Bezeichnung.Str() +
                          "' ist kein Jahreswert erfasst; die jährliche Versteuerung nach § 23 ErbStG kann nicht berechnet werden, der "
                          "Bezug wird mit seinem Kapitalwert besteuert. Bitte erfassen Sie den Jahreswert im Bezug.");
        return;
    }
    steuercalc::Jahreswerte23& m = *art == gespeichert::JaehrlicheVersteuerung::Kuerzung ? st.kuerzung23 : st.aufzehrung23;
    m.kapitalwert += a.m_Anteilwert;
    m.jahreswert += jahreswert * a.m_Anteilwert / item.m_Wert;
}
}  // namespace

void quemcalc::Vermoegenswerte(const Laufeingabe& ein, const Laufergebnis& lauf, Erwerberergebnis& st, Hinweissenke& senke) {
    const Erwerbsteile teile{ein, st, senke};
    ERBSt1* st1 = ein.st1;
    const ErwerberEingabe& erwerber = ein.erwerber;
    const bool auslandDurch = erwerber.auslandZaehlt;
    if (st1) {
        if (st1->m_bManuellLaFoInlandWert == 0) {
            LaFo2009(ein, st, senke);
            LaFoAlt(ein, st, senke);
        } else {
            Regel m;
            m.manuell = &st.lafoBeguenstigt;
            St1Kategorie(teile, st1->m_odLaFoInland, m);
        }
    }
    st.produktiv += st.lafoBeguenstigt;
    if (st1) {
        if (auslandDurch) St1Kategorie(teile, st1->m_odLaFoAusland, Regel{});
        if (st1->m_bManuellGVInlandWert == 0)
            Grundvermoegen(ein, st, senke);
        else
            St1Kategorie(teile, st1->m_odGVInland, Regel{});
        if (auslandDurch) St1Kategorie(teile, st1->m_odGVAusland, Regel{});
        // Business assets of the 2009 law (from 2009 on, or without a date of death; in
        // QuemCalcBetriebsvermoegen.cpp), the older-law statements before 2009.
        if (ein.recht.datumsrecht)
            Betriebsvermoegen2009(ein, lauf, st, senke);
        else if (st1->m_bManuellBVInlandWert == 0)
            BetriebsvermoegenAlt(ein, st, senke);
        if (st1->m_bManuellBVInlandWert != 0) {
            Regel m;
            m.manuell = &st.bvBeguenstigt;
            St1Kategorie(teile, st1->m_odBVInland, m);
        }
    }
    if (st.bvBeguenstigt < 0) st.bvBeguenstigt = 0;
    st.produktiv += st.bvBeguenstigt;
    if (st1) {
        if (auslandDurch) St1Kategorie(teile, st1->m_odBVAusland, Regel{});
        if (st1->m_bManuellKAPAnteilWert == 0) AnteileKapG(ein, st, senke);
        if (st1->m_bManuellKAPAnteilWert != 0) {
            Regel m;
            m.manuell = &st.kapGBeguenstigt;
            St1Kategorie(teile, st1->m_odKAPAnteil, m);
        }
    }
    HinweiseBetriebsanlagen(ein, senke);

    // Securities: a holding above 25 % is favoured, also when the item goes to a third person.
    // Its legacy passes the relief on where it leaves the securities themselves (§ 13a Abs. 5
    // ErbStG, 2009 text Abs. 3); a sum paid out of them is money for the legatee, and the heir
    // keeps the holding.
    Regel p;
    p.testT = true;
    ERBSNKAktie* aktie = nullptr;
    p.vorBruch = [&](ERBAnteil& a, ERBVermoegensgegenstand& bestand) {
        if (!aktie || !(aktie->m_Anteil > 25)) return;
        double beguenstigt = a.m_Anteilwert;
        const bool fest = a.IsFixed();
        if (fest) {
            const erbanteil::Wertpapiervermaechtnis art = erbanteil::Vermaechtnisart(a);
            if (art == erbanteil::Wertpapiervermaechtnis::Geldbetrag) beguenstigt = 0;
            if (art == erbanteil::Wertpapiervermaechtnis::Offen) LegatOffen(p.legate(bestand), st, senke);
        } else if (const int n = ein.erwerber.nenner; n != 0) {
            const double fehlt = ein.erwerber.zaehler * bestand.m_Wert / n - a.m_Anteilwert;
            if (fehlt > 0) {
                const Wertpapierlegate l = p.legate(bestand);
                if (l.Summe() > 0) beguenstigt += fehlt * l.geld / l.Summe();
            }
        }
        if (!fest || beguenstigt > 0) st.produktivVorhanden = true;
        st.kapGBeguenstigt += beguenstigt;
    };
    p.legate = [&](ERBVermoegensgegenstand& bestand) { return LegateIn(bestand, aktie && aktie->m_Anteil > 25, senke); };
    SetKategorie<ERBSNKAktie>(teile, ein.alt->m_objSetERBAktien, p, [&](ERBSNKAktie& a) { aktie = &a; });
    st.produktiv += st.kapGBeguenstigt;
    Regel t;
    t.testT = true;
    Regel geld = t;
    geld.geld = true;
    SetKategorie<ERBSNKAktie>(teile, ein.alt->m_objSetERBBankguthaben, geld);
    SetKategorie<ERBSNKAktie>(teile, ein.alt->m_objSetERBBausparguthaben, geld);
    SetKategorie<ERBSNKAktie>(teile, ein.alt->m_objSetERBSteuererstattung, t);
    SetKategorie<ERBSNKKapFord>(teile, ein.alt->m_objSetERBKapFord, t);
    SetKategorie<ERBSNKAktie>(teile, ein.alt->m_objSetERBSonstFord, t);
    SetKategorie<ERBSNKAktie>(teile, ein.alt->m_objSetERBZinsen, t);
    SetKategorie<ERBSNKAktie>(teile, ein.alt->m_objSetERBVersicherungen, t);
    // Benefits, with their annual value where the acquirer chose § 23 ErbStG.
    ERBSNKWkBezuege* bezug = nullptr;
    Regel w = t;
    w.nachher = [&](ERBAnteil& a, ERBVermoegensgegenstand& item) { Jahreswert23(bezug, a, item, st, senke); };
    SetKategorie<ERBSNKWkBezuege>(teile, ein.alt->m_objSetERBWkBezuege, w, [&](ERBSNKWkBezuege& b) { bezug = &b; });

    st.hausrat = 0;
    st.andereGegenstaende = 0;
    if (!st1) return;
    if (wahl::Ist(st1->m_nFamilienstand, gespeichert::Familienstand::Ledig) &&
        (erwerber.verwandtschaft == ERBErben::kEhegatte || erwerber.verwandtschaft == ERBErben::kLebenspartner)) {
        const char* wort = erwerber.verwandtschaft == ERBErben::kEhegatte ? "Ehegatte" : "Lebenspartner";
        senke.Hinweis(steuercalc::BlattText::ErblasserLedig, {wort});
    }
    Regel bargeld;
    bargeld.geld = true;
    St1Kategorie(teile, st1->m_odZahlungsmittel, bargeld);
    St1Kategorie(teile, st1->m_odEdelmetalle, Regel{});
    Regel h;
    h.vorBruch = [&](ERBAnteil& a, ERBVermoegensgegenstand&) {
        if (a.m_SonstigerErwerb != 0) return;
        if (erwerber.klasse == 1)
            st.hausrat += a.m_Anteilwert;
        else
            st.andereGegenstaende += a.m_Anteilwert;
    };
    St1Kategorie(teile, st1->m_odHausrat, h);
    Regel g;
    g.nachher = [&](ERBAnteil& a, ERBVermoegensgegenstand&) {
        if (a.m_SonstigerErwerb == 0) st.andereGegenstaende += a.m_Anteilwert;
    };
    St1Kategorie(teile, st1->m_odAndereGegenstaende, g);
    St1Kategorie(teile, st1->m_odSonstigeRechte, Regel{});
}

// Farms valued under the 2009 law: the favoured part of the acquirer's share (§ 13b Abs. 1 Nr. 1
// ErbStG: the operating part), none when the farm lies abroad or its administrative assets exceed
// the limit; a value typed by hand without its favoured part is named, nothing of it favoured.
void quemcalc::LaFo2009(const Laufeingabe& ein, Erwerberergebnis& st, Hinweissenke& senke) {
    CQuemCalcDocument& d = senke.d;
    double beguenstigt = 0;
    bool gezaehlt = false;
    senke.Walk<ERBSNKBBW202009>(ein.alt->m_objSetERBSNKBBW202009, [&](ERBSNKBBW202009& f) {
        d.m_strText = "";
        auto item = senke.Referenz(f.m_odERBVermoegensgegenstand);
        if (!item) return;
        Regel r;
        r.vorBruchWert = [&](double anteilwert, ERBVermoegensgegenstand&) {
            const quemcalc::LaFoTeil teil = quemcalc::LaFo2009Teil(steuercalc::LaFo2009TeilVon(f, anteilwert, st.optionGewaehrt));
            if (teil.teilFehlt) {
                senke.AngabeFehltHinweis(steuercalc::LaFo2009TeilFehltText(f));
                st.erwerberVorlaeufig = true;
            }
            if (!teil.gezaehlt) return;
            st.produktivVorhanden = true;
            st.postenBeguenstigt = teil.wert > 0;
            gezaehlt = true;
            beguenstigt += teil.wert;
        };
        Posten(ein, st, senke, item.get(), r);
    });
    // Money debts are no part of the farm (§ 158 Abs. 5 BewG): the debts typed on the farm annex
    // never lower its favoured value; they tie the loans to it, deducted in the relief ratio.
    if (gezaehlt) st.lafoBeguenstigt = std::max(0.0, st.lafoBeguenstigt + beguenstigt);
}

// Farm annexes of the older law, or else the farm entries of the main return.
void quemcalc::LaFoAlt(const Laufeingabe& ein, Erwerberergebnis& st, Hinweissenke& senke) {
    CQuemCalcDocument& d = senke.d;
    bool annexe = false;
    senke.Walk<ERBSNKBBW20>(ein.alt->m_objSetERBBBW20, [&](ERBSNKBBW20& f) {
        annexe = true;
        d.m_strText = "";
        auto item = senke.Referenz(f.m_odERBVermoegensgegenstand);
        if (!item) return;
        Regel r;
        r.vorBruchWert = [&](double anteilwert, ERBVermoegensgegenstand& it) {
            st.produktivVorhanden = true;
            st.lafoBeguenstigt += quemcalc::LaFoAltTeil(f.m_GrundbesitzwertBetriebsteil, f.m_GrundbesitzwertBetriebswhg,
                                                        f.m_GrundbesitzwertBeguenstigt, it.m_Wert, anteilwert);
            st.lafoBeguenstigt = std::max(0.0, st.lafoBeguenstigt);
        };
        Posten(ein, st, senke, item.get(), r);
    });
    if (annexe || d.HatLesefehler()) return;
    senke.Walk<ERBLaFo>(ein.alt->m_objSetERBLaFo, [&](ERBLaFo& lafo) {
        auto item = senke.Referenz(lafo.m_odERBVermoegensgegenstand);
        if (!item) return;
        Regel r;
        r.vorBruchWert = [&](double anteilwert, ERBVermoegensgegenstand& it) {
            st.produktivVorhanden = true;
            st.lafoBeguenstigt += quemcalc::LaFoHauptvordruckTeil(lafo.m_P13ABeguenstigt, it.m_Wert, anteilwert);
        };
        Posten(ein, st, senke, item.get(), r);
    });
}

// Plots of land with their valuation annex; a plot that belongs to a business statement is part
// of that statement's value.
void quemcalc::Grundvermoegen(const Laufeingabe& ein, Erwerberergebnis& st, Hinweissenke& senke) {
    CQuemCalcDocument& d = senke.d;
    const steuercalc::Rechtslage& recht = ein.recht;
    int nummer = 0;
    senke.Walk<ERBSNKBBW2>(ein.alt->m_objSetERBBBW2, [&](ERBSNKBBW2& p) {
        d.m_strText = "";
        ++nummer;
        if (p.m_bIsLinkedToERBSNKSt12 != 0) return;
        auto item = senke.Referenz(p.m_odERBVermoegensgegenstand);
        if (!item) return;
        // Plots whose items keep the name every new plot gets are told apart by their location.
        Regel r;
        r.name = steuercalc::GrundstueckName(item->m_Bezeichnung.Str(),
                                             {p.m_PLZ.Str(), p.m_Ort.Str(), p.m_Strasse.Str(), p.m_Hausnummer.Str()}, nummer);
        d.m_strText = r.name;
        r.nachherWert = [&](double anteilwert) {
            // The exemptions of land exist under the 2009 law, also when it applies to a death in
            // 2007 or 2008 on application: the exemption stage runs under the same decision.
            // A plot in a third country only as let residential land, from 2025 and with
            // administrative assistance of its state (the family-home stage leaves it out).
            const bool drittstaat = p.ImDrittstaat();
            // An open answer is named where it decides (the plot is then computed without relief).
            if (const std::string offen = steuercalc::AmtshilfeFehlt(drittstaat, antwort::Ja<&ERBSNKBBW2::m_bGVVermietet>(p),
                                                                     !antwort::Beantwortet<&ERBSNKBBW2::m_DrittstaatAmtshilfe>(p),
                                                                     LawDate(recht.Datum()), r.name);
                recht.optionsrecht && !offen.empty()) {
                senke.AngabeFehltHinweis(offen);
                st.erwerberVorlaeufig = true;
            }
            if (recht.optionsrecht && !steuercalc::VermietetDrittstaatAusgeschlossen(
                                          drittstaat, antwort::Ja<&ERBSNKBBW2::m_DrittstaatAmtshilfe>(p), LawDate(recht.Datum())))
                GrundbesitzBefreiungen(ein, st, senke, p, anteilwert);
        };
        Posten(ein, st, senke, item.get(), r);
    });
}

// Business-asset statements of the older law: the acquirer's whole share is productive
// (§ 13a ErbStG a.F.); a statement linked into another one gives no line of its own.
void quemcalc::BetriebsvermoegenAlt(const Laufeingabe& ein, Erwerberergebnis& st, Hinweissenke& senke) {
    CQuemCalcDocument& d = senke.d;
    senke.Walk<ERBSNKSt12>(ein.alt->m_objSetERBSt12, [&](ERBSNKSt12& st12) {
        d.m_strText = "";
        if (st12.m_bIsLinkedToERBSNKSt12 != 0 || st12.m_bIsLinkedToERBSNKSt18 != 0) return;
        auto item = senke.Referenz(st12.m_odERBVermoegensgegenstand);
        if (!item) return;
        Regel r;
        r.vorBruchWert = [&](double anteilwert, ERBVermoegensgegenstand&) {
            st.produktivVorhanden = true;
            st.bvBeguenstigt += anteilwert;
        };
        Posten(ein, st, senke, item.get(), r);
    });
}

// Unlisted shares valued by statement: a holding above 25 % is favoured (§ 13b Abs. 1 Nr. 3
// ErbStG); a valuation linked into a business statement gives no line of its own.
void quemcalc::AnteileKapG(const Laufeingabe& ein, Erwerberergebnis& st, Hinweissenke& senke) {
    CQuemCalcDocument& d = senke.d;
    senke.Walk<ERBSNKSt18>(ein.alt->m_objSetERBSt18, [&](ERBSNKSt18& st18) {
        d.m_strText = "";
        if (st18.m_bIsLinkedToERBSNKSt12 != 0) return;
        auto item = senke.Referenz(st18.m_odERBVermoegensgegenstand);
        if (!item) return;
        Regel r;
        r.vorBruchWert = [&](double anteilwert, ERBVermoegensgegenstand&) {
            if (st18.m_BeteiligungvH > 25) {
                st.produktivVorhanden = true;
                st.kapGBeguenstigt += anteilwert;
            }
        };
        Posten(ein, st, senke, item.get(), r);
    });
}

// Rule E: the exemptions of let land and of the family home (§ 13c, § 13 Abs. 1 Nr. 4b/4c
// ErbStG) for the acquirer's share of a domestic plot; the item's name is in m_strText. The
// exemptions are computed by their own stage; until it is there this adds nothing.
