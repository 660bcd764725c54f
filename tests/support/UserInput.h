#pragma once
// What a user does with a single control: picks the item of an id in a combo
// box, types or pastes a text over the whole content of an edit, clicks on
// a character of a spin box's text (a date picker's) or on its arrows, clicks
// on the empty part of a list below its rows, clicks a button it finds by
// name.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTest>
#include <QToolTip>
#include <QTreeView>

// A click on the button of that object name among the window's children; a
// window without one fails the test instead of crashing it.
inline void ClickButton(QWidget *window, const QString &name)
{
    auto *button = window->findChild<QAbstractButton *>(name);
    if (!button) {
        ADD_FAILURE() << "no button " << name.toStdString() << " in " << window->metaObject()->className() << " "
                      << window->objectName().toStdString();
        return;
    }
    button->click();
}

inline void ChooseItem(QComboBox *combo, int32_t id)
{
    const int index = combo->findData(id);
    ASSERT_GE(index, 0) << "no item " << id << " in " << combo->objectName().toStdString();
    combo->setCurrentIndex(index);
}

// A click of the mouse on the empty part of a list below its last row (the
// list must be shown and leave room there).
inline void ClickBesideTheRows(QTreeView *list)
{
    QModelIndex last = list->model()->index(list->model()->rowCount() - 1, 0);
    while (last.isValid() && list->isExpanded(last) && list->model()->rowCount(last) > 0)
        last = list->model()->index(list->model()->rowCount(last) - 1, 0, last);
    const QRect rect = list->visualRect(last);
    const QPoint below(rect.left() + 5, rect.bottom() + 20);
    ASSERT_LT(below.y(), list->viewport()->height()) << "no room below the rows";
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, below);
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

// A click of the mouse on the character at that position of a spin box's
// text (a date picker's "až", its month or year).
inline void ClickAtCharacter(QAbstractSpinBox *box, int position)
{
    QLineEdit *text = box->findChild<QLineEdit *>();
    ASSERT_NE(text, nullptr);
    const QString shown = text->text();
    ASSERT_LT(position, shown.size());
    // Where the text starts: the cursor's place before its first character.
    const int cursor = text->cursorPosition();
    text->setCursorPosition(0);
    const int left = text->inputMethodQuery(Qt::ImCursorRectangle).toRect().left();
    text->setCursorPosition(cursor);
    const QFontMetrics metrics(text->font());
    const int x =
        left + metrics.horizontalAdvance(shown.left(position)) + metrics.horizontalAdvance(shown.mid(position, 1)) / 2;
    QTest::mouseClick(text, Qt::LeftButton, {}, QPoint(x, text->height() / 2));
}

// A click on a spin box's up or down arrow (QStyle::SC_SpinBoxUp, SC_SpinBoxDown).
inline void ClickSpinArrow(QAbstractSpinBox *box, QStyle::SubControl arrow)
{
    QStyleOptionSpinBox option;
    option.initFrom(box);
    option.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown;
    option.frame = true;
    option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    const QRect rect = box->style()->subControlRect(QStyle::CC_SpinBox, &option, arrow, box);
    QTest::mouseClick(box, Qt::LeftButton, {}, rect.center());
}
