#pragma once
// An environment variable of the test's process set for a scope, and put
// back as it was at its end: what the test's own calls read, and what the
// programs it starts meanwhile inherit.
//
//   const TScopedVariable temporary("TMPDIR", folder);
//   const TScopedVariable inherited("FIREBIRD_LOCK", QString()); // removed

#include <QByteArray>
#include <QFile>
#include <QString>

class TScopedVariable {
public:
    // Sets the variable to value, or removes it when value is null.
    TScopedVariable(const char *name, const QString &value)
        : FName(name), FHad(qEnvironmentVariableIsSet(name)), FOld(qgetenv(name))
    {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, QFile::encodeName(value));
    }
    ~TScopedVariable()
    {
        if (FHad)
            qputenv(FName, FOld);
        else
            qunsetenv(FName);
    }
    TScopedVariable(const TScopedVariable &) = delete;
    TScopedVariable &operator=(const TScopedVariable &) = delete;

private:
    const char *FName;
    bool FHad;
    QByteArray FOld;
};
