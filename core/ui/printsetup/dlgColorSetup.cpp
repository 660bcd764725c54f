/*
 * Lets the user pick a hue on a ring, previews the printed band in it and stores it for one of two
 * reports. Showing the dialog loads the target's current hue into the ring; after that a change of
 * the ring goes through RingChanged, which reads the hue back and refreshes the number, the
 * preview and the reset button. The working hue stays inside the dialog until OK writes it to the
 * database and then to DbSettings, so Cancel changes neither.
 */
#include "core/ui/printsetup/dlgColorSetup.h"

#include "core/base/StringTable.h"
#include "core/state/DbSettings.h"
#include "core/ui/DbErrorDisplay.h"
#include "core/ui/DialogButtons.h"
#include "core/ui/HlsColor.h"
#include "core/ui/HueRingPicker.h"
#include "core/ui/MessageBox.h"
#include "core/ui/PaintBox.h"
#include "db/DBGlobal.h"
#include "db/DbError.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Fixed values for the colours handed to the ring. Just the hue is taken back from the picked
// colour, so these two do not reach the settings.
constexpr int RingLuminance = 161;
constexpr int RingSaturation = 161;

// Returns a reference, so showEvent reads the setting and Ok assigns it through the same choice.
// TargetKey has to name the matching database key for each target.
int &TargetHue(THueTarget target)
{
    return target == THueTarget::AdvancePlan ? DbSettings.AdvPlan_Hue : DbSettings.Statmnt_Hue;
}

QString TargetKey(THueTarget target)
{
    return target == THueTarget::AdvancePlan ? QStringLiteral("AdvPlan_Hue") : QStringLiteral("Statmnt_Hue");
}

void PaintGradient(QPainter &painter, const QRect &r, const QColor &left, const QColor &right)
{
    // One vertical line per pixel column: a rectangle with left 10 and width 3 gets columns 10, 11
    // and 12, and an empty one gets none.
    for (int x = 0; x < r.width(); ++x) {
        painter.setPen(GradientColumnColor(left, right, x, r.width()));
        painter.drawLine(r.left() + x, r.top(), r.left() + x, r.bottom());
    }
}

template <class T> T *Named(T *widget, const char *name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

} // namespace

TdlgColorSetup::TdlgColorSetup(THueTarget target, QWidget *parent) : QDialog(parent), FTarget(target)
{
    setObjectName(QStringLiteral("dlgColorSetup"));
    setWindowTitle(QStringLiteral("Nastavenie farby"));
    grpbxSetup = Named(new QGroupBox(QStringLiteral("Farba")), "grpbxSetup");
    HRingPicker = Named(new THRingPicker, "HRingPicker");
    btnReset = Named(new QPushButton(QStringLiteral("Obnoviť predvolené")), "btnReset");
    pnlHue = Named(new QLabel, "pnlHue");
    pnlHue->setAlignment(Qt::AlignCenter);
    pnlHue->setFrameShape(QFrame::StyledPanel);
    pnlPreview = Named(new QWidget, "pnlPreview");
    pnlPreview->setFixedHeight(28);
    pntbxGradient1 = Named(new TPaintBox, "pntbxGradient1");
    pntbxMiddle = Named(new TPaintBox, "pntbxMiddle");
    pntbxGradient2 = Named(new TPaintBox, "pntbxGradient2");
    auto *strip = new QHBoxLayout(pnlPreview);
    strip->setContentsMargins(0, 0, 0, 0);
    strip->setSpacing(0);
    // The stretches share the width 2:1:2, so a strip of 250 pixels splits into 100, 50 and 100.
    strip->addWidget(pntbxGradient1, 2);
    strip->addWidget(pntbxMiddle, 1);
    strip->addWidget(pntbxGradient2, 2);
    // Belongs to no layout: it is placed by hand as a child of pnlPreview and raised, so that the
    // caption lies over the three boxes of the strip.
    pntbxText = Named(new TPaintBox(pnlPreview), "pntbxText");
    pntbxText->setAttribute(Qt::WA_TransparentForMouseEvents);
    pntbxText->setGeometry(4, 2, 120, 24);
    pntbxText->raise();

    auto *grid = new QGridLayout(grpbxSetup);
    grid->addWidget(HRingPicker, 0, 0, 3, 1);
    grid->addWidget(pnlHue, 0, 1);
    grid->addWidget(btnReset, 1, 1);
    grid->addWidget(pnlPreview, 3, 0, 1, 2);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(grpbxSetup);
    layout->addLayout(OkCancelRow(&btnOK, &btnCancel));

    // The painters read FHue at the time they run, so after a change of hue an update() of the
    // boxes is enough.
    pntbxGradient1->onPaint = [this](QPainter &p, const QRect &r) {
        PaintGradient(p, r, BandLightColor(FHue), BandDarkColor(FHue));
    };
    pntbxMiddle->onPaint = [this](QPainter &p, const QRect &r) { p.fillRect(r, BandDarkColor(FHue)); };
    pntbxGradient2->onPaint = [this](QPainter &p, const QRect &r) {
        PaintGradient(p, r, BandDarkColor(FHue), BandLightColor(FHue));
    };
    pntbxText->onPaint = [](QPainter &p, const QRect &r) {
        QFont font(QStringLiteral("Tahoma"));
        font.setBold(true);
        p.setFont(font);
        p.setPen(Qt::white);
        p.drawText(r, Qt::AlignLeft | Qt::AlignTop, QStringLiteral("Náhľad"));
    };

    connect(HRingPicker, &THRingPicker::Changed, this, &TdlgColorSetup::RingChanged);
    connect(btnReset, &QPushButton::clicked, this,
            [this] { HRingPicker->SetSelectedColor(ColorFromHls(DefaultReportHue, RingLuminance, RingSaturation)); });
    connect(btnOK, &QPushButton::clicked, this, &TdlgColorSetup::Ok);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TdlgColorSetup::showEvent(QShowEvent *event)
{
    FHue = TargetHue(FTarget);
    HRingPicker->SetSelectedColor(ColorFromHls(FHue, RingLuminance, RingSaturation));
    // Called directly, so that the number, preview and button are filled whether or not setting
    // the colour raised Changed.
    RingChanged();
    QDialog::showEvent(event);
}

void TdlgColorSetup::RingChanged()
{
    FHue = HueOfColor(HRingPicker->SelectedColor());
    pnlHue->setText(QString::number(FHue));
    PaintPreview();
    btnReset->setEnabled(FHue != DefaultReportHue);
}

void TdlgColorSetup::PaintPreview()
{
    pntbxGradient1->update();
    pntbxMiddle->update();
    pntbxGradient2->update();
    pntbxText->update();
}

void TdlgColorSetup::Ok()
{
    try {
        // The database comes first: when the write fails, the error is shown, the dialog stays
        // open and DbSettings keeps the old hue.
        dmDBGlobal->SetSysInteger(TargetKey(FTarget), FHue);
    } catch (const TDbError &e) {
        ShowDbError(e, QString(), this);
        return;
    }
    TargetHue(FTarget) = FHue;
    accept();
}
