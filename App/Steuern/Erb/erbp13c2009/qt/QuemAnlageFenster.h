// The inheritance module's side of the annex windows: a form document given the module object,
// and the window shown in the host's MDI area.
#pragma once
#include <functional>
#include <memory>
#include <type_traits>

#include "QuemFormBasis.h"
#include "SteuerAnlageFenster.h"

class ERBMainApp;

// A new document of form `D`; a document of the module works with `app`.
template <class D>
std::unique_ptr<D> QuemNeuesDokument(ERBMainApp* app) {
    auto doc = std::make_unique<D>();
    if constexpr (std::is_base_of_v<CQuemDocument, D>) doc->SetApp(app);
    return doc;
}

// Makes the window (`mache`), opens it and shows it in the host's MDI area; kBefehlAusgefuehrt, or
// the module's answer when the host has no MDI area or the form cannot open (said why).
int QuemZeigeAnlageFenster(ERBMainApp* app, const std::function<CSteuerAnlageFenster*()>& mache);
