#pragma once
// The incremental-search bar above the house trees and its timer.

#include <QString>

class QAbstractButton;
class QFrame;
class QLabel;
class QTimer;
class QToolButton;
class QWidget;

// The bar's widgets, named as every house tree names them: the frame
// shpSearch with lbSearch "Hľadať", lbSearchCount and the buttons
// btnSearchPrevious "Predchádzajúci (<-)" and btnSearchNext "Ďalší (->)".
struct TSearchBarWidgets {
    QFrame *shpSearch;
    QLabel *lbSearch;
    QLabel *lbSearchCount;
    QToolButton *btnSearchPrevious;
    QToolButton *btnSearchNext;
};
TSearchBarWidgets MakeSearchBar(QWidget *parent);

// The bar is visible exactly when text is not empty; "next" while
// position < count, "previous" while position > 1. The count reads
// "position z count", "0 z 0" in AlertColor, nothing for the text "*".
void ShowSearchStatus(const QString &text, int position, int count, QAbstractButton *previousButton,
                      QAbstractButton *nextButton, QLabel *countLabel, QLabel *textLabel, QWidget *frameShape);

// tmrSearch: 3000 ms, single shot, started by a first search that found something.
QTimer *SearchTimer();

// The search text, the position of the current match (from 1; 0 without a
// text) and the number of matches, driven by the keys typed into a tree.
struct TIncrementalSearch {
    QString Text;
    int Position = 0;
    int Count = 0;

    // A new text: the first letter upper-cased, position 1 (0 when empty).
    void SetText(const QString &text);
    void Clear() { SetText(QString()); }
};
