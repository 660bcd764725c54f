#pragma once
// Every message the program shows goes through one replaceable hook. The
// default hook shows a modal Qt box with Slovak buttons; tests install a hook
// of their own so that nothing ever waits for a click.

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

enum class TMsgIcon { Information, Warning, Error, Question };
enum class TMsgButtons { OK, YesNo, YesNoCancel, OKCancel };
enum class TMsgResult { OK, Yes, No, Cancel };

struct TMessageRequest {
    QString Caption;
    QString Text;
    TMsgIcon Icon = TMsgIcon::Information;
    TMsgButtons Buttons = TMsgButtons::OK;
    TMsgResult DefaultButton = TMsgResult::OK;
    QWidget *Parent = nullptr;
    // Shown on demand under the text (the database engine's own words).
    QString Detail = QString();
    // The buttons' texts in place of their usual ones, in their order ("Áno",
    // "Nie", "Zrušiť" of YesNoCancel); an empty one keeps its usual text.
    QStringList ButtonTexts = QStringList();
    // A text of long rows that should not wrap (the lines of a file a
    // question lists): the box wider than usual, within the smallest screen.
    bool Wide = false;
};

using TMessageHook = std::function<TMsgResult(const TMessageRequest &)>;

// Replaces the hook; an empty function restores the modal Qt box. Returns the
// hook that was in place.
TMessageHook SetMessageHook(TMessageHook hook);

// Shows a message through the hook and gives the button the user chose.
TMsgResult ShowMessage(const TMessageRequest &request);

// The modal Qt box itself (the default hook).
TMsgResult ShowModalMessageBox(const TMessageRequest &request);

// The usual shapes. Questions have No as their default button.
void ShowInformation(const QString &text, const QString &caption = QString(), QWidget *parent = nullptr,
                     const QString &detail = QString());
void ShowNotice(const QString &text, const QString &caption = QString(), QWidget *parent = nullptr,
                const QString &detail = QString());
void ShowError(const QString &text, const QString &caption = QString(), QWidget *parent = nullptr,
               const QString &detail = QString());
// A refused save ("Zápis zamietnutý", warning icon).
void ShowWriteRefused(const QString &text, QWidget *parent = nullptr);
// A refused deletion ("Vymazanie zamietnuté", information icon).
void ShowDeleteRefused(const QString &text, QWidget *parent = nullptr);
// Yes/No question; true for Yes. The caption defaults to "Potvrdenie".
bool AskYesNo(const QString &text, const QString &caption = QString(), QWidget *parent = nullptr);
// Yes/No/Cancel question ("Uložiť zmeny?" and the like).
TMsgResult AskYesNoCancel(const QString &text, const QString &caption = QString(), QWidget *parent = nullptr);

// Installs a hook for the life of the object and puts the previous one back.
class TScopedMessageHook {
public:
    explicit TScopedMessageHook(TMessageHook hook) : FPrevious(SetMessageHook(std::move(hook))) {}
    ~TScopedMessageHook() { SetMessageHook(std::move(FPrevious)); }
    TScopedMessageHook(const TScopedMessageHook &) = delete;
    TScopedMessageHook &operator=(const TScopedMessageHook &) = delete;

private:
    TMessageHook FPrevious;
};
