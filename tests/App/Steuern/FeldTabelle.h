// A table of the yes/no pairs and value fields of a form, worked through its real widgets: the
// user ticks a box or types into a field (keyboard only), the form is saved, closed and opened
// again from the file, and each row says what the reopened form shows. A field the user cannot
// fill is read-only and its tool tip says where its value is entered instead.
#pragma once
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <string>
#include <vector>

#include "ambrel_qt/FormWidget.h"
#include "dervint/Format.h"

namespace feldtabelle {

enum class Tat {
    Ja,        // the box is ticked with the space key; reopened it is marked and `nein` is not
    Tippe,     // `text` is typed and the field left with Tab; reopened it shows `erwartet`
    NurLesen,  // the item takes no input; its tool tip holds `text`
};

struct Zeile {
    int seite;
    int id;
    Tat tat;
    const char* text = "";
    const char* erwartet = nullptr;  // Tippe: the text shown after reopening (none: as typed)
    int nein = 0;                    // Ja: the other box of the pair
    int markiert = -1;               // NurLesen: 1 or 0 when the reopened box must show that mark
};

inline std::string Name(const Zeile& z) { return "Seite " + std::to_string(z.seite) + ", Feld " + std::to_string(z.id); }

inline void NurLesen(CNFormWidget* form, const Zeile& z) {
    QWidget* w = form->ItemWidget(z.id);
    ASSERT_NE(w, nullptr) << Name(z);
    EXPECT_FALSE(w->isEnabled()) << Name(z);
    EXPECT_NE(w->toolTip().toStdString().find(z.text), std::string::npos) << Name(z) << ": " << w->toolTip().toStdString();
}

// What the user does in the row's item.
inline void Handle(CNFormWidget* form, const Zeile& z) {
    QWidget* w = form->ItemWidget(z.id);
    ASSERT_NE(w, nullptr) << Name(z);
    switch (z.tat) {
        case Tat::Ja: {
            auto* b = qobject_cast<QAbstractButton*>(w);
            ASSERT_NE(b, nullptr) << Name(z);
            ASSERT_TRUE(b->isEnabled() && b->isVisible()) << Name(z);
            b->setFocus();
            QTest::keyClick(b, Qt::Key_Space);
            QApplication::processEvents();
            EXPECT_TRUE(b->isChecked()) << Name(z);
            break;
        }
        case Tat::Tippe: {
            auto* e = qobject_cast<QLineEdit*>(w);
            ASSERT_NE(e, nullptr) << Name(z);
            ASSERT_TRUE(e->isEnabled() && e->isVisible()) << Name(z);
            e->setFocus();
            e->selectAll();
            QTest::keyClicks(e, QString::fromUtf8(z.text));
            QTest::keyClick(e, Qt::Key_Tab);
            QApplication::processEvents();
            break;
        }
        case Tat::NurLesen:
            NurLesen(form, z);
            break;
    }
}

// What the reopened form shows in the row's item.
inline void Pruefe(CNFormWidget* form, const Zeile& z) {
    QWidget* w = form->ItemWidget(z.id);
    ASSERT_NE(w, nullptr) << Name(z);
    switch (z.tat) {
        case Tat::Ja: {
            auto* b = qobject_cast<QAbstractButton*>(w);
            ASSERT_NE(b, nullptr) << Name(z);
            EXPECT_TRUE(b->isChecked()) << Name(z) << ": the tick was not kept";
            if (auto* n = qobject_cast<QAbstractButton*>(form->ItemWidget(z.nein))) {
                EXPECT_FALSE(n->isChecked()) << Name(z);
            }
            break;
        }
        case Tat::Tippe: {
            auto* e = qobject_cast<QLineEdit*>(w);
            ASSERT_NE(e, nullptr) << Name(z);
            const std::string soll = z.erwartet ? z.erwartet : z.text, ist = e->text().toStdString();
            double a = 0.0, b = 0.0;
            // Numbers compare by value ("2" and "2,00" are the same count).
            if (dervint::ParseZahl(soll, a) && dervint::ParseZahl(ist, b))
                EXPECT_DOUBLE_EQ(a, b) << Name(z) << ": typed " << z.text << ", shown " << ist;
            else
                EXPECT_EQ(ist, soll) << Name(z);
            break;
        }
        case Tat::NurLesen:
            NurLesen(form, z);
            if (auto* b = qobject_cast<QAbstractButton*>(w); b && z.markiert >= 0) {
                EXPECT_EQ(b->isChecked(), z.markiert == 1) << Name(z);
            }
            break;
    }
}

// Every row in page order: `blaettere(n)` turns the form to page n.
template <class Blaettern>
void Eingeben(CNFormWidget* form, const std::vector<Zeile>& zeilen, Blaettern blaettere) {
    for (const Zeile& z : zeilen) {
        blaettere(z.seite);
        Handle(form, z);
    }
}
template <class Blaettern>
void Pruefen(CNFormWidget* form, const std::vector<Zeile>& zeilen, Blaettern blaettere) {
    for (const Zeile& z : zeilen) {
        blaettere(z.seite);
        Pruefe(form, z);
    }
}

}  // namespace feldtabelle
