// The lookup by name runs as a query with the name as a bound value, never in a query text.
#include "QuemListenAlternative.h"

#include "ERBMainApp.h"
#include "ERBStErklAlternative.h"
#include "dolmar/Dolmar.h"
#include "dolmar/Queries.h"

namespace {

// A record over a stored alternative that keeps the alternative held while it lives.
class GehalteneAlternative : public ERBStErklAlternative {
public:
    explicit GehalteneAlternative(StSteuerErklaerungsAlternative* obj) : ERBStErklAlternative(obj), m_pObj(obj) {}
    ~GehalteneAlternative() override { dolmar::Release(m_pObj); }

private:
    StSteuerErklaerungsAlternative* m_pObj;
};

}  // namespace

ERBStErklAlternative* GetERBStErklAlternative(const PtString& name, int& created) {
    return GetERBStErklAlternative(GetERBApp(), name, created);
}

ERBStErklAlternative* GetERBStErklAlternative(ERBMainApp* app, const PtString& name, int& created) {
    created = 0;
    if (!app) return nullptr;
    if (app->GetERBStErklAlternative() && app->GetAlternativeObject() && app->GetAlternativeObject()->GetAlternativenBez() == name)
        return app->GetERBStErklAlternative();
    created = 1;
    MandantenProjektVj* vj = app->GetMandantenProjektVj();
    if (!vj) return nullptr;
    SteuerErklaerungsAlternativeQuery query;
    query.Setm_AlternativenBez(name);
    SteuerErklaerungsAlternativeIndirectCSet hits;
    StSteuerErklaerungsAlternative* obj = nullptr;
    if (query.Run(vj, hits) != 0 || hits.GetNum() == 0 || hits.Get(obj, 0) != 0 || !obj) return nullptr;
    return new GehalteneAlternative(obj);
}
