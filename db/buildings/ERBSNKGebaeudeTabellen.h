// Static tables that the building and the plot-of-land units share: the building types of the 2009
// and of the 2016 rules (caption, building-type code) and the outdoor facilities with their costs per
// unit. The total useful lives and the construction costs are published tables and come from
// law/BuildingTables.h.
#pragma once

// Building types of the 2009 rules: m_ArtDerBebauung 0..34.
constexpr int kAnzahlGebaeudearten2009 = 35;
struct Gebaeudeart2009 {
    const char* bezeichnung;
    const char* code;  // class code of Anlage 24 (types 1 and 8: the subtype's code is chosen by m_Gebaeudeart)
};
extern const Gebaeudeart2009 kGebaeudearten2009[kAnzahlGebaeudearten2009];

// Building types of the 2016 rules: m_ArtDerBebauung 0..46.
constexpr int kAnzahlGebaeudearten2016 = 47;
// How a type's rate is formed: by the weights of Anlage 24 Teil III (residential types), as the
// mean over the features rated (the other types), fixed, or not at all.
enum class Kostenform2016 { keine, gewichtet, gemittelt, fest190 };
struct Gebaeudeart2016 {
    const char* bezeichnung;
    const char* codePraefix;
    int ersteMerkmal, letzteMerkmal;  // counted features (indices into m_Ausstattung)
    Kostenform2016 form;
};
extern const Gebaeudeart2016 kGebaeudearten2016[kAnzahlGebaeudearten2016];

// The same building type in the other list: the types of the 2016 rules are numbered otherwise
// than those of the 2009 rules (2016 number 5 is a block of flats, 2009 number 5 a university
// building). Mapped by meaning where one type of the other list says the same; -1 where none
// does, or where the other list asks for what the entries cannot tell (the floors of an office
// building or of a house, whether a school is a university). The house subtypes of 2016 (cellar,
// floors, roof) map onto those of 2009 (cellar, roof); a subtype argument of a type without one
// is returned as 0.
int Gebaeudeart2009Aus2016(int art2016, int unterart2016, int& unterart2009);
int Gebaeudeart2016Aus2009(int art2009, int unterart2009, int& unterart2016);
// The 2009 type a 2016 type belongs to, whatever its subtype (the kind of built-up plot asks no
// more): -1 where none does.
int Gebaeudeart2009Aus2016OhneUnterart(int art2016);

// Total useful life of the 2009 table read directly by the plot: 0 for type 0 and for types outside
// 1..34, the Anlage 22 value otherwise.
int GesamtnutzungsdauerTabelle2009(int art);

// Outdoor facilities: m_Art 0..29; row 0 is empty, rows 27..29 are swimming pools.
constexpr int kAnzahlAussenanlagenArten = 30;
struct Aussenanlage {
    const char* bezeichnung;
    const char* kosten2009;  // cost per unit as text, "" for row 0
    const char* kosten2016;
};
extern const Aussenanlage kAussenanlagen[kAnzahlAussenanlagenArten];

// Cost per unit of a row as a number (the empty row 0); 0 outside the table.
double AussenanlagenEinheitspreis(int art, bool regeln2016);
