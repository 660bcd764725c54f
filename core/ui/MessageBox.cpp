#include "core/ui/MessageBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <algorithm>
#include <map>

TMessageBoxHook MessageBoxHook = ShowModalMessageBox;

namespace {

QString ButtonText(TMsgButton button)
{
    switch (button) {
    case TMsgButton::OK:
        return QStringLiteral("OK");
    case TMsgButton::Yes:
        return QStringLiteral("Áno");
    case TMsgButton::No:
        return QStringLiteral("Nie");
    case TMsgButton::Cancel:
        return QStringLiteral("Zrušiť");
    }
    return {};
}

QMessageBox::ButtonRole ButtonRole(TMsgButton button)
{
    switch (button) {
    case TMsgButton::OK:
    case TMsgButton::Yes:
        return QMessageBox::AcceptRole;
    case TMsgButton::No:
        return QMessageBox::NoRole;
    case TMsgButton::Cancel:
        return QMessageBox::RejectRole;
    }
    return QMessageBox::AcceptRole;
}

QMessageBox::Icon BoxIcon(TMsgIcon icon)
{
    switch (icon) {
    case TMsgIcon::None:
        return QMessageBox::NoIcon;
    case TMsgIcon::Information:
        return QMessageBox::Information;
    case TMsgIcon::Warning:
        return QMessageBox::Warning;
    case TMsgIcon::Question:
        return QMessageBox::Question;
    case TMsgIcon::Error:
        return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

bool Offers(const TMessageBoxRequest &request, TMsgButton button)
{
    return std::find(request.Buttons.begin(), request.Buttons.end(), button) != request.Buttons.end();
}

} // namespace

TMsgButton ShowModalMessageBox(const TMessageBoxRequest &request)
{
    QMessageBox box(BoxIcon(request.Icon), request.Caption, request.Text, QMessageBox::NoButton,
                    QApplication::activeWindow());
    std::map<QAbstractButton *, TMsgButton> answers;
    for (TMsgButton button : request.Buttons) {
        QPushButton *pushButton = box.addButton(ButtonText(button), ButtonRole(button));
        answers[pushButton] = button;
        if (button == request.Default)
            box.setDefaultButton(pushButton);
    }
    box.exec();
    auto found = answers.find(box.clickedButton());
    if (found != answers.end())
        return found->second;
    if (Offers(request, TMsgButton::Cancel))
        return TMsgButton::Cancel;
    if (Offers(request, TMsgButton::No))
        return TMsgButton::No;
    return TMsgButton::OK;
}

TMsgButton RunMessageBox(const TMessageBoxRequest &request)
{
    return MessageBoxHook ? MessageBoxHook(request) : ShowModalMessageBox(request);
}

bool AskYesNo(const QString &caption, const QString &text, TMsgIcon icon)
{
    return RunMessageBox({caption, text, icon, {TMsgButton::Yes, TMsgButton::No}, TMsgButton::No}) == TMsgButton::Yes;
}

TMsgButton AskYesNoCancel(const QString &caption, const QString &text, TMsgIcon icon, TMsgButton defaultButton)
{
    return RunMessageBox({caption, text, icon, {TMsgButton::Yes, TMsgButton::No, TMsgButton::Cancel}, defaultButton});
}

void ShowInformation(const QString &caption, const QString &text, TMsgIcon icon)
{
    RunMessageBox({caption, text, icon, {TMsgButton::OK}, TMsgButton::OK});
}
