// The valuation kinds whose records the valuation hooks keep tied to the estate, as one table:
// per kind its record class, the alternative's set, the name of its estate item, the link flags
// that make a record part of another, the totals it feeds and the texts of its read errors. The
// hooks (ERBBewertungsHooks) run one template of the new, store, delete and link steps over these
// rows; a kind's own steps (whom it holds, who holds it) are the only code of its own.
#pragma once
#include <array>
#include <cstddef>
#include <vector>

#include "ERBSNKBBW2.h"
#include "ERBSNKBBW20.h"
#include "ERBSNKBBW202009.h"
#include "ERBSNKBBW70.h"
#include "ERBSNKBV2009.h"
#include "ERBSNKSt12.h"
#include "ERBSNKSt18.h"
#include "ERBStErklAlternative.h"
#include "halvex/ERBSNKApp.h"

enum class Bewertungsart { Betrieb, Anteile, Grundstueck, Hof, Hof2009, Gesamthand, Betrieb2009 };
inline constexpr int kAnzahlBewertungsarten = 7;

// A total of the alternative (CalcBVWertInland, ...).
using BewertungsSumme = int (ERBStErklAlternative::*)();

// What a hook names when a record of the kind cannot be read ("… konnte nicht gelesen werden").
struct BewertungsartTexte {
    const char* derSatz;           // the record at a delete's position
    const char* einSatz;           // a record of the kind's set
    const char* gegenstand;        // the record's estate item
    const char* loeschSatz;        // a delete: the record, what holds it or what it holds
    const char* loeschGegenstand;  // a delete: its item with the heirs' shares, or a total
};

// What the link hook of a kind does after its own step (a circle check, or flagging a plot): the
// total it recomputes, whether it stores the alternative with it (when the step stored a record),
// whether it refreshes the views, and its result (the shared layer's forms expect -1 from some
// kinds, 0 from others).
struct BewertungsartVerbindung {
    BewertungsSumme summe;
    bool speichert;
    bool aktualisiert;
    int ergebnis;
};

// One row per kind, specialised for its record class.
template <class R>
struct BewertungsartTraits;

template <>
struct BewertungsartTraits<ERBSNKSt12> {
    static constexpr Bewertungsart kArt = Bewertungsart::Betrieb;
    static constexpr const char* kName = "Betriebsvermögen (Recht vor 2009)";
    static constexpr const char* kKlasse = "ERBSNKSt12";
    static constexpr const char* kSetName = "m_objSetERBSt12";
    static constexpr auto kSet = &ERBStErklAlternative::m_objSetERBSt12;
    static constexpr auto kGezeigt = &ERBSNKApp::m_pAktSt12;
    static constexpr const char* kGegenstand = "Betriebsvermögen";
    // Held by another statement, or the company of a share valuation: then it counts there.
    static constexpr std::array kVerknuepfung{&ERBSNKSt12::m_bIsLinkedToERBSNKSt12, &ERBSNKSt12::m_bIsLinkedToERBSNKSt18};
    static constexpr std::array<const char*, 2> kVerknuepfungName{"m_bIsLinkedToERBSNKSt12", "m_bIsLinkedToERBSNKSt18"};
    static constexpr std::array<BewertungsSumme, 2> kSummen{&ERBStErklAlternative::CalcBVWertInland,
                                                            &ERBStErklAlternative::CalcKapAnteilwert};
    // What it held (plots, farms, share valuations) stands alone again.
    static constexpr std::array<BewertungsSumme, 4> kLoeschSummen{
        &ERBStErklAlternative::CalcBVWertInland, &ERBStErklAlternative::CalcGVWertInland, &ERBStErklAlternative::CalcKapAnteilwert,
        &ERBStErklAlternative::CalcLaFoWertInland};
    static constexpr BewertungsartVerbindung kVerbindung{&ERBStErklAlternative::CalcBVWertInland, false, true, ERBSNKApp::kHookNichts};
    static constexpr BewertungsartTexte kTexte{"Das Betriebsvermögen", "Ein Betriebsvermögen",
                                               "Der Vermögensgegenstand des Betriebsvermögens", "Ein Datensatz des Betriebsvermögens",
                                               "Ein Datensatz des Betriebsvermögens"};
};

template <>
struct BewertungsartTraits<ERBSNKSt18> {
    static constexpr Bewertungsart kArt = Bewertungsart::Anteile;
    static constexpr const char* kName = "Anteile an Kapitalgesellschaften (Recht vor 2009)";
    static constexpr const char* kKlasse = "ERBSNKSt18";
    static constexpr const char* kSetName = "m_objSetERBSt18";
    static constexpr auto kSet = &ERBStErklAlternative::m_objSetERBSt18;
    static constexpr auto kGezeigt = &ERBSNKApp::m_pAktSt18;
    static constexpr const char* kGegenstand = "Anteilsbewertung";
    static constexpr std::array kVerknuepfung{&ERBSNKSt18::m_bIsLinkedToERBSNKSt12};
    static constexpr std::array<const char*, 1> kVerknuepfungName{"m_bIsLinkedToERBSNKSt12"};
    static constexpr std::array<BewertungsSumme, 1> kSummen{&ERBStErklAlternative::CalcKapAnteilwert};
    // The statements that held the shares lose them.
    static constexpr std::array<BewertungsSumme, 2> kLoeschSummen{&ERBStErklAlternative::CalcKapAnteilwert,
                                                                  &ERBStErklAlternative::CalcBVWertInland};
    static constexpr BewertungsartVerbindung kVerbindung{&ERBStErklAlternative::CalcKapAnteilwert, false, false, ERBSNKApp::kHookErledigt};
    static constexpr BewertungsartTexte kTexte{"Die Anteilsbewertung", "Eine Anteilsbewertung",
                                               "Der Vermögensgegenstand der Anteilsbewertung", "Ein Datensatz der Anteilsbewertung",
                                               "Ein Datensatz der Anteilsbewertung"};
};

template <>
struct BewertungsartTraits<ERBSNKBBW2> {
    static constexpr Bewertungsart kArt = Bewertungsart::Grundstueck;
    static constexpr const char* kName = "Grundstück";
    static constexpr const char* kKlasse = "ERBSNKBBW2";
    static constexpr const char* kSetName = "m_objSetERBBBW2";
    static constexpr auto kSet = &ERBStErklAlternative::m_objSetERBBBW2;
    static constexpr auto kGezeigt = &ERBSNKApp::m_pAktBBW2;
    static constexpr const char* kGegenstand = "Grundvermögen";
    static constexpr std::array kVerknuepfung{&ERBSNKBBW2::m_bIsLinkedToERBSNKSt12};
    static constexpr std::array<const char*, 1> kVerknuepfungName{"m_bIsLinkedToERBSNKSt12"};
    // The statements and 2009 businesses that hold the plot take its new value.
    static constexpr std::array<BewertungsSumme, 2> kSummen{&ERBStErklAlternative::CalcGVWertInland,
                                                            &ERBStErklAlternative::CalcBVWertInland};
    static constexpr std::array<BewertungsSumme, 2> kLoeschSummen{&ERBStErklAlternative::CalcGVWertInland,
                                                                  &ERBStErklAlternative::CalcBVWertInland};
    static constexpr BewertungsartVerbindung kVerbindung{&ERBStErklAlternative::CalcGVWertInland, true, true, ERBSNKApp::kHookNichts};
    static constexpr BewertungsartTexte kTexte{"Das Grundstück", "Ein Grundstück", "Der Vermögensgegenstand des Grundstücks",
                                               "Ein Datensatz des Grundstücks", "Ein Datensatz des Grundstücks"};
};

template <>
struct BewertungsartTraits<ERBSNKBBW20> {
    static constexpr Bewertungsart kArt = Bewertungsart::Hof;
    static constexpr const char* kName = "Land- und forstwirtschaftliches Vermögen (Recht vor 2009)";
    static constexpr const char* kKlasse = "ERBSNKBBW20";
    static constexpr const char* kSetName = "m_objSetERBBBW20";
    static constexpr auto kSet = &ERBStErklAlternative::m_objSetERBBBW20;
    static constexpr auto kGezeigt = &ERBSNKApp::m_pAktBBW20;
    static constexpr const char* kGegenstand = "Grundbesitzwert";
    // A farm held by a statement keeps its item and counts in the farm total: its flag is not
    // one that keeps it from standing alone.
    static constexpr std::array<unsigned short ERBSNKBBW20::*, 0> kVerknuepfung{};
    static constexpr std::array<const char*, 0> kVerknuepfungName{};
    static constexpr std::array<BewertungsSumme, 2> kSummen{&ERBStErklAlternative::CalcLaFoWertInland,
                                                            &ERBStErklAlternative::CalcBVWertInland};
    static constexpr std::array<BewertungsSumme, 2> kLoeschSummen{&ERBStErklAlternative::CalcLaFoWertInland,
                                                                  &ERBStErklAlternative::CalcBVWertInland};
    static constexpr BewertungsartTexte kTexte{"Der land- und forstwirtschaftliche Betrieb", "Ein land- und forstwirtschaftliches Vermögen",
                                               "Der Vermögensgegenstand des land- und forstwirtschaftlichen Vermögens",
                                               "Ein Datensatz des land- und forstwirtschaftlichen Vermögens",
                                               "Ein Datensatz des land- und forstwirtschaftlichen Vermögens"};
};

template <>
struct BewertungsartTraits<ERBSNKBBW202009> {
    static constexpr Bewertungsart kArt = Bewertungsart::Hof2009;
    static constexpr const char* kName = "Land- und forstwirtschaftliches Vermögen (Recht ab 2009)";
    static constexpr const char* kKlasse = "ERBSNKBBW202009";
    static constexpr const char* kSetName = "m_objSetERBSNKBBW202009";
    static constexpr auto kSet = &ERBStErklAlternative::m_objSetERBSNKBBW202009;
    static constexpr auto kGezeigt = &ERBSNKApp::m_pAktBBW202009;
    static constexpr const char* kGegenstand = "Grundbesitzwert";
    static constexpr std::array<unsigned short ERBSNKBBW202009::*, 0> kVerknuepfung{};
    static constexpr std::array<const char*, 0> kVerknuepfungName{};
    static constexpr std::array<BewertungsSumme, 1> kSummen{&ERBStErklAlternative::CalcLaFoWertInland};
    static constexpr std::array<BewertungsSumme, 1> kLoeschSummen{&ERBStErklAlternative::CalcLaFoWertInland};
    static constexpr BewertungsartTexte kTexte{"Der land- und forstwirtschaftliche Betrieb", "Ein land- und forstwirtschaftliches Vermögen",
                                               "Der Vermögensgegenstand des land- und forstwirtschaftlichen Vermögens",
                                               "Der Vermögensgegenstand des land- und forstwirtschaftlichen Vermögens",
                                               "Der Vermögensgegenstand des land- und forstwirtschaftlichen Vermögens"};
};

template <>
struct BewertungsartTraits<ERBSNKBBW70> {
    static constexpr Bewertungsart kArt = Bewertungsart::Gesamthand;
    static constexpr const char* kName = "Gesamthandsbeteiligung";
    static constexpr const char* kKlasse = "ERBSNKBBW70";
    static constexpr const char* kSetName = "m_objSetERBSNKBBW70";
    static constexpr auto kSet = &ERBStErklAlternative::m_objSetERBSNKBBW70;
    static constexpr auto kGezeigt = &ERBSNKApp::m_pAktBBW70;
    static constexpr const char* kGegenstand = "Vermögen und Schulden";
    static constexpr std::array<unsigned short ERBSNKBBW70::*, 0> kVerknuepfung{};
    static constexpr std::array<const char*, 0> kVerknuepfungName{};
    // The joint-assets statement feeds no total: its item carries the value.
    static constexpr std::array<BewertungsSumme, 0> kSummen{};
    static constexpr std::array<BewertungsSumme, 0> kLoeschSummen{};
    static constexpr BewertungsartTexte kTexte{
        "Die Gesamthandsbeteiligung", "Eine Gesamthandsbeteiligung", "Der Vermögensgegenstand der Gesamthandsbeteiligung",
        "Der Vermögensgegenstand der Gesamthandsbeteiligung", "Der Vermögensgegenstand der Gesamthandsbeteiligung"};
};

template <>
struct BewertungsartTraits<ERBSNKBV2009> {
    static constexpr Bewertungsart kArt = Bewertungsart::Betrieb2009;
    static constexpr const char* kName = "Betriebsvermögen (Recht ab 2009)";
    static constexpr const char* kKlasse = "ERBSNKBV2009";
    static constexpr const char* kSetName = "m_objSetERBSNKBV2009";
    static constexpr auto kSet = &ERBStErklAlternative::m_objSetERBSNKBV2009;
    static constexpr auto kGezeigt = &ERBSNKApp::m_pAktBV2009;
    static constexpr const char* kGegenstand = "Betriebsvermögen";
    // Held by another business's net asset value (partnership, corporation, special assets).
    static constexpr std::array kVerknuepfung{&ERBSNKBV2009::m_bIsLinkedToERBSNKSW2009};
    static constexpr std::array<const char*, 1> kVerknuepfungName{"m_bIsLinkedToERBSNKSW2009"};
    static constexpr std::array<BewertungsSumme, 1> kSummen{&ERBStErklAlternative::CalcBVWertInland};
    // The plots its net asset value held stand alone again.
    static constexpr std::array<BewertungsSumme, 2> kLoeschSummen{&ERBStErklAlternative::CalcBVWertInland,
                                                                  &ERBStErklAlternative::CalcGVWertInland};
    // As the share valuation's link hook: the shared layer's forms treat the two alike.
    static constexpr BewertungsartVerbindung kVerbindung{&ERBStErklAlternative::CalcKapAnteilwert, false, false, ERBSNKApp::kHookErledigt};
    static constexpr BewertungsartTexte kTexte{"Das Betriebsvermögen", "Ein Betriebsvermögen",
                                               "Der Vermögensgegenstand des Betriebsvermögens", "Ein Betriebsvermögen",
                                               "Der Vermögensgegenstand des Betriebsvermögens oder ein Anteil daran"};
};

// The record classes of every kind, in the order of Bewertungsart.
template <class... R>
struct Bewertungssaetze {
    // Calls fn.template operator()<R>() for each kind in turn.
    template <class Fn>
    static void FuerJede(Fn&& fn) {
        (fn.template operator()<R>(), ...);
    }
};
using AlleBewertungsarten = Bewertungssaetze<ERBSNKSt12, ERBSNKSt18, ERBSNKBBW2, ERBSNKBBW20, ERBSNKBBW202009, ERBSNKBBW70, ERBSNKBV2009>;

// The same rows without their record types, for walks over all kinds (tables, checks).
struct BewertungsartZeile {
    Bewertungsart art;
    const char* name;
    const char* klasse;
    const char* set;
    const char* gegenstand;
    std::vector<const char*> verknuepfung;
    std::vector<BewertungsSumme> summen, loeschSummen;
    bool verbindbar;  // whether the kind has a link hook
    BewertungsartTexte texte;
    MapSet* (*setVon)(ERBStErklAlternative&);
    // The i-th link flag of a record of the kind, as the hooks reach it.
    unsigned short* (*verknuepfungVon)(MapBase&, std::size_t i);
    // Where the shared layer keeps the record its form shows.
    const void* (*gezeigtVon)(const ERBSNKApp&);
};

template <class R>
BewertungsartZeile ZeileVon() {
    using T = BewertungsartTraits<R>;
    BewertungsartZeile z{};
    z.art = T::kArt;
    z.name = T::kName;
    z.klasse = T::kKlasse;
    z.set = T::kSetName;
    z.gegenstand = T::kGegenstand;
    z.verknuepfung.assign(T::kVerknuepfungName.begin(), T::kVerknuepfungName.end());
    z.summen.assign(T::kSummen.begin(), T::kSummen.end());
    z.loeschSummen.assign(T::kLoeschSummen.begin(), T::kLoeschSummen.end());
    constexpr bool verbindbar = requires { T::kVerbindung; };
    z.verbindbar = verbindbar;
    z.texte = T::kTexte;
    z.setVon = [](ERBStErklAlternative& alt) -> MapSet* { return &(alt.*T::kSet); };
    z.verknuepfungVon = [](MapBase& rec, std::size_t i) -> unsigned short* {
        if constexpr (T::kVerknuepfung.size() == 0) {
            return nullptr;
        } else {
            return i < T::kVerknuepfung.size() ? &(static_cast<R&>(rec).*T::kVerknuepfung[i]) : nullptr;
        }
    };
    z.gezeigtVon = [](const ERBSNKApp& app) -> const void* { return &(app.*T::kGezeigt); };
    return z;
}

// Every row, in the order of Bewertungsart.
inline std::vector<BewertungsartZeile> Bewertungsarten() {
    std::vector<BewertungsartZeile> zeilen;
    AlleBewertungsarten::FuerJede([&]<class R>() { zeilen.push_back(ZeileVon<R>()); });
    return zeilen;
}
