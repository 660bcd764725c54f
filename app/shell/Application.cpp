#include "app/shell/Application.h"

#include "core/base/ConvertError.h"
#include "core/ui/DbErrorDisplay.h"
#include "core/ui/MessageBox.h"
#include "db/DbError.h"

#include <exception>

TApplication::TApplication(int &argc, char **argv) : QApplication(argc, argv) {}

namespace {

// Shows the error as the program shows errors. Showing it may not fail in
// turn: whatever it raises is dropped, so nothing leaves the event loop.
void ShowEscapedError(const std::exception_ptr &escaped) noexcept
{
    try {
        try {
            std::rethrow_exception(escaped);
        } catch (const TDbError &error) {
            ShowDbError(error);
        } catch (const TConvertError &error) {
            ShowError(error.Text());
        } catch (const std::exception &error) {
            ShowError(QString::fromUtf8(error.what()));
        } catch (...) {
            ShowError(KUnknownError);
        }
    } catch (...) {
    }
}

} // namespace

bool TApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ShowEscapedError(std::current_exception());
    }
    return false;
}
