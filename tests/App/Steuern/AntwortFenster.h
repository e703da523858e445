// The forms of a module as the table over its answers opens them (AntwortZeilen.h): a window in
// the MDI area of a host stand-in that a menu command opens, a dialog that a button of such a
// window or a menu command opens, shown in its own window, a page of a tab sheet (a pension's or
// a claim's) that a list dialog opens for its first row, a valuation form in its window that a
// menu command opens on the first record of its kind. `Basis` is the module's test fixture
// (its module object, client, scripted answers); `vorgabe` answers every dialog the table does
// not act in (the module's scripted choices).
#pragma once
#include <QApplication>
#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <deque>
#include <functional>
#include <string>

#include "AntwortZeilen.h"
#include "BewertungsFenster.h"
#include "ModulTestHost.h"
#include "SteuerAnlageFenster.h"
#include "SteuerBlatt.h"
#include "ambrel/NDialog.h"
#include "ambrel_qt/FormWidget.h"
#include "ambrel_qt/QtDialogs.h"
#include "gristel_qt/GXGridView.h"

namespace antwortzeilen {

class MdiHost : public RecordingHost {
public:
    bool ShowMdiChild(QWidget* child, const std::string& title) override {
        QMdiSubWindow* sub = m_Mdi.addSubWindow(child);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        sub->setWindowTitle(QString::fromStdString(title));
        sub->resize(1000, 750);
        sub->show();
        return true;
    }
    QMdiArea m_Mdi;
};

template <class Basis>
class Fenster : public Basis {
protected:
    // The MDI area shown; a dialog's grid shows in its form as the desktop program shows it.
    void FensterAuf() {
        m_Mdi.m_Mdi.resize(1100, 850);
        m_Mdi.m_Mdi.show();
        if (!m_nGitter) m_nGitter = CNFormWidget::AddItemWindowFactory(&GXMakeGridWidget);
    }
    ~Fenster() override {
        if (m_nGitter) CNFormWidget::RemoveItemWindowFactory(m_nGitter);
    }
    // The module object shows its windows in the MDI area; every dialog goes through the table.
    void Anbinden() {
        m_Mdi.m_pStamm = this->m_pDb.get();
        if (this->m_pApp) this->m_pApp->SetHost(&m_Mdi);
        this->m_Ui.m_OnModal = [](CModalTarget& t) {
            // A copy: a dialog opened from this one sets the next step while this one runs.
            const auto schritt = s_Modal ? s_Modal : s_Vorgabe;
            if (schritt) schritt(t);
        };
    }
    // Every window closed; one that asks about input not stored is answered "Nein".
    void SchliesseFenster() {
        std::deque<int> bisher;
        std::swap(bisher, this->m_Ui.m_Answers);
        this->m_Ui.m_Answers.assign(m_Mdi.m_Mdi.subWindowList().size(), IDNO);
        m_Mdi.m_Mdi.closeAllSubWindows();
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        this->m_Ui.m_Answers = std::move(bisher);
    }

    // A form in a window of the MDI area that the command `befehl` opens (`wahl` answers the
    // choice it asks first); `vorher` sets what the case needs before.
    Formular Fensterformular(std::string name, unsigned befehl, std::function<void()> vorher = {},
                             std::function<void(CModalTarget&)> wahl = {}) {
        Formular f;
        f.name = name;
        f.vorher = vorher;
        f.bearbeite = [this, befehl, vorher, wahl](const Formular::Tun& tun, bool speichern) {
            if (vorher) vorher();
            s_Modal = wahl;
            Anbinden();
            Malen(m_Mdi.m_Mdi);
            ASSERT_EQ(this->m_pApp->HandleMainMenu(this->Client(), nullptr, befehl), 0);
            s_Modal = nullptr;
            QApplication::processEvents();
            ASSERT_FALSE(m_Mdi.m_Mdi.subWindowList().empty());
            QMdiSubWindow* sub = m_Mdi.m_Mdi.subWindowList().back();
            m_Mdi.m_Mdi.setActiveSubWindow(sub);
            QApplication::setActiveWindow(&m_Mdi.m_Mdi);
            QApplication::processEvents();
            auto* fenster = dynamic_cast<CSteuerAnlageFenster*>(sub->widget());
            ASSERT_NE(fenster, nullptr);
            tun(fenster->Basisansicht(), *fenster->Formular());
            if (speichern) {
                // The window in front again (a dialog may have been), the cursor in its form.
                m_Mdi.m_Mdi.setActiveSubWindow(sub);
                QApplication::setActiveWindow(&m_Mdi.m_Mdi);
                QApplication::processEvents();
                QWidget* fokus = QApplication::focusWidget();
                if (!fokus || !fenster->isAncestorOf(fokus)) fokus = fenster->Formular();
                this->m_Ui.m_Shown.clear();
                QTest::keyClick(fokus, Qt::Key_S, Qt::ControlModifier);
                QApplication::processEvents();
                EXPECT_FALSE(fenster->Basisdokument().IsModified()) << (this->m_Ui.m_Shown.empty() ? "" : this->m_Ui.m_Shown.back());
            }
            SchliesseFenster();
        };
        f.drucke = [](CNFormWidget& widget, const std::string& pdf, std::string& fehler) {
            CSteuerAnlageFenster* fenster = nullptr;
            for (QWidget* w = &widget; w && !fenster; w = w->parentWidget()) fenster = dynamic_cast<CSteuerAnlageFenster*>(w);
            if (!fenster) {
                fehler = "no window";
                return false;
            }
            PrinterInfo ziel;
            ziel.m_Art = PrinterInfo::Pdf;
            ziel.m_PdfDatei = pdf;
            // An annex prints one entry for each record it holds an application for: with none,
            // nothing (and no box).
            return fenster->Drucke(ziel, &fehler) == 1 || fehler.rfind("Es gibt nichts zu drucken", 0) == 0;
        };
        return f;
    }
    // A valuation form in its window that the command `befehl` opens, showing the first record of
    // its kind and, where the form has sub-records, the row `unter` of their choice (chosen with
    // the arrow keys; -1: the one the window opens with); stored with its OK button, pressed with
    // the space key, which stores and closes the window.
    Formular Bewertungsformular(std::string name, unsigned befehl, std::function<void()> vorher = {}, int unter = -1) {
        Formular f;
        f.name = name;
        f.vorher = vorher;
        f.bearbeite = [this, befehl, vorher, unter](const Formular::Tun& tun, bool speichern) {
            if (vorher) vorher();
            Anbinden();
            Malen(m_Mdi.m_Mdi);
            ASSERT_EQ(this->m_pApp->HandleMainMenu(this->Client(), nullptr, befehl), 0);
            QApplication::processEvents();
            ASSERT_FALSE(m_Mdi.m_Mdi.subWindowList().empty());
            QMdiSubWindow* sub = m_Mdi.m_Mdi.subWindowList().back();
            m_Mdi.m_Mdi.setActiveSubWindow(sub);
            QApplication::setActiveWindow(&m_Mdi.m_Mdi);
            QApplication::processEvents();
            QPointer<CBewertungsFenster> fenster = dynamic_cast<CBewertungsFenster*>(sub->widget());
            ASSERT_FALSE(fenster.isNull());
            ASSERT_NE(fenster->Satz(), nullptr) << "the form shows no record";
            if (unter >= 0) {
                auto* wahl = fenster->findChild<QComboBox*>(QStringLiteral("Unterauswahl"));
                ASSERT_NE(wahl, nullptr);
                ASSERT_LT(unter, wahl->count());
                wahl->setFocus();
                QTest::keyClick(wahl, Qt::Key_Home);
                for (int i = 0; i < unter; ++i) QTest::keyClick(wahl, Qt::Key_Down);
                QApplication::processEvents();
                ASSERT_EQ(fenster->Unterposition(), unter);
            }
            tun(fenster->Ansicht(), *fenster->Formular());
            if (speichern) {
                auto* ok = fenster->findChild<QPushButton*>(QStringLiteral("OK"));
                ASSERT_NE(ok, nullptr);
                this->m_Ui.m_Shown.clear();
                ok->setFocus();
                QTest::keyClick(ok, Qt::Key_Space);
                QApplication::processEvents();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                EXPECT_TRUE(fenster.isNull() || fenster->IstZu()) << (this->m_Ui.m_Shown.empty() ? "" : this->m_Ui.m_Shown.back());
            }
            SchliesseFenster();
        };
        return f;
    }
    // The user in a modal dialog: shown in its own window, `tun`, then OK with the space key
    // (`speichern`) or Escape.
    std::function<void(CModalTarget&)> ImDialog(const Formular::Tun& tun, bool speichern, bool& geoeffnet) {
        return [this, &tun, speichern, &geoeffnet](CModalTarget& t) {
            auto* d = dynamic_cast<CNDialog*>(&t);
            ASSERT_NE(d, nullptr);
            geoeffnet = true;
            CNQtDialog q(*d);
            Malen(q);
            q.show();
            QApplication::setActiveWindow(&q);
            ASSERT_TRUE(QTest::qWaitForWindowActive(&q));
            tun(*d, *q.FormWidget());
            if (speichern) {
                EXPECT_TRUE(Leertaste(*q.FormWidget(), IDOK));
                EXPECT_EQ(d->GetEndCode(), IDOK) << (this->m_Ui.m_Shown.empty() ? "" : this->m_Ui.m_Shown.back());
                if (d->GetEndCode() == IDOK) this->m_Ui.m_ModalResults.push_front(IDOK);
            } else {
                QTest::keyClick(&q, Qt::Key_Escape);
                QApplication::processEvents();
            }
        };
    }
    // A dialog that the button `knopf` of the form `fenster` opens; stored with its OK button and
    // then with the form. The search for the boxes may open it from a window shown already
    // (Formular::aus).
    Formular Knopfdialog(std::string name, Formular fenster, int knopf) {
        Formular f;
        f.name = name;
        f.vorher = fenster.vorher;
        f.bearbeite = [this, fenster, knopf](const Formular::Tun& tun, bool speichern) {
            fenster.bearbeite([&](CNFormBase&, CNFormWidget& widget) { ImKnopfdialog(widget, knopf, tun, speichern); }, speichern);
        };
        f.oeffneAus = [this, knopf](CNFormWidget& widget, const Formular::Tun& tun) {
            // The window in front again, as when it opened (a dialog closed before may have been):
            // its keys turn its pages.
            QApplication::setActiveWindow(widget.window());
            QApplication::processEvents();
            ImKnopfdialog(widget, knopf, tun, false);
        };
        f.aus = std::make_shared<const Formular>(std::move(fenster));
        return f;
    }
    // The dialog that the button `knopf` of the form shown in `widget` opens: `tun`, then OK
    // (`speichern`) or Escape.
    void ImKnopfdialog(CNFormWidget& widget, int knopf, const Formular::Tun& tun, bool speichern) {
        bool geoeffnet = false;
        s_Modal = ImDialog(tun, speichern, geoeffnet);
        // A button locked (its answer not given) opens nothing: the rows are not shown.
        if (Leertaste(widget, knopf)) {
            EXPECT_TRUE(geoeffnet) << "the button " << knopf << " opened no dialog";
        }
        s_Modal = nullptr;
    }
    // The page `seite` (0-based) of the tab sheet that the button `knopf` of the dialog `liste`
    // opens (a list, with its first row chosen as it opens: "Bearbeiten"); the tab chosen with the
    // mouse as the user chooses it. Stored with the sheet's OK, then the list's and its form's.
    // The search for the boxes may open it from a list shown already (Formular::aus).
    Formular Blattformular(std::string name, Formular liste, int knopf, int seite) {
        Formular f;
        f.name = name;
        f.vorher = liste.vorher;
        f.bearbeite = [this, liste, knopf, seite](const Formular::Tun& tun, bool speichern) {
            liste.bearbeite([&](CNFormBase&, CNFormWidget& widget) { ImBlatt(widget, knopf, seite, tun, speichern); }, speichern);
        };
        f.oeffneAus = [this, knopf, seite](CNFormWidget& widget, const Formular::Tun& tun) {
            // The list in front again (a sheet closed before may have been).
            QApplication::setActiveWindow(widget.window());
            QApplication::processEvents();
            ImBlatt(widget, knopf, seite, tun, false);
        };
        f.aus = std::make_shared<const Formular>(std::move(liste));
        return f;
    }
    // The page `seite` of the tab sheet that the button `knopf` of the list shown in `widget`
    // opens: `tun` on it, then OK (`speichern`) or Escape.
    void ImBlatt(CNFormWidget& widget, int knopf, int seite, const Formular::Tun& tun, bool speichern) {
        const Formular::Tun aufSeite = [&tun, seite](CNFormBase& form, CNFormWidget& blattWidget) {
            auto* blatt = dynamic_cast<CSteuerBlattDialog*>(&form);
            ASSERT_NE(blatt, nullptr) << "no tab sheet";
            auto* reiter = blattWidget.findChild<QTabWidget*>();
            ASSERT_NE(reiter, nullptr);
            ASSERT_LT(seite, reiter->count());
            QTabBar* leiste = reiter->tabBar();
            QTest::mouseClick(leiste, Qt::LeftButton, {}, leiste->tabRect(seite).center());
            QApplication::processEvents();
            ASSERT_EQ(reiter->currentIndex(), seite) << "the tab " << seite << " cannot be chosen";
            auto* seitenWidget = dynamic_cast<CNFormWidget*>(reiter->widget(seite));
            CNPropertyPage* page = blatt->Page(seite);
            ASSERT_NE(seitenWidget, nullptr);
            ASSERT_NE(page, nullptr);
            tun(*page, *seitenWidget);
        };
        bool geoeffnet = false;
        s_Modal = ImDialog(aufSeite, speichern, geoeffnet);
        EXPECT_TRUE(Leertaste(widget, knopf)) << "the button " << knopf << " is not there";
        EXPECT_TRUE(geoeffnet) << "the button " << knopf << " opened no sheet";
        s_Modal = nullptr;
    }
    // A dialog that the menu command `befehl` opens; it stores with its OK button.
    Formular Befehlsdialog(std::string name, unsigned befehl) {
        Formular f;
        f.name = name;
        f.bearbeite = [this, befehl](const Formular::Tun& tun, bool speichern) {
            bool geoeffnet = false;
            s_Modal = ImDialog(tun, speichern, geoeffnet);
            Anbinden();
            EXPECT_EQ(this->m_pApp->HandleMainMenu(this->Client(), nullptr, befehl), 0);
            s_Modal = nullptr;
            EXPECT_TRUE(geoeffnet) << "the command " << befehl << " opened no dialog";
        };
        return f;
    }
    // A window painted as shown, unless the table only reads what the forms show (OhneMalen).
    static void Malen(QWidget& fenster) {
        if (fenster.updatesEnabled() == Ungemalt()) fenster.setUpdatesEnabled(!Ungemalt());
    }
    // The space key on the button `id` of `form` (the form turned to its page first); false
    // when the form shows it nowhere or locked.
    bool Leertaste(CNFormWidget& form, int id) {
        QWidget* w = form.ItemWidget(id);
        for (Qt::Key taste : {Qt::Key_PageUp, Qt::Key_PageDown})
            for (int i = 0; i < 12 && !(w && w->isVisible()); ++i) {
                Blaettere(form, taste);
                w = form.ItemWidget(id);
            }
        if (!w || !w->isVisible() || !w->isEnabled()) return false;
        w->setFocus();
        QTest::keyClick(w, Qt::Key_Space);
        QApplication::processEvents();
        return true;
    }
    MdiHost m_Mdi;
    int m_nGitter = 0;
    // What the user does in the modal dialog a command or a button opens.
    static inline std::function<void(CModalTarget&)> s_Modal;
    static inline std::function<void(CModalTarget&)> s_Vorgabe;
};

}  // namespace antwortzeilen
