/*
 * Moves the look of the printed statement between the settings in memory, the controls that edit
 * it and the database keys. StatementSetupOf hands out a copy, so edits leave the settings alone
 * until ApplyStatementSetup puts them back. Writing and applying are separate steps:
 * WriteStatementSetup leaves the settings in memory as they were, and ApplyStatementSetup leaves
 * the database so.
 */
#include "statements/reports/StatementSetupRules.h"

#include "core/state/DbSettings.h"
#include "db/DBGlobal.h"
#include "statements/reports/CommentMemo.h"

#include <algorithm>

TStatementSetup StatementSetupOf(const TDbSettings &s)
{
    // The values are matched to the fields of TStatementSetup by position. Neighbours share a
    // type, so two swapped lines would still compile.
    return {s.Statmnt_CommentVisible,      s.Statmnt_Comment,
            s.Statmnt_Comment2Visible,     s.Statmnt_Comment2,
            s.Statmnt_MeasurementsVisible, s.Statmnt_ConsumptionsVisible,
            s.Statmnt_RenFundVisible,      s.Statmnt_ScalePage1,
            s.Statmnt_ScalePage2};
}

void ApplyStatementSetup(const TStatementSetup &setup, TDbSettings &s)
{
    s.Statmnt_CommentVisible = setup.CommentVisible;
    s.Statmnt_Comment = setup.Comment;
    s.Statmnt_Comment2Visible = setup.Comment2Visible;
    s.Statmnt_Comment2 = setup.Comment2;
    s.Statmnt_MeasurementsVisible = setup.MeasurementsVisible;
    s.Statmnt_ConsumptionsVisible = setup.ConsumptionsVisible;
    s.Statmnt_RenFundVisible = setup.RenFundVisible;
    s.Statmnt_ScalePage1 = setup.ScalePage1;
    s.Statmnt_ScalePage2 = setup.ScalePage2;
}

TShownScale ShownScale(int stored)
{
    // 100 shows as unchanged with 90 waiting in the control; 85 shows as 85, 60 as 70 and 95 as
    // 90.
    if (stored == KUnscaled)
        return {false, KMaxScale};
    // The up-down control holds a value of its range, whatever was stored.
    return {true, std::clamp(stored, KMinScale, KMaxScale)};
}

int StoredScale(bool changed, int value)
{
    // The 90 shown beside an unchanged scale is dropped here: (false, 90) stores 100.
    return changed ? value : KUnscaled;
}

TCheckResult CheckStatementSetup(const TStatementSetup &setup)
{
    // The first page's comment is judged first and its refusal hides the second's. Visibility
    // plays no part: a hidden comment is checked too, since it is stored as well.
    if (TCheckResult refusal = CheckCommentText(setup.Comment, &TStatementSetup::Comment))
        return refusal;
    return CheckCommentText(setup.Comment2, &TStatementSetup::Comment2);
}

void WriteStatementSetup(TTransaction &tx, const TStatementSetup &setup)
{
    // dmDBGlobal must be set by now. Nothing is committed here; that is left to the owner of tx.
    TdmDBGlobal &db = *dmDBGlobal;
    db.SetSysBooleanTx(tx, QStringLiteral("Statmnt_CommentVisible"), setup.CommentVisible);
    db.SetSysStringTx(tx, QStringLiteral("Statmnt_Comment"), setup.Comment);
    db.SetSysBooleanTx(tx, QStringLiteral("Statmnt_Comment2Visible"), setup.Comment2Visible);
    db.SetSysStringTx(tx, QStringLiteral("Statmnt_Comment2"), setup.Comment2);
    db.SetSysBooleanTx(tx, QStringLiteral("Statmnt_MeasurementsVisible"), setup.MeasurementsVisible);
    db.SetSysBooleanTx(tx, QStringLiteral("Statmnt_ConsumptionsVisible"), setup.ConsumptionsVisible);
    db.SetSysBooleanTx(tx, QStringLiteral("Statmnt_RenFundVisible"), setup.RenFundVisible);
    db.SetSysIntegerTx(tx, QStringLiteral("Statmnt_ScalePage1"), setup.ScalePage1);
    db.SetSysIntegerTx(tx, QStringLiteral("Statmnt_ScalePage2"), setup.ScalePage2);
}
