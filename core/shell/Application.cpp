/*
 * Runs every event delivery inside one try block, so an exception from a handler becomes a message
 * to the user instead of leaving the event loop.
 */
#include "core/shell/Application.h"

#include "core/base/ConvertError.h"
#include "core/ui/DbErrorDisplay.h"
#include "core/ui/MessageBox.h"
#include "db/DbError.h"

#include <exception>

TApplication::TApplication(int &argc, char **argv) : QApplication(argc, argv) {}

bool TApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const TDbError &error) {
        // The first matching handler wins, so the general ones must stay last.
        ShowDbError(error);
    } catch (const TConvertError &error) {
        ShowError(error.Text());
    } catch (const std::exception &error) {
        ShowError(QString::fromUtf8(error.what()));
    } catch (...) {
        ShowError(KUnknownError);
    }
    return false;
}
