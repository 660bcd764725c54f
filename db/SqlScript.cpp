/*
 * Cuts an isql script into single statements and runs them in order. The splitter walks the text
 * once, copying quoted texts and comments whole so that a terminator inside them ends nothing, and
 * follows SET TERM on the way. Each statement is then sorted as a commit, a data statement or
 * anything else, and this decides when the one transaction is committed and started again.
 * Comments are stripped only for the sorting; the engine receives them with the statement.
 */
#include "db/SqlScript.h"

#include "db/DbError.h"
#include "db/SqlQuery.h"
#include "db/Transaction.h"

#include <QRegularExpression>

namespace {
QString WithoutComments(const QString &statement)
{
    QString s = statement;
    // The dot must match newlines for a block comment of several lines, so the line comment stops
    // by [^\n] instead. The lazy .*? ends at the first closing mark and keeps SQL that stands
    // between two comments.
    static const QRegularExpression comments(QStringLiteral("--[^\n]*|/\\*.*?\\*/"),
                                             QRegularExpression::DotMatchesEverythingOption);
    s.remove(comments);
    return s.trimmed();
}

bool IsBlankOrComment(const QString &statement)
{
    return WithoutComments(statement).isEmpty();
}
} // namespace

QStringList SplitSqlScript(const QString &script)
{
    QStringList statements;
    QString terminator = QStringLiteral(";");
    QString current;
    static const QRegularExpression setTerm(QStringLiteral("^\\s*set\\s+term\\s+(\\S+)\\s*$"),
                                            QRegularExpression::CaseInsensitiveOption);
    const qsizetype n = script.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = script.at(i);
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            // For 'it''s' one pass copies 'it' and the next starts at the second quote and copies
            // 's'. An unclosed quote takes the rest of the script.
            const qsizetype end = script.indexOf(c, i + 1);
            const qsizetype stop = end < 0 ? n : end + 1;
            current += script.mid(i, stop - i);
            i = stop;
            // A doubled quote inside a text continues it.
            continue;
        }
        if (c == QLatin1Char('-') && i + 1 < n && script.at(i + 1) == QLatin1Char('-')) {
            const qsizetype end = script.indexOf(QLatin1Char('\n'), i);
            // The newline is left for the next pass; without it the following line would join the
            // comment.
            const qsizetype stop = end < 0 ? n : end;
            current += script.mid(i, stop - i);
            i = stop;
            continue;
        }
        if (c == QLatin1Char('/') && i + 1 < n && script.at(i + 1) == QLatin1Char('*')) {
            const qsizetype end = script.indexOf(QStringLiteral("*/"), i + 2);
            const qsizetype stop = end < 0 ? n : end + 2;
            current += script.mid(i, stop - i);
            i = stop;
            continue;
        }
        if (script.mid(i, terminator.size()) == terminator) {
            const qsizetype skip = terminator.size();
            // In "set term ^ ;" the ";" ends the text "set term ^" and "^" becomes the terminator,
            // so each ";" of a procedure body is plain text until "set term ; ^" switches back.
            const QRegularExpressionMatch m = setTerm.match(WithoutComments(current));
            if (m.hasMatch())
                terminator = m.captured(1);
            else if (!IsBlankOrComment(current))
                statements << current.trimmed();
            current.clear();
            i += skip;
            continue;
        }
        current += c;
        ++i;
    }
    // The last statement may lack a terminator; a closing SET TERM is dropped here as well.
    if (!IsBlankOrComment(current)) {
        const QRegularExpressionMatch m = setTerm.match(WithoutComments(current));
        if (!m.hasMatch())
            statements << current.trimmed();
    }
    return statements;
}

namespace {
// "commit" (or "commit work") of an isql script: a point where the data
// statements before it are committed.
bool IsCommit(const QString &statement)
{
    static const QRegularExpression commit(QStringLiteral("^commit(\\s+work)?$"),
                                           QRegularExpression::CaseInsensitiveOption);
    return commit.match(WithoutComments(statement)).hasMatch();
}

// Statements that change data (not the schema) may share a unit of work.
bool ChangesDataOnly(const QString &statement)
{
    static const QRegularExpression dml(QStringLiteral("^(insert|update|delete|merge|select)\\b"),
                                        QRegularExpression::CaseInsensitiveOption);
    return dml.match(WithoutComments(statement)).hasMatch();
}
} // namespace

void RunSqlScript(TDatabase &database, const QString &script)
{
    // Every schema change is committed on its own; a run of data statements
    // between them shares one unit of work (one commit instead of hundreds).
    TTransaction tr(&database);
    for (const QString &statement : SplitSqlScript(script)) {
        if (IsCommit(statement)) {
            if (tr.InTransaction())
                tr.Commit();
            continue;
        }
        // For insert, insert, create, insert: the create first commits both inserts, then runs and
        // commits alone, and the last insert is committed after the loop.
        const bool dataOnly = ChangesDataOnly(statement);
        if (!dataOnly && tr.InTransaction())
            tr.Commit();
        if (!tr.InTransaction())
            tr.StartTransaction();
        try {
            TSqlQuery q(tr);
            q.ExecDirect(statement);
        } catch (const TDbError &e) {
            ThrowDbErrorLike(e, e.Text() + QStringLiteral("\nPríkaz: ") + statement.left(400));
        }
        if (!dataOnly)
            tr.Commit();
    }
    if (tr.InTransaction())
        tr.Commit();
}
