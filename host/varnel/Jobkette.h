// The host's job-chain window: the module's jobs as its factory names them, the clients to run
// them for (the current one marked), the output folder and the module's fine-control page.
// "Starten" hands the choice to the runner, which runs each chosen job without a user for each
// chosen client, one after another; the window then lists per client and job whether it was done
// or why not. "Abbrechen" runs nothing. What the start does to the open project (saved, its
// windows closed) is said in the window before it starts.
#pragma once
#include <QDialog>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kavrel/SteuJob.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTreeWidget;
class VorgangFeinsteuerung_Jobkette;

struct JobketteMandant {
    int64_t m_Oid = 0;  // the client's record
    unsigned m_nNummer = 0;
    std::string m_Name;
    bool m_bAktuell = false;
};

struct JobketteAuswahl {
    std::vector<std::string> m_Jobs;  // job ids, in the factory's order
    std::vector<JobketteMandant> m_Mandanten;
    std::string m_Ordner;
};

struct JobketteErgebnis {
    unsigned m_nMandant = 0;
    std::string m_MandantName, m_Job;  // the job's caption
    bool m_bErledigt = false;
    std::string m_Text;  // what was written, or why not
};

// The jobs a chain can run without a user; the fee jobs show their billing windows and run only
// on their own.
bool JobketteKannAusfuehren(const std::string& jobId);

class JobketteDialog : public QDialog {
public:
    using Laeufer = std::function<std::vector<JobketteErgebnis>(const JobketteAuswahl&, const VorgangFeinsteuerung_Jobkette*)>;
    // `hinweis`: what the start does to the open project, shown above the buttons (none: nothing).
    JobketteDialog(const std::vector<JK_Job>& jobs, const std::vector<JobketteMandant>& mandanten, const std::string& ordner,
                   std::unique_ptr<VorgangFeinsteuerung_Jobkette> seite, Laeufer laeufer, QWidget* parent, const std::string& hinweis = {});
    ~JobketteDialog() override;
    // The results of the last run (empty before one).
    const std::vector<JobketteErgebnis>& Ergebnisse() const { return m_Ergebnisse; }

private:
    void Starte();
    QWidget* Ordnerzeile();

    std::vector<JK_Job> m_JobListe;
    std::vector<JobketteMandant> m_MandantenListe;
    VorgangFeinsteuerung_Jobkette* m_pSeite;
    Laeufer m_Laeufer;
    QListWidget* m_pJobs;
    QListWidget* m_pMandanten;
    QLineEdit* m_pOrdner;
    QLabel* m_pFehler;
    QLabel* m_pHinweis = nullptr;  // what a start does to the open project; none: nothing
    QTreeWidget* m_pErgebnis;
    QPushButton* m_pStarten;
    QPushButton* m_pAbbrechen;
    std::vector<JobketteErgebnis> m_Ergebnisse;
};
