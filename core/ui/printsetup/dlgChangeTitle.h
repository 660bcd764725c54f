#pragma once
// "Nastavenie názvu": the editable title of a printed report. The caller
// sets the default and the current title, reads the edited one after OK,
// stores it and prepares its report again.

#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TdlgChangeTitle : public QDialog {
    Q_OBJECT
public:
    explicit TdlgChangeTitle(QWidget *parent = nullptr);

    void SetDefaultTitle(const QString &title) { FDefaultTitle = title; }
    void SetTitle(const QString &title) { FTitle = title; }
    // After OK: the title typed, without leading and trailing blanks.
    const QString &Title() const { return FTitle; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void UpdateReset();
    void Ok();

    QString FDefaultTitle;
    QString FTitle;
    QGroupBox *grpbxTitle;
    QLabel *lbName;
    QLineEdit *edName;
    QPushButton *btnReset, *btnOK, *btnCancel;
};
