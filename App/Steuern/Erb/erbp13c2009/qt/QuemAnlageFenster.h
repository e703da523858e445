// The inheritance module's side of the annex windows: a form document given the module object; the
// window is opened with the shared opener (SteuerAnlageOeffner.h).
#pragma once
#include <functional>
#include <memory>
#include <type_traits>

#include "QuemFormBasis.h"
#include "SteuerAnlageOeffner.h"

class ERBMainApp;

// A new document of form `D`; a document of the module works with `app`.
template <class D>
std::unique_ptr<D> QuemNeuesDokument(ERBMainApp* app) {
    auto doc = std::make_unique<D>();
    if constexpr (std::is_base_of_v<CQuemDocument, D>) doc->SetApp(app);
    return doc;
}
