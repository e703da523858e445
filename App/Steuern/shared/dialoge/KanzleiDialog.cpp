// The office-data dialog and the reading and writing of the office's settings.
#include "KanzleiDialog.h"

#include "SteuernFormIds.h"
#include "exwel/Settings.h"
#include "mfc/UiService.h"

namespace {
namespace KZ = FormIds::KANZLEI;
using D = CTKanzleiDialog;

// Shows the office's own details, checks them and keeps them in the settings named "varnel". This
// table binds the form's fields to the dialog's members; kKanzleiFelder links each setting with
// its value in Kanzleiangaben, its dialog member and its form field, and drives the loops that
// load, check, store and compare. A new field therefore needs a row in both. Opening runs
// settings, Kanzleiangaben, members, form; OK runs the same path backwards through
// kanzlei::Schreibe, which checks before it writes. m_Geladen keeps the state at opening, against
// which cancelling detects changes.
const CTBindung<D> kKanzlei[] = {
    Bindung::Text<D>(KZ::Name, &D::m_Name).Pflicht("Name der Kanzlei"),
    Bindung::Text<D>(KZ::Name2, &D::m_Name2),
    Bindung::Text<D>(KZ::Strasse, &D::m_Strasse),
    Bindung::Text<D>(KZ::PLZ, &D::m_PLZ),
    Bindung::Text<D>(KZ::Ort, &D::m_Ort),
    Bindung::Text<D>(KZ::Telefon, &D::m_Telefon),
    Bindung::Text<D>(KZ::EMail, &D::m_EMail),
    Bindung::Text<D>(KZ::Ansprechpartner, &D::m_Ansprechpartner),
    Bindung::Text<D>(KZ::Beraternummer, &D::m_Beraternummer),
};

// The settings, the dialog's members and the fields' names in messages, in one table.
struct KanzleiFeld {
    // A reference, not a copy: the setting it names must live as long as this table.
    const exwel::Einstellung& m_Einstellung;
    std::string Kanzleiangaben::*m_Wert;
    PtString D::*m_Dialog;
    const char* m_Name;
    int m_Id;  // the form's field
};
const KanzleiFeld kKanzleiFelder[] = {
    {exwel::einstellung::KanzleiName, &Kanzleiangaben::m_Name, &D::m_Name, "Name der Kanzlei", KZ::Name},
    {exwel::einstellung::KanzleiName2, &Kanzleiangaben::m_Name2, &D::m_Name2, "Namenszusatz", KZ::Name2},
    {exwel::einstellung::KanzleiStrasse, &Kanzleiangaben::m_Strasse, &D::m_Strasse, "Straße und Hausnummer", KZ::Strasse},
    {exwel::einstellung::KanzleiPLZ, &Kanzleiangaben::m_PLZ, &D::m_PLZ, "Postleitzahl", KZ::PLZ},
    {exwel::einstellung::KanzleiOrt, &Kanzleiangaben::m_Ort, &D::m_Ort, "Ort", KZ::Ort},
    {exwel::einstellung::KanzleiTelefon, &Kanzleiangaben::m_Telefon, &D::m_Telefon, "Telefon", KZ::Telefon},
    {exwel::einstellung::KanzleiEMail, &Kanzleiangaben::m_EMail, &D::m_EMail, "E-Mail", KZ::EMail},
    {exwel::einstellung::KanzleiAnsprechpartner, &Kanzleiangaben::m_Ansprechpartner, &D::m_Ansprechpartner, "Ansprechpartner",
     KZ::Ansprechpartner},
    {exwel::einstellung::KanzleiBeraternummer, &Kanzleiangaben::m_Beraternummer, &D::m_Beraternummer, "Beraternummer", KZ::Beraternummer},
};

// True for an empty string as well, so callers decide first whether an empty value is allowed.
bool NurZiffernKanzlei(const std::string& s) { return s.find_first_not_of("0123456789") == std::string::npos; }

// The settings as the file holds them now; false when a file that is there cannot be read.
bool LeseKanzleiEinstellungen(exwel::Settings& s, std::string* fehler) {
    // Whatever the caller's object held is replaced by a fresh read. The error text is passed on
    // only if the caller gave a place for it.
    s = exwel::Settings("varnel");
    if (s.LeseFehler().empty()) return true;
    if (fehler) *fehler = s.LeseFehler();
    return false;
}
}  // namespace

// On failure k stays untouched, because its fields are assigned only after the settings were read.
bool kanzlei::Lese(Kanzleiangaben& k, std::string* fehler) {
    exwel::Settings s("varnel");
    if (!LeseKanzleiEinstellungen(s, fehler)) return false;
    for (const KanzleiFeld& f : kKanzleiFelder) k.*f.m_Wert = s.Text(f.m_Einstellung);
    return true;
}

// Returns the message for the first rule broken, or an empty string when all hold. Apart from the
// name, every field may be empty.
std::string kanzlei::Pruefe(const Kanzleiangaben& k) {
    if (k.m_Name.empty()) return "Bitte geben Sie den Namen der Kanzlei ein.";
    // The bytes are compared as unsigned char: an umlaut's bytes lie above 0x7F and would be
    // negative in a signed char, thus falling below 0x20 and being refused as control characters.
    for (const KanzleiFeld& f : kKanzleiFelder)
        for (unsigned char c : k.*f.m_Wert)
            if (c < 0x20 || c == 0x7F) return std::string("Das KanzleiFeld \"") + f.m_Name + "\" enthält ein Steuerzeichen.";
    // Checked as text, so a leading zero counts: "01234" passes, "1234" does not.
    if (!k.m_PLZ.empty() && (k.m_PLZ.size() != 5 || !NurZiffernKanzlei(k.m_PLZ))) return "Die Postleitzahl hat fünf Ziffern.";
    if (!k.m_Beraternummer.empty() && (k.m_Beraternummer.size() > 7 || !NurZiffernKanzlei(k.m_Beraternummer)))
        return "Die Beraternummer besteht aus höchstens sieben Ziffern.";
    const std::size_t at = k.m_EMail.find('@');
    // Something must stand on both sides of the @. For "a@", at is 1 and at + 1 equals the size 2,
    // so it is refused; "a@b" passes with 2 < 3.
    if (!k.m_EMail.empty() &&
        (at == 0 || at == std::string::npos || at + 1 >= k.m_EMail.size() || k.m_EMail.find(' ') != std::string::npos))
        return "Die E-Mail-Adresse ist unvollständig (name@beispiel.de).";
    return {};
}

bool kanzlei::Schreibe(const Kanzleiangaben& k, std::string* fehler) {
    if (const std::string grund = Pruefe(k); !grund.empty()) {
        if (fehler) *fehler = grund;
        return false;
    }
    exwel::Settings s("varnel");
    // The settings are read again right before the change, and a failed read ends here, so that
    // Save never runs on settings that were not read.
    if (!LeseKanzleiEinstellungen(s, fehler)) return false;
    for (const KanzleiFeld& f : kKanzleiFelder) s.Setze(f.m_Einstellung, k.*f.m_Wert);
    if (const benvar::Status st = s.Save(); !st.ok()) {
        if (fehler) *fehler = "Die Kanzleiangaben können nicht gespeichert werden: " + st.message;
        return false;
    }
    return true;
}

BEGIN_MESSAGE_MAP(CTKanzleiDialog, CTDialog)
ON_COMMAND(IDOK, OnOK)
ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

CTKanzleiDialog::CTKanzleiDialog(int modus, CWnd* parent)
    : CTTabellenDialog(KZ::kFormFile, parent, kKanzlei, {KZ::Hinweis}), m_nModus(modus) {}

BOOL CTKanzleiDialog::OnInitDialog() {
    Kanzleiangaben k;
    std::string fehler;
    if (!kanzlei::Lese(k, &fehler)) {
        // Nothing is shown that could be written over settings not read.
        UiService::Get().MessageBox(fehler, "Kanzleiangaben", MB_OK | MB_ICONWARNING);
        // Ends directly instead of through OnCancel, which would compare the form with an
        // m_Geladen not yet filled.
        EndDialog(IDCANCEL);
        return FALSE;
    }
    for (const KanzleiFeld& f : kKanzleiFelder) this->*f.m_Dialog = PtString((k.*f.m_Wert).c_str());
    // The baseline for OnCancel; set only after a successful read.
    m_Geladen = k;
    const BOOL rc = CTDialog::OnInitDialog();
    // The mode changes only the title here; both variants load the same settings.
    SetWindowText(m_nModus == 1 ? "Kanzleiangaben (Mandant)" : "Kanzleiangaben (Projekt)");
    return rc;
}

void CTKanzleiDialog::OnOK() {
    if (!UpdateData(TRUE)) return;
    Kanzleiangaben k;
    for (const KanzleiFeld& f : kKanzleiFelder) k.*f.m_Wert = (this->*f.m_Dialog).Str();
    std::string fehler;
    // A refused entry or a failed write keeps the dialog open with what was typed.
    if (!kanzlei::Schreibe(k, &fehler)) {
        UiService::Get().MessageBox(fehler, "Kanzleiangaben", MB_OK | MB_ICONWARNING);
        return;
    }
    EndDialog(IDOK);
}

// Escape, the close box and Abbrechen with typed changes ask as every window asks: "Ja" stores
// them as OK does (refused: the dialog stays with the reason), "Nein" throws them away,
// Abbrechen (and Enter) keeps the dialog open with them.
void CTKanzleiDialog::OnCancel() {
    bool geaendert = false;
    // Compares the form's current text, since the members still hold the loaded values until
    // UpdateData runs. A field changed and then typed back to its old value counts as unchanged.
    for (const KanzleiFeld& f : kKanzleiFelder) geaendert = geaendert || GetFormItemText(f.m_Id) != m_Geladen.*f.m_Wert;
    if (geaendert) {
        const int antwort = UiService::Get().MessageBox(
            "In „Kanzleiangaben“ sind Änderungen noch nicht gespeichert. Sollen sie gespeichert werden?\n\n"
            "Ja speichert sie, Nein verwirft sie, Abbrechen lässt das Fenster mit ihnen offen.",
            "Kanzleiangaben", MB_YESNOCANCEL | MB_ICONQUESTION | MB_NEIN_VERWIRFT);
        // OnOK closes the dialog only when storing succeeded, so nothing may end it after this
        // call.
        if (antwort == IDYES) return OnOK();
        if (antwort != IDNO) return;
    }
    EndDialog(IDCANCEL);
}
