/*
 * Shows a spin box's number as a floor name, in an edit that takes no typing.
 */
#include "house/FloorUpDown.h"

#include "core/base/Formatting.h"

#include <QLineEdit>

TFloorUpDown::TFloorUpDown(const QString &editName, QWidget *parent) : QSpinBox(parent)
{
    lineEdit()->setObjectName(editName);
    lineEdit()->setReadOnly(true);
}

QString TFloorUpDown::textFromValue(int value) const
{
    return FloorName(value);
}
