#pragma once
// The picture dialog: loads the house logo or the stamp with signature as a
// JPEG file, sets its printed size with the proportions kept, shows whether
// the print resolution is good enough, refuses sizes and resolutions over
// the limits and stores picture and width in the association's row. The
// file's bytes are kept exactly as loaded.

#include "db/tables/FocImages.h"
#include "platform/files/WholeFile.h"

#include <QDialog>
#include <optional>

class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;
class TEditAlign;

class TdlgImage : public QDialog {
    Q_OBJECT
public:
    explicit TdlgImage(QWidget *parent = nullptr);

    // Set by the caller before the dialog is shown.
    void SetKind(TFocImageKind kind) { FKind = kind; }
    void SetPicture(const std::optional<TJpegPicture> &picture) { FPicture = picture; }
    void SetWidth(double width) { FWidth = width; }

    // Loads a file as the picture; a file that is no JPEG picture is refused
    // with a warning and nothing changes.
    bool LoadFile(const QString &fileName);
    // Saves the shown picture's bytes under the name with the extension
    // ".jpg", written whole (WriteBytesWhole): a failure is told in Slovak
    // and a file that was there stays as it was.
    bool SaveCopy(const QString &fileName);
    // What the disk does to the copy once it is written (tests make it fail
    // as a full disk does, tests/support/FullDisk.h).
    TWriteFault WriteFault;
    bool IsSaveMode() const { return FSaveMode; }
    bool Changed() const { return FChanged; }
    const std::optional<TJpegPicture> &Picture() const { return FPicture; }

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void RefreshState();
    void SizeChanged(bool widthEdited);
    void ShowPicture();
    void ClickLoad();
    void ClickClear();
    void SetSaveMode(bool on);
    bool Refuse(TEditAlign *edit, QLabel *label, const QString &reason);
    void Ok();

    TFocImageKind FKind = fikLogo;
    std::optional<TJpegPicture> FPicture;
    double FWidth;
    QString FTitle;
    bool FChanged = false;
    bool FUpdating = false;
    bool FSaveMode = false;

    QGroupBox *grpbxImage, *grpbxProperties;
    QPushButton *btnLoadImage, *btnClearImage;
    QWidget *pnlImage;
    QLabel *imgImage;
    TEditAlign *edWidth, *edHeight, *edDpi;
    QLabel *lbWidth, *lbHeight, *lbDpi;
    QLabel *imgBad, *imgGood, *imgVeryGood, *imgToHigh;
    QPushButton *btnOK, *btnCancel;
};

// The print size limits of a kind of picture, in centimetres.
double ImageWidthLimit(TFocImageKind kind);
double ImageHeightLimit(TFocImageKind kind);
inline constexpr int MaxImageDpi = 600;
