// The annex window over document `D` and view `V` of either module: the document's page
// commands turn the pages, the print goes one page set per print entry, a failed store says the
// document's reason. Each module adds how its document is made, its pages and what must be open.
#pragma once
#include <memory>
#include <string>

#include "SteuerAnlageDruck.h"
#include "SteuerAnlageFenster.h"

template <class D, class V>
class CSteuerAnlageFormFenster : public CSteuerAnlageFenster {
public:
    CSteuerAnlageFormFenster(std::unique_ptr<D> doc, std::string name, QWidget* parent)
        : CSteuerAnlageFenster(std::move(doc), std::make_unique<V>(), std::move(name), parent) {}
    D& Dokument() { return static_cast<D&>(*m_pDoc); }
    const D& Dokument() const { return static_cast<const D&>(*m_pDoc); }
    V& Ansicht() { return static_cast<V&>(*m_pView); }
    int Drucke(const PrinterInfo& ziel, std::string* fehler = nullptr) override {
        return SteuerDruckeAnlage(
            Dokument(), Ansicht(), [this](int i) { Dokument().m_nDruckInstanz = i; }, ziel, fehler);
    }

protected:
    void Blaettere(int seite) override { m_pView->OnCommand(D::kSeite1 + static_cast<unsigned>(seite - 1)); }
    std::string Speicherfehler() const override { return Dokument().GetStoreError(); }
};
