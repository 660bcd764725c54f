/*
 * Moves the penalty letter's title, texts and visibility flags between the settings structure, the
 * dialog and the database. CheckPenaltySetup is meant to run before SavePenaltySetup, which itself
 * tests nothing but a blank title. Saving writes five keys in one transaction and then copies the
 * same values into the settings passed in.
 */
#include "receivables/penalization/letters/PenaltySetupRules.h"

#include "core/base/NumberValidators.h"
#include "core/base/StringTable.h"
#include "core/state/DbSettings.h"
#include "db/DBGlobal.h"
#include "db/Transaction.h"
#include "receivables/penalization/letters/ReminderSetupRules.h"

TPenaltySetup PenaltySetupOf(const TDbSettings &s)
{
    return {s.Penalty_Title, s.Penalty_InitCommentVisible, s.Penalty_InitComment, s.Penalty_FinalCommentVisible,
            s.Penalty_FinalComment};
}

bool PenaltyResetOffered(const QString &title, const QString &initComment, const QString &finalComment)
{
    const TDbSettings defaults;
    return title != defaults.Penalty_Title || initComment != defaults.Penalty_InitComment ||
           finalComment != defaults.Penalty_FinalComment;
}

TCheckResult CheckPenaltySetup(const TPenaltySetup &setup)
{
    // CheckLetterText tests characters and length, so an empty title needs this test of its own.
    if (!IsNotBlank(setup.Title))
        return TRefusal{TFieldRef(KPenaltyTitleField), SEnterSomeValue};
    const struct {
        const QString &Text;
        const char *Field;
    } texts[] = {
        {setup.Title, KPenaltyTitleField},
        {setup.InitComment, KPenaltyInitField},
        {setup.FinalComment, KPenaltyFinalField},
    };
    for (const auto &text : texts)
        if (TCheckResult refusal = CheckLetterText(text.Text, TFieldRef(text.Field)))
            return refusal;
    return {};
}

bool SavePenaltySetup(TPenaltySetup setup, TDbSettings &settings)
{
    // The setup is passed by value, so trimming leaves the caller's copy alone. The trimmed title
    // goes both to the database and to the settings.
    setup.Title = setup.Title.trimmed();
    if (setup.Title.isEmpty())
        return false;
    TTransaction tx;
    tx.StartTransaction();
    try {
        dmDBGlobal->SetSysStringTx(tx, QStringLiteral("Penalty_Title"), setup.Title);
        dmDBGlobal->SetSysBooleanTx(tx, QStringLiteral("Penalty_InitCommentVisible"), setup.InitVisible);
        dmDBGlobal->SetSysStringTx(tx, QStringLiteral("Penalty_InitComment"), setup.InitComment);
        dmDBGlobal->SetSysBooleanTx(tx, QStringLiteral("Penalty_FinalCommentVisible"), setup.FinalVisible);
        dmDBGlobal->SetSysStringTx(tx, QStringLiteral("Penalty_FinalComment"), setup.FinalComment);
        tx.Commit();
    } catch (...) {
        tx.Rollback();
        // Rethrowing skips the assignments below, so the settings in memory keep matching the
        // database, and the caller gets the error to show.
        throw;
    }
    settings.Penalty_Title = setup.Title;
    settings.Penalty_InitCommentVisible = setup.InitVisible;
    settings.Penalty_InitComment = setup.InitComment;
    settings.Penalty_FinalCommentVisible = setup.FinalVisible;
    settings.Penalty_FinalComment = setup.FinalComment;
    return true;
}
