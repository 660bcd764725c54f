#pragma once
// A band above a list's header with captions over groups of columns; it
// follows the list's horizontal scrolling and the widths of its columns.

#include <QString>
#include <QWidget>
#include <vector>

class QTreeView;

struct TColumnGroup {
    QString Caption;
    int First = 0;    // the group's first column
    int Last = 0;     // and its last one
    int MaxWidth = 0; // the caption's area at most this wide; 0 the group's width
};

class TColumnGroupBand : public QWidget {
    Q_OBJECT
public:
    // Placed by the caller just above the tree.
    explicit TColumnGroupBand(QTreeView *tree, QWidget *parent = nullptr);

    void SetGroups(std::vector<TColumnGroup> groups);
    const std::vector<TColumnGroup> &Groups() const { return FGroups; }
    // The area of a group's caption in the band's coordinates (empty when
    // its columns are not there).
    QRect GroupRect(const TColumnGroup &group) const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QTreeView *FTree;
    std::vector<TColumnGroup> FGroups;
};
