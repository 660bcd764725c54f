#pragma once
// What a user does with a single control: picks the item of an id in a combo
// box, or types or pastes a text over the whole content of an edit.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QToolTip>

inline void ChooseItem(QComboBox *combo, int32_t id)
{
    const int index = combo->findData(id);
    ASSERT_GE(index, 0) << "no item " << id << " in " << combo->objectName().toStdString();
    combo->setCurrentIndex(index);
}

inline void TypeText(QLineEdit *edit, const QString &text)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

// Pastes the text over the whole content of an edit with Ctrl+V, and the tip
// the edit then shows (empty when none).
inline void PasteText(QLineEdit *edit, const QString &text)
{
    QApplication::clipboard()->setText(text);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
}
inline QString ShownToolTip()
{
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}
