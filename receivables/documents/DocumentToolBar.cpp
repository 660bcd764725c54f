/*
 * Builds tool bars that start with a way to create a document, handing lists of actions to
 * ActionToolBar and returning the new widgets in one struct. With one kind of document the "new"
 * action simply leads the list. With two, a menu button is put in front and two push buttons are
 * made that trigger the same actions, so each action needs one handler. The push buttons have no
 * parent here; the caller must lay them out.
 */
#include "receivables/documents/DocumentToolBar.h"

#include "core/ui/ActionBars.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>

TDocumentToolBar SingleDocumentToolBar(QWidget *parent, const QString &name, QAction *newAction,
                                       const std::vector<QAction *> &others)
{
    std::vector<QAction *> actions{newAction};
    actions.insert(actions.end(), others.begin(), others.end());
    TDocumentToolBar bar;
    bar.ToolBar = ActionToolBar(parent, name, actions);
    return bar;
}

TDocumentToolBar TwinDocumentToolBar(QWidget *parent, const QString &name, const TDocumentNewActions &actions,
                                     const std::vector<QAction *> &others)
{
    TDocumentToolBar bar;
    bar.PopupNew = new QMenu(actions.Caption, parent);
    bar.PopupNew->setObjectName(QStringLiteral("popupNew"));
    bar.PopupNew->setIcon(actions.Icon);
    bar.PopupNew->addAction(actions.Invoice);
    bar.PopupNew->addAction(actions.Other);
    auto *tbtnNew = new QToolButton;
    tbtnNew->setObjectName(QStringLiteral("tbtnNew"));
    tbtnNew->setText(actions.Caption);
    tbtnNew->setIcon(actions.Icon);
    tbtnNew->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    tbtnNew->setMenu(bar.PopupNew);
    tbtnNew->setPopupMode(QToolButton::InstantPopup);
    // The lambda outlives the actions parameter, so it copies the pointer. The button follows the
    // invoice action from its next change on.
    QAction *invoice = actions.Invoice;
    QObject::connect(invoice, &QAction::changed, tbtnNew,
                     [tbtnNew, invoice] { tbtnNew->setEnabled(invoice->isEnabled()); });
    bar.ToolBar = ActionToolBar(parent, name, others);
    // With no other actions value(0) is null and insertWidget appends, so the button comes first
    // either way.
    bar.ToolBar->insertWidget(bar.ToolBar->actions().value(0), tbtnNew);
    bar.NewInvoice = new QPushButton(actions.InvoiceButton);
    bar.NewInvoice->setObjectName(QStringLiteral("btnNewInvoice"));
    bar.NewOther = new QPushButton(actions.OtherButton);
    bar.NewOther->setObjectName(QStringLiteral("btnNewOther"));
    QObject::connect(bar.NewInvoice, &QPushButton::clicked, actions.Invoice, &QAction::trigger);
    QObject::connect(bar.NewOther, &QPushButton::clicked, actions.Other, &QAction::trigger);
    return bar;
}

QPushButton *DocumentPartnersButton(QObject *context, const std::function<void()> &clicked)
{
    auto *button = new QPushButton(QStringLiteral(" Partneri..."));
    button->setObjectName(QStringLiteral("btnPartners"));
    QObject::connect(button, &QPushButton::clicked, context, clicked);
    return button;
}
