/*
 * Drives the dialog that loads a logo or a stamp, sets its printed size and stores both in the Foc
 * table. A test typically chooses the kind, shows the dialog, loads a generated JPEG, changes the
 * width or height and clicks OK, then reads the table back. Message boxes are caught by a hook and
 * recorded, so refusals can be compared word for word. The last tests cover copies saved to disk,
 * including writes that fail.
 */
#include "CoreFixtures.h"
#include "FullDisk.h"
#include "PlantedLink.h"
#include "SmallMount.h"
#include "TestDatabase.h"

#include "core/state/OpenedDatabase.h"
#include "core/ui/EditAlign.h"
#include "core/ui/MessageBox.h"
#include "core/ui/images/dlgImage.h"
#include "db/SqlQuery.h"
#include "db/Transaction.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The order of the members matters: they are built from top to bottom and destroyed in reverse.
// The locale, the database and the message hook are therefore in place before the dialog exists
// and outlive it, and the hook is gone before the vector it writes to.
class ImageDialog : public testing::Test {
protected:
    void SetUp() override
    {
        // Empties the picture columns so that a value found later was written by the test itself.
        db.Exec("update Foc set Logo = null, LogoWidth = null, Stamp = null, StampWidth = null where FocId = 1");
        messages.clear();
    }

    // A JPEG file of the given pixel size declaring dpi (0: density without units).
    QString Jpeg(const QString &name, int width, int height, int dpi)
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(QColor(20, 120, 200));
        // A dpi of 0 is written as 72 at first, so that the file gets an ordinary density header,
        // which is patched below.
        image.setDotsPerMeterX(qRound(std::max(dpi, 72) / 0.0254));
        image.setDotsPerMeterY(qRound(std::max(dpi, 72) / 0.0254));
        const QString path = dir.filePath(name);
        EXPECT_TRUE(image.save(path, "JPEG"));
        if (dpi == 0) {
            QFile f(path);
            EXPECT_TRUE(f.open(QIODevice::ReadWrite));
            QByteArray data = f.readAll();
            // The unit byte follows the five bytes of the signature and two of the version, hence
            // 7. Unit 0 means that the two densities give only a ratio, not a resolution.
            data[data.indexOf(QByteArray("JFIF\0", 5)) + 7] = 0;
            // Reading has left the position at the end; without the seek the data would be
            // appended instead of overwriting the file.
            f.seek(0);
            f.write(data);
        }
        return path;
    }

    // A JPEG file of noise, which takes many kilobytes.
    QString NoisyJpeg(const QString &name, int width, int height)
    {
        QImage image(width, height, QImage::Format_RGB32);
        // The fixed seed gives the same picture on each run; noise compresses badly, which makes
        // the file large.
        QRandomGenerator noise(7);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                image.setPixel(x, y, noise.generate());
        const QString path = dir.filePath(name);
        EXPECT_TRUE(image.save(path, "JPEG", 95));
        return path;
    }

    QByteArray Bytes(const QString &path)
    {
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }

    QVariant Stored(const QString &column)
    {
        // Reads in a transaction of its own, begun at the call, so it shows what the dialog has
        // committed and not what it has merely changed. The column name is pasted into the SQL, so
        // pass only literals.
        TTransaction tx;
        tx.StartTransaction();
        return SelectValue(tx, "select " + column + " from Foc where FocId = 1");
    }

    // Finds the field by its object name. An unknown name gives null, which the callers
    // dereference, so renaming a field in the dialog means renaming it here.
    TEditAlign *Edit(const char *name) { return dialog.findChild<TEditAlign *>(name); }
    // A child counts as visible only while its window is shown, so the dialog must be shown first.
    bool Shown(const char *indicator) { return dialog.findChild<QLabel *>(indicator)->isVisible(); }
    void ClickOk() { dialog.findChild<QPushButton *>("btnOK")->click(); }

    // The expected texts, such as "5,08", rely on the decimal comma of this locale.
    TUserLocale locale{TUserLocale::Slovak()};
    TTestDatabase db{TTestDatabase::Schema::SingleEntry};
    QTemporaryDir dir;
    std::vector<TMessageRequest> messages;
    // Answers each message with OK at once; a real box would wait for a user and stop the test.
    TScopedMessageHook hook{[this](const TMessageRequest &r) {
        messages.push_back(r);
        return TMsgResult::OK;
    }};
    TdlgImage dialog;
};

} // namespace

TEST_F(ImageDialog, LogoLoadsWithItsDeclaredSizeAndIsRefusedOverTheLimit)
{
    const QString file = Jpeg("logo.jpg", 600, 300, 300);
    dialog.SetKind(fikLogo);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Logo domu");
    EXPECT_FALSE(Edit("edWidth")->isEnabled());
    // 600 pixels at 300 dpi are 2 inches, or 5.08 cm, and 300 pixels are 2.54 cm.
    ASSERT_TRUE(dialog.LoadFile(file));
    EXPECT_EQ(Edit("edWidth")->text(), "5,08");
    EXPECT_EQ(Edit("edHeight")->text(), "2,54");
    EXPECT_EQ(Edit("edDpi")->text(), "300");
    EXPECT_TRUE(Shown("imgVeryGood"));
    EXPECT_FALSE(Shown("imgGood") || Shown("imgBad") || Shown("imgToHigh"));
    EXPECT_EQ(dialog.toolTip(), "600 x 300 bodov");

    // The declared width of 5.08 cm is over the logo's limit of 3.50, so OK must leave the dialog
    // unaccepted.
    ClickOk();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].Caption, "Zápis zamietnutý");
    EXPECT_TRUE(messages[0].Text.contains("Šírka"));
    EXPECT_TRUE(messages[0].Text.contains("Zadajte číslo menšie alebo rovné ako 3,50"));
    EXPECT_NE(dialog.result(), QDialog::Accepted);

    // The height keeps the picture's proportions, 3 × 300 / 600 = 1.50, and the resolution follows
    // from the width: 600 × 2.54 / 3 = 508. setText also emits textChanged, so no typing is needed
    // here.
    Edit("edWidth")->setText("3");
    EXPECT_EQ(Edit("edHeight")->text(), "1,50");
    EXPECT_EQ(Edit("edDpi")->text(), "508");
    ClickOk();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_DOUBLE_EQ(Stored("LogoWidth").toDouble(), 3.0);
    EXPECT_EQ(Stored("Logo").toByteArray(), Bytes(file)); // the file's bytes, unchanged
}

TEST_F(ImageDialog, EachSizeTakesNoMoreDecimalsThanItKeeps)
{
    dialog.SetKind(fikLogo);
    dialog.show();
    ASSERT_TRUE(dialog.LoadFile(Jpeg("logo.jpg", 600, 300, 300)));
    const struct {
        const char *Name;
        const char *Typed;
        const char *Kept;
    } cases[] = {{"edWidth", "2,5555", "2,55"}, {"edHeight", "2,5555", "2,55"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.Name) + " " + c.Typed);
        TEditAlign *edit = Edit(c.Name);
        edit->setFocus();
        edit->selectAll();
        // Real key events are needed because setText bypasses a line edit's validator. The
        // selected text is replaced by the first digit, and the digits after "2,55" are dropped.
        QTest::keyClicks(edit, QString::fromUtf8(c.Typed));
        EXPECT_EQ(edit->text(), QString::fromUtf8(c.Kept));
    }
}

TEST_F(ImageDialog, HeightEditSetsTheWidthAndLimitsAreInclusive)
{
    dialog.SetKind(fikLogo);
    dialog.show();
    ASSERT_TRUE(dialog.LoadFile(Jpeg("noDpi.jpg", 700, 350, 0)));
    EXPECT_EQ(Edit("edWidth")->text(), ""); // the file declares no resolution
    // The width is computed from the height: 1.75 × 700 / 350 = 3.50, exactly the limit.
    Edit("edHeight")->setText("1,75");
    EXPECT_EQ(Edit("edWidth")->text(), "3,50");
    EXPECT_EQ(Edit("edDpi")->text(), "508");
    // A height that is no number empties the computed fields, so the OK below has no width to
    // store and asks for a positive number.
    Edit("edHeight")->setText("x");
    EXPECT_EQ(Edit("edWidth")->text(), "");
    EXPECT_EQ(Edit("edDpi")->text(), "");
    ClickOk();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].Text.contains("Zadajte kladné číslo."));
    Edit("edWidth")->setText("3,5");
    ClickOk();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_DOUBLE_EQ(Stored("LogoWidth").toDouble(), 3.5);
}

TEST_F(ImageDialog, StampOverSixHundredDpiIsRefused)
{
    dialog.SetKind(fikStamp);
    dialog.show();
    ASSERT_TRUE(dialog.LoadFile(Jpeg("stamp.jpg", 4000, 1000, 0)));
    // 8 cm is an allowed width, so only the resolution is at fault: 4000 × 2.54 / 8 = 1270, over
    // the 600 allowed.
    Edit("edWidth")->setText("8");
    EXPECT_EQ(Edit("edDpi")->text(), "1270");
    EXPECT_TRUE(Shown("imgToHigh"));
    ClickOk();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].Text,
              "Maximálne povolené rozlíšenie obrázku je 600 dpi.\r\n\nZadajte väčšie rozmery alebo vyberte obrázok s "
              "nižším rozlíšením.      ");
    EXPECT_TRUE(Stored("Stamp").isNull());

    // A stamp of exactly the widest size is accepted.
    ASSERT_TRUE(dialog.LoadFile(Jpeg("stamp2.jpg", 1200, 750, 0)));
    // 1200 × 2.54 / 8 = 381 dpi passes, and the height is 8 × 750 / 1200 = 5.00.
    Edit("edWidth")->setText("8");
    EXPECT_EQ(Edit("edHeight")->text(), "5,00");
    EXPECT_EQ(Edit("edDpi")->text(), "381");
    ClickOk();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_DOUBLE_EQ(Stored("StampWidth").toDouble(), 8.0);
    EXPECT_FALSE(Stored("Stamp").isNull());
}

TEST_F(ImageDialog, ClearingStoresNoPictureAndNoWidth)
{
    // A width is put into the table first, so finding null at the end proves that OK cleared it.
    db.Exec("update Foc set LogoWidth = 2.5");
    dialog.SetKind(fikLogo);
    dialog.SetPicture(DecodeJpeg(Bytes(Jpeg("old.jpg", 300, 150, 300))));
    // The given width wins over the one the file declares: 300 pixels at 300 dpi would be 2,54,
    // but the field must show 2,50.
    dialog.SetWidth(2.5);
    dialog.show();
    EXPECT_EQ(Edit("edWidth")->text(), "2,50");
    dialog.findChild<QPushButton *>("btnClearImage")->click();
    EXPECT_FALSE(Edit("edWidth")->isEnabled());
    EXPECT_FALSE(dialog.findChild<QPushButton *>("btnClearImage")->isEnabled());
    ClickOk();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(Stored("LogoWidth").isNull());
    EXPECT_TRUE(Stored("Logo").isNull());
}

TEST_F(ImageDialog, AFailedWriteRollsBackAndKeepsTheDialogOpen)
{
    db.Exec("update Foc set LogoWidth = 2.5");
    db.Exec("create exception EX_TEST 'zápis odmietnutý'");
    // The trigger makes any update of Foc fail, so the width of 2.5 has to be stored before it is
    // created.
    db.Exec("create trigger BU_TEST for Foc before update as begin exception EX_TEST; end");
    dialog.SetKind(fikLogo);
    dialog.show();
    ASSERT_TRUE(dialog.LoadFile(Jpeg("logo.jpg", 300, 150, 300)));
    Edit("edWidth")->setText("2");
    const double widthBefore = FocGlobals.FocLogoWidth;
    ClickOk();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].Caption, "Informácia");
    // In Slovak; the engine's own words only as the detail.
    EXPECT_EQ(messages[0].Text, "Pri práci s databázou nastala chyba.");
    EXPECT_TRUE(messages[0].Detail.contains("EX_TEST")) << messages[0].Detail.toStdString();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    // Still the old 2.5 and not the 2 typed above, so nothing of the failed write remained.
    EXPECT_DOUBLE_EQ(Stored("LogoWidth").toDouble(), 2.5);
    EXPECT_TRUE(Stored("Logo").isNull());
    EXPECT_EQ(FocGlobals.FocLogoWidth, widthBefore); // the globals follow only a committed write

    // Once the database takes it, the same OK stores it.
    db.Exec("drop trigger BU_TEST");
    // The dialog kept the picture and the typed width after the failure, so another click is
    // enough, with no reloading.
    ClickOk();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_DOUBLE_EQ(Stored("LogoWidth").toDouble(), 2.0);
    EXPECT_FALSE(Stored("Logo").isNull());
}

TEST_F(ImageDialog, AFileThatIsNoJpegIsRefusedAndCtrlSavesACopy)
{
    // The name ends in .jpg, so the refusal has to come from the content.
    const QString text = dir.filePath("note.jpg");
    QFile f(text);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a picture");
    // Closing writes out the buffered text before the dialog opens the file.
    f.close();
    dialog.SetKind(fikLogo);
    dialog.show();
    EXPECT_FALSE(dialog.LoadFile(text));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].Caption, "Upozornenie");
    EXPECT_EQ(messages[0].Text, "Vybraný súbor má neplatný formát.   \r\n\nNie je to obrázok vo formáte JPEG.");
    // A refused file must leave the dialog as it was, with no picture and nothing to store.
    EXPECT_FALSE(dialog.Changed());
    EXPECT_FALSE(dialog.Picture());

    const QString file = Jpeg("logo.jpg", 200, 100, 300);
    ASSERT_TRUE(dialog.LoadFile(file));
    auto *load = dialog.findChild<QPushButton *>("btnLoadImage");
    // Press and release are sent separately because the button offers saving only while Ctrl is
    // held down.
    QTest::keyPress(Edit("edWidth"), Qt::Key_Control, Qt::ControlModifier);
    EXPECT_EQ(load->text(), "Uložiť ako...");
    QTest::keyRelease(Edit("edWidth"), Qt::Key_Control, Qt::NoModifier);
    EXPECT_EQ(load->text(), "Načítať...");
    // The copy is asked for as .png but appears as copy.jpg: the extension is replaced and the
    // bytes of the loaded file are written without encoding them again.
    ASSERT_TRUE(dialog.SaveCopy(dir.filePath("copy.png")));
    EXPECT_EQ(Bytes(dir.filePath("copy.jpg")), Bytes(file));
}

// A copy saved over a file is written whole: on a disk that fills up the
// file that was there stays whole, nothing else is left, and the failure is
// told in Slovak; a symbolic link planted beside it is neither written
// through nor put in its place.
TEST_F(ImageDialog, ACopyIsWrittenWholeOrTheFileThatWasThereStays)
{
    const QString picture = NoisyJpeg("sum.jpg", 300, 300);
    // The picture must be larger than the 64 KB file system below, or the copy would fit and
    // nothing would fail.
    ASSERT_GT(QFileInfo(picture).size(), 64 * 1024);
    dialog.SetKind(fikStamp);
    dialog.show();
    ASSERT_TRUE(dialog.LoadFile(picture));

    const QString full = dir.filePath("full");
    ASSERT_TRUE(QDir().mkdir(full));
    const TSmallMount mount(full, "size=64k");
    // The same failure is produced in two ways: by a fault injected into the writing in an
    // ordinary folder, and by a file system that is really too small, with no fault set.
    const struct {
        const char *Name;
        QString Folder;
        TWriteFault Fault;
    } disks[] = {
        {"a disk that fills up on the way", dir.path(), FullDiskFault()},
        {"a small file system", full, {}},
    };
    for (const auto &disk : disks) {
        SCOPED_TRACE(disk.Name);
        if (disk.Folder == full && !mount.Mounted())
            continue; // no small file system can be mounted here
        const QString copy = QDir(disk.Folder).filePath("kopia.jpg");
        {
            // The block closes the old file, so its content is on disk before the copy is tried.
            QFile old(copy);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("old");
        }
        // Hidden files are listed too, so that a temporary file left beside the copy would show up
        // in the comparison.
        const QStringList before = QDir(disk.Folder).entryList(QDir::Files | QDir::Hidden);
        messages.clear();
        dialog.WriteFault = disk.Fault;
        EXPECT_FALSE(dialog.SaveCopy(copy));
        EXPECT_EQ(Bytes(copy), QByteArray("old"));
        EXPECT_EQ(QDir(disk.Folder).entryList(QDir::Files | QDir::Hidden), before);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].Caption, "Chyba");
        EXPECT_EQ(messages[0].Text, "Súbor " + QDir::toNativeSeparators(copy) +
                                        " sa nepodarilo uložiť.   \r\n\nNa disku nie je dostatok miesta. "
                                        "Pôvodný súbor zostal nezmenený.");
        // The first round uses the same path as the copy at the end of the test, which must find
        // no file there.
        QFile::remove(copy);
    }

    // Needed when the second disk was skipped, since the fault of the first would then still be
    // set and the copy below would fail.
    dialog.WriteFault = {};
    messages.clear();
    const QString copy = dir.filePath("kopia.jpg");
    const TPlantedLink planted(copy);
    ASSERT_TRUE(dialog.SaveCopy(copy));
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(Bytes(copy), Bytes(picture));
    planted.ExpectUntouched();
}
