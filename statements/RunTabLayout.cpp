/*
 * Builds the common widgets of a run tab inside the tab's form panel and hands them back in one
 * struct. The caller keeps the pointers, sets the title's text and gives the tree its own text and
 * look callbacks.
 */
#include "statements/RunTabLayout.h"

#include "core/ui/BoldFont.h"
#include "core/ui/Tab.h"
#include "statements/ProtocolStatus.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

TRunTabWidgets LayOutRunTab(TfrmTab *tab, const QString &titleName, int32_t category,
                            const std::vector<TTreeColumn> &columns, const std::vector<QWidget *> &buttons,
                            QWidget *toolBar)
{
    QWidget *form = tab->pnlForm;
    // The form is the parent of each widget, so Qt deletes them together with it and the returned
    // struct owns nothing.
    TRunTabWidgets widgets{new QLabel(form), new QLabel(form), new TTreeList(form),
                           new TProtocolStatus(category, form)};
    widgets.Title->setObjectName(titleName);
    widgets.Note->setObjectName(QStringLiteral("lbNote"));
    widgets.Note->setWordWrap(true);
    widgets.Note->hide();
    MakeBold(widgets.Title);
    TTreeList *tree = widgets.Tree;
    tree->setObjectName(QStringLiteral("vst"));
    tree->SetColumns(columns);
    // The names take the width the figures leave; a longer name is cut,
    // every figure stays in view whole.
    tree->SetCutFillColumn(0);
    tree->SetHeaderShown(true);
    tree->SetKeepExpandedKinds({nkServiceGroup});
    tree->SetReadOnly(true);

    auto *commands = new QHBoxLayout;
    commands->addWidget(widgets.Protocol);
    commands->addStretch();
    for (QWidget *button : buttons)
        commands->addWidget(button);
    auto *layout = new QVBoxLayout(form);
    // Without a tool bar the title becomes the topmost row.
    if (toolBar)
        layout->addWidget(toolBar);
    layout->addWidget(widgets.Title);
    layout->addWidget(widgets.Note);
    // The stretch factor 1 gives the tree the height that the title, the note and the command row
    // leave.
    layout->addWidget(tree, 1);
    layout->addLayout(commands);
    tab->pnlOkCancel->hide();
    tab->WatchTree(tree);
    return widgets;
}
