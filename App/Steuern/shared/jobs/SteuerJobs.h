// The tax modules' jobs for the host's job framework: the factory naming the jobs and making their
// property managers, and the calculation job with its settings and its three run steps: the
// sheet and the hints as PDF files, copied into the client's records and filed in the post book
// when asked, or printed when no file is asked for; the PDF files sent by e-mail to the addresses
// of the send dialog (or of the run, when nobody attends it); or the sheet as a word-processor
// document under the header template of the template folder, opened for an attended run. The
// settings page, the file dialog and the job-chain fine-control page are not here; an attended
// run takes the files the selection offers. Each module names its module kind, the job ids of its
// menu commands, computes its own sheet and gives its header.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "SteuerDokument.h"
#include "kavrel/SteuJob.h"
#include "kavrel/SteuJobHonorar.h"

class CSteuCalcDokument;
class JK_EMail;
class Mandant;
struct CSteuCalcArt;
struct CSteuCalcDienste;

// Settings of the calculation job.
struct CSteuerJKCalcUserData {
    int m_nExemplare = 0;                  // "exemplare"
    int m_bListendatumDrucken = 0;         // "listendatumdrucken"
    std::string m_Ausgabedateien;          // pairs (title, path) as CSV text
    std::vector<long> m_Einzelberechnung;  // "einzelberechnung"; nothing in the modules fills it
    int m_bWinword = 0;
    int m_bHinweise = 0;
    void InitData() { *this = CSteuerJKCalcUserData(); }
};

class CSteuerJKPropManager : public CTSteuJKPropManager {
public:
    explicit CSteuerJKPropManager(BOXMLItem* item) : CTSteuJKPropManager(item) {}
    // A copy of the item: "Kopie von: " + its label (or "Kopie"), option -1, deletable.
    std::unique_ptr<BOXMLItem> GetCloneItem() const;
    int CanDelete() const;
    int CanEditLabel() const { return 0; }
    int CanCopy() const;
};

class CSteuerJKCalcPropManager : public CSteuerJKPropManager {
public:
    explicit CSteuerJKCalcPropManager(BOXMLItem* item);
    ~CSteuerJKCalcPropManager() override;
    int PreStartJob(JK_JobStartParam& p) override;
    int PostStartJob(JK_JobStartParam& p) override;
    int ReadXMLData() override;
    int WriteXMLData() override;
    // The page's controls: 18451 word processor (ticked, it unticks the hints), 18453 the hints
    // (not beside the word processor), 3401 the number of copies.
    int SetzeSeitenwert(unsigned control, int wert) override;
    int GetUserData(CSteuerJKCalcUserData& out) const {
        out = m_UserData;
        return 0;
    }
    CSteuerJKCalcUserData& UserData() { return m_UserData; }

protected:
    // Whether the module runs embedded in the online platform (the word processor is then not
    // offered).
    virtual bool IstEingebettet() const { return false; }
    // The client of the module (its e-mail addresses); none without one.
    virtual Mandant* GetMandant() const { return nullptr; }
    // The module's form folder (the template folder lies in it).
    virtual std::string GetFormularOrdner() const { return {}; }
    // The output of a computed sheet for the run prepared by PreStartJob: printed, the full
    // sheet and (when chosen) the hints as PDF into the files chosen before the start (and sent
    // by e-mail after the run), or the sheet as word-processor document under `kopf`. What
    // failed goes to the run's messages. The module's own StartJob computes and then calls this.
    void GibBerechnungAus(JK_JobStartParam& p, CSteuCalcDokument& doc, const CSteuCalcArt& art, const CSteuCalcDienste& dienste,
                          const SteuerDokumentKopf& kopf);

private:
    int BereiteEMailVor(JK_JobStartParam& p);
    int WaehleAusgabeordner(JK_JobStartParam& p, std::string& ordner, const char* wofuer);
    void SchreibeTextverarbeitung(JK_JobStartParam& p, CSteuCalcDokument& doc, const SteuerDokumentKopf& kopf);
    void VersendeEMail(JK_JobStartParam& p);

    CSteuerJKCalcUserData m_UserData;
    std::vector<std::pair<std::string, std::string>> m_Dateien;
    std::vector<std::string> m_Geschrieben;  // the files the current run wrote
    bool m_bDrucken = false;                 // the current run prints (no output files)
    bool m_bTextverarbeitung = false;        // the current run writes the sheet for the word processor
    std::unique_ptr<JK_EMail> m_pEMail;      // the e-mail of the current run, sent after it
};

class CSteuerJKFactory : public CTSteuJKFactory {
public:
    // `modulArt`: the module kind; `art`: 0 plain, 1 job, 2 job chain; an embedded module offers
    // no fee jobs.
    CSteuerJKFactory(int modulArt, int art, bool embedded);
    // § 24 Abs. 1 StBVV: 12 for the inheritance module (kind 19), 13 for the gift module.
    int GetStBVVNummer() const { return GetModulArt() == 19 ? 12 : 13; }
    std::vector<JK_Job> LoadJOBs() const override;
    // Appends `neu` to the group of the root whose "name" is the reference item's; 0 or -1.
    int AddNewItem(BOXMLItem* root, std::unique_ptr<BOXMLItem> neu, const BOXMLItem* ref);
    int GetAuswertungsDatum(PtDate&) const { return -1; }
    int CheckAuswertungsDatum(const PtDate&) const { return 1; }

    // The fee-basis values of the module's current declaration for the fee jobs: 0, or -1 and the
    // reason.
    virtual int LiesGegenstandswerte(std::vector<TGegenstandswert>& out, std::string& fehler) {
        out.clear();
        fehler = "Das Modul übergibt keine Gegenstandswerte.";
        return -1;
    }

protected:
    // The calculation job's manager (the module computes), and that of every other job.
    virtual std::unique_ptr<CSteuerJKCalcPropManager> NeueBerechnung(BOXMLItem* item) = 0;
    virtual std::unique_ptr<CTSteuJKPropManager> NeuerJob(BOXMLItem* item) { return std::make_unique<CSteuerJKPropManager>(item); }
    std::unique_ptr<CTSteuJKPropManager> CreatePropManager(BOXMLItem* item) override;

private:
    bool m_bEmbedded;
};

// The job kind of a host address: 2 "varnel-jobkette...", 1 "varnel-job...", else 0.
int JobArtAusUrl(const std::string& url);

class ProjektGGW;
// The fee-basis values of a declaration as the host's fee billing takes them, the value of the
// whole declaration (kind `gesamtArt`) first, the others in their numbers' order: 0; -1 and the
// reason when there is none (no computation has written them yet).
int Gegenstandswerte(const std::vector<ProjektGGW*>& werte, int gesamtArt, std::vector<TGegenstandswert>& out, std::string& fehler);
