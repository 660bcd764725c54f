#pragma once
// Driving an import dialog (TImportCsvDlg) as a user does: open it, name a
// file, press "Importovať", and see the messages it showed (the fixture
// keeps them, as TAgendaTest does).

#include "core/ui/MessageBox.h"

#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <memory>
#include <vector>

template <class TFixture, class TDialog> class TImportDialogTest : public TFixture {
protected:
    std::unique_ptr<TDialog> Dialog;

    void Open()
    {
        Dialog = std::make_unique<TDialog>();
        Dialog->show();
    }
    // Names the file and presses "Importovať"; the messages shown.
    std::vector<TMessageRequest> ImportFile(const QString &path)
    {
        this->Messages.clear();
        Dialog->edFileName->setText(path);
        Dialog->btnImport->click();
        return this->Messages;
    }
    static QString FormatMessage(const QString &reason)
    {
        return QStringLiteral("Súbor nezodpovedá zadanému formátu.   \r\n\n") + reason + QStringLiteral("   ");
    }
};
