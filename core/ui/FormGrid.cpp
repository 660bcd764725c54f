/*
 * The field makers create their widget as a child of the box and hand it to Field, which names it,
 * puts its label in the given column and the widget in the next one, and records the pair for
 * LabelOf. Check and Button carry their caption themselves, so they go straight to Place and have
 * no entry there. The label's name is derived from the widget's, so the widget is named first.
 */
#include "core/ui/FormGrid.h"

#include "core/ui/DatePicker.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>

TFormGrid::TFormGrid(QWidget *box) : FBox(box), FLayout(new QGridLayout(box)) {}

QString LabelNameOf(const QString &fieldName)
{
    // "cboxFormat" gives "lbFormat"; an all lower-case name such as "name" gives just "lb".
    qsizetype prefix = 0;
    while (prefix < fieldName.size() && fieldName[prefix].isLower())
        ++prefix;
    return QStringLiteral("lb") + fieldName.mid(prefix);
}

QWidget *TFormGrid::Field(QWidget *widget, const char *name, const QString &caption, int row, int column, int span)
{
    widget->setObjectName(QString::fromLatin1(name));
    if (!caption.isEmpty()) {
        auto *label = new QLabel(caption, FBox);
        // With a buddy, a mnemonic in the caption moves the focus to the field.
        label->setBuddy(widget);
        // A caption that only separates two parts of one value ("/") is no label.
        if (caption != QLatin1String("/"))
            label->setObjectName(LabelNameOf(widget->objectName()));
        else
            label->setAlignment(Qt::AlignCenter);
        FLayout->addWidget(label, row, column);
        // A "/" label is recorded too, so LabelOf finds it although it has no object name.
        FLabels[widget] = label;
    }
    // The widget keeps to column + 1 even without a caption, so it lines up with labelled fields;
    // span counts the widget's columns alone.
    FLayout->addWidget(widget, row, column + 1, 1, span);
    return widget;
}

void TFormGrid::Place(QWidget *widget, int row, int column, int span)
{
    FLayout->addWidget(widget, row, column, 1, span);
}

QLineEdit *TFormGrid::Edit(const char *name, const QString &caption, int row, int column, int span)
{
    auto *edit = new QLineEdit(FBox);
    Field(edit, name, caption, row, column, span);
    return edit;
}

QComboBox *TFormGrid::Combo(const char *name, const QString &caption, int row, int column, int span)
{
    auto *combo = new QComboBox(FBox);
    Field(combo, name, caption, row, column, span);
    return combo;
}

QSpinBox *TFormGrid::Spin(const char *name, const QString &caption, int row, int column, int span)
{
    auto *spin = new QSpinBox(FBox);
    Field(spin, name, caption, row, column, span);
    return spin;
}

TDatePicker *TFormGrid::Date(const char *name, const QString &caption, const QString &format, int row, int column,
                             int span)
{
    auto *picker = new TDatePicker(format, FBox);
    Field(picker, name, caption, row, column, span);
    return picker;
}

QPlainTextEdit *TFormGrid::Memo(const char *name, const QString &caption, int row, int column, int span)
{
    auto *memo = new QPlainTextEdit(FBox);
    Field(memo, name, caption, row, column, span);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Room for three text lines and 12 pixels besides: a line spacing of 16 gives 60.
    memo->setFixedHeight(memo->fontMetrics().lineSpacing() * 3 + 12);
    return memo;
}

QCheckBox *TFormGrid::Check(const char *name, const QString &caption, int row, int column, int span)
{
    auto *box = new QCheckBox(caption, FBox);
    box->setObjectName(QString::fromLatin1(name));
    Place(box, row, column, span);
    return box;
}

QPushButton *TFormGrid::Button(const char *name, const QString &caption, int row, int column, int span)
{
    auto *button = new QPushButton(caption, FBox);
    button->setObjectName(QString::fromLatin1(name));
    Place(button, row, column, span);
    return button;
}

QLabel *TFormGrid::LabelOf(const QWidget *field) const
{
    const auto found = FLabels.find(field);
    return found == FLabels.end() ? nullptr : found->second;
}
