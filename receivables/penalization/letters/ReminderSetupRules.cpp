/*
 * Holds the rules for the reminder levels: reading them from the settings, turning them into form
 * input and back, checking that input and saving it. A fee is stored as an integer in hundredths
 * and edited as text, and 0 means that no fee is charged. Input passes CheckReminderForms first,
 * then ReminderLevelsOfForms, then SaveReminderLevels. ReminderLevelFields maps a level number to
 * its group of settings for both reading and writing.
 */
#include "receivables/penalization/letters/ReminderSetupRules.h"

#include "core/base/AmountFormat.h"
#include "core/base/AmountParsing.h"
#include "core/base/MessageTexts.h"
#include "core/base/NumberValidators.h"
#include "core/base/Rounding.h"
#include "core/base/StringTable.h"
#include "core/state/DbSettings.h"
#include "db/DBGlobal.h"
#include "db/Transaction.h"
#include "db/Win1250.h"

#include <cmath>
#include <tuple>

namespace {

// The largest fee the settings table holds (hundredths in an integer).
constexpr double KMaxReminderFee = 21474836.47;

// The six settings of a level, as references in the order of its keys.
template <class TSettings> auto ReminderLevelFields(TSettings &s, int level)
{
    // The default branch serves level 3 and also any number out of range, so callers must pass a
    // level from 1 to 3. With a const TSettings the references are read-only; otherwise assigning
    // to the tuple writes into the settings.
    switch (level) {
    case 1:
        return std::tie(s.Reminder1_Title, s.Reminder1_InitCommentVisible, s.Reminder1_InitComment,
                        s.Reminder1_FinalCommentVisible, s.Reminder1_FinalComment, s.Reminder1_Fee);
    case 2:
        return std::tie(s.Reminder2_Title, s.Reminder2_InitCommentVisible, s.Reminder2_InitComment,
                        s.Reminder2_FinalCommentVisible, s.Reminder2_FinalComment, s.Reminder2_Fee);
    default:
        return std::tie(s.Reminder3_Title, s.Reminder3_InitCommentVisible, s.Reminder3_InitComment,
                        s.Reminder3_FinalCommentVisible, s.Reminder3_FinalComment, s.Reminder3_Fee);
    }
}

QString ReminderLevelKey(int level, const char *name)
{
    // Level 2 and the name Fee give the key Reminder2_Fee.
    return QStringLiteral("Reminder%1_%2").arg(level).arg(QLatin1String(name));
}

} // namespace

TReminderLevel ReminderLevelOf(const TDbSettings &settings, int level)
{
    const auto [title, initVisible, initComment, finalVisible, finalComment, fee] =
        ReminderLevelFields(settings, level);
    // The tuple holds references, but the result holds copies. That is why DefaultReminderLevel
    // can pass a temporary TDbSettings.
    return {title, initVisible, initComment, finalVisible, finalComment, fee};
}

TReminderLevel DefaultReminderLevel(int level)
{
    return ReminderLevelOf(TDbSettings{}, level);
}

bool ReminderResetOffered(int level, const QString &title, const QString &initComment, const QString &finalComment)
{
    const TReminderLevel d = DefaultReminderLevel(level);
    return title != d.Title || initComment != d.InitComment || finalComment != d.FinalComment;
}

TReminderLevelForm ReminderFormOf(const TReminderLevel &level)
{
    // The tick has no setting of its own and is derived from the fee: 250 gives a ticked box and
    // the amount 2.50, while 0 gives an unticked box.
    return {level.Title,
            level.InitVisible,
            level.InitComment,
            level.FinalVisible,
            level.FinalComment,
            level.Fee > 0,
            FormatAmountF(2, level.Fee / 100.0)};
}

TCheckResult CheckLetterText(const QString &text, const TFieldRef &field)
{
    QChar bad;
    // Characters are tested before the length, so a text that fails both is refused for its first
    // reported character.
    if (!FitsWin1250(text, &bad))
        return TRefusal{field, UnstorableCharReason(bad)};
    // A text of exactly KLetterTextLimit passes. The size counts a carriage return and a line feed
    // as two, which is what the message tells the user.
    if (text.size() > KLetterTextLimit)
        return TRefusal{
            field,
            QStringLiteral("Text môže mať najviac %1 znakov (koniec riadku sa počíta za dva).").arg(KLetterTextLimit)};
    return {};
}

int FeeOfForm(bool ticked, const QString &text)
{
    // The text is not read at all when the box is unticked, so whatever was left in the masked
    // field does not matter.
    if (!ticked)
        return 0;
    // Rounding to the nearest integer matters because 1.15 * 100 comes out just below 115 in
    // floating point, and a plain cast would give 114. The result fits an int only for amounts
    // that CheckReminderForms lets through.
    return static_cast<int>(std::lround(RoundAmount(2, StrToAmount(text)) * 100));
}

TCheckResult CheckReminderForms(const TReminderForms &forms)
{
    // Stops at the first refusal, going level by level and in the order of the controls on the
    // page. The level is part of the field reference, which lets the dialog open the right page.
    for (int level = 1; level <= KReminderLevels; ++level) {
        const TReminderLevelForm &form = forms[level - 1];
        if (!IsNotBlank(form.Title))
            return TRefusal{TFieldRef(KReminderTitleField, level), SEnterSomeValue};
        if (TCheckResult r = CheckLetterText(form.Title, TFieldRef(KReminderTitleField, level)))
            return r;
        if (TCheckResult r = CheckLetterText(form.InitComment, TFieldRef(KReminderInitField, level)))
            return r;
        if (TCheckResult r = CheckLetterText(form.FinalComment, TFieldRef(KReminderFinalField, level)))
            return r;
        if (form.FeeTicked) {
            if (!IsPositiveNumber(form.FeeText))
                return TRefusal{TFieldRef(KReminderFeeField, level), SEnterPositiveNumber};
            // The amount is rounded as in FeeOfForm, so the limit is tested against the value that
            // would be stored. The largest one, 21474836.47, becomes 2147483647, the top of a
            // 32-bit integer.
            if (RoundAmount(2, StrToAmount(form.FeeText)) > KMaxReminderFee)
                return TRefusal{TFieldRef(KReminderFeeField, level),
                                SEnterPositiveNumberAtMost + FormatAmountF(2, KMaxReminderFee)};
        }
    }
    return {};
}

TReminderLevels ReminderLevelsOfForms(const TReminderForms &forms)
{
    TReminderLevels levels;
    for (int i = 0; i < KReminderLevels; ++i) {
        const TReminderLevelForm &f = forms[i];
        // The title is trimmed here, after the checks; the two texts keep their spaces and line
        // ends.
        levels[i] = {f.Title.trimmed(), f.InitVisible,  f.InitComment,
                     f.FinalVisible,    f.FinalComment, FeeOfForm(f.FeeTicked, f.FeeText)};
    }
    return levels;
}

void SaveReminderLevels(const TReminderLevels &levels, TDbSettings &settings)
{
    TTransaction tx;
    tx.StartTransaction();
    try {
        // All levels share one transaction, so a failure on level 3 also takes back what was
        // written for levels 1 and 2.
        for (int level = 1; level <= KReminderLevels; ++level) {
            const TReminderLevel &l = levels[level - 1];
            dmDBGlobal->SetSysStringTx(tx, ReminderLevelKey(level, "Title"), l.Title);
            dmDBGlobal->SetSysBooleanTx(tx, ReminderLevelKey(level, "InitCommentVisible"), l.InitVisible);
            dmDBGlobal->SetSysStringTx(tx, ReminderLevelKey(level, "InitComment"), l.InitComment);
            dmDBGlobal->SetSysBooleanTx(tx, ReminderLevelKey(level, "FinalCommentVisible"), l.FinalVisible);
            dmDBGlobal->SetSysStringTx(tx, ReminderLevelKey(level, "FinalComment"), l.FinalComment);
            dmDBGlobal->SetSysIntegerTx(tx, ReminderLevelKey(level, "Fee"), l.Fee);
        }
        tx.Commit();
    } catch (...) {
        tx.Rollback();
        // Leaves before the settings in memory are touched, so they still agree with the database
        // after a failure.
        throw;
    }
    for (int level = 1; level <= KReminderLevels; ++level) {
        const TReminderLevel &l = levels[level - 1];
        // Assigning to the tuple of references writes straight into the members of settings. The
        // two sides are matched by position, so the order here must be that of
        // ReminderLevelFields.
        ReminderLevelFields(settings, level) =
            std::tie(l.Title, l.InitVisible, l.InitComment, l.FinalVisible, l.FinalComment, l.Fee);
    }
}
