// The job chain's fine-control page (see Feinsteuerung.h).
#include "xelortool/Feinsteuerung.h"

#include <QApplication>
#include <QCheckBox>
#include <QFormLayout>
#include <QSpinBox>
#include <cctype>

// The check box and spin box are created without a parent; adding them to the form layout makes
// this page their owner, so the raw member pointers stay valid as long as the page does.
VorgangFeinsteuerung_Jobkette::VorgangFeinsteuerung_Jobkette(QWidget* parent) : QWidget(parent) {
    setObjectName("VorgangFeinsteuerungPage");
    auto* form = new QFormLayout(this);
    m_pHinweise = new QCheckBox("&Hinweise zur Berechnung mit ausgeben");
    m_pHinweise->setObjectName("Hinweise");
    m_pExemplare = new QSpinBox;
    m_pExemplare->setObjectName("Exemplare");
    // Zero is the minimum, so the box shows the special text for it; Uebernimm treats it as "no
    // choice".
    m_pExemplare->setRange(0, 99);
    m_pExemplare->setSpecialValueText("wie eingestellt");
    form->addRow(m_pHinweise);
    form->addRow("E&xemplare:", m_pExemplare);
}

// Each variable starts with its own "?", so "?woid=1030?page=0" gives 1030 for "woid". The first
// occurrence counts.
long VorgangFeinsteuerung_Jobkette::Variable(const std::string& url, const std::string& variable) {
    const std::string schluessel = "?" + variable + "=";
    const size_t pos = url.find(schluessel);
    if (pos == std::string::npos) return -1;
    const size_t ab = pos + schluessel.size();
    // For the last variable find returns npos; the huge length is cut by substr to the rest of the
    // address.
    const std::string wert = url.substr(ab, url.find('?', ab) - ab);
    // Nine digits fit even a 32-bit long, so stol below cannot throw.
    if (wert.empty() || wert.size() > 9) return -1;
    for (char c : wert)
        if (!std::isdigit(static_cast<unsigned char>(c))) return -1;
    return std::stol(wert);
}

bool VorgangFeinsteuerung_Jobkette::Gemeint(const std::string& url, const std::string& name, unsigned long woid) {
    // A missing page gives -1, not 0, so the address must name page 0 explicitly.
    return name == "VorgangFeinsteuerungPage" && Variable(url, "woid") == static_cast<long>(woid) && Variable(url, "page") == 0;
}

std::unique_ptr<VorgangFeinsteuerung_Jobkette> VorgangFeinsteuerung_Jobkette::Fuer(const std::string& url, const std::string& name,
                                                                                   unsigned long woid, QWidget* parent) {
    if (!Gemeint(url, name, woid)) return nullptr;
    // Widgets need a QApplication; a plain QCoreApplication or none at all fails the cast.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return nullptr;
    return std::make_unique<VorgangFeinsteuerung_Jobkette>(parent);
}

bool VorgangFeinsteuerung_Jobkette::Hinweise() const { return m_pHinweise->isChecked(); }

int VorgangFeinsteuerung_Jobkette::Exemplare() const { return m_pExemplare->value(); }

void VorgangFeinsteuerung_Jobkette::Uebernimm(CTSteuJKPropManager& manager) const {
    // Unticking the word processor first lets the hints be set; a chain writes PDF files.
    manager.SetzeSeitenwert(18451, 0);
    manager.SetzeSeitenwert(18453, Hinweise() ? 1 : 0);
    // At 0 the job's own number of copies stays untouched, whereas the hints are written either
    // way.
    if (Exemplare() > 0) manager.SetzeSeitenwert(3401, Exemplare());
}
