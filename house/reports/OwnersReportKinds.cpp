/*
 * Maps the number of a report kind, from 1 to 4, to its seven settings and reads or stores them as
 * one value. KKinds points to the members of DbSettings that belong to a kind, so the same code
 * serves all four. Reading copies from DbSettings; storing writes through dmDBGlobal first and
 * then updates DbSettings, so that later reads see the new values.
 */
#include "house/reports/OwnersReportKinds.h"

#include "core/state/DbSettings.h"
#include "db/DBGlobal.h"
#include "db/SqlValues.h"

#include <QtGlobal>

namespace {

// Where the program-wide values of one kind live.
struct TKindSettings {
    // Pointers to members, not to values: DbSettings.*k.Title picks the field of DbSettings at the
    // moment of use.
    QString TDbSettings::*Title;
    bool TDbSettings::*InitCommentVisible;
    QString TDbSettings::*InitComment;
    bool TDbSettings::*InitCommOnEveryPage;
    bool TDbSettings::*FinalCommentVisible;
    QString TDbSettings::*FinalComment;
    bool TDbSettings::*SignatureVisible;
};

// clang-format off
#define HABITRA_OWNER_KIND(n)                                                                                  \
    {&TDbSettings::Owner##n##_Title, &TDbSettings::Owner##n##_InitCommentVisible,                              \
     &TDbSettings::Owner##n##_InitComment, &TDbSettings::Owner##n##_InitCommOnEveryPage,                       \
     &TDbSettings::Owner##n##_FinalCommentVisible, &TDbSettings::Owner##n##_FinalComment,                      \
     &TDbSettings::Owner##n##_SignatureVisible}
// The braces fill by position, so the macro has to list the members in the order TKindSettings
// declares them. A larger KOwnersReportKinds without a further entry here would leave null member
// pointers.
const TKindSettings KKinds[KOwnersReportKinds] = {HABITRA_OWNER_KIND(1), HABITRA_OWNER_KIND(2),
                                                  HABITRA_OWNER_KIND(3), HABITRA_OWNER_KIND(4)};
#undef HABITRA_OWNER_KIND
// clang-format on

const TKindSettings &KindSettings(int kind)
{
    // Kinds count from 1 and the array from 0, so kind 2 reads KKinds[1]. Q_ASSERT does nothing
    // when QT_NO_DEBUG is defined, so callers have to keep to the range.
    Q_ASSERT(kind >= 1 && kind <= KOwnersReportKinds);
    return KKinds[kind - 1];
}

QString Key(int kind, const char *suffix)
{
    // Kind 2 with the suffix Title gives Owner2_Title, the name of the matching DbSettings member.
    return QStringLiteral("Owner%1_").arg(kind) + QLatin1String(suffix);
}

} // namespace

TOwnersReportKind OwnersReportKind(int kind)
{
    const TKindSettings &k = KindSettings(kind);
    // A copy: changes to it reach DbSettings only through StoreOwnersReportKind.
    TOwnersReportKind settings;
    settings.Title = DbSettings.*k.Title;
    settings.InitCommentVisible = DbSettings.*k.InitCommentVisible;
    settings.InitComment = DbSettings.*k.InitComment;
    settings.InitCommOnEveryPage = DbSettings.*k.InitCommOnEveryPage;
    settings.FinalCommentVisible = DbSettings.*k.FinalCommentVisible;
    settings.FinalComment = DbSettings.*k.FinalComment;
    settings.SignatureVisible = DbSettings.*k.SignatureVisible;
    return settings;
}

void StoreOwnersReportKind(int kind, const TOwnersReportKind &stored)
{
    const TKindSettings &k = KindSettings(kind);
    // The settings table keeps texts without surrounding blanks.
    TOwnersReportKind settings = stored;
    // Trimmed before both writes, so that the table and DbSettings get the same texts.
    for (QString *text : {&settings.Title, &settings.InitComment, &settings.FinalComment})
        *text = TrimSql(*text);
    dmDBGlobal->SetSysString(Key(kind, "Title"), settings.Title);
    dmDBGlobal->SetSysBoolean(Key(kind, "InitCommentVisible"), settings.InitCommentVisible);
    dmDBGlobal->SetSysString(Key(kind, "InitComment"), settings.InitComment);
    dmDBGlobal->SetSysBoolean(Key(kind, "InitCommOnEveryPage"), settings.InitCommOnEveryPage);
    dmDBGlobal->SetSysBoolean(Key(kind, "FinalCommentVisible"), settings.FinalCommentVisible);
    dmDBGlobal->SetSysString(Key(kind, "FinalComment"), settings.FinalComment);
    dmDBGlobal->SetSysBoolean(Key(kind, "SignatureVisible"), settings.SignatureVisible);
    // Comes after the table: should one of the calls above throw, DbSettings keeps its former
    // values.
    DbSettings.*k.Title = settings.Title;
    DbSettings.*k.InitCommentVisible = settings.InitCommentVisible;
    DbSettings.*k.InitComment = settings.InitComment;
    DbSettings.*k.InitCommOnEveryPage = settings.InitCommOnEveryPage;
    DbSettings.*k.FinalCommentVisible = settings.FinalCommentVisible;
    DbSettings.*k.FinalComment = settings.FinalComment;
    DbSettings.*k.SignatureVisible = settings.SignatureVisible;
}
