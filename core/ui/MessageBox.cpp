/*
 * Turns a message request into an answer, through the installed hook or, without one, a modal Qt
 * box. The Show and Ask helpers only fill in a request and end in ShowMessage, so a hook sees them
 * all. ShowModalMessageBox bypasses the hook, which lets a hook call it without coming back to
 * itself. The current hook is one shared function object, changed through SetMessageHook.
 */
#include "core/ui/MessageBox.h"

#include "core/base/StringTable.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

namespace {

// Made on first use, so it exists even when a hook is set during the start of another static
// object.
TMessageHook &CurrentHook()
{
    static TMessageHook hook;
    return hook;
}

QMessageBox::Icon QtIcon(TMsgIcon icon)
{
    switch (icon) {
    case TMsgIcon::Warning:
        return QMessageBox::Warning;
    case TMsgIcon::Error:
        return QMessageBox::Critical;
    case TMsgIcon::Question:
        return QMessageBox::Question;
    case TMsgIcon::Information:
        break;
    }
    return QMessageBox::Information;
}

QString Or(const QString &caption, const QString &fallback)
{
    return caption.isEmpty() ? fallback : caption;
}

// With a single OK button the answer tells nothing, so it is dropped.
void Show(const QString &caption, const QString &text, TMsgIcon icon, QWidget *parent,
          const QString &detail = QString())
{
    ShowMessage({caption, text, icon, TMsgButtons::OK, TMsgResult::OK, parent, detail});
}

} // namespace

TMessageHook SetMessageHook(TMessageHook hook)
{
    // The old hook is moved out before the new one takes its place, so the caller can put it back
    // later.
    TMessageHook previous = std::move(CurrentHook());
    CurrentHook() = std::move(hook);
    return previous;
}

TMsgResult ShowMessage(const TMessageRequest &request)
{
    const TMessageHook &hook = CurrentHook();
    return hook ? hook(request) : ShowModalMessageBox(request);
}

// Builds the choices for the requested set, replaces their texts, adds them as buttons and
// translates the clicked button back into a result.
TMsgResult ShowModalMessageBox(const TMessageRequest &request)
{
    QMessageBox box(QtIcon(request.Icon), request.Caption, request.Text, QMessageBox::NoButton, request.Parent);
    if (!request.Detail.isEmpty())
        box.setDetailedText(request.Detail);
    // Wider than usual, and well within the 1024 points of the smallest
    // screen.
    constexpr int KWideTextWidth = 640;
    // Finds the text label by the name Qt gives it inside the box; if no such label is found, Wide
    // has no effect.
    if (QLabel *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label")); label && request.Wide)
        label->setMinimumWidth(KWideTextWidth);
    struct TChoice {
        TMsgResult Result;
        QString Text;
        QMessageBox::ButtonRole Role;
    };
    // The order counts twice: ButtonTexts are matched by position, and the last choice becomes the
    // Escape answer.
    std::vector<TChoice> choices;
    switch (request.Buttons) {
    case TMsgButtons::OK:
        choices = {{TMsgResult::OK, SButtonOK, QMessageBox::AcceptRole}};
        break;
    case TMsgButtons::OKCancel:
        choices = {{TMsgResult::OK, SButtonOK, QMessageBox::AcceptRole},
                   {TMsgResult::Cancel, SButtonCancel, QMessageBox::RejectRole}};
        break;
    case TMsgButtons::YesNo:
        choices = {{TMsgResult::Yes, SButtonYes, QMessageBox::YesRole},
                   {TMsgResult::No, SButtonNo, QMessageBox::NoRole}};
        break;
    case TMsgButtons::YesNoCancel:
        choices = {{TMsgResult::Yes, SButtonYes, QMessageBox::YesRole},
                   {TMsgResult::No, SButtonNo, QMessageBox::NoRole},
                   {TMsgResult::Cancel, SButtonCancel, QMessageBox::RejectRole}};
        break;
    }
    // Texts beyond the choices are ignored and missing ones keep the usual text: an empty text and
    // "Skip" for YesNoCancel rename only No.
    for (size_t i = 0; i < choices.size(); ++i)
        if (i < static_cast<size_t>(request.ButtonTexts.size()) && !request.ButtonTexts[i].isEmpty())
            choices[i].Text = request.ButtonTexts[i];
    std::vector<std::pair<QAbstractButton *, TMsgResult>> buttons;
    for (const TChoice &choice : choices) {
        QPushButton *button = box.addButton(choice.Text, choice.Role);
        buttons.emplace_back(button, choice.Result);
        // A DefaultButton outside the set matches nothing here, and the choice of default is then
        // left to Qt.
        if (choice.Result == request.DefaultButton)
            box.setDefaultButton(button);
    }
    // Escape answers the way that changes nothing: Cancel, else No, else OK.
    box.setEscapeButton(buttons.back().first);
    // The return value is not used: for buttons added with their own texts it does not name a
    // result, so clickedButton is compared instead.
    box.exec();
    for (const auto &[button, result] : buttons)
        if (box.clickedButton() == button)
            return result;
    // Reached when none of the added buttons was clicked; gives the same answer as Escape.
    return buttons.back().second;
}

void ShowInformation(const QString &text, const QString &caption, QWidget *parent, const QString &detail)
{
    Show(Or(caption, SCaptionInformation), text, TMsgIcon::Information, parent, detail);
}

void ShowNotice(const QString &text, const QString &caption, QWidget *parent, const QString &detail)
{
    Show(Or(caption, SCaptionNotice), text, TMsgIcon::Warning, parent, detail);
}

void ShowError(const QString &text, const QString &caption, QWidget *parent, const QString &detail)
{
    Show(Or(caption, SCaptionError), text, TMsgIcon::Error, parent, detail);
}

void ShowWriteRefused(const QString &text, QWidget *parent)
{
    Show(SCaptionWriteRefused, text, TMsgIcon::Warning, parent);
}

void ShowDeleteRefused(const QString &text, QWidget *parent)
{
    Show(SCaptionDeleteRefused, text, TMsgIcon::Information, parent);
}

// Escape counts as No, so false means either that or a click on No.
bool AskYesNo(const QString &text, const QString &caption, QWidget *parent)
{
    return ShowMessage({Or(caption, SCaptionConfirm), text, TMsgIcon::Question, TMsgButtons::YesNo, TMsgResult::No,
                        parent}) == TMsgResult::Yes;
}

// Enter and Escape differ here: the default button is No, while Escape gives Cancel.
TMsgResult AskYesNoCancel(const QString &text, const QString &caption, QWidget *parent)
{
    return ShowMessage(
        {Or(caption, SCaptionConfirm), text, TMsgIcon::Question, TMsgButtons::YesNoCancel, TMsgResult::No, parent});
}
