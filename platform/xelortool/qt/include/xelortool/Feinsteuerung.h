// The job chain's fine-control page: the settings every job of a chain run takes (the hints of the
// computation beside its sheet, the number of copies). A module hands it to the host when asked
// for "VorgangFeinsteuerungPage" with its work id of the job chain; the host shows it in its
// job-chain window.
#pragma once
#include <QWidget>
#include <cstdint>
#include <memory>
#include <string>

#include "kavrel/SteuJob.h"

class QCheckBox;
class QSpinBox;

class VorgangFeinsteuerung_Jobkette : public QWidget, public JK_GuiObjekt {
public:
    explicit VorgangFeinsteuerung_Jobkette(QWidget* parent = nullptr);

    // Whether the host asks for the page: `name` "VorgangFeinsteuerungPage", the address's "woid"
    // the module's work id `woid` of the job chain and its "page" 0.
    static bool Gemeint(const std::string& url, const std::string& name, unsigned long woid);
    // The page for such a request; none for any other, and none without a window system (a batch
    // job has no pages).
    static std::unique_ptr<VorgangFeinsteuerung_Jobkette> Fuer(const std::string& url, const std::string& name, unsigned long woid,
                                                               QWidget* parent);
    // The decimal value of `variable` in an address ("...?woid=1030?page=0"); -1 when it is
    // missing or no number.
    static long Variable(const std::string& url, const std::string& variable);

    bool Hinweise() const;
    int Exemplare() const;
    // Hands the settings to a job's manager as its settings page would.
    void Uebernimm(CTSteuJKPropManager& manager) const;
    // The entry of the client's project the module had open when the page was made (the gift of
    // the gift module; 0 where a project has one declaration only): the chain opens it again.
    void SetzeEintrag(int64_t eintrag) { m_nEintrag = eintrag; }
    int64_t Eintrag() const { return m_nEintrag; }

private:
    int64_t m_nEintrag = 0;
    QCheckBox* m_pHinweise;
    QSpinBox* m_pExemplare;
};
