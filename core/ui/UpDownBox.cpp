/*
 * Sets up a spin box whose number changes by stepping only, as its inner line edit is read-only.
 */
#include "core/ui/UpDownBox.h"

#include <QLineEdit>
#include <QSpinBox>

QLineEdit *UpDownBox(QSpinBox *upDown, const char *name, int min, int max)
{
    upDown->setRange(min, max);
    upDown->setAlignment(Qt::AlignCenter);
    auto *box = upDown->findChild<QLineEdit *>();
    box->setObjectName(QString::fromLatin1(name));
    box->setReadOnly(true);
    // Connected after setRange, so a value moved into the range there selects nothing.
    QObject::connect(upDown, &QSpinBox::valueChanged, box, [upDown, box] {
        if (upDown->hasFocus())
            box->selectAll();
    });
    return box;
}
