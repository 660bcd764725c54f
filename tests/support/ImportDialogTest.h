#pragma once
// Driving an import dialog (TImportCsvDlg) as a user does: open it, name a
// file, press "Importovať", and see the messages it showed (the fixture
// keeps them, as TAgendaTest does).

#include "core/ui/MessageBox.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

// The bytes written as the file of that name in the folder; its path.
inline QString WrittenImportFile(const QTemporaryDir &folder, const QString &name, const QByteArray &bytes)
{
    const QString path = folder.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    return path;
}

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
    // Each copy (RefusedCopies, DamagedFiles.h) imported: refused for its
    // encoding or its DEL, and nothing stored. import names the copy's file
    // and presses "Importovať"; stored gives what the database holds.
    template <class TImport, class TStored>
    void ExpectEachRefusedForItsText(const std::vector<QByteArray> &copies, TImport import, TStored stored)
    {
        for (size_t i = 0; i < copies.size(); ++i) {
            SCOPED_TRACE(i);
            const auto before = stored();
            const std::vector<TMessageRequest> shown = import(copies[i]);
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_EQ(shown[0].Caption, QStringLiteral("Import ukončený"));
            EXPECT_TRUE(shown[0].Text.contains(QStringLiteral("v kódovaní")) ||
                        shown[0].Text.contains(QStringLiteral("riadiaci znak s kódom 127.")))
                << shown[0].Text.toStdString();
            EXPECT_EQ(stored(), before);
        }
    }
    // The same, each copy written by the fixture's WriteFile and imported
    // in a dialog opened anew.
    template <class TStored> void ExpectEachRefusedForItsText(const std::vector<QByteArray> &copies, TStored stored)
    {
        ExpectEachRefusedForItsText(
            copies,
            [this](const QByteArray &bytes) {
                Open();
                return ImportFile(this->WriteFile(bytes));
            },
            stored);
    }
};
