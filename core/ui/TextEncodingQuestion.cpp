/*
 * Puts the choice between two encodings to the user as a three-button message and maps the button
 * back to an encoding, or to no value for anything but Yes and No.
 */
#include "core/ui/TextEncodingQuestion.h"

#include "core/base/StringTable.h"
#include "core/ui/MessageBox.h"

std::optional<TTextEncoding> AskTextEncoding(const TTextEncodingQuestion &question, QWidget *parent)
{
    TMessageRequest request;
    request.Caption = SCaptionConfirm;
    request.Text = TextEncodingQuestionText(question);
    request.Icon = TMsgIcon::Question;
    request.Buttons = TMsgButtons::YesNoCancel;
    request.DefaultButton = TMsgResult::Cancel;
    request.Parent = parent;
    // The order matters: the first text labels Yes and the second No, as the switch below reads
    // them.
    request.ButtonTexts = {QStringLiteral("Windows-1250"), QStringLiteral("UTF-8")};
    request.Wide = !question.FileLines.empty();
    switch (ShowMessage(request)) {
    case TMsgResult::Yes:
        return TTextEncoding::Win1250;
    case TMsgResult::No:
        return TTextEncoding::Utf8;
    default:
        return std::nullopt;
    }
}

bool AnswerTextEncoding(TTextEncodingChoice &choice, QWidget *parent)
{
    const std::optional<TTextEncoding> answer = AskTextEncoding(choice.Question, parent);
    // On cancel the choice stays as it was, with no answer recorded.
    if (answer)
        choice.Answer(choice.Question, *answer);
    return answer.has_value();
}
