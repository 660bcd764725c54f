/*
 * Small helpers of the backup dialogs for captions, hints and message boxes.
 */
#include "app/shell/backup/BackupDialogParts.h"

#include "core/ui/MessageBox.h"

#include <QRadioButton>

void ShowChoiceInBold(QRadioButton *button)
{
    // Works on a copy of the button's font, so only the weight changes.
    QFont font = button->font();
    font.setBold(button->isChecked());
    button->setFont(font);
}

QString FolderHint(const QString &folder)
{
    return WithoutTrailingSeparator(folder);
}

// A message of kind None opens no box, so callers may pass it on unchecked.
void ShowBackupMessage(const TBackupMessage &message, QWidget *parent)
{
    switch (message.Kind) {
    case TBackupMessage::TKind::None:
        break;
    case TBackupMessage::TKind::Warning:
        ShowNotice(message.Text, QString(), parent);
        break;
    case TBackupMessage::TKind::Error:
        ShowError(message.Text, QString(), parent);
        break;
    }
}
