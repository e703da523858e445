// The gift module's jobs for the host's job framework, built on the inheritance module's factory:
// the same five jobs (the two fee jobs not when embedded), the same rules for copying and deleting
// a job, the same calculation settings (read back as written, the single computations read as
// none) and the same output folder checks. Its own are the job ids of its menu commands and the
// calculation job, which runs the gift computation.
#pragma once
#include <memory>
#include <string>

#include "QuemJobs.h"

class SchenkMainApp;

class CTSNKJKCalcPropManager : public CQuemJKCalcPropManager {
public:
    CTSNKJKCalcPropManager(BOXMLItem* item, SchenkMainApp* app) : CQuemJKCalcPropManager(item, nullptr), m_pSchenkApp(app) {}
    // The gift computation belongs to a later part of the program: the run says so and outputs
    // nothing; -1 (the framework prints nothing of its own).
    int StartJob(JK_JobStartParam& p) override;
    SchenkMainApp* GetSteuerModul() const { return m_pSchenkApp; }

private:
    SchenkMainApp* m_pSchenkApp;
};

class CTSNKJKFactory : public CQuemJKFactory {
public:
    CTSNKJKFactory(int art, SchenkMainApp* app, bool embedded = false);
    std::string GetJobIdViaMenuId(unsigned long menuId) const override;
    SchenkMainApp* GetSteuerModul() const { return m_pSchenkApp; }

protected:
    std::unique_ptr<CTSteuJKPropManager> CreatePropManager(BOXMLItem* item) override;

private:
    SchenkMainApp* m_pSchenkApp;
};
