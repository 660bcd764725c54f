/*
 * Lets the user step the share at which one room takes a service, in a modal dialog built around a
 * spin box. The spin box counts in whole per cent throughout; its overrides turn that number into
 * a factor text and back. The dialog works on its own copy of the record and changes it only on
 * OK, so the caller reads the copy after exec() and decides whether to keep it.
 */
#include "services/ServiceRoomDlg.h"

#include "core/ui/BoldFont.h"
#include "core/ui/DialogButtons.h"
#include "services/ServiceRoomRules.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// An up-down of per cent whose box shows the factor: 85 as "0,85".
class TCoefficientUpDown : public QSpinBox {
public:
    using QSpinBox::QSpinBox;

protected:
    QString textFromValue(int value) const override { return CoefficientFactorText(value); }
    int valueFromText(const QString &text) const override
    {
        bool ok = false;
        const double factor = QString(text).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
        return ok ? qRound(factor * 100) : value();
    }
    // The base check expects a whole number and could refuse a text such as "0,85".
    QValidator::State validate(QString &, int &) const override { return QValidator::Acceptable; }
};

} // namespace

TdlgServiceRoom::TdlgServiceRoom(const TServiceRoomRec &serviceRoom, const QString &serviceName,
                                 const QString &roomText, QWidget *parent)
    : QDialog(parent), ServiceRoom(serviceRoom)
{
    setObjectName(QStringLiteral("dlgServiceRoom"));
    setWindowTitle(QStringLiteral("Koeficient odberu"));
    grpbxServiceRoom = new QGroupBox(serviceName);
    grpbxServiceRoom->setObjectName(QStringLiteral("grpbxServiceRoom"));
    lbRoom = new QLabel(QLatin1Char(' ') + roomText + QLatin1Char(' '));
    lbRoom->setObjectName(QStringLiteral("lbRoom"));
    MakeBold(lbRoom);
    lbCoefficient = new QLabel(QStringLiteral("Koeficient"));
    lbCoefficient->setObjectName(QStringLiteral("lbCoefficient"));
    udCoefficient = new TCoefficientUpDown;
    udCoefficient->setObjectName(QStringLiteral("udCoefficient"));
    // The range must come before the value: a new QSpinBox ends at 99 and would cut 100 down to
    // it.
    udCoefficient->setRange(KMinCoefficient, KFullCoefficient);
    udCoefficient->setAlignment(Qt::AlignRight);
    udCoefficient->setValue(ClampCoefficient(ServiceRoom.Coefficient));
    edCoefficient = udCoefficient->findChild<QLineEdit *>();
    edCoefficient->setObjectName(QStringLiteral("edCoefficient"));
    edCoefficient->setReadOnly(true);
    lbCoefficient->setBuddy(udCoefficient);
    connect(udCoefficient, &QSpinBox::valueChanged, edCoefficient, &QLineEdit::selectAll);
    auto *row = new QHBoxLayout(grpbxServiceRoom);
    row->addWidget(lbRoom);
    row->addStretch();
    row->addWidget(lbCoefficient);
    row->addWidget(udCoefficient);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(grpbxServiceRoom);
    layout->addLayout(OkCancelRow(&btnOK, &btnCancel));
    PressOnCtrlEnter(this, btnOK);
    connect(btnOK, &QPushButton::clicked, this, [this] {
        ServiceRoom.Coefficient = udCoefficient->value();
        accept();
    });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TdlgServiceRoom::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, as when a minimised window returns; the
    // focus then stays where it was.
    if (!event->spontaneous()) {
        udCoefficient->setFocus();
        edCoefficient->selectAll();
    }
}
