// The window of a valuation form (Bewertungsform.h) in the host's MDI area: the choice of the
// record (and sub-record) with Neu and Löschen, the pages of the form, the figures of the last
// computation, and Berechnen, OK and Abbrechen.
//
// What the window takes from its fields stays in memory until OK: OK stores every record it
// touched through the valuation hooks and saves the project in one step; a failure keeps the
// window open with the reason. Abbrechen reads every touched record back from what is stored.
// Neu and Löschen change the alternative's records: they first store what was typed, as OK does,
// and are saved at once. Escape closes the innermost thing only: an open list takes it itself;
// else it closes the window, which, as its frame's close, first asks when input is not stored.
#pragma once
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Bewertungsform.h"
#include "SteuerFensterEigner.h"
#include "SteuerFormBasis.h"
#include "repalt/Repalt.h"

class CNFormWidget;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QTabBar;

// The document of a valuation form; the module's hooks close it when its record goes.
class CBewertungsDokument : public CSteuerFormDocument {
public:
    static constexpr const char* kKlasse = "CBewertungsDokument";
    const char* GetRuntimeClassName() const override { return kKlasse; }
    static CRuntimeClass* Klasse();
    void OnCloseDocument() override;
    // Closing with the project: the question of the window's own close, then the window goes.
    bool SaveModified() override;
    // The project's save (Datei › Speichern, a command that computes or prints) takes what the
    // window shows, as its OK would store it; the window stays open.
    bool DoFileSave() override;
    // Stores what the module queued in one transaction; false with the reason.
    static bool Speichere(TModulDll& modul, std::string& fehler) { return SpeichereProjekt(modul, fehler); }

    std::function<void()> m_Geschlossen;  // the window goes with its document
    std::function<bool()> m_Schliessen;   // asks as the window's close does, then closes it
    std::function<bool()> m_Uebernehmen;  // stores what the window shows, the window stays
    MapBase* m_pSatz = nullptr;           // the record shown
};

// The form of the record shown: its fields exchanged page by page with the parts of the record.
class CBewertungsAnsicht : public CTSteuerFormView {
public:
    CBewertungsAnsicht(const bewertungsform::Form& form, ERBSNKApp& app) : m_Form(form), m_App(app) {}
    bool OnInitialUpdate() override;
    void DoDataExchange(CDataExchange* pDX) override;
    // The record shown and the entry chosen of each kind of its sub-records.
    void Zeige(MapBase* satz, const std::map<const bewertungsform::Unterart*, int>& unter) {
        m_pSatz = satz;
        m_Unter = unter;
    }
    MapBase* Satz() const { return m_pSatz; }
    int Unter(const bewertungsform::Unterart* art) const {
        auto it = m_Unter.find(art);
        return it == m_Unter.end() ? -1 : it->second;
    }

private:
    const bewertungsform::Form& m_Form;
    ERBSNKApp& m_App;  // its reference date chooses the choices the law of the date has
    MapBase* m_pSatz = nullptr;
    std::map<const bewertungsform::Unterart*, int> m_Unter;
};

class CBewertungsFenster : public QWidget {
public:
    CBewertungsFenster(ERBSNKApp& app, const bewertungsform::Form& form, QWidget* parent = nullptr);
    ~CBewertungsFenster() override;

    // Builds the form and shows the first record; false (the user was told why) when it cannot.
    bool Oeffne();
    const bewertungsform::Form& Form() const { return m_Form; }
    // The module and the declaration the window was opened for: it shows, stores and prints
    // only theirs.
    const SteuerFensterEigner& Eigner() const { return m_Eigner; }
    CBewertungsDokument& Dokument() { return m_Dok; }
    CBewertungsAnsicht& Ansicht() { return m_Ansicht; }
    CNFormWidget* Formular() const { return m_pFormular; }
    // The record shown (none when the alternative has none of the kind) and its position; the
    // entry chosen of the sub-records the page shown offers.
    MapBase* Satz() const { return m_pSatz; }
    int Position() const { return m_nPos; }
    int Unterposition() const;
    bool IstZu() const { return m_bZu; }  // closed (OK, Abbrechen, the frame), perhaps not deleted yet

    // What the buttons do; each false when refused (the user was told why).
    bool Waehle(int position);
    bool WaehleUnter(int position);
    bool Neu();
    bool Loesche();
    // A new sub-record (`zweite`: of the second kind, within the chosen one).
    bool NeuUnter(bool zweite = false);
    bool LoescheUnter();
    // Links the record offered at row `zeile` of the choice of records to link in.
    bool Verknuepfe(int zeile);
    bool Berechne();
    bool Ok();
    // Closes the window with nothing of it kept: input not stored and what "Neu" or
    // "Verknüpfen" made since the user last stored.
    void Abbrechen();
    // Closes the window because its record goes: input not stored is dropped, nothing else.
    void Verlasse();
    // Escape on the window: closes it, asking first when input is not stored.
    void SchliesseMitFrage();
    // Whether the user typed or chose something not stored yet, or made a record or entry that
    // "Abbrechen" would take back (never in a read-only window).
    bool Ungespeichert() const { return (m_bGeaendert || !m_NeueSaetze.empty() || !m_NeueEintraege.empty()) && !m_Ansicht.IsReadOnly(); }
    // Computes the record shown and prints it into `ziel`: through the module's valuation
    // printout where the kind has one, else the form's pages with their values; false (with
    // `fehler`) when it could not.
    bool Drucke(const PrinterInfo& ziel, std::string& fehler);
    // The figures of the last computation, as the window shows them.
    std::string Ergebnistext() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    // Escape that no list or field took: the window's.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Baue();
    void ZeigeSeite(int seite);
    void FuelleAuswahl();
    // Remembers with the module the record shown and its row, for the next form of the kind.
    void MerkeStelle();
    void FuelleUnter();
    void FuelleKandidaten();
    void ZeigeUnter();
    const bewertungsform::Unterart* AktUnter() const;
    int& UnterIndex();
    bool DruckeListe(const PrinterInfo& ziel, std::string& fehler);
    bool DruckeSeiten(const PrinterInfo& ziel, std::string& fehler);
    void ZeigeSatz();
    bool Uebernimm();
    // What OK does before the window closes; false (the user was told why) when nothing is stored.
    bool Speichere();
    // With input not stored, the question: Ja stores it, Nein drops it, Abbrechen keeps the
    // window; true when the window may close.
    bool DarfSchliessen();
    bool SpeichereAlles();
    bool WerteImBereich();
    void VerwirfAlles();
    // A button that makes a record or entry stores the form at once: input not stored yet goes
    // with it only when the user agrees (`knopf`: the button's text).
    bool DarfVorherSpeichern(const char* knopf);
    // The records and entries made since the user last stored: kept from now on (stored), or
    // taken out again (Abbrechen, "Nein" to the save question).
    void BehalteNeue();
    void VerwirfNeue();
    // Entry rows of kind `u` in `satz` from `ab` on moved by `um` (made or deleted rows); those
    // within [ab, ab - um) for a deletion are gone.
    void VerschiebeNeue(MapBase* satz, const bewertungsform::Unterart* u, int ab, int um);
    void GibAlles();
    void LasseFeldLos();
    void Schliesse();
    void Loslassen();
    void Merke(MapBase* satz);
    std::string Subjekt() const;
    void BaumFolgt();

    ERBSNKApp& m_App;
    const bewertungsform::Form& m_Form;
    SteuerFensterEigner m_Eigner;
    CBewertungsDokument m_Dok;
    CBewertungsAnsicht m_Ansicht;
    std::unique_ptr<CTMDIChildWnd> m_pRahmen;
    MapBase* m_pSatz = nullptr;
    int m_nPos = -1;
    std::map<const bewertungsform::Unterart*, int> m_Unter;  // the entry chosen of each kind
    std::vector<int> m_Kandidaten;                           // positions of the records offered to link
    std::vector<MapBase*> m_Gehalten;                        // fetched records, given back when the window goes
    std::vector<MapBase*> m_Beruehrt;                        // records the window changed in memory
    // Made by "Neu", "Neu" of an entry or "Verknüpfen" since the user last stored: the records,
    // and the entries by their record, kind and row now.
    struct NeuerEintrag {
        MapBase* satz;
        const bewertungsform::Unterart* art;
        int zeile;
    };
    std::vector<MapBase*> m_NeueSaetze;
    std::vector<NeuerEintrag> m_NeueEintraege;
    bool m_bZu = false, m_bLosgelassen = false;
    bool m_bUnlesbar = false;   // the last computation rested on a record that could not be read
    bool m_bGeaendert = false;  // the user changed a field since the last store or drop

    QComboBox* m_pAuswahl = nullptr;
    QPushButton *m_pNeu = nullptr, *m_pLoeschen = nullptr;
    QLabel* m_pUnterText = nullptr;
    QComboBox* m_pUnter = nullptr;
    QPushButton *m_pUnterNeu = nullptr, *m_pUnterNeu2 = nullptr, *m_pUnterLoeschen = nullptr;
    QWidget* m_pUnterZeile = nullptr;
    QWidget* m_pVerknuepfung = nullptr;
    QComboBox* m_pKandidaten = nullptr;
    QPushButton* m_pVerknuepfen = nullptr;
    QLabel* m_pStichtag = nullptr;
    QTabBar* m_pSeiten = nullptr;
    QScrollArea* m_pFlaeche = nullptr;
    CNFormWidget* m_pFormular = nullptr;
    QPlainTextEdit* m_pErgebnis = nullptr;
    QPushButton *m_pBerechnen = nullptr, *m_pDrucken = nullptr, *m_pOk = nullptr, *m_pAbbrechen = nullptr;
};
