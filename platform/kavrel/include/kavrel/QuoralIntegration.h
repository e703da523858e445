// What a tax module asks of the online platform it runs embedded in: the platform's own client
// selection form. The platform hands its form in once; a program that is not embedded has none.
#pragma once
#include <functional>

class CWnd;

namespace QuoralIntegration {

// The platform's client selection: true and the number of the client the user chose.
using MandantSelectForm = std::function<bool(CWnd* parent, unsigned long& nummer)>;
void SetMandantSelectForm(MandantSelectForm form);

// Shows the platform's client selection over `parent`: true and the client's number when the
// user chose one; false when the user chose none or there is no platform form.
bool ShowMandantSelectForm(CWnd* parent, unsigned long& nummer);

}  // namespace QuoralIntegration
