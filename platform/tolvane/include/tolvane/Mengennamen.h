// Records of one class held in several sets of a record (the bank balances and the securities of
// a declaration) are what their set holds, not what their class is. This layer knows neither
// forms nor layouts; the layer that knows them names the records of a set.
#pragma once
#include <string>

class StSubObjectMengeEintrag;

// The noun of the records the set entry `eintrag` holds ("Bankguthaben"); empty when the set
// gives none (the class's noun then names them).
using Mengenbezeichner = std::string (*)(const StSubObjectMengeEintrag* eintrag);
// Sets the one source of set nouns (null: none).
void SetzeMengenbezeichner(Mengenbezeichner bezeichner);
std::string Mengenbezeichnung(const StSubObjectMengeEintrag* eintrag);
