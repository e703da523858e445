// The printed lists of the gift module on the shared list base: the gift's
// title ("Schenkungsteuer") and header, one list per report, the rows read from the current gift
// alternative before the first page. The print id names the list (the table in PalvornListen.cpp).
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "ListenReport.h"
#include "ListenTabelle.h"

class SchenkMainApp;
class SchenkStErklAlternative;
class MandantenSchenkung;
class ERBSNKWkBezuege;

// The header of a gift list: the gift's printed-list header (client, donor "Zuw.: ", recipient
// "Erw.: ", tax office, title with the gift date, form date), subtitle. The height in lines (0
// without client).
int FuelleSchenkListKopf(SchenkMainApp* app, trListKopfFussInfo& kopf, const std::string& titel, const std::string& untertitel);

// The duration text of a recurring benefit at the gift date, as the inheritance lists write it:
// with one person that person, else by the multipliers and the end of the benefit.
std::string SchenkLaufzeitText(ERBSNKWkBezuege& bezug, const SchenkStErklAlternative* alternative);

// The base of every gift list.
class CPalvornAnlagenReport : public CSteuerListenReport {
public:
    CPalvornAnlagenReport(CWnd* parent, const std::string& vorlage, const CTSBSProtokollInfo& info, const PrinterInfo* printer,
                          SchenkMainApp* app, int id);
    // The rows of the list as read already (by the print catalogue, just before): the print
    // reads the gift no second time.
    void SetzeGelesen(ListenInhalt inhalt) {
        m_Inhalt = std::move(inhalt);
        m_bGelesen = true;
    }

protected:
    bool Sammle(ListenInhalt& inhalt) override;

    SchenkMainApp* m_pSchenkApp;
    int m_nId;
};

namespace palvorndruck {

// How a gift list reads, and when a row of the table is the list (none: always).
struct SchenkSammler {
    bool (*m_Sammle)(SchenkMainApp*, SchenkStErklAlternative&, ListenInhalt&) = nullptr;
    bool (*m_Gilt)(SchenkMainApp*, const SchenkStErklAlternative*) = nullptr;
};

// The gift module's lists, one row per print id (two for a list whose form depends on the gift).
const std::vector<ListenDefinition<SchenkSammler>>& SchenkListentabelle();

// Whether the gift module prints list `id` with a list of its own (1 to 19, 42).
bool IstSchenkListe(int id);
// The template of list `id` (the 2012 counter-performances under the 2012 forms of the 2009 law).
std::string SchenkListenVorlage(int id, SchenkMainApp* app);
// Reads list `id` of the gift into `out`; false with out.m_Fehler when a record cannot be read.
// Without an alternative every list is empty.
bool SammleSchenkListe(int id, SchenkMainApp* app, ListenInhalt& out);
std::unique_ptr<CPalvornAnlagenReport> ErzeugeSchenkListe(int id, CWnd* parent, const CTSBSProtokollInfo& info, const PrinterInfo* printer,
                                                          SchenkMainApp* app);
// The canonical name of a template, whatever the case of `name` ("SNKAKTIEN" is "SNKAktien").
std::string Vorlagenname(const std::string& name);
// The folder the gift reads its list templates from.
std::string SchenkVorlagenOrdner();
// Makes the gift's templates known to the report engine (once).
void RegistriereSchenkVorlagen();
// Makes the template of a valuation annex known: its own file, else the common valuation template.
void RegistriereAnnexVorlage(const std::string& name);

}  // namespace palvorndruck
