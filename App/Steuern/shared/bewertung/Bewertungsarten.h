// The valuation kinds whose records the valuation hooks keep tied to the declaration, as one
// table shared by both modules: per kind its record class, the name of its estate item, the link
// flags that make a record part of another, the totals it feeds and the texts of its read errors.
// Which set of the alternative holds the kind and how a total is computed belong to the owner of
// the declaration (the heirs of an estate, the recipient of a gift; BewertungsHooks.h).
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
#include "halvex/ERBSNKApp.h"

enum class Bewertungsart { Betrieb, Anteile, Grundstueck, Hof, Hof2009, Gesamthand, Betrieb2009 };
inline constexpr int kAnzahlBewertungsarten = 7;

// A total of the alternative, by its kind: business assets (CalcBVWertInland), land
// (CalcGVWertInland), unlisted shares (CalcKapAnteilwert), farms (CalcLaFoWertInland).
enum class BewertungsSummeArt { BV, GV, KapAnteil, LaFo };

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
    BewertungsSummeArt summe;
    bool speichert;
    bool aktualisiert;
    int ergebnis;
};

// One row per kind, specialised for its record class.
template <class R>
struct BewertungsartGemein;

template <>
struct BewertungsartGemein<ERBSNKSt12> {
    static constexpr Bewertungsart kArt = Bewertungsart::Betrieb;
    static constexpr const char* kName = "Betriebsvermögen (Recht vor 2009)";
    static constexpr const char* kKlasse = "ERBSNKSt12";
    static constexpr auto kGezeigt = &ERBSNKApp::m_pAktSt12;
    static constexpr const char* kGegenstand = "Betriebsvermögen";
    // Held by another statement, or the company of a share valuation: then it counts there.
    static constexpr std::array kVerknuepfung{&ERBSNKSt12::m_bIsLinkedToERBSNKSt12, &ERBSNKSt12::m_bIsLinkedToERBSNKSt18};
    static constexpr std::array<const char*, 2> kVerknuepfungName{"m_bIsLinkedToERBSNKSt12", "m_bIsLinkedToERBSNKSt18"};
    static constexpr std::array<BewertungsSummeArt, 2> kSummenArten{BewertungsSummeArt::BV, BewertungsSummeArt::KapAnteil};
    // What it held (plots, farms, share valuations) stands alone again.
    static constexpr std::array<BewertungsSummeArt, 4> kLoeschSummenArten{BewertungsSummeArt::BV, BewertungsSummeArt::GV,
                                                                          BewertungsSummeArt::KapAnteil, BewertungsSummeArt::LaFo};
    static constexpr BewertungsartVerbindung kVerbindung{BewertungsSummeArt::BV, false, true, ERBSNKApp::kHookNichts};
    static constexpr BewertungsartTexte kTexte{"Das Betriebsvermögen", "Ein Betriebsvermögen",
                                               "Der Vermögensgegenstand des Betriebsvermögens", "Ein Datensatz des Betriebsvermögens",
                                               "Ein Datensatz des Betriebsvermögens"};
};

template <>
struct BewertungsartGemein<ERBSNKSt18> {
    static constexpr Bewertungsart kArt = Bewertungsart::Anteile;
    static constexpr const char* kName = "Anteile an Kapitalgesellschaften (Recht vor 2009)";
    static constexpr const char* kKlasse = "ERBSNKSt18";
    static constexpr auto kGezeigt = &ERBSNKApp::m_pAktSt18;
    static constexpr const char* kGegenstand = "Anteilsbewertung";
    static constexpr std::array kVerknuepfung{&ERBSNKSt18::m_bIsLinkedToERBSNKSt12};
    static constexpr std::array<const char*, 1> kVerknuepfungName{"m_bIsLinkedToERBSNKSt12"};
    static constexpr std::array<BewertungsSummeArt, 1> kSummenArten{BewertungsSummeArt::KapAnteil};
    // The statements that held the shares lose them.
    static constexpr std::array<BewertungsSummeArt, 2> kLoeschSummenArten{BewertungsSummeArt::KapAnteil, BewertungsSummeArt::BV};
    static constexpr BewertungsartVerbindung kVerbindung{BewertungsSummeArt::KapAnteil, false, false, ERBSNKApp::kHookErledigt};
    static constexpr BewertungsartTexte kTexte{"Die Anteilsbewertung", "Eine Anteilsbewertung",
                                               "Der Vermögensgegenstand der Anteilsbewertung", "Ein Datensatz der Anteilsbewertung",
                                               "Ein Datensatz der Anteilsbewertung"};
};

template <>
struct BewertungsartGemein<ERBSNKBBW2> {
    static constexpr Bewertungsart kArt = Bewertungsart::Grundstueck;
    static constexpr const char* kName = "Grundstück";
    static constexpr const char* kKlasse = "ERBSNKBBW2";
    static constexpr auto kGezeigt = &ERBSNKApp::m_pAktBBW2;
    static constexpr const char* kGegenstand = "Grundvermögen";
    static constexpr std::array kVerknuepfung{&ERBSNKBBW2::m_bIsLinkedToERBSNKSt12};
    static constexpr std::array<const char*, 1> kVerknuepfungName{"m_bIsLinkedToERBSNKSt12"};
    // The statements and 2009 businesses that hold the plot take its new value.
    static constexpr std::array<BewertungsSummeArt, 2> kSummenArten{BewertungsSummeArt::GV, BewertungsSummeArt::BV};
    static constexpr std::array<BewertungsSummeArt, 2> kLoeschSummenArten{BewertungsSummeArt::GV, BewertungsSummeArt::BV};
    static constexpr BewertungsartVerbindung kVerbindung{BewertungsSummeArt::GV, true, true, ERBSNKApp::kHookNichts};
    static constexpr BewertungsartTexte kTexte{"Das Grundstück", "Ein Grundstück", "Der Vermögensgegenstand des Grundstücks",
                                               "Ein Datensatz des Grundstücks", "Ein Datensatz des Grundstücks"};
};

template <>
struct BewertungsartGemein<ERBSNKBBW20> {
    static constexpr Bewertungsart kArt = Bewertungsart::Hof;
    static constexpr const char* kName = "Land- und forstwirtschaftliches Vermögen (Recht vor 2009)";
    static constexpr const char* kKlasse = "ERBSNKBBW20";
    static constexpr auto kGezeigt = &ERBSNKApp::m_pAktBBW20;
    static constexpr const char* kGegenstand = "Grundbesitzwert";
    // A farm held by a statement keeps its item and counts in the farm total: its flag is not
    // one that keeps it from standing alone.
    static constexpr std::array<unsigned short ERBSNKBBW20::*, 0> kVerknuepfung{};
    static constexpr std::array<const char*, 0> kVerknuepfungName{};
    static constexpr std::array<BewertungsSummeArt, 2> kSummenArten{BewertungsSummeArt::LaFo, BewertungsSummeArt::BV};
    static constexpr std::array<BewertungsSummeArt, 2> kLoeschSummenArten{BewertungsSummeArt::LaFo, BewertungsSummeArt::BV};
    static constexpr BewertungsartTexte kTexte{"Der land- und forstwirtschaftliche Betrieb", "Ein land- und forstwirtschaftliches Vermögen",
                                               "Der Vermögensgegenstand des land- und forstwirtschaftlichen Vermögens",
                                               "Ein Datensatz des land- und forstwirtschaftlichen Vermögens",
                                               "Ein Datensatz des land- und forstwirtschaftlichen Vermögens"};
};

template <>
struct BewertungsartGemein<ERBSNKBBW202009> {
    static constexpr Bewertungsart kArt = Bewertungsart::Hof2009;
    static constexpr const char* kName = "Land- und forstwirtschaftliches Vermögen (Recht ab 2009)";
    static constexpr const char* kKlasse = "ERBSNKBBW202009";
    static constexpr auto kGezeigt = &ERBSNKApp::m_pAktBBW202009;
    static constexpr const char* kGegenstand = "Grundbesitzwert";
    static constexpr std::array<unsigned short ERBSNKBBW202009::*, 0> kVerknuepfung{};
    static constexpr std::array<const char*, 0> kVerknuepfungName{};
    static constexpr std::array<BewertungsSummeArt, 1> kSummenArten{BewertungsSummeArt::LaFo};
    static constexpr std::array<BewertungsSummeArt, 1> kLoeschSummenArten{BewertungsSummeArt::LaFo};
    static constexpr BewertungsartTexte kTexte{"Der land- und forstwirtschaftliche Betrieb", "Ein land- und forstwirtschaftliches Vermögen",
                                               "Der Vermögensgegenstand des land- und forstwirtschaftlichen Vermögens",
                                               "Der Vermögensgegenstand des land- und forstwirtschaftlichen Vermögens",
                                               "Der Vermögensgegenstand des land- und forstwirtschaftlichen Vermögens"};
};

template <>
struct BewertungsartGemein<ERBSNKBBW70> {
    static constexpr Bewertungsart kArt = Bewertungsart::Gesamthand;
    static constexpr const char* kName = "Gesamthandsbeteiligung";
    static constexpr const char* kKlasse = "ERBSNKBBW70";
    static constexpr auto kGezeigt = &ERBSNKApp::m_pAktBBW70;
    static constexpr const char* kGegenstand = "Vermögen und Schulden";
    static constexpr std::array<unsigned short ERBSNKBBW70::*, 0> kVerknuepfung{};
    static constexpr std::array<const char*, 0> kVerknuepfungName{};
    // The joint-assets statement feeds no total: its item carries the value.
    static constexpr std::array<BewertungsSummeArt, 0> kSummenArten{};
    static constexpr std::array<BewertungsSummeArt, 0> kLoeschSummenArten{};
    static constexpr BewertungsartTexte kTexte{
        "Die Gesamthandsbeteiligung", "Eine Gesamthandsbeteiligung", "Der Vermögensgegenstand der Gesamthandsbeteiligung",
        "Der Vermögensgegenstand der Gesamthandsbeteiligung", "Der Vermögensgegenstand der Gesamthandsbeteiligung"};
};

template <>
struct BewertungsartGemein<ERBSNKBV2009> {
    static constexpr Bewertungsart kArt = Bewertungsart::Betrieb2009;
    static constexpr const char* kName = "Betriebsvermögen (Recht ab 2009)";
    static constexpr const char* kKlasse = "ERBSNKBV2009";
    static constexpr auto kGezeigt = &ERBSNKApp::m_pAktBV2009;
    static constexpr const char* kGegenstand = "Betriebsvermögen";
    // Held by another business's net asset value (partnership, corporation, special assets).
    static constexpr std::array kVerknuepfung{&ERBSNKBV2009::m_bIsLinkedToERBSNKSW2009};
    static constexpr std::array<const char*, 1> kVerknuepfungName{"m_bIsLinkedToERBSNKSW2009"};
    static constexpr std::array<BewertungsSummeArt, 1> kSummenArten{BewertungsSummeArt::BV};
    // The plots its net asset value held stand alone again.
    static constexpr std::array<BewertungsSummeArt, 2> kLoeschSummenArten{BewertungsSummeArt::BV, BewertungsSummeArt::GV};
    // As the share valuation's link hook: the shared layer's forms treat the two alike.
    static constexpr BewertungsartVerbindung kVerbindung{BewertungsSummeArt::KapAnteil, false, false, ERBSNKApp::kHookErledigt};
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
