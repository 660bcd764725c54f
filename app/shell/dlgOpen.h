#pragma once
// TdlgOpen: the chooser of a database. Lists the databases of the Data
// folder grouped by association, the newest year as the association's row
// and the older years below it. Without being shown it finds a database by
// its file name.

#include "core/rules/DatabaseList.h"

#include <QDialog>
#include <vector>

class QLabel;
class QPushButton;
class TTreeList;

class TdlgOpen : public QDialog {
    Q_OBJECT
public:
    // Lists the databases of dataDir (each file is connected for a moment to
    // read the association's name, and disconnected again).
    explicit TdlgOpen(const QString &dataDir, QWidget *parent = nullptr, TDatabaseNames names = TDatabaseNames::Read);

    std::vector<TDatabaseInfo> Databases;
    int RootCount = 0;
    TDatabaseInfo SelectedDatabase; // the result

    // True when a listed database's file name equals name; it is then
    // copied into SelectedDatabase.
    bool SelectByName(const QString &name);

    // Tells above the list why the user is asked (empty: nothing is told).
    void TellWhy(const QString &text);

    QLabel *lbWhy;
    TTreeList *vst;
    QPushButton *btnOpen;
    QPushButton *btnClose;

    // Shown in the middle of the screen of its window (at the first start
    // the main window is not maximised yet when the chooser opens).
    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FillTree();
    void SelectCurrent();
    void NodeChanged(int node);
    QString CellText(int kind, int index, int column) const;

    bool FExpandColumnClicked = false;
};
