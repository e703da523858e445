// The gift module's jobs for the host's job framework, on the shared job factory:
// the same five jobs (the two fee jobs not when embedded), the same rules for copying and deleting
// a job, the same calculation settings (read back as written, the single computations read as
// none) and the same output folder checks and output. Its own are the job ids of its menu
// commands and the calculation job's computation, which is the gift's.
#pragma once
#include <memory>
#include <string>

#include "SteuerJobs.h"

class SchenkMainApp;

class CTSNKJKCalcPropManager : public CSteuerJKCalcPropManager {
public:
    CTSNKJKCalcPropManager(BOXMLItem* item, SchenkMainApp* app) : CSteuerJKCalcPropManager(item), m_pSchenkApp(app) {}
    // Computes the current gift for its recipient in a hidden calculation document and outputs
    // sheet and hints as the inheritance job does (printed, PDF into the chosen files, sent by
    // e-mail, or the sheet for the word processor), under the gift's header. Without a gift, or
    // when a record cannot be read, nothing is output and the run's messages say why. -1 (the framework prints nothing of its own).
    int StartJob(JK_JobStartParam& p) override;
    SchenkMainApp* GetSteuerModul() const { return m_pSchenkApp; }

protected:
    bool IstEingebettet() const override;
    Mandant* GetMandant() const override;
    std::string GetFormularOrdner() const override;

private:
    SchenkMainApp* m_pSchenkApp;
};

class CTSNKJKFactory : public CSteuerJKFactory {
public:
    CTSNKJKFactory(int art, SchenkMainApp* app, bool embedded = false);
    std::string GetJobIdViaMenuId(unsigned long menuId) const override;
    SchenkMainApp* GetSteuerModul() const { return m_pSchenkApp; }
    // The values the last computation of the current gift wrote into its gift project.
    int LiesGegenstandswerte(std::vector<TGegenstandswert>& out, std::string& fehler) override;

protected:
    std::unique_ptr<CSteuerJKCalcPropManager> NeueBerechnung(BOXMLItem* item) override;

private:
    SchenkMainApp* m_pSchenkApp;
};
