// The report bases of the inheritance module's printed lists: the list base over the module
// object's client and declaration alternative, the two-list report and the acquirer's list.
#pragma once
#include <string>

#include "ERBMainApp.h"
#include "ListenReport.h"

class ERBErben;
class ERBStErklAlternative;

// The duration text of a recurring benefit at the alternative's taxation date.
std::string LaufzeitText(ERBSNKWkBezuege& bezug, const ERBStErklAlternative* alternative);

// A one-list report of the estate.
class CQuemAnlagenReport : public CSteuerListenReport {
public:
    // `app`: the module object whose client and alternative the list prints.
    CQuemAnlagenReport(CWnd* parent, const std::string& vorlage, const CTSBSProtokollInfo& info, const PrinterInfo* printer,
                       ERBMainApp* app = GetERBApp());

protected:
    const PtDate* LaufzeitStichtag() const override;

    ERBMainApp* m_pApp;
};

// Two lists on one list object: A (the estate) and B (contracts in favour of third parties),
// each with its own titles and sum; B starts on the page on which A ends.
class CQuemAnlagen2Report : public CQuemAnlagenReport {
public:
    using CQuemAnlagenReport::CQuemAnlagenReport;
    int PgPaint() override;
    int PrePrint() override;

protected:
    bool m_bListeB = false;  // list B is under way (state of this run)
};

// A list of one acquirer: "Anlage Erwerber <name>" in the header.
class CQuemErwerberAnlagenReport : public CQuemAnlagenReport {
public:
    CQuemErwerberAnlagenReport(CWnd* parent, const std::string& vorlage, const CTSBSProtokollInfo& info, const PrinterInfo* printer,
                               ERBMainApp* app = GetERBApp());
    void PrnSumme(RepObjDef* liste) override;
    // Whether the entry number names an acquirer of the current alternative.
    bool HatErwerber() const { return m_bErwerber; }

protected:
    int m_nErwerber = -1;  // position in the alternative's acquirers
    bool m_bErwerber = false;
};
