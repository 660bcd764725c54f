#pragma once
// TdlgProtocol "Protokol": the run protocol of one category (1 the cost
// allocation, 2 the year closing), one row per line; a group heading shows
// the icon of its group's worst ranking, every other line the icon of its
// own in the "Hlásenie" column.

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

protected:
    void showEvent(QShowEvent *event) override;

private:
    void LoadRows();

    int32_t FCategory;
    TMessageList FLines;
    std::vector<TProtocolRow> FRows;
};
