#pragma once
// A floor picked with the arrows and shown by its name ("Prízemie",
// "2. poschodie"); its edit is read-only and named as the screen names it
// (the up-down "udFloor" with the edit "edFloor").

#include <QSpinBox>

class TFloorUpDown : public QSpinBox {
public:
    TFloorUpDown(const QString &editName, QWidget *parent);

protected:
    QString textFromValue(int value) const override;
    int valueFromText(const QString &) const override { return value(); }
    QValidator::State validate(QString &, int &) const override { return QValidator::Acceptable; }
};
