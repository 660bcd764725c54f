#pragma once
// The tool bar the tabs of receivables and liabilities share: single-entry
// leads it with the "new" action; double-entry with a "Nový …" tool button
// whose menu offers the invoice and the other document, and adds two push
// buttons for them below the list. The " Partneri..." button of both tabs.

#include <QIcon>
#include <QString>
#include <functional>
#include <vector>

class QAction;
class QMenu;
class QObject;
class QPushButton;
class QToolBar;
class QWidget;

struct TDocumentNewActions {
    QString Caption;  // the tool button's and its menu's caption
    QIcon Icon;       // theirs too: the single-entry "new" action's
    QAction *Invoice; // enables the tool button
    QAction *Other;
    QString InvoiceButton; // the push buttons' captions
    QString OtherButton;
};

struct TDocumentToolBar {
    QToolBar *ToolBar = nullptr;
    QMenu *PopupNew = nullptr;         // double-entry only
    QPushButton *NewInvoice = nullptr; // double-entry only
    QPushButton *NewOther = nullptr;   // double-entry only
};

// The single-entry tool bar: newAction, then the others.
TDocumentToolBar SingleDocumentToolBar(QWidget *parent, const QString &name, QAction *newAction,
                                       const std::vector<QAction *> &others);
// The double-entry tool bar: the "Nový …" tool button, then the others.
// The tool button and the menu show the icon beside the caption, as the
// single-entry "new" action does.
TDocumentToolBar TwinDocumentToolBar(QWidget *parent, const QString &name, const TDocumentNewActions &actions,
                                     const std::vector<QAction *> &others);
// The " Partneri..." button calling clicked in context.
QPushButton *DocumentPartnersButton(QObject *context, const std::function<void()> &clicked);
