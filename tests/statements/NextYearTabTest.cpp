// "Prechod do ďalšieho roku" on the closing tab: the question (No leaves
// everything as it was), the run with its progress, the information naming
// the new file and the offer to open it.

#include "NextYearFixture.h"

#include "core/ui/DatabaseSwitch.h"
#include "statements/YearClosing.h"
#include "tests/support/Screenshot.h"

#include <QPushButton>
#include <QTest>

namespace {

class TNextYearTabTest : public TNextYearTest {
protected:
    std::vector<TDatabaseInfo> Opened;
    std::unique_ptr<TfrmYearClosing> Tab;

    void SetUp() override
    {
        TNextYearTest::SetUp();
        CurrentDatabase = {QStringLiteral("SVB Lipová"), QStringLiteral("test"), Y, QStringLiteral(".d26")};
        OpenAnotherDatabase = [this](const TDatabaseInfo &database) { Opened.push_back(database); };
        Tab = std::make_unique<TfrmYearClosing>();
        Tab->resize(1000, 500);
        Tab->show();
        Tab->Activate();
        Messages.clear();
    }
    void TearDown() override
    {
        Tab.reset();
        OpenAnotherDatabase = nullptr;
        TNextYearTest::TearDown();
    }
};

} // namespace

TEST_F(TNextYearTabTest, TheButtonAsksMakesTheFileAndOffersToOpenIt)
{
    ASSERT_TRUE(Tab->btnConvertYear->isEnabled());
    EXPECT_TRUE(Tab->btnConvertYear->toolTip().isEmpty());
    SaveScreenshot(*Tab, "next-year-tab.png");

    Answer = TMsgResult::No;
    QTest::mouseClick(Tab->btnConvertYear, Qt::LeftButton);
    ASSERT_EQ(Messages.size(), 1u);
    const TMessageRequest question = Messages.front();
    EXPECT_EQ(question.Caption, QStringLiteral("Potvrdenie"));
    EXPECT_EQ(question.Buttons, TMsgButtons::YesNo);
    EXPECT_EQ(question.DefaultButton, TMsgResult::No);
    EXPECT_TRUE(question.Text.contains(QDir::toNativeSeparators(NextPathAlways()))) << question.Text.toStdString();
    EXPECT_TRUE(question.Text.contains(QStringLiteral("Pohľadávky z vyúčtovania program nevytvorí")));
    EXPECT_FALSE(QFileInfo::exists(NextPathAlways()));

    Messages.clear();
    Answer = TMsgResult::Yes;
    QTest::mouseClick(Tab->btnConvertYear, Qt::LeftButton);
    ASSERT_EQ(Messages.size(), 3u);
    EXPECT_EQ(Messages[1].Icon, TMsgIcon::Information);
    EXPECT_TRUE(Messages[1].Text.contains(QStringLiteral("bola vytvorená"))) << Messages[1].Text.toStdString();
    EXPECT_TRUE(Messages[1].Text.contains(QDir::toNativeSeparators(NextPathAlways())));
    EXPECT_TRUE(Messages[2].Text.contains(QStringLiteral("otvoriť databázu roku %1").arg(Y + 1)));
    EXPECT_TRUE(QFileInfo::exists(NextPathAlways()));
    ASSERT_EQ(Opened.size(), 1u);
    EXPECT_EQ(Opened[0].Year, Y + 1);
    EXPECT_EQ(DatabaseFilePath(Db->Folder(), Opened[0]), NextPathAlways());

    // A second time the file exists: refused, naming it.
    Messages.clear();
    QTest::mouseClick(Tab->btnConvertYear, Qt::LeftButton);
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_EQ(Messages[0].Icon, TMsgIcon::Warning);
    EXPECT_TRUE(Messages[0].Text.contains(QStringLiteral("už existuje")));
    EXPECT_EQ(Opened.size(), 1u);
}
