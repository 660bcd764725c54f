/*
 * Shows a backup message as a notice or an error box over the given parent; kind None shows
 * nothing.
 */
#include "core/backup/BackupMessage.h"

#include "core/MessageBox.h"

void ShowBackupMessage(const TBackupMessage &message, QWidget *parent)
{
    switch (message.Kind) {
    case TBackupMessage::TKind::Warning:
        ShowNotice(message.Text, QString(), parent);
        break;
    case TBackupMessage::TKind::Error:
        ShowError(message.Text, QString(), parent);
        break;
    case TBackupMessage::TKind::None:
        break;
    }
}
