// The annex window of a relief or exemption annex: document `D` and view `V` of one chosen
// record or heir, its pages turned by the document's page commands, printed one page set per
// print entry; the annexes that step through acquirers or heirs get the acquirer buttons.
#pragma once
#include <string>
#include <vector>

#include "QuemAnlageFenster.h"
#include "SteuerAnlageDruck.h"

template <class D, class V>
class CQuemAnlageFormFenster : public CSteuerAnlageFenster {
public:
    CQuemAnlageFormFenster(ERBMainApp* app, std::string name, QWidget* parent = nullptr)
        : CSteuerAnlageFenster(QuemNeuesDokument<D>(app), std::make_unique<V>(), std::move(name), parent) {}
    D& Dokument() { return static_cast<D&>(*m_pDoc); }
    V& Ansicht() { return static_cast<V&>(*m_pView); }
    int Drucke(const PrinterInfo& ziel, std::string* fehler = nullptr) override {
        return SteuerDruckeAnlage(
            Dokument(), Ansicht(), [this](int i) { Dokument().m_nDruckInstanz = i; }, ziel, fehler);
    }

protected:
    std::vector<Seite> Seiten() const override {
        static const char* const kTitel[] = {"Seite 1", "Seite 2", "Seite 3"};
        int anzahl = 2;
        if constexpr (requires(const D& d) { d.GetSeitenAnzahl(); }) anzahl = static_cast<const D&>(*m_pDoc).GetSeitenAnzahl();
        std::vector<Seite> seiten;
        for (int i = 0; i < anzahl && i < 3; ++i) seiten.push_back({kTitel[i], ""});
        return seiten;
    }
    void Blaettere(int seite) override { m_pView->OnCommand(D::kSeite1 + static_cast<unsigned>(seite - 1)); }
    std::string OeffnenFehler() override {
        if (!Dokument().OnNewDocument() || !Dokument().GetERBStErklAlternative()) return "es ist keine Erklärung geöffnet.";
        // The annex of a record (plot, farm, business, holding) or of one heir.
        if constexpr (requires(D & d) { d.GetERBSNKBBW1(); }) {
            if (!Dokument().GetERBSNKBBW1()) return "das gewählte Vermögen kann nicht gelesen werden.";
        } else {
            if (!Dokument().GetErwerber()) return "es ist kein Erwerber gewählt.";
        }
        return {};
    }
    std::string Speicherfehler() const override { return static_cast<const D&>(*m_pDoc).GetStoreError(); }
    std::vector<steueranlage::ErwerberKnopf> Erwerberknoepfe() const override {
        if constexpr (requires(const D& d) { d.GetErwerberKnoepfe(); })
            return static_cast<const D&>(*m_pDoc).GetErwerberKnoepfe();
        else
            return {};
    }
};
