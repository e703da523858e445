// The work-id rows of the project tree per module. The same form has another work id in each
// module (the let-property annex is 1037 in both, the family home 1038 or 1046, the instructions
// are numbered apart), so each module has its own list.
#include "Arbeitsschritte.h"

namespace {
constexpr const char* kAnlagen = "Weitere Anlagen";
constexpr const char* kAuswertungen = "Weitere Auswertungen";
constexpr const char* kAnleitungen = "Ausfüllanleitungen";

const std::vector<Arbeitsschritt> kErbschaft = {
    {kAnlagen, "Steuerbefreiung vermietete Wohngrundstücke", 1037},
    {kAnlagen, "Steuerbefreiung Familienheim", 1038},
    {kAuswertungen, "Berechnung nach dem Recht ab 2009", 1032},
    {kAuswertungen, "Berechnung ausgeben", 1031},
    {kAuswertungen, "Jobkette", 1030},
    {kAnleitungen, "Erbschaftsteuererklärung", 1040},
    {kAnleitungen, "Anlage Steuerentlastung", 1041},
    {kAnleitungen, "Feststellung des Grundbesitzwerts", 1042},
    {kAnleitungen, "Anlage Bedarfsbewertung", 1043},
    {kAnleitungen, "Vereinfachtes Ertragswertverfahren", 1044},
    {kAnleitungen, "Ermittlung des Substanzwerts", 1045},
    {kAnleitungen, "Land- und Forstwirtschaft", 1048},
};

const std::vector<Arbeitsschritt> kSchenkung = {
    {kAnlagen, "Gegenleistungen und Auflagen", 1049},
    {kAnlagen, "Steuerbefreiung vermietete Wohngrundstücke", 1037},
    {kAnlagen, "Steuerbefreiung Familienheim", 1046},
    {kAuswertungen, "Berechnung ausgeben", 1030},
    {kAuswertungen, "Jobkette", 1029},
    {kAnleitungen, "Schenkungsteuererklärung", 1039},
    {kAnleitungen, "Anlage Steuerentlastungen", 1040},
    {kAnleitungen, "Feststellung des Grundbesitzwerts", 1041},
    {kAnleitungen, "Anlage Bedarfsbewertung", 1042},
    {kAnleitungen, "Vereinfachtes Ertragswertverfahren", 1043},
    {kAnleitungen, "Ermittlung des Substanzwerts", 1044},
    {kAnleitungen, "Land- und Forstwirtschaft", 1048},
};

const std::vector<Arbeitsschritt> kKeine;
}  // namespace

const std::vector<Arbeitsschritt>& Arbeitsschritte(int projektArt) {
    switch (projektArt) {
        case 19:
            return kErbschaft;
        case 24:
            return kSchenkung;
        default:
            return kKeine;
    }
}
