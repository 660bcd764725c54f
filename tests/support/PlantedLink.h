#pragma once
// A symbolic link planted where a write of a file whole would put its
// temporary file if the name were known beforehand ("<target>.tmp"),
// pointing to a file in another folder, or to none there yet (a write
// through it would make that file): a write must neither write through it
// nor rename it over its target.
//
//   const TPlantedLink planted(target);
//   ... write target ...
//   planted.ExpectUntouched();

#include "platform/files/DurableFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class TPlantedLink {
public:
    enum class TPoints { ToAFile, Nowhere };

    explicit TPlantedLink(const QString &target, TPoints points = TPoints::ToAFile)
        : FTarget(target), FLink(target + QStringLiteral(".tmp")), FTargetLink(QFileInfo(target).symLinkTarget()),
          FPoints(points)
    {
        FElsewhere = FOtherFolder.filePath(QStringLiteral("elsewhere.txt"));
        if (points == TPoints::ToAFile) {
            QFile file(FElsewhere);
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(KContent);
            file.close();
        }
        EXPECT_TRUE(QFile::link(FElsewhere, FLink));
    }
    ~TPlantedLink() { QFile::remove(FLink); }
    TPlantedLink(const TPlantedLink &) = delete;
    TPlantedLink &operator=(const TPlantedLink &) = delete;

    const QString &Link() const { return FLink; }

    // The file the link points to as it was and alone in its folder (or no
    // file there); the target not made a symbolic link (one that was stays a
    // link to its file); no temporary file of the write left beside the
    // target.
    void ExpectUntouched() const
    {
        if (FPoints == TPoints::ToAFile) {
            QFile file(FElsewhere);
            EXPECT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_EQ(file.readAll(), QByteArray(KContent)) << "written through the planted link";
        }
        EXPECT_EQ(QDir(FOtherFolder.path()).entryList(QDir::Files | QDir::Hidden).join(QLatin1Char(' ')).toStdString(),
                  FPoints == TPoints::ToAFile ? "elsewhere.txt" : "")
            << "written through the planted link";
        EXPECT_EQ(QFileInfo(FTarget).symLinkTarget().toStdString(), FTargetLink.toStdString())
            << "the planted link renamed over the target";
        const QFileInfo target(FTarget);
        for (const QString &name : target.dir().entryList(QDir::AllEntries | QDir::System | QDir::Hidden)) {
            EXPECT_FALSE(name.startsWith(target.fileName()) && IsTemporaryName(name) &&
                         name != QFileInfo(FLink).fileName())
                << name.toStdString() << " left";
        }
    }

private:
    static constexpr const char *KContent = "another user's file";
    QString FTarget;
    QString FLink;
    QString FTargetLink; // empty when the target is no symbolic link
    TPoints FPoints;
    QTemporaryDir FOtherFolder;
    QString FElsewhere;
};
