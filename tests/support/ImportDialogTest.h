#pragma once
// Driving an import dialog (TImportCsvDlg) as a user does: open it, name a
// file, press "Importovať", answer its questions, and see the messages it
// showed (the fixture keeps them, as TAgendaTest does).

#include "core/base/UnendedLine.h"
#include "core/ui/MessageBox.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

// While it lives, answers the question of a file's encoding (the only one
// of three buttons) with encoding, every other question with Yes and a
// message with OK, keeping what was shown in *shown.
class TEncodingAnswer : public TScopedMessageHook {
public:
    TEncodingAnswer(TMsgResult encoding, std::vector<TMessageRequest> *shown)
        : TScopedMessageHook([encoding, shown](const TMessageRequest &request) {
              shown->push_back(request);
              if (request.Buttons == TMsgButtons::YesNoCancel)
                  return encoding;
              return request.Buttons == TMsgButtons::OK ? TMsgResult::OK : TMsgResult::Yes;
          })
    {
    }
};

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
    // Names the file and presses "Importovať", answering the question of
    // its encoding with encoding (TEncodingAnswer); the messages shown.
    std::vector<TMessageRequest> ImportAnsweringEncoding(const QString &path, TMsgResult encoding)
    {
        std::vector<TMessageRequest> shown;
        const TEncodingAnswer answer(encoding, &shown);
        Dialog->edFileName->setText(path);
        Dialog->btnImport->click();
        return shown;
    }
    static QString FormatMessage(const QString &reason)
    {
        return QStringLiteral("Súbor nezodpovedá zadanému formátu.   \r\n\n") + reason + QStringLiteral("   ");
    }
    // A file that ends inside its last line (line), imported twice: "Nie"
    // to the question about that line (its default) leaves the database as
    // it was (stored) and the dialog open; "Áno" to every question imports
    // the file, and the messages of that import are given (the question
    // about the line, then the question of the counts).
    template <class TImport, class TStored>
    std::vector<TMessageRequest> ImportAnsweringNoThenYes(TImport import, const TUnendedLine &line, TStored stored)
    {
        const auto before = stored();
        this->Answer = TMsgResult::No;
        std::vector<TMessageRequest> shown = import();
        EXPECT_EQ(shown.size(), 1u);
        if (!shown.empty()) {
            EXPECT_EQ(shown[0].Caption, QStringLiteral("Potvrdenie"));
            EXPECT_EQ(shown[0].Icon, TMsgIcon::Question);
            EXPECT_EQ(shown[0].Buttons, TMsgButtons::YesNo);
            EXPECT_EQ(shown[0].DefaultButton, TMsgResult::No);
            EXPECT_EQ(shown[0].Text, UnendedLineQuestion(line));
        }
        EXPECT_EQ(stored(), before);
        EXPECT_TRUE(Dialog->isVisible());
        EXPECT_NE(Dialog->result(), QDialog::Accepted);

        this->Answer = TMsgResult::Yes;
        shown = import();
        EXPECT_EQ(shown.size(), 2u);
        if (shown.size() == 2) {
            EXPECT_EQ(shown[0].Text, UnendedLineQuestion(line));
            EXPECT_EQ(shown[1].Caption, QStringLiteral("Potvrdenie"));
            EXPECT_TRUE(shown[1].Text.startsWith(QStringLiteral("Súhlasíte s tým, aby Import zaevidoval:")))
                << shown[1].Text.toStdString();
        }
        EXPECT_EQ(Dialog->result(), QDialog::Accepted);
        return shown;
    }
    // The messages an import of a damaged copy showed, less the question
    // about a last line without its end, which must come first exactly
    // when the copy was read and ends inside its last line: unended is what
    // the copy's reader tells of it (Number 0 for a copy it refused).
    static std::vector<TMessageRequest> AfterUnendedLineQuestion(std::vector<TMessageRequest> shown,
                                                                 const TUnendedLine &unended)
    {
        const auto asked = [](const TMessageRequest &message) {
            return message.Text.contains(QStringLiteral(" nie je ukončený"));
        };
        if (unended.Number == 0) {
            EXPECT_TRUE(std::none_of(shown.begin(), shown.end(), asked));
            return shown;
        }
        EXPECT_FALSE(shown.empty());
        if (!shown.empty()) {
            EXPECT_EQ(shown[0].Text, UnendedLineQuestion(unended));
            shown.erase(shown.begin());
        }
        return shown;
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
