#pragma once
// Every message box of the program goes through RunMessageBox, which hands the
// request to MessageBoxHook. The hook shows a modal box with Slovak buttons;
// tests replace it with a function that answers at once.

#include <QString>
#include <functional>
#include <vector>

enum class TMsgIcon { None, Information, Warning, Question, Error };
enum class TMsgButton { OK, Yes, No, Cancel };

struct TMessageBoxRequest {
    QString Caption;
    QString Text;
    TMsgIcon Icon = TMsgIcon::Information;
    std::vector<TMsgButton> Buttons{TMsgButton::OK};
    TMsgButton Default = TMsgButton::OK;
};

using TMessageBoxHook = std::function<TMsgButton(const TMessageBoxRequest &)>;

// The hook in use; set it to another function (and back) in tests.
extern TMessageBoxHook MessageBoxHook;

// The modal Qt box: "Áno", "Nie", "Zrušiť", "OK"; closing it answers Cancel
// when offered, else No, else OK.
TMsgButton ShowModalMessageBox(const TMessageBoxRequest &request);

TMsgButton RunMessageBox(const TMessageBoxRequest &request);

// A question with Yes and No, No the default; true for Yes.
bool AskYesNo(const QString &caption, const QString &text, TMsgIcon icon = TMsgIcon::Question);
// Yes, No and Cancel with the given default.
TMsgButton AskYesNoCancel(const QString &caption, const QString &text, TMsgIcon icon = TMsgIcon::Warning,
                          TMsgButton defaultButton = TMsgButton::Yes);
void ShowInformation(const QString &caption, const QString &text, TMsgIcon icon = TMsgIcon::Information);

// Replaces the hook for the lifetime of the object (tests).
class TMessageBoxHookScope {
public:
    explicit TMessageBoxHookScope(TMessageBoxHook hook) : previous_(std::move(MessageBoxHook))
    {
        MessageBoxHook = std::move(hook);
    }
    ~TMessageBoxHookScope() { MessageBoxHook = std::move(previous_); }
    TMessageBoxHookScope(const TMessageBoxHookScope &) = delete;
    TMessageBoxHookScope &operator=(const TMessageBoxHookScope &) = delete;

private:
    TMessageBoxHook previous_;
};
