// Names sorted as the Slovak alphabet orders them, whatever the process locale.
#include "core/base/SlovakCollation.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <algorithm>

TEST(SlovakCollation, LettersWithACaronAndChFollowTheirBaseLetters)
{
    const struct {
        const char *Case;
        // Split at spaces below, so a name here cannot contain one.
        const char *Sorted; // the names in their order
    } cases[] = {
        {"Č after C, before D", "Cibula Čierny Dudek"},
        {"Ch after H", "Horváth Hudec Chovan Ivan"},
        {"Š after S, Ž after Z", "Sýkora Šimko Zeman Žilka"},
        {"a marked vowel with its base letter", "Bálint Bartoš Bobek"},
        {"a shorter name first", "Kováč Kováčová"},
    };
    for (const auto &c : cases) {
        const QStringList sorted = QString::fromUtf8(c.Sorted).split(QLatin1Char(' '));
        QStringList names = sorted;
        // Starting from the reverse order makes the comparison do the work. As the sort is stable,
        // two names wrongly held equal stay reversed and fail the check.
        std::reverse(names.begin(), names.end());
        std::stable_sort(names.begin(), names.end(),
                         [](const QString &a, const QString &b) { return CompareSlovak(a, b) < 0; });
        EXPECT_EQ(names.join(QLatin1Char(' ')).toStdString(), c.Sorted) << c.Case;
    }
    // The sort uses just the sign below zero, so equality needs its own check.
    EXPECT_EQ(CompareSlovak(QStringLiteral("Novák"), QStringLiteral("Novák")), 0);
}
