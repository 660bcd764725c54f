#pragma once
// Trial programs of the tests in place of the one built: scripts that stand
// for a broken, foreign or lying one, or that run the real one after a
// step of their own.

#include "db/trial/DatabaseTrial.h"
#include "db/trial/TrialProgram.h"

#include <QFile>
#include <QString>
#include <gtest/gtest.h>

// A trial program in place of the one built: a script in folder, the real
// trial program's path given to it as $REAL.
inline QString FakeTrialProgram(const QString &folder, const QString &name, const QByteArray &script)
{
    const QString path = folder + QLatin1Char('/') + name;
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\nREAL='" + QFile::encodeName(DatabaseTrialProgram()) + "'\n" + script);
    file.close();
    EXPECT_TRUE(QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner));
    return path;
}

// While it lives, the trials run the trial program given.
struct TTrialProgramInPlace {
    explicit TTrialProgramInPlace(const QString &program) { UseDatabaseTrialProgram(program); }
    ~TTrialProgramInPlace() { UseDatabaseTrialProgram(QString()); }
};
