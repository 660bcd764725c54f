#pragma once
// The header of the report-style lists (liabilities, receivables, the money
// journal): captions drawn by the list, word-wrapped over a header of a
// given number of lines, the caption of the sort column coloured. A click
// on a caption asks the list to sort by that column; the list sorts its own
// rows and answers with SetSortColumn.

#include <QColor>
#include <QHeaderView>

class TTreeList;

class TListHeader : public QHeaderView {
    Q_OBJECT
public:
    // Installs itself as the tree's header, `lines` text lines high.
    TListHeader(TTreeList *tree, int lines);

    int Lines() const { return FLines; }
    int SortColumn() const { return FSortColumn; }
    // Repaints the captions; column 0's caption is never coloured.
    void SetSortColumn(int column);
    void SetSortCaptionColor(const QColor &color);
    QColor SortCaptionColor() const { return FSortCaptionColor; }

    // The caption as drawn into a cell of that width and height: the lines it
    // wraps into, the last one ending with an ellipsis when the rest does not fit.
    static QStringList WrapCaption(const QString &caption, const QFontMetrics &metrics, int width, int maxLines);

signals:
    // A caption was clicked (not a drag of the column's edge).
    void SortRequested(int column);

protected:
    QSize sizeHint() const override;
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;

private:
    int FLines;
    int FSortColumn = 0;
    QColor FSortCaptionColor{0xF4, 0x31, 0x00}; // the warning red of the lists
};
