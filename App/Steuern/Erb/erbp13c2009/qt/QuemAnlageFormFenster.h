// The annex window of a relief or exemption annex: document `D` and view `V` of one chosen
// record or heir, its pages turned by the document's page commands, printed one page set per
// print entry; the annexes that step through acquirers or heirs get the acquirer buttons.
#pragma once
#include <string>
#include <vector>

#include "QuemAnlageFenster.h"
#include "SteuerAnlageFormFenster.h"

template <class D, class V>
class CQuemAnlageFormFenster : public CSteuerAnlageFormFenster<D, V> {
public:
    CQuemAnlageFormFenster(ERBMainApp* app, std::string name, QWidget* parent = nullptr)
        : CSteuerAnlageFormFenster<D, V>(QuemNeuesDokument<D>(app), std::move(name), parent) {}

protected:
    using Seite = CSteuerAnlageFenster::Seite;
    std::vector<Seite> Seiten() const override {
        static const char* const kTitel[] = {"Seite 1", "Seite 2", "Seite 3"};
        int anzahl = 2;
        if constexpr (requires(const D& d) { d.GetSeitenAnzahl(); }) anzahl = this->Dokument().GetSeitenAnzahl();
        std::vector<Seite> seiten;
        for (int i = 0; i < anzahl && i < 3; ++i) seiten.push_back({kTitel[i], ""});
        return seiten;
    }
    std::string OeffnenFehler() override {
        D& d = this->Dokument();
        if (!d.OnNewDocument() || !d.GetERBStErklAlternative()) return "es ist keine Erklärung geöffnet.";
        // The annex of a record (plot, farm, business, holding) or of one heir.
        if constexpr (requires { d.GetERBSNKBBW1(); }) {
            if (!d.GetERBSNKBBW1()) return "das gewählte Vermögen kann nicht gelesen werden.";
        } else {
            if (!d.GetErwerber()) return "es ist kein Erwerber gewählt.";
        }
        return {};
    }
    std::vector<steueranlage::ErwerberKnopf> Erwerberknoepfe() const override {
        if constexpr (requires(const D& d) { d.GetErwerberKnoepfe(); })
            return this->Dokument().GetErwerberKnoepfe();
        else
            return {};
    }
};
