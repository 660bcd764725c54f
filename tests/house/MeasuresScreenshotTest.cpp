// Pictures of the meters tab, the readings dialog and the meter types
// dialog with a small house, saved to be looked at (SaveScreenshot):
// labels aligned, nothing cut off, the Slovak texts whole.

#include "MeterFixture.h"
#include "core/ui/SlovakLook.h"
#include "core/ui/TabDialog.h"
#include "house/MeasureTypesDlg.h"
#include "house/MeasurementsDlg.h"
#include "house/Measures.h"
#include "tests/support/Screenshot.h"

#include <QApplication>

namespace {

class MeasuresScreenshot : public TMeterTest {};

TEST_F(MeasuresScreenshot, MetersTabAndItsDialogsAreSavedAsPictures)
{
    // The look is set before the first widget is made, so that all three pictures are laid out
    // with it.
    ApplySlovakLook(*qobject_cast<QApplication *>(QCoreApplication::instance()));
    // Three decimals and a verification period of 48 months. The heating type below gets no
    // period, so both kinds of type are in the pictures.
    const TMeasureTypeRec cold = AMeterType(QStringLiteral("Merač SV"), QStringLiteral("m3"), 3, 48);
    const TMeasureTypeRec hot = AMeterType(QStringLiteral("Merač TÚV"), QStringLiteral("m3"), 3, 48);
    const TMeasureTypeRec heat = AMeterType(QStringLiteral("Merač kúrenia"), QStringLiteral("dielik"), 0);
    TMeasureRec shown;
    // Four rooms on floors 0 to 3 with three meters each, twelve in all. The owners alternate
    // between two names.
    for (int n = 1; n <= 4; ++n) {
        const TRoomRec room = ARoom(Entry.EntryId, QString::number(n), n - 1);
        AnOwnerNamed(room.RoomId, n % 2 ? QStringLiteral("Nováková") : QStringLiteral("Kováč"));
        for (const TMeasureTypeRec &type : {cold, hot, heat}) {
            // The heating meter of room 3 gets no production number, so the tree also shows an
            // incomplete meter.
            TMeasureRec meter = AMeter(room.RoomId, type.MeasureTypeId,
                                       n == 3 && type.MeasureTypeId == heat.MeasureTypeId
                                           ? QString()
                                           : QStringLiteral("%1-%2").arg(type.MeasureTypeId).arg(n));
            // The factors rise with the dates, so each meter's readings grow: for n = 2 they are
            // 21, 30.5 and 34.25.
            AReading(meter.MeasureId, EncodeDate(2010, 12, 31), 10.5 * n, rtInitial);
            AReading(meter.MeasureId, EncodeDate(2011, 6, 30), 15.25 * n, rtMassReading, n == 2);
            AReading(meter.MeasureId, EncodeDate(2011, 9, 30), 17.125 * n, rtControl);
            if (n == 2 && type.MeasureTypeId == cold.MeasureTypeId) {
                meter.ScaleCoeff = 1.025;
                meter.Note = QStringLiteral("Vymenený v marci, plomba č. 4411");
                UpdateMeasure(TCommitted(), meter);
                // Kept with its id, to select this meter in the tree below.
                shown = meter;
            }
        }
    }
    TfrmMeasures tab;
    tab.resize(1000, 640);
    tab.show();
    tab.Activate();
    tab.vst->Select(tab.vst->FindNode(nkMeter, shown.MeasureId));
    // Lets the pending layout and painting finish before the picture is taken.
    QCoreApplication::processEvents();
    SaveScreenshot(tab, QStringLiteral("measures-tab.png"));

    // Index 3 counts on the meters coming in the order they were written: three of room 1, then
    // the cold-water meter of room 2, which fits the type passed with it.
    auto *readings = new TdlgMeasurements(cold, StoredMeters()[3]);
    TTabDialog readingsDialog(readings, QStringLiteral("Stavy merača"));
    readingsDialog.resize(440, 480);
    readingsDialog.show(); // activates the tab
    readings->vst->Select(readings->vst->Last());
    QCoreApplication::processEvents();
    SaveScreenshot(readingsDialog, QStringLiteral("measurements-dialog.png"));

    auto *types = new TdlgMeasureTypes;
    // Set before show(), which activates the tab.
    types->SelectedTypeId = cold.MeasureTypeId;
    TTabDialog typesDialog(types, QStringLiteral("Typy meračov"));
    typesDialog.resize(440, 500);
    typesDialog.show();
    QCoreApplication::processEvents();
    SaveScreenshot(typesDialog, QStringLiteral("measure-types-dialog.png"));
}

} // namespace
