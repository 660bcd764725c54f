#pragma once
// TdlgImportRoomsCSV "Import štruktúry domu": reads the structure of the
// house from a rooms file (RoomsCsvFile.h), writes it in one unit of work
// (RoomsCsvImport.h) and commits it after the user agrees with the counts.
// Closes with OK after a committed import; a refusal or No keeps it open.

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TdlgImportRoomsCSV : public QDialog {
    Q_OBJECT
public:
    explicit TdlgImportRoomsCSV(QWidget *parent = nullptr);

    QLabel *lbFileName;
    QLineEdit *edFileName;
    QPushButton *btnSelectFile;
    QComboBox *cboxFormat;
    QPushButton *btnImport, *btnClose;

    void btnImportClick();
    void btnSelectFileClick();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The import of the named file; true when committed.
    bool ImportFile(const QString &path);
    void FileRefused(const QString &reason);
    bool FShown = false;
};
