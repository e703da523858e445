// The inheritance module's jobs for the host's job framework: the shared jobs (SteuerJobs.h) with
// the module's kind and menu commands, and the calculation job's computation of the current
// alternative.
#pragma once
#include <memory>
#include <string>

#include "SteuerJobs.h"

class ERBMainApp;

class CQuemJKPropManager : public CSteuerJKPropManager {
public:
    CQuemJKPropManager(BOXMLItem* item, ERBMainApp* app) : CSteuerJKPropManager(item), m_pApp(app) {}
    ERBMainApp* GetSteuerModul() const { return m_pApp; }

protected:
    ERBMainApp* m_pApp;
};

class CQuemJKCalcPropManager : public CSteuerJKCalcPropManager {
public:
    CQuemJKCalcPropManager(BOXMLItem* item, ERBMainApp* app) : CSteuerJKCalcPropManager(item), m_pApp(app) {}
    // Computes the current alternative in a hidden calculation document and outputs it.
    int StartJob(JK_JobStartParam& p) override;
    ERBMainApp* GetSteuerModul() const { return m_pApp; }

protected:
    bool IstEingebettet() const override;
    Mandant* GetMandant() const override;
    std::string GetFormularOrdner() const override;

private:
    ERBMainApp* m_pApp;
};

class CQuemJKFactory : public CSteuerJKFactory {
public:
    // `art`: 0 plain, 1 job, 2 job chain; an embedded module offers no fee jobs.
    CQuemJKFactory(int art, ERBMainApp* app, bool embedded = false);
    std::string GetJobIdViaMenuId(unsigned long menuId) const override;
    ERBMainApp* GetSteuerModul() const { return m_pApp; }
    // The values the last computation of the project year wrote.
    int LiesGegenstandswerte(std::vector<TGegenstandswert>& out, std::string& fehler) override;

protected:
    std::unique_ptr<CSteuerJKCalcPropManager> NeueBerechnung(BOXMLItem* item) override;
    std::unique_ptr<CTSteuJKPropManager> NeuerJob(BOXMLItem* item) override;

private:
    ERBMainApp* m_pApp;
};
