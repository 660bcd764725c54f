// The start deletes what interrupted work of the user left in the
// installation, and only that: another user's files there stay, whatever
// their names, as in an installation that several users share.
#include "tests/support/OtherUser.h"

#include "app/shell/Leftovers.h"
#include "core/state/Installation.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(Leftovers, TheStartDeletesTheUsersLeftoversAndKeepsAnotherUsersFiles)
{
    if (!CanActAsOtherUser())
        GTEST_SKIP() << "only the root user can make another user's files";
    QTemporaryDir dir;
    const TInstallation installation(dir.path());
    const QString intl = installation.AppDir() + QStringLiteral("intl/");
    for (const QString &folder : {installation.DataDir(), installation.ArchiveDir(), intl})
        ASSERT_TRUE(QDir().mkpath(folder));
    // Of each kind of leftover, the user's ("Dom") and another user's ("Iny").
    const QStringList kinds = {
        installation.DataDir() + QStringLiteral("%1.d26.upg"),
        installation.DataDir() + QStringLiteral("%1.d26.tmp.AbC123"),
        installation.ArchiveDir() + QStringLiteral("%1  (05.02.2026_17.32.08)-a.z26.tmp"),
        installation.AppDir() + QStringLiteral("%1.del"),
        intl + QStringLiteral("%1.dat.del"),
    };
    const auto own = [](const QString &kind) { return kind.arg(QStringLiteral("Dom")); };
    const auto others = [](const QString &kind) { return kind.arg(QStringLiteral("Iny")); };
    for (const QString &kind : kinds)
        for (const QString &path : {own(kind), others(kind)}) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        }
    for (const QString &kind : kinds)
        ASSERT_TRUE(GiveToOtherUser(others(kind)));
    TSingleInstance lock(installation.LockPath());
    ASSERT_TRUE(lock.Acquire());

    EXPECT_TRUE(DeleteLeftovers(installation, &lock));
    for (const QString &kind : kinds) {
        SCOPED_TRACE(kind.toStdString());
        EXPECT_FALSE(QFile::exists(own(kind)));
        EXPECT_TRUE(QFile::exists(others(kind)));
    }
}
