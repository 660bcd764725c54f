/*
 * Provides the frame of a picker dialog: a hosted form above a pay and a close button. A derived
 * class calls HostForm before the dialog is shown, because showEvent dereferences btnPay; showing
 * then sizes the window and has the derived class open its documents.
 */
#include "receivables/documents/DocumentPicker.h"

#include "receivables/documents/DocumentTabLook.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

TDocumentPicker::TDocumentPicker(const QString &name, const QString &caption, const QString &payCaption,
                                 QWidget *parent)
    : QDialog(parent), FPayCaption(payCaption)
{
    setObjectName(name);
    setWindowTitle(caption);
}

void TDocumentPicker::HostForm(QWidget *form)
{
    // Made after the tab, so that Tab reaches the list before the buttons.
    btnPay = new QPushButton(FPayCaption);
    btnPay->setObjectName(QStringLiteral("btnPay"));
    btnPay->setDefault(true);
    btnClose = new QPushButton(QStringLiteral("Zavrieť"));
    btnClose->setObjectName(QStringLiteral("btnClose"));
    // The choice is kept before accept(), which closes the dialog and lets the caller go on to
    // read it.
    connect(btnPay, &QPushButton::clicked, this, [this] {
        ChooseSelected();
        accept();
    });
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnPay);
    buttons->addWidget(btnClose);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(form, 1);
    layout->addLayout(buttons);
}

void TDocumentPicker::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for instance on restoring a minimised
    // window; resizing and reloading then would discard the user's size and selection.
    if (event->spontaneous())
        return;
    ResizeDocumentPicker(*this, HostWidth, HostHeight, *btnPay);
    ShowDocuments();
}
