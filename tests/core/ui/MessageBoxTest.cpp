/*
 * Checks the message functions on two levels: what they ask for, and what the user then sees. With
 * a TScopedMessageHook in place the request is recorded and answered in code. Without one a real
 * QMessageBox opens and blocks the caller, so AnswerNextBox has to be called first; its handler
 * notes the box in a TSeenBox and presses a button while the box is open. The question then
 * returns its answer, and the test compares both the answer and the notes.
 */
#include "core/ui/MessageBox.h"
#include "core/base/StringTable.h"
#include "core/ui/TextEncodingQuestion.h"
#include "tests/support/ModalDialog.h"
#include "tests/support/Screenshot.h"

#include <QMessageBox>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Texts are copied out while the box is open, because the test looks at them after the asking call
// has returned and the box is closed.
struct TSeenBox {
    QStringList Buttons;
    QString Default;
    QString Caption;
};

// Waits for the modal box whose text holds text, notes what it shows (its
// picture saved under picture, when named) and answers with the button of
// the given text (or Escape when the text is empty).
void AnswerNextBox(TSeenBox *seen, const QString &text, const QString &answer, const char *picture = nullptr)
{
    // This only registers the handler and returns before the box exists. The texts are therefore
    // captured by value, while seen is a plain pointer whose target must live until the box is
    // answered.
    OnNextModal(
        [seen, answer, picture](QMessageBox *box) {
            // The picture has to be taken before the answer, which closes the box.
            if (picture)
                SaveScreenshot(*box, QString::fromLatin1(picture));
            seen->Caption = box->windowTitle();
            for (QAbstractButton *button : box->buttons())
                seen->Buttons << button->text();
            // The order of buttons differs between platforms, so they are sorted here and the
            // expected lists go through Sorted.
            seen->Buttons.sort();
            seen->Default = box->defaultButton() ? box->defaultButton()->text() : QString();
            for (QAbstractButton *button : box->buttons())
                if (button->text() == answer) {
                    button->click();
                    // Leaving here keeps a box that has been answered from being rejected as well.
                    return;
                }
            // Reached when no button bears the text, which covers the empty text for Escape. A
            // misspelt answer ends here too, so the test fails on the result instead of waiting in
            // an open box.
            box->reject();
        },
        [text](const QMessageBox &box) { return box.text().contains(text); });
}

QStringList Sorted(QStringList list)
{
    list.sort();
    return list;
}

} // namespace

TEST(MessageBox, HookSeesEveryShapeAndAnswers)
{
    std::vector<TMessageRequest> seen;
    // The hook answers Yes to everything; the five plain messages have no use for the answer, and
    // the two questions must pass it on.
    TScopedMessageHook hook([&](const TMessageRequest &r) {
        seen.push_back(r);
        return TMsgResult::Yes;
    });
    ShowWriteRefused("a");
    ShowDeleteRefused("b");
    ShowInformation("c");
    ShowNotice("d");
    ShowError("e");
    EXPECT_TRUE(AskYesNo("f"));
    EXPECT_EQ(AskYesNoCancel("g", "Moduly"), TMsgResult::Yes);

    struct TWant {
        QString Caption;
        TMsgIcon Icon;
        TMsgButtons Buttons;
        TMsgResult Default;
    };
    // The rows follow the order of the seven calls above. Both kinds of question have No as the
    // default, so a hasty Enter confirms nothing.
    const std::vector<TWant> want = {
        {SCaptionWriteRefused, TMsgIcon::Warning, TMsgButtons::OK, TMsgResult::OK},
        {SCaptionDeleteRefused, TMsgIcon::Information, TMsgButtons::OK, TMsgResult::OK},
        {SCaptionInformation, TMsgIcon::Information, TMsgButtons::OK, TMsgResult::OK},
        {SCaptionNotice, TMsgIcon::Warning, TMsgButtons::OK, TMsgResult::OK},
        {SCaptionError, TMsgIcon::Error, TMsgButtons::OK, TMsgResult::OK},
        {SCaptionConfirm, TMsgIcon::Question, TMsgButtons::YesNo, TMsgResult::No},
        {"Moduly", TMsgIcon::Question, TMsgButtons::YesNoCancel, TMsgResult::No},
    };
    // The loop indexes seen by the rows of want, so a missing request must stop the test before it
    // reads past the end.
    ASSERT_EQ(seen.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(seen[i].Caption, want[i].Caption);
        EXPECT_EQ(seen[i].Icon, want[i].Icon);
        EXPECT_EQ(seen[i].Buttons, want[i].Buttons);
        EXPECT_EQ(seen[i].DefaultButton, want[i].Default);
    }
}

TEST(MessageBox, ScopedHookPutsThePreviousBack)
{
    int outer = 0, inner = 0;
    // The comma counts the call and then yields the answer. The two hooks answer differently, so
    // the result also tells which of them was asked.
    TScopedMessageHook a([&](const TMessageRequest &) { return ++outer, TMsgResult::No; });
    {
        TScopedMessageHook b([&](const TMessageRequest &) { return ++inner, TMsgResult::Yes; });
        EXPECT_TRUE(AskYesNo("?"));
    }
    // The inner hook ended with its block, so the outer one answers No. Both counters stand at 1,
    // which shows that the inner hook had not passed its question on.
    EXPECT_FALSE(AskYesNo("?"));
    EXPECT_EQ(outer, 1);
    EXPECT_EQ(inner, 1);
}

TEST(MessageBox, ModalBoxHasSlovakButtonsAndNoAsDefault)
{
    TSeenBox seen;
    AnswerNextBox(&seen, QStringLiteral("Naozaj?"), SButtonYes);
    EXPECT_TRUE(AskYesNo("Naozaj?"));
    EXPECT_EQ(seen.Caption, SCaptionConfirm);
    EXPECT_EQ(seen.Buttons, Sorted({SButtonYes, SButtonNo}));
    EXPECT_EQ(seen.Default, SButtonNo);

    TSeenBox three;
    AnswerNextBox(&three, QStringLiteral("Uložiť zmeny?"), QString()); // Escape
    // Escape means Cancel here and not the default button, which is No.
    EXPECT_EQ(AskYesNoCancel("Uložiť zmeny?"), TMsgResult::Cancel);
    EXPECT_EQ(three.Buttons, Sorted({SButtonYes, SButtonNo, SButtonCancel}));
    EXPECT_EQ(three.Default, SButtonNo);

    TSeenBox ok;
    AnswerNextBox(&ok, QStringLiteral("Zápis x"), SButtonOK);
    ShowWriteRefused("Zápis x");
    EXPECT_EQ(ok.Buttons, QStringList({SButtonOK}));
    EXPECT_EQ(ok.Caption, SCaptionWriteRefused);
}

// The question of a file's encoding in the modal box, of the whole file and
// of a line of a file of Windows-1250 or of UTF-8, and of a word pasted
// inside a line: the encodings as its buttons beside
// "Zrušiť", the default; each button answers its encoding.
TEST(MessageBox, TheEncodingQuestionOffersBothEncodingsAndCancelAsDefault)
{
    const struct {
        TTextEncodingQuestion Question;
        const char *Picture;
    } questions[] = {
        {{3, QStringLiteral("VÄŤ. DPH;0;1;0;01.01.2011"), QStringLiteral("Vč. DPH;0;1;0;01.01.2011"), std::nullopt},
         "import-encoding-question.png"},
        {{3, QStringLiteral("ĂŠATA;0;2;0;01.01.2011"), QStringLiteral("ÊATA;0;2;0;01.01.2011"), TTextEncoding::Win1250},
         "import-encoding-line-question.png"},
        {{2, QStringLiteral("CHWYĆŻE;0;2;0;01.01.2011"), QStringLiteral("CHWYƯE;0;2;0;01.01.2011"),
          TTextEncoding::Utf8},
         "import-encoding-utf8-line-question.png"},
        {{9, QStringLiteral("LĂŞ"), QStringLiteral("Lê"), TTextEncoding::Win1250, 2,
          QStringLiteral("8;LĂŞ;Thi Hoa;;;Lipová;12;Žilina;01001")},
         "import-encoding-word-question.png"},
    };
    const struct {
        QString Button;
        std::optional<TTextEncoding> Answer;
    } cases[] = {
        {QStringLiteral("Windows-1250"), TTextEncoding::Win1250},
        {QStringLiteral("UTF-8"), TTextEncoding::Utf8},
        {SButtonCancel, std::nullopt},
        {QString(), std::nullopt}, // Escape
    };
    // Four questions with four answers make sixteen boxes, each opened and answered in turn.
    for (const auto &q : questions) {
        for (const auto &c : cases) {
            SCOPED_TRACE(c.Button.toStdString());
            TSeenBox seen;
            // The picture is saved in the Cancel round alone, so a question is pictured once and
            // not four times.
            AnswerNextBox(&seen, TextEncodingQuestionText(q.Question), c.Button,
                          c.Button == SButtonCancel ? q.Picture : nullptr);
            // Cancel and Escape both come back as an empty optional, so the caller sees no
            // difference between them.
            EXPECT_EQ(AskTextEncoding(q.Question, nullptr), c.Answer);
            EXPECT_EQ(seen.Caption, SCaptionConfirm);
            EXPECT_EQ(seen.Buttons, Sorted({QStringLiteral("Windows-1250"), QStringLiteral("UTF-8"), SButtonCancel}));
            EXPECT_EQ(seen.Default, SButtonCancel);
        }
    }
}
