// The job layer of the tax modules as far as it needs no window: job tree items with their
// parameters (the XML items of the host's job tree), the start parameters of a run, and the
// bases of a module's job factory and property managers with their three run steps.
#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "odb/PtDate.h"

struct PrinterInfo;  // the report engine's printer settings

// An item of the job tree: element name, value, named parameters in order, child items.
class BOXMLItem {
public:
    BOXMLItem() = default;
    explicit BOXMLItem(std::string element) : m_Element(std::move(element)) {}
    const std::string& GetElement() const { return m_Element; }
    const std::string& GetValue() const { return m_Value; }
    void SetValue(std::string v) { m_Value = std::move(v); }
    // "" when the parameter is not there.
    std::string GetParam(const std::string& name) const;
    bool HasParam(const std::string& name) const;
    void SetParam(const std::string& name, const std::string& value);
    const std::vector<std::pair<std::string, std::string>>& GetParams() const { return m_Params; }
    BOXMLItem* AddChild(std::unique_ptr<BOXMLItem> child);
    const std::vector<std::unique_ptr<BOXMLItem>>& GetChildren() const { return m_Children; }
    // A deep copy: element, value, parameters in their order and every child once.
    std::unique_ptr<BOXMLItem> Duplicate() const;
    // The first child with this element whose parameter has this value, or none.
    BOXMLItem* QuerySubItemByParam(const std::string& element, const std::string& param, const std::string& value) const;

private:
    std::string m_Element, m_Value;
    std::vector<std::pair<std::string, std::string>> m_Params;
    std::vector<std::unique_ptr<BOXMLItem>> m_Children;
};

// Output flags of a job run.
enum JK_Ausgabe : unsigned {
    kJKDatei = 0x01,      // files into the user's output folder
    kJKEMail = 0x02,      // by e-mail
    kJKOeffnen = 0x08,    // open the output files afterwards
    kJKInAkte = 0x10,     // copy them into the client's records
    kJKPdfOrdner = 0x40,  // PDF into the job's folder
};

// One output filed in the client's post book: the file and the text it is filed with.
struct JK_PostbuchEintrag {
    std::string m_Datei;
    std::string m_Text;
    bool operator==(const JK_PostbuchEintrag&) const = default;
};

struct JK_JobStartParam {
    unsigned m_nFlags = 0;
    bool m_bUnbeaufsichtigt = false;  // runs without a user (job chain)
    std::string m_Ausgabeordner;      // the job's output folder
    std::string m_Ausgabedateien;     // output file text: pairs "title","path" as CSV
    PtDate m_Druckdatum;
    const PrinterInfo* m_pDrucker = nullptr;     // where a printing run prints; none: the default printer
    std::vector<std::string> m_Meldungen;        // the run's message queue
    std::vector<std::string> m_InAkte;           // files copied into the records
    int m_nPostbuch = 0;                         // 1: the output is filed in the client's post book
    std::string m_PostbuchText;                  // the text it is filed with
    std::vector<JK_PostbuchEintrag> m_Postbuch;  // what was filed
    std::string m_EMailAdresse;                  // e-mail: the addresses, separated by ";"
    std::string m_EMailOption;                   // "SeparatEMailPerAdress=1": one mail per address
    bool m_bEMailVorbereitet = false;            // the e-mail of the run is prepared (flag 0x02 became 0x01)
    std::vector<std::string> m_Ausgaben;         // what the run gave out: documents and messages written
    bool m_bFehlgeschlagen = false;              // a step of the output failed (said in the messages)
};

// Reads the CSV pairs of an output file text ("Berechnung","/pfad/Berechnung.pdf",...).
std::vector<std::pair<std::string, std::string>> LeseDateiPaare(const std::string& csv);
std::string SchreibeDateiPaare(const std::vector<std::pair<std::string, std::string>>& paare);

class CTSteuJKPropManager {
public:
    explicit CTSteuJKPropManager(BOXMLItem* item) : m_pItem(item) {}
    virtual ~CTSteuJKPropManager() = default;
    BOXMLItem* GetItem() const { return m_pItem; }
    virtual int PreStartJob(JK_JobStartParam&) { return 0; }
    virtual int StartJob(JK_JobStartParam&) { return 0; }
    virtual int PostStartJob(JK_JobStartParam&) { return 0; }
    virtual int ReadXMLData() { return 0; }
    virtual int WriteXMLData() { return 0; }
    // A value of the job's settings page set by its control id, as the page would (a host
    // without the page sets the job up this way): 0, or -1 when the job has no such control.
    virtual int SetzeSeitenwert(unsigned control, int wert) {
        (void)control;
        (void)wert;
        return -1;
    }
    // Files the given output files in the client's post book with the text; 0.
    int InPostBuchAblegen(JK_JobStartParam& p, const std::string& text, const std::vector<std::string>& dateien);

protected:
    BOXMLItem* m_pItem;
};

// What a module hands the host for a job address and an object name: its job factory, or a page
// of the host's job windows. The caller owns it.
class JK_GuiObjekt {
public:
    virtual ~JK_GuiObjekt() = default;
};

// One job a module offers.
struct JK_Job {
    std::string m_Id, m_Caption, m_GroupId, m_GroupCaption;
};

class CTSteuJKFactory : public JK_GuiObjekt {
public:
    CTSteuJKFactory(int modulArt, int art) : m_nModulArt(modulArt), m_nArt(art) {}
    int GetModulArt() const { return m_nModulArt; }
    int GetArt() const { return m_nArt; }  // 0 plain, 1 job, 2 job chain
    virtual std::vector<JK_Job> LoadJOBs() const = 0;
    virtual std::string GetJobIdViaMenuId(unsigned long menuId) const = 0;
    // The item's manager, made on first need and kept (the factory owns it).
    CTSteuJKPropManager* getPropManager(BOXMLItem* item);

protected:
    virtual std::unique_ptr<CTSteuJKPropManager> CreatePropManager(BOXMLItem* item) = 0;

private:
    int m_nModulArt, m_nArt;
    std::vector<std::pair<BOXMLItem*, std::unique_ptr<CTSteuJKPropManager>>> m_Container;
};
