// Fills a tree list with 20,000 rows of six columns under 50 group rows and
// selects the last row, as a journal or a house tree does on reload.
// Run with QT_QPA_PLATFORM=offscreen; prints the milliseconds of each round
// and the best against its limit.

#include "bench/support/BenchLimit.h"
#include "core/ui/TreeHelpers.h"
#include "core/ui/TreeList.h"

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>

// A reload of the largest list is a small part of a screen's second.
constexpr double KTreeListLimitMs = 200;

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    constexpr int Rows = 20000;
    constexpr int Groups = 50;

    TTreeList tree;
    tree.resize(900, 600);
    tree.SetHeaderShown(true);
    tree.SetColumns({{QStringLiteral("Por. číslo"), 60, Qt::AlignRight | Qt::AlignVCenter, 0},
                     {QStringLiteral("Dátum"), 80, Qt::AlignLeft | Qt::AlignVCenter, 0},
                     {QStringLiteral("Doklad číslo"), 80, Qt::AlignLeft | Qt::AlignVCenter, 0},
                     {QStringLiteral("Popis operácie"), 300, Qt::AlignLeft | Qt::AlignVCenter, 0},
                     {QStringLiteral("Príjem"), 90, Qt::AlignRight | Qt::AlignVCenter, 0},
                     {QStringLiteral("Výdavok"), 90, Qt::AlignRight | Qt::AlignVCenter, 0}});
    tree.SetOnGetText([](const TNodeData &data, int column) {
        if (data.Kind == nkServiceGroup)
            return column == 0 ? QStringLiteral("Skupina %1").arg(data.Id) : QString();
        return QStringLiteral("%1/%2").arg(data.Index).arg(column);
    });
    tree.SetOnGetLook([](const TNodeData &data, int column, TCellLook &look) {
        look.Bold = data.Kind == nkServiceGroup;
        if (column >= 4)
            look.Background = QColor(255, 255, 242);
        if (data.Index % 7 == 0)
            look.TextColor = QColor(244, 49, 0);
    });
    tree.SetKeepExpandedKinds({nkServiceGroup});
    tree.show();
    app.processEvents();

    double best = 1e9;
    for (int round = 1; round <= 5; ++round) {
        QElapsedTimer timer;
        timer.start();
        tree.BeginUpdate();
        tree.Clear();
        TTreeNode group = NoNode;
        for (int i = 0; i < Rows; ++i) {
            if (i % (Rows / Groups) == 0)
                group = tree.AddChild(NoNode, TNodeData{nkServiceGroup, i / (Rows / Groups), 0});
            tree.AddChild(group, TNodeData{nkBookEntry, i + 1, i});
        }
        tree.EndUpdate();
        tree.FullExpand();
        TreeSelectLast(&tree);
        app.processEvents(); // the view lays out and paints
        const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
        best = std::min(best, ms);
        std::printf("round %d: fill %d rows, expand, select the last and paint: %.1f ms\n", round, Rows, ms);
        if (tree.Data(tree.Selected()).Id != Rows)
            return 1;
    }
    PrintAgainstLimit("fill, expand, select the last and paint", best, KTreeListLimitMs);
    return BenchExitCode();
}
