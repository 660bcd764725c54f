#pragma once
// What a user does with a single control: picks the item of an id in a combo
// box, or types a text over the whole content of an edit.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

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
