#pragma once
// TdlgProtocol "Protokol": the run protocol of one category (1 the cost
// allocation, 2 the year closing), one row per line; a group heading shows
// the icon of its group's worst ranking, every other line the icon of its
// own in the "Hlásenie" column. It opens as wide as its messages need,
// within the screen, and gives "Objekt" the width they leave.

#include "statements/ProtocolRows.h"

#include <QDialog>
#include <QIcon>
#include <vector>

class QPushButton;
class TTreeList;

class TdlgProtocol : public QDialog {
    Q_OBJECT
public:
    explicit TdlgProtocol(int32_t category, QWidget *parent = nullptr);

    TTreeList *vst;
    QPushButton *btnClose;

    // The icon of a ranking: 1 note, 2 warning, 3 error.
    static QIcon RankingIcon(int32_t ranking);

    // Widens the dialog within the available area (the screen's free area)
    // until its messages and subjects show whole.
    void FitTo(const QRect &available);

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void LoadRows();
    int OtherColumnsWidth() const;
    void SizeTextColumns();

    int32_t FCategory;
    TMessageList FLines;
    std::vector<TProtocolRow> FRows;
    int FSubjectWhole = 0, FTextWhole = 0; // the widths of the longest texts
};
