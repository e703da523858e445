// The online platform's client selection, as the platform handed it in.
#include "kavrel/QuoralIntegration.h"

namespace {
QuoralIntegration::MandantSelectForm& Form() {
    static QuoralIntegration::MandantSelectForm f;
    return f;
}
}  // namespace

namespace QuoralIntegration {

void SetMandantSelectForm(MandantSelectForm form) { Form() = std::move(form); }

bool ShowMandantSelectForm(CWnd* parent, unsigned long& nummer) {
    nummer = 0;
    if (!Form()) return false;
    unsigned long gewaehlt = 0;
    if (!Form()(parent, gewaehlt) || gewaehlt == 0) return false;
    nummer = gewaehlt;
    return true;
}

}  // namespace QuoralIntegration
