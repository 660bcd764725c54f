#pragma once
// "Nastavenie farby": the hue of the coloured band printed on the advance
// plan or on the statement. OK stores it in the program-wide setting and in
// the database; the caller then prepares its report again.

#include <QDialog>

class QGroupBox;
class QLabel;
class QPushButton;
class THRingPicker;
class TPaintBox;

enum class THueTarget { AdvancePlan, Statement };

class TdlgColorSetup : public QDialog {
    Q_OBJECT
public:
    explicit TdlgColorSetup(THueTarget target, QWidget *parent = nullptr);
    int Hue() const { return FHue; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void RingChanged();
    void PaintPreview();
    void Ok();

    THueTarget FTarget;
    int FHue = 0;

    QGroupBox *grpbxSetup;
    THRingPicker *HRingPicker;
    QPushButton *btnReset;
    QLabel *pnlHue;
    QWidget *pnlPreview;
    TPaintBox *pntbxGradient1, *pntbxMiddle, *pntbxGradient2, *pntbxText;
    QPushButton *btnOK, *btnCancel;
};
