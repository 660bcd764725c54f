// The layer check on a small tree of its own: a planted include of each
// forbidden kind is reported with its file and line, allowed ones are not.
#include "LayerCheck.h"
#include "SmallTree.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// low <- high <- top, and side beside high; "low/inner" is a library of its
// own inside low's folder.
const std::vector<TLayer> Layers = {
    {"low", "low", {}},        {"inner", "low/inner", {}}, {"high", "high", {"low"}},
    {"side", "side", {"low"}}, {"top", "top", {"high"}},
};

class LayerCheck : public TSmallTree {
protected:
    void SetUp() override
    {
        for (const char *file : {"low/x.h", "low/inner/i.h", "high/a.h", "side/s.h", "top/t.h", "tests/t.h"})
            Write(file, "#pragma once\n");
    }
    std::vector<std::string> Found()
    {
        std::vector<std::string> lines;
        for (const TLayerViolation &v : CheckLayers(Root, Layers))
            lines.push_back(DescribeViolation(v));
        return lines;
    }
};

} // namespace

TEST_F(LayerCheck, IncludesDownwardAndBesideTheFileAreAllowed)
{
    Write("high/a.cpp", "#include \"high/a.h\"\n#include \"low/x.h\"\n#include \"a.h\"\n#include <vector>\n");
    Write("top/t.cpp", "#include \"low/x.h\"\n  #  include \"high/a.h\"\n#include \"gone/away.h\"\n"
                       "#include <high/a.h>\n#include <low/gone.h>\n#include <QString>\n");
    EXPECT_TRUE(Found().empty());
}

TEST_F(LayerCheck, EachPlantedIncludeIsReportedWithItsPlace)
{
    const struct {
        const char *File;
        const char *Text;
        const char *Expected;
    } cases[] = {
        {"low/up.cpp", "// comment\n#include \"high/a.h\"\n",
         "low/up.cpp:2: \"high/a.h\" belongs to high, which low does not use"},
        {"high/sibling.cpp", "#include \"side/s.h\"\n",
         "high/sibling.cpp:1: \"side/s.h\" belongs to side, which high does not use"},
        {"high/test.cpp", "#include \"tests/t.h\"\n",
         "high/test.cpp:1: \"tests/t.h\" belongs to no library; high may not include it"},
        {"low/inner/back.h", "#include \"low/x.h\"\n",
         "low/inner/back.h:1: \"low/x.h\" belongs to low, which inner does not use"},
        {"high/deep.cpp", "#include \"low/inner/i.h\"\n",
         "high/deep.cpp:1: \"low/inner/i.h\" belongs to inner, which high does not use"},
        // The source root is on every include path: angle brackets reach the program's files too.
        {"low/angle.cpp", "#include <high/a.h>\n",
         "low/angle.cpp:1: \"high/a.h\" belongs to high, which low does not use"},
        {"high/angle.h", "  #  include <tests/t.h>\n",
         "high/angle.h:1: \"tests/t.h\" belongs to no library; high may not include it"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.File);
        Write(c.File, c.Text);
        EXPECT_EQ(Found(), std::vector<std::string>{c.Expected});
        fs::remove(Root / c.File);
    }
}

TEST_F(LayerCheck, TheLayersFileNamesEachLibraryWithItsFolderAndWhatItUses)
{
    Write("layers.txt", "low low\nhigh high low\n\nside side low extra\n");
    const std::vector<TLayer> layers = ReadLayers(Root / "layers.txt");
    ASSERT_EQ(layers.size(), 3u);
    EXPECT_EQ(layers[1].Name, "high");
    EXPECT_EQ(layers[1].Folder, "high");
    EXPECT_EQ(layers[2].Uses, (std::vector<std::string>{"low", "extra"}));
    EXPECT_TRUE(ReadLayers(Root / "none.txt").empty());
}

// The promises beside the layers on a tree of their own: low runs the SQL
// and holds the bookkeeping mode, ui holds widgets (high uses it, so high
// shows something), high/engine, high/calc and top/engine are engines and
// qt/QtWidgets, qt/QtPrintSupport and qt/QtCharts are Qt's headers that show
// something; low/Calendar.cpp reads the clock, and low/inner, below it, and
// side, which could ask it, are named to read it by themselves. low, inner
// and side lie below the widgets. The program in prog is held to side, the
// one in trial to low.
const std::vector<TLayer> PromiseLayers = {
    {"low", "low", {}},        {"inner", "low/inner", {}}, {"ui", "ui", {"low"}}, {"high", "high", {"low", "ui"}},
    {"side", "side", {"low"}}, {"top", "top", {"high"}},
};

class LayerPromises : public LayerCheck {
protected:
    TLayerRules Rules{PromiseLayers,
                      "low",
                      {"high/engine", "high/calc", "top/engine"},
                      {"ui"},
                      {Root / "qt/QtWidgets", Root / "qt/QtPrintSupport", Root / "qt/QtCharts/"},
                      {"low"},
                      "low/Calendar.cpp",
                      {"low/inner", "side"},
                      {"low", "inner", "ui", "high", "side", "top"},
                      {{"prog", "side", {"side", "low"}}, {"trial", "low", {"low"}}}};

    void SetUp() override
    {
        LayerCheck::SetUp();
        for (const char *file : {"low/SqlQuery.h",
                                 "low/SqlScript.h",
                                 "low/TableAccess.h",
                                 "low/upgrade/UpgradeProtocol.h",
                                 "low/trial/SelectRows.h",
                                 "low/trial/RawAttachment.h",
                                 "low/EngineClient.h",
                                 "ui/w.h",
                                 "qt/QtWidgets/QLabel",
                                 "qt/QtWidgets/qlabel.h",
                                 "qt/QtWidgets/QtWidgets",
                                 "qt/QtPrintSupport/QPrintDialog",
                                 "qt/QtPrintSupport/qprintdialog.h",
                                 "qt/QtPrintSupport/QtPrintSupport",
                                 "qt/QtPrintSupport/QPrinter",
                                 "qt/QtCharts/QChartView",
                                 "qt/QtCharts/qchartview.h",
                                 "qt/QtCharts/QtCharts",
                                 "high/engine/e.h",
                                 "high/calc/c.h",
                                 "high/tab/t.h",
                                 "top/engine/e.h"})
            Write(file, "#pragma once\n");
        // Headers of the SQL folder that others include: some bring its
        // statements or Qt's SQL with them, directly or through another.
        Write("low/Door.h", "#pragma once\n#include \"SqlQuery.h\"\n");
        Write("low/Hall.h", "#pragma once\n#include <QString>\n#include \"low/Door.h\"\n");
        Write("low/QtDoor.h", "#pragma once\n#include <QSqlDatabase>\n");
        Write("low/upgrade/Steps.h", "#pragma once\n#include \"UpgradeProtocol.h\"\n");
        // The list of files, whose trial's counts came with the selects of
        // the reading that counted them.
        Write("low/trial/Reading.h", "#pragma once\n#include \"low/trial/SelectRows.h\"\n");
        Write("low/trial/Trial.h", "#pragma once\n#include \"low/trial/Reading.h\"\n");
        Write("low/List.h", "#pragma once\n#include \"low/trial/Trial.h\"\n");
        Write("low/Attach.h", "#pragma once\n#include <ibase.h>\n");
        Write("low/Plain.h", "#pragma once\n#include \"low/x.h\"\n#include <QString>\nclass QSqlQuery;\n");
        Write("low/Ring1.h", "#pragma once\n#include \"low/Ring2.h\"\n");
        Write("low/Ring2.h", "#pragma once\n#include \"low/Ring1.h\"\n#include \"low/Plain.h\"\n");
    }
    std::vector<std::string> FoundInTree()
    {
        std::vector<std::string> lines;
        for (const TLayerViolation &v : CheckSourceTree(Root, Rules))
            lines.push_back(DescribeViolation(v));
        return lines;
    }

    struct TPlanted {
        const char *File;
        std::string Text;
        std::string Expected;
    };
    // Each file planted alone in the tree is reported once, as expected.
    void ExpectEachReported(const std::vector<TPlanted> &planted)
    {
        for (const TPlanted &p : planted) {
            SCOPED_TRACE(p.File);
            Write(p.File, p.Text);
            EXPECT_EQ(FoundInTree(), std::vector<std::string>{p.Expected});
            fs::remove(Root / p.File);
        }
    }
};

TEST_F(LayerPromises, SqlInItsFolderAndWidgetsOutsideTheEnginesAreAllowed)
{
    Write("low/x.cpp", "#include \"low/SqlQuery.h\"\n#include \"SqlScript.h\"\n#include <QSqlQuery>\n"
                       "#include <QSqlDatabase>\n#include <QtSql/QSqlError>\nTSqlQuery q(tx);\n"
                       "QSqlDatabase db = QSqlDatabase::database();\ndm.ExecSQL(sql);\nRunSqlScript(db, text);\n"
                       "#include <low/TableAccess.h>\n#include <qsqlquery.h>\nExecInTx(tx, sql);\n"
                       "return ReadValue(sql);\nReadRecords(&list, sql, columns);\n"
                       "#include \"low/trial/SelectRows.h\"\nconst TSelectRows select = SelectRowsIn(tr);\n"
                       "#include <ibase.h>\nisc_detach_database(status, &handle);\nfb_shutdown(0, 1);\n"
                       "TRawAttachment reading(file, login, TRawAttachment::Reading, 8);\n");
    Write("high/a.cpp", "// Reads what TSqlQuery gave, not by ExecSQL.\n#include \"low/x.h\"\n#include <QLabel>\n"
                        "#include <low/x.h>\n#include <ui/w.h>\n");
    // Field bindings read values of their own: members, not the SQL folder's helper.
    Write("high/Binding.h", "    TCheckResult ReadValue(double &value, const TFieldRef &field) const;\n");
    Write("high/Binding.cpp", "TCheckResult TBinding::ReadValue(double &value, const TFieldRef &) const\n"
                              "    refusal = FScale->ReadValue(m.Scale, &R::Scale);\n"
                              "    EXPECT_FALSE(binding.ReadValue(read, TFieldRef()));\n");
    Write("top/w.cpp", "#include <QLabel>\n#include \"ui/w.h\"\n");
    Write("high/engine/e.cpp", "#include \"high/engine/e.h\"\n#include \"e.h\"\n#include \"low/x.h\"\n"
                               "#include \"high/calc/c.h\"\n#include <QString>\n#include <vector>\n");
    Write("top/engine/e.cpp", "#include \"top/engine/e.h\"\n#include \"high/calc/c.h\"\n#include \"low/x.h\"\n"
                              "#include <high/calc/c.h>\n#include <low/x.h>\n#include <qt6/QtCore/QString>\n"
                              "#include <qt6/QtGui/QPainter>\n#include <QtGui/qpdfwriter.h>\n");
    // The SQL folder's headers that bring no door to SQL, an include cycle among them too.
    Write("high/b.cpp", "#include \"low/Plain.h\"\n#include <low/Ring1.h>\n#include \"low/Ring2.h\"\n");
    Write("high/engine/b.cpp", "#include \"low/Plain.h\"\n#include \"low/Ring2.h\"\n");
    // A screen prints and draws charts.
    Write("top/p.cpp", "#include <QPrintDialog>\n#include <QtCharts/QChartView>\n#include <QPrinter>\n");
    EXPECT_TRUE(FoundInTree().empty());
}

// A header of the SQL folder that includes its statements or Qt's SQL hands
// them to whoever includes it: it is refused outside the folder as they are.
TEST_F(LayerPromises, AHeaderThatBringsSqlIsADoorToIt)
{
    const struct {
        const char *Include;
        const char *Door;
    } cases[] = {
        {"\"low/Door.h\"", "low/SqlQuery.h"},
        {"<low/Door.h>", "low/SqlQuery.h"},
        {"\"low/Hall.h\"", "low/SqlQuery.h"},
        {"\"low/QtDoor.h\"", "QSqlDatabase"},
        {"\"low/upgrade/Steps.h\"", "low/upgrade/UpgradeProtocol.h"},
        {"\"low/List.h\"", "low/trial/SelectRows.h"},
        {"<low/trial/Reading.h>", "low/trial/SelectRows.h"},
        {"\"low/Attach.h\"", "ibase.h"},
    };
    std::vector<TPlanted> planted;
    for (const auto &c : cases) {
        const std::string include = std::string(c.Include).substr(1, std::string(c.Include).size() - 2);
        planted.push_back({"top/q.cpp", "#include " + std::string(c.Include) + "\n",
                           "top/q.cpp:1: \"" + include + "\" runs SQL through " + c.Door + ", which only low/ may"});
    }
    planted.push_back({"high/engine/q.cpp", "#include \"low/upgrade/UpgradeProtocol.h\"\n",
                       "high/engine/q.cpp:1: \"low/upgrade/UpgradeProtocol.h\" runs SQL, which only low/ may"});
    ExpectEachReported(planted);
}

// Qt's widgets, printing dialogs and charts in every spelling are widgets to
// an engine.
TEST_F(LayerPromises, AnEngineIncludesNoneOfQtsHeadersThatShowSomething)
{
    std::vector<TPlanted> planted;
    for (const char *header :
         {"QLabel", "qlabel.h", "QtWidgets/QLabel", "QtWidgets", "QPrintDialog", "qprintdialog.h",
          "QtPrintSupport/QPrintDialog", "QtPrintSupport/qprintdialog.h", "QtPrintSupport", "QPrinter", "QChartView",
          "qchartview.h", "QtCharts/QChartView", "QtCharts/qchartview.h", "QtCharts",
          // Through the folder above Qt's (the include path of a distribution), or in another case.
          "qt6/QtWidgets/QLabel", "qt6/QtWidgets/qlabel.h", "qt6/QtWidgets", "qt6/QtPrintSupport/QPrintDialog",
          "qt6/QtPrintSupport/qprintdialog.h", "qt6/QtPrintSupport", "qt6/QtCharts/QChartView",
          "qt6/QtCharts/qchartview.h", "qt6/QtCharts", "x86_64-linux-gnu/qt6/QtCharts/QChart", "qtwidgets/qlabel.h",
          "QTPRINTSUPPORT/QPrinter", "qt6/qtcharts"})
        planted.push_back({"high/engine/w.cpp", "#include <" + std::string(header) + ">\n",
                           "high/engine/w.cpp:1: \"" + std::string(header) +
                               "\" is a widget's, which the engine high/engine/ may not use"});
    planted.push_back({"top/engine/w.h", "#include \"QChartView\"\n",
                       "top/engine/w.h:1: \"QChartView\" is a widget's, which the engine top/engine/ may not use"});
    planted.push_back(
        {"top/engine/w.h", "#include \"qt6/QtWidgets/QWidget\"\n",
         "top/engine/w.h:1: \"qt6/QtWidgets/QWidget\" is a widget's, which the engine top/engine/ may not use"});
    ExpectEachReported(planted);
}

TEST_F(LayerPromises, EachPlantedBreakIsReportedWithItsPlace)
{
    ExpectEachReported({
        {"high/q.cpp", "\n#include \"low/SqlQuery.h\"\n",
         "high/q.cpp:2: \"low/SqlQuery.h\" runs SQL, which only low/ may"},
        {"top/q.h", "#include <QSqlQuery>\n", "top/q.h:1: \"QSqlQuery\" runs SQL, which only low/ may"},
        {"high/q.cpp", "void f() { TSqlQuery q(tx); } // reads\n",
         "high/q.cpp:1: \"TSqlQuery\" runs SQL, which only low/ may"},
        {"side/q.h", "class QSqlQuery;\n", "side/q.h:1: \"QSqlQuery\" runs SQL, which only low/ may"},
        {"top/q.cpp", "#include <QSqlDatabase>\n", "top/q.cpp:1: \"QSqlDatabase\" runs SQL, which only low/ may"},
        {"top/q.cpp", "#include <QtSql/QSqlError>\n", "top/q.cpp:1: \"QtSql/QSqlError\" runs SQL, which only low/ may"},
        {"top/q.cpp", "#include <QtSql>\n", "top/q.cpp:1: \"QtSql\" runs SQL, which only low/ may"},
        {"high/q.cpp", "    QSqlDatabase db = QSqlDatabase::database(name);\n",
         "high/q.cpp:1: \"QSqlDatabase\" runs SQL, which only low/ may"},
        {"high/q.cpp", "    dmDBGlobal->ExecSQL(QStringLiteral(\"delete from Rooms\"));\n",
         "high/q.cpp:1: \"ExecSQL\" runs SQL, which only low/ may"},
        {"high/q.cpp", "    dm.ExecSQLWith(tx, sql);\n", "high/q.cpp:1: \"ExecSQLWith\" runs SQL, which only low/ may"},
        {"side/q.cpp", "#include \"low/SqlScript.h\"\n",
         "side/q.cpp:1: \"low/SqlScript.h\" runs SQL, which only low/ may"},
        {"side/q.cpp", "RunSqlScript(db, script);\n", "side/q.cpp:1: \"RunSqlScript\" runs SQL, which only low/ may"},
        {"top/q.cpp", "#include <low/SqlQuery.h>\n", "top/q.cpp:1: \"low/SqlQuery.h\" runs SQL, which only low/ may"},
        {"high/q.cpp", "#include \"low/TableAccess.h\"\n",
         "high/q.cpp:1: \"low/TableAccess.h\" runs SQL, which only low/ may"},
        {"top/q.cpp", "#include <qsqlquery.h>\n", "top/q.cpp:1: \"qsqlquery.h\" runs SQL, which only low/ may"},
        {"top/q.cpp", "#include \"QSqlError\"\n", "top/q.cpp:1: \"QSqlError\" runs SQL, which only low/ may"},
        {"top/q.h", "#include <qtsqlglobal.h>\n", "top/q.h:1: \"qtsqlglobal.h\" runs SQL, which only low/ may"},
        {"top/q.h", "#include <QtSql/qsqlrecord.h>\n",
         "top/q.h:1: \"QtSql/qsqlrecord.h\" runs SQL, which only low/ may"},
        {"high/q.cpp", "    ExecInTx(&tx, QStringLiteral(\"delete from Rooms\"));\n",
         "high/q.cpp:1: \"ExecInTx\" runs SQL, which only low/ may"},
        {"side/q.cpp", "    const int n = ReadValue(sql).toInt();\n",
         "side/q.cpp:1: \"ReadValue\" runs SQL, which only low/ may"},
        {"top/q.cpp", "    return ReadValue(sql, {{QStringLiteral(\"Id\"), id}});\n",
         "top/q.cpp:1: \"ReadValue\" runs SQL, which only low/ may"},
        {"high/q.cpp", "    ReadRecords(&rows, sql, columns);\n",
         "high/q.cpp:1: \"ReadRecords\" runs SQL, which only low/ may"},
        {"high/q.cpp", "    ReadRecordsTx(&tx, &rows, sql, columns);\n",
         "high/q.cpp:1: \"ReadRecordsTx\" runs SQL, which only low/ may"},
        // The selects of the trials' readers, the trial program's attachment
        // and the engine's client run any statement given as text too.
        {"high/q.cpp", "#include \"low/trial/SelectRows.h\"\n",
         "high/q.cpp:1: \"low/trial/SelectRows.h\" runs SQL, which only low/ may"},
        {"top/q.cpp", "#include <low/trial/RawAttachment.h>\n",
         "top/q.cpp:1: \"low/trial/RawAttachment.h\" runs SQL, which only low/ may"},
        {"side/q.cpp", "#include \"low/EngineClient.h\"\n",
         "side/q.cpp:1: \"low/EngineClient.h\" runs SQL, which only low/ may"},
        {"side/q.cpp", "    const TSelectRows select = [](const QString &) { return rows; };\n",
         "side/q.cpp:1: \"TSelectRows\" runs SQL, which only low/ may"},
        {"high/q.cpp", "    const auto rows = SelectRowsIn(tr)(QStringLiteral(\"select * from Rooms\"));\n",
         "high/q.cpp:1: \"SelectRowsIn\" runs SQL, which only low/ may"},
        {"top/q.cpp", "    TRawAttachment reading(file, login, TRawAttachment::Reading, 8);\n",
         "top/q.cpp:1: \"TRawAttachment\" runs SQL, which only low/ may"},
        {"high/q.cpp", "#include <ibase.h>\n", "high/q.cpp:1: \"ibase.h\" runs SQL, which only low/ may"},
        {"top/q.h", "#include <firebird/Interface.h>\n",
         "top/q.h:1: \"firebird/Interface.h\" runs SQL, which only low/ may"},
        {"side/q.cpp", "    isc_dsql_execute_immediate(status, &db, &tr, 0, sql, 3, nullptr);\n",
         "side/q.cpp:1: \"isc_dsql_execute_immediate\" runs SQL, which only low/ may"},
        {"top/q.cpp", "    fb_shutdown(0, fb_shutrsn_app_stopped);\n",
         "top/q.cpp:1: \"fb_shutdown\" runs SQL, which only low/ may"},
        {"side/u.cpp", "#include <ui/w.h>\n", "side/u.cpp:1: \"ui/w.h\" belongs to ui, which side does not use"},
        {"high/engine/w.cpp", "#include \"ui/w.h\"\n",
         "high/engine/w.cpp:1: \"ui/w.h\" is a widget's, which the engine high/engine/ may not use"},
        {"high/engine/deep/w.h", "#include <QLabel>\n",
         "high/engine/deep/w.h:1: \"QLabel\" is a widget's, which the engine high/engine/ may not use"},
        {"high/engine/w.cpp", "#include <QtWidgets/QWidget>\n",
         "high/engine/w.cpp:1: \"QtWidgets/QWidget\" is a widget's, which the engine high/engine/ may not use"},
        {"high/engine/w.cpp", "#include <ui/w.h>\n",
         "high/engine/w.cpp:1: \"ui/w.h\" is a widget's, which the engine high/engine/ may not use"},
        {"high/engine/w.cpp", "#include \"QLabel\"\n",
         "high/engine/w.cpp:1: \"QLabel\" is a widget's, which the engine high/engine/ may not use"},
        {"high/engine/f.cpp", "#include <high/tab/t.h>\n",
         "high/engine/f.cpp:1: \"high/tab/t.h\" is of high outside its engine folders, which the engine high/engine/ "
         "may not use"},
        {"high/engine/f.cpp", "#include \"high/tab/t.h\"\n",
         "high/engine/f.cpp:1: \"high/tab/t.h\" is of high outside its engine folders, which the engine high/engine/ "
         "may not use"},
        {"high/engine/f.cpp", "#include \"high/a.h\"\n",
         "high/engine/f.cpp:1: \"high/a.h\" is of high outside its engine folders, which the engine high/engine/ may "
         "not use"},
        {"high/calc/f.cpp", "#include \"../a.h\"\n",
         "high/calc/f.cpp:1: \"../a.h\" is of high outside its engine folders, which the engine high/calc/ may not "
         "use"},
        {"top/engine/f.cpp", "#include \"high/tab/t.h\"\n",
         "top/engine/f.cpp:1: \"high/tab/t.h\" is of high outside its engine folders, which the engine top/engine/ "
         "may not use"},
    });
}

// The bookkeeping mode of the open database is read by the folders that own
// it and by screens; the others take it from their caller.
TEST_F(LayerPromises, OnlyAScreenReadsTheOpenDatabasesMode)
{
    Write("low/state.cpp", "TBookkeeping Mode() { return DbSettings.Bookkeeping(); }\n");
    Write("high/Tab.cpp", "#include \"ui/w.h\"\nvoid Tab::Reload() { Fill(DbSettings.Bookkeeping()); }\n");
    Write("high/Dlg.h", "#include <QLabel>\n");
    Write("high/Dlg.cpp", "#include \"high/Dlg.h\"\nDlg::Dlg() : Mode(dmDBGlobal->Bookkeeping()) {}\n");
    Write("high/Wizard.cpp",
          "#include <qt6/QtWidgets/QWizard>\nWizard::Wizard() : Mode(DbSettings.Bookkeeping()) {}\n");
    Write("high/Rules.cpp", "// Takes what DbSettings.Bookkeeping() gave.\nvoid Check(TBookkeeping mode);\n");
    EXPECT_TRUE(FoundInTree().empty());

    const std::string promise =
        "reads the bookkeeping mode of the open database, which only a screen may; the others take it as a "
        "TBookkeeping";
    ExpectEachReported({
        {"high/Rules.cpp", "void Check()\n{\n    const TBookkeeping mode = DbSettings.Bookkeeping();\n}\n",
         "high/Rules.cpp:3: \"DbSettings.Bookkeeping\" " + promise},
        {"high/engine/run.cpp", "    if (DbSettings.IsSingleEntry)\n",
         "high/engine/run.cpp:1: \"DbSettings.IsSingleEntry\" " + promise},
        {"side/rows.cpp", "#include \"low/x.h\"\nauto mode = dmDBGlobal->Bookkeeping();\n",
         "side/rows.cpp:2: \"dmDBGlobal->Bookkeeping\" " + promise},
    });
}

// A flag set for a stretch of one block by a pair of assignments is
// reported; a flag set and cleared in different functions or blocks, or by
// TFlagScope, is not.
TEST_F(LayerPromises, AFlagSetForAStretchTakesTFlagScope)
{
    Write("high/Tab.cpp", "void Tab::Show()\n{\n    const TFlagScope loading(Loading);\n    Fill();\n}\n"
                          "void Tip::Activate()\n{\n    FActive = true;\n    show();\n}\n"
                          "void Tip::Deactivate()\n{\n    FActive = false;\n}\n"
                          "void Read()\n{\n    for (;;) {\n        if (c) {\n            start = true;\n"
                          "            continue;\n        }\n        start = false;\n    }\n"
                          "    form.HasToMonth = true;\n    form.HasToMonth = false;\n}\n");
    EXPECT_TRUE(FoundInTree().empty());

    const std::string promise = "is set for a stretch by a pair of assignments; TFlagScope sets it";
    ExpectEachReported({
        {"high/Dlg.cpp", "void Dlg::Fill()\n{\n    FGuard = true;\n    Show();\n    FGuard = false;\n}\n",
         "high/Dlg.cpp:3: \"FGuard\" " + promise},
        {"top/Dlg.cpp",
         "void Dlg::Changed()\n{\n    if (Loading)\n        return;\n    Loading = true;\n    if (a) {\n        b();\n"
         "    }\n    Loading = false;\n}\n",
         "top/Dlg.cpp:5: \"Loading\" " + promise},
        {"high/Dlg.cpp",
         "void Dlg::Edited()\n{\n    if (changed) {\n        FSettingDates = true;\n        Set(date);\n"
         "        FSettingDates = false;\n    }\n}\n",
         "high/Dlg.cpp:4: \"FSettingDates\" " + promise},
    });
}

// A widget's signals held for a stretch of one block by a pair of
// blockSignals calls are reported; QSignalBlocker holds them, and a widget
// held in one function and released in another is no stretch.
TEST_F(LayerPromises, AWidgetsSignalsAreHeldByQSignalBlocker)
{
    Write("high/Preview.cpp", "void Preview::Refresh()\n{\n    {\n        const QSignalBlocker block(FPageEdit);\n"
                              "        FPageEdit->setRange(1, count);\n    }\n}\n"
                              "void Dlg::Hold()\n{\n    FList->blockSignals(true);\n}\n"
                              "void Dlg::Release()\n{\n    FList->blockSignals(false);\n}\n"
                              "void Dlg::Swap()\n{\n    a->blockSignals(true);\n    b->blockSignals(false);\n}\n");
    EXPECT_TRUE(FoundInTree().empty());

    const std::string promise = "holds a widget's signals for a stretch by a pair of calls; QSignalBlocker holds them";
    ExpectEachReported({
        {"high/Preview.cpp",
         "void Preview::Refresh()\n{\n    FOutline->blockSignals(true);\n    FOutline->clear();\n"
         "    FOutline->blockSignals(false);\n}\n",
         "high/Preview.cpp:3: \"FOutline->blockSignals\" " + promise},
        {"top/Dlg.cpp",
         "void Dlg::Fill()\n{\n    if (a) {\n        ui.list . blockSignals( true );\n        Fill();\n"
         "        ui.list.blockSignals(false);\n    }\n}\n",
         "top/Dlg.cpp:4: \"ui.list.blockSignals\" " + promise},
        {"high/engine/Box.cpp",
         "void Box::Set()\n{\n    blockSignals(true);\n    Set();\n    blockSignals(false);\n}\n",
         "high/engine/Box.cpp:3: \"blockSignals\" " + promise},
    });
}

// Today and now are read from the clock by the calendar alone, and by the
// folders named to read it that lie below the calendar (they cannot ask it);
// timing (a steady clock, an elapsed timer) and the time of a date are no
// reads of the clock, and the tests are no library.
TEST_F(LayerPromises, OnlyTheCalendarReadsTheClock)
{
    Write("low/Calendar.cpp", "TDateTime TodayDate() { return DateFromQDate(QDate::currentDate()); }\n"
                              "QDateTime NowDateTime() { return QDateTime::currentDateTime(); }\n");
    Write("low/inner/Leftovers.cpp", "const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-3600);\n"
                                     "    clock_gettime(CLOCK_REALTIME, &ts);\n");
    Write("high/Timing.cpp",
          "QElapsedTimer timer;\ntimer.start();\nconst auto start = std::chrono::steady_clock::now();\n"
          "clock_gettime(CLOCK_MONOTONIC, &ts);\nconst auto left = QDeadlineTimer::current();\n"
          "const QTime t = at.time();\nreturn now->time();\nQTime time() const;\nint time(0);\n"
          "QTime TStamp::time(0) {}\nconst QDateTime now = NowDateTime();\n"
          "const TDateTime today = TodayDate(); // not QDate::currentDate(), only the calendar's\n");
    Write("tests/ClockTest.cpp", "const QDateTime hourAgo = QDateTime::currentDateTime().addSecs(-3600);\n");
    EXPECT_TRUE(FoundInTree().empty());

    const std::string promise = "reads the clock, which only low/Calendar.cpp may (TodayDate, NowDateTime)";
    std::vector<TPlanted> planted;
    const struct {
        const char *File;
        const char *Code;
        const char *Named;
    } cases[] = {
        {"high/Rules.cpp", "    const QDate today = QDate::currentDate(); // today", "QDate::currentDate"},
        {"high/Rules.cpp", "    const QTime at = QTime::currentTime();", "QTime::currentTime"},
        {"top/Dlg.cpp", "    edDate->setDate(QDateTime::currentDateTime().date());", "QDateTime::currentDateTime"},
        {"top/Dlg.cpp", "QDateTime :: currentDateTimeUtc()", "QDateTime :: currentDateTimeUtc"},
        {"high/engine/e.cpp", "    const qint64 ms = QDateTime::currentMSecsSinceEpoch();",
         "QDateTime::currentMSecsSinceEpoch"},
        {"high/engine/e.cpp", "    const qint64 stamp = QDateTime::currentSecsSinceEpoch();",
         "QDateTime::currentSecsSinceEpoch"},
        // side is named to read the clock by itself, but it can ask the calendar.
        {"side/Stamp.cpp", "    const auto now = std::chrono::system_clock::now();", "system_clock::now"},
        {"side/Stamp.cpp", "    const auto now = std::chrono::utc_clock::now();", "utc_clock::now"},
        {"side/Stamp.cpp", "    const auto now = std::filesystem::file_clock::now();", "file_clock::now"},
        // The system clock under another name, written by accident when timing something.
        {"high/Timing.cpp", "    const auto start = std::chrono::high_resolution_clock::now();",
         "high_resolution_clock::now"},
        {"side/Stamp.cpp", "    const auto now = high_resolution_clock :: now();", "high_resolution_clock :: now"},
        {"high/Rules.cpp", "    const time_t t = time(nullptr);", "time"},
        {"high/Rules.cpp", "    return std::time(NULL);", "time"},
        {"high/Rules.cpp", "    ::time(&now);", "time"},
        {"top/Dlg.cpp", "    x = time(0);", "time"},
        {"top/Dlg.cpp", "    gettimeofday(&tv, nullptr);", "gettimeofday"},
        {"top/Dlg.cpp", "    clock_gettime(CLOCK_REALTIME, &ts);", "clock_gettime(CLOCK_REALTIME"},
        {"top/Dlg.cpp", "    clock_gettime( CLOCK_REALTIME_COARSE, &ts);", "clock_gettime( CLOCK_REALTIME_COARSE"},
        {"top/Dlg.cpp", "    timespec_get(&ts, TIME_UTC);", "timespec_get"},
        // The calendar's library beside the calendar.
        {"low/Periods.cpp", "    return QDate::currentDate().year();", "QDate::currentDate"},
    };
    for (const auto &c : cases)
        planted.push_back(
            {c.File, std::string("\n") + c.Code + "\n", std::string(c.File) + ":2: \"" + c.Named + "\" " + promise});
    ExpectEachReported(planted);
}

// The build declares the calendar as the clock's one reader.
TEST_F(LayerPromises, TheBuildsClockIsTheCalendars)
{
    EXPECT_EQ(ReadLayerRules(HABITRA_LAYERS_FILE).ClockFile, "core/base/Calendar.cpp");
}

// The layers file of this build names Qt's own folders of widgets, printing
// dialogs and charts: an engine including one of their headers in any
// spelling is refused, one of Qt's painting or core headers is not.
TEST_F(LayerPromises, TheBuildsQtFoldersThatShowSomethingAreWidgetsToAnEngine)
{
    Rules.QtWidgetFolders = ReadLayerRules(HABITRA_LAYERS_FILE).QtWidgetFolders;
    ASSERT_EQ(Rules.QtWidgetFolders.size(), 3u);
    Write("high/engine/w.cpp",
          "#include <QString>\n#include <QPainter>\n#include <QPdfWriter>\n#include <QtGui/QColor>\n"
          "#include <qt6/QtCore/QDate>\n#include <qt6/QtGui/QPainter>\n");
    EXPECT_TRUE(FoundInTree().empty());
    std::vector<TPlanted> planted;
    for (const char *header :
         {"QLabel", "qlabel.h", "QtWidgets/QWidget", "QtWidgets/QLabel", "QtWidgets", "QPrintDialog", "qprintdialog.h",
          "QtPrintSupport/QPrintDialog", "QtPrintSupport/qprintpreviewwidget.h", "QtPrintSupport", "QPrinter",
          "QChartView", "qchartview.h", "QtCharts/QChartView", "QtCharts/QBarSeries", "QtCharts",
          // Through the folder above Qt's, as a distribution installs it.
          "qt6/QtWidgets/QWidget", "qt6/QtWidgets/qlabel.h", "qt6/QtWidgets", "qt6/QtPrintSupport/QPrinter",
          "qt6/QtPrintSupport", "qt6/QtCharts/QChartView", "qt6/QtCharts"})
        planted.push_back({"high/engine/w.cpp", "#include <" + std::string(header) + ">\n",
                           "high/engine/w.cpp:1: \"" + std::string(header) +
                               "\" is a widget's, which the engine high/engine/ may not use"});
    ExpectEachReported(planted);
}

TEST_F(LayerPromises, TheLayersFileDeclaresThemBesideTheLibraries)
{
    Write("layers.txt", "low low\n@sql low\nhigh high low\n@widgets side\n@engine high/engine\n@engine high/other\n"
                        "@qtwidgets /qt/QtWidgets\n@qtwidgets /qt/QtCharts\n@mode low\n@mode top/state\n"
                        "@clock low/Calendar.cpp\n@ownclock low/inner\n@ownclock low/files\n@order low high\n"
                        "@program tools/trial low low\n@program tools/bare high\n");
    const TLayerRules rules = ReadLayerRules(Root / "layers.txt");
    ASSERT_EQ(rules.Layers.size(), 2u);
    EXPECT_EQ(rules.Layers[1].Uses, std::vector<std::string>{"low"});
    EXPECT_EQ(rules.SqlFolder, "low");
    EXPECT_EQ(rules.WidgetFolders, std::vector<std::string>{"side"});
    EXPECT_EQ(rules.EngineFolders, (std::vector<std::string>{"high/engine", "high/other"}));
    EXPECT_EQ(rules.QtWidgetFolders, (std::vector<fs::path>{"/qt/QtWidgets", "/qt/QtCharts"}));
    EXPECT_EQ(rules.ModeFolders, (std::vector<std::string>{"low", "top/state"}));
    EXPECT_EQ(rules.ClockFile, "low/Calendar.cpp");
    EXPECT_EQ(rules.OwnClockFolders, (std::vector<std::string>{"low/inner", "low/files"}));
    EXPECT_EQ(rules.Order, (std::vector<std::string>{"low", "high"}));
    ASSERT_EQ(rules.Programs.size(), 2u);
    EXPECT_EQ(rules.Programs[0].Folder, "tools/trial");
    EXPECT_EQ(rules.Programs[0].Library, "low");
    EXPECT_EQ(rules.Programs[0].Links, std::vector<std::string>{"low"});
    EXPECT_EQ(rules.Programs[1].Library, "high");
    EXPECT_TRUE(rules.Programs[1].Links.empty());
    EXPECT_EQ(ReadLayers(Root / "layers.txt").size(), 2u);
}

// A library below the widgets (one that reaches no folder of widgets)
// includes none of Qt's widgets, printing dialogs or charts in any spelling,
// nor a header of the program that brings one with it; neither does an
// engine. A screen's library includes them as it likes.
TEST_F(LayerPromises, ALibraryBelowTheWidgetsIncludesNoneOfQtsHeadersThatShowSomething)
{
    Write("low/Paint.cpp", "#include <QPainter>\n#include <QtGui/QImage>\n#include <qt6/QtCore/QDate>\n"
                           "#include <QString>\n#include \"low/x.h\"\n");
    Write("high/Screen.cpp", "#include <QLabel>\n#include <qt6/QtCharts/QChartView>\n");
    EXPECT_TRUE(FoundInTree().empty());

    std::vector<TPlanted> planted;
    const struct {
        const char *File;
        const char *Header;
        const char *Library;
    } cases[] = {
        {"low/w.cpp", "<QLabel>", "low"},
        {"low/w.h", "<qlabel.h>", "low"},
        {"low/inner/w.h", "<QtWidgets/QLabel>", "inner"},
        {"side/w.cpp", "<qt6/QtWidgets/QWidget>", "side"},
        {"side/w.cpp", "\"QtCharts/QChartView\"", "side"},
        {"low/w.cpp", "<QPrinter>", "low"},
        {"low/w.cpp", "<QTPRINTSUPPORT/qprintdialog.h>", "low"},
        {"low/w.cpp", "<x86_64-linux-gnu/qt6/QtCharts>", "low"},
    };
    for (const auto &c : cases) {
        const std::string header = std::string(c.Header).substr(1, std::string(c.Header).size() - 2);
        planted.push_back({c.File, "#include " + std::string(c.Header) + "\n",
                           std::string(c.File) + ":1: \"" + header + "\" is a widget's, which " + c.Library +
                               ", below the widgets, may not use"});
    }
    ExpectEachReported(planted);
}

TEST_F(LayerPromises, AHeaderBelowTheWidgetsThatBringsOneIsRefusedWhereverItIsIncluded)
{
    Write("low/Shows.h", "#pragma once\n#include <QString>\n#include <QtWidgets/QLabel>\n");
    Write("low/Deeper.h", "#pragma once\n#include \"Shows.h\"\n");
    Write("high/engine/run.cpp", "#include \"high/engine/e.h\"\n#include \"low/Deeper.h\"\n");
    Write("side/s.cpp", "#include <low/Shows.h>\n");
    Write("high/Tab.cpp", "#include \"low/Shows.h\"\n");
    const std::string brings = " brings the widget's QtWidgets/QLabel, which ";
    EXPECT_EQ(FoundInTree(),
              (std::vector<std::string>{
                  "high/engine/run.cpp:2: \"low/Deeper.h\"" + brings + "the engine high/engine/ may not use",
                  "low/Deeper.h:2: \"Shows.h\"" + brings + "low, below the widgets, may not use",
                  "low/Shows.h:3: \"QtWidgets/QLabel\" is a widget's, which low, below the widgets, may not use",
                  "side/s.cpp:1: \"low/Shows.h\"" + brings + "side, below the widgets, may not use",
              }));
}

// A cycle of headers hands every door reached through it to whoever
// includes any header of the cycle, whichever of them was read first.
TEST_F(LayerPromises, AHeaderCycleBringsItsDoorsToEveryIncluder)
{
    // Two headers of the SQL folder include each other; the first brings a statement after the cycle.
    Write("low/LoopA.h", "#pragma once\n#include \"low/LoopB.h\"\n#include \"low/SqlQuery.h\"\n");
    Write("low/LoopB.h", "#pragma once\n#include \"low/LoopA.h\"\n");
    Write("top/q.cpp", "#include \"low/LoopA.h\"\n#include \"low/LoopB.h\"\n");
    // Three headers below the widgets in a round; the first brings a label after it.
    Write("low/Wheel1.h", "#pragma once\n#include \"Wheel2.h\"\n#include <QtWidgets/QLabel>\n");
    Write("low/Wheel2.h", "#pragma once\n#include \"Wheel3.h\"\n");
    Write("low/Wheel3.h", "#pragma once\n#include \"Wheel1.h\"\n");
    Write("high/engine/run.cpp", "#include \"low/Wheel1.h\"\n#include \"low/Wheel2.h\"\n#include \"low/Wheel3.h\"\n");
    const std::string sql = " runs SQL through low/SqlQuery.h, which only low/ may";
    const std::string brings = " brings the widget's QtWidgets/QLabel, which ";
    const std::string engine = brings + "the engine high/engine/ may not use";
    const std::string below = brings + "low, below the widgets, may not use";
    EXPECT_EQ(FoundInTree(),
              (std::vector<std::string>{
                  "top/q.cpp:1: \"low/LoopA.h\"" + sql,
                  "top/q.cpp:2: \"low/LoopB.h\"" + sql,
                  "high/engine/run.cpp:1: \"low/Wheel1.h\"" + engine,
                  "high/engine/run.cpp:2: \"low/Wheel2.h\"" + engine,
                  "high/engine/run.cpp:3: \"low/Wheel3.h\"" + engine,
                  "low/Wheel1.h:2: \"Wheel2.h\"" + below,
                  "low/Wheel1.h:3: \"QtWidgets/QLabel\" is a widget's, which low, below the widgets, may not use",
                  "low/Wheel2.h:2: \"Wheel3.h\"" + below,
                  "low/Wheel3.h:2: \"Wheel1.h\"" + below,
              }));
}

// A library may use only the libraries below it in the declared order of
// the layers; so no two use each other, and each library has its one place.
TEST_F(LayerPromises, ALibraryUsesOnlyTheLibrariesBelowItInTheDeclaredOrder)
{
    EXPECT_TRUE(CheckLayerOrder(Rules).empty());
    const TLayerRules declared = Rules;
    const struct {
        const char *Library;
        std::vector<std::string> Uses;
        std::vector<std::string> Order;
        const char *Expected;
    } cases[] = {
        {"high", {"low", "ui", "top"}, {}, "high links top: top lies above high in the order of the layers"},
        {"side",
         {"low", "high"},
         {"low", "inner", "ui", "side", "high", "top"},
         "side links high: high lies above side in the order of the layers"},
        {"side", {"low"}, {"low", "inner", "ui", "high", "top"}, "side: has no place in the order of the layers"},
        {"side", {"low", "gone"}, {}, "side links gone: gone has no place in the order of the layers"},
        {"side",
         {"low"},
         {"low", "inner", "ui", "high", "side", "top", "gone"},
         "gone: has a place in the order of the layers but is no library"},
        {"side",
         {"low"},
         {"low", "inner", "ui", "high", "side", "top", "low"},
         "low: has two places in the order of the layers"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Expected);
        Rules = declared;
        for (TLayer &layer : Rules.Layers)
            if (layer.Name == c.Library)
                layer.Uses = c.Uses;
        if (!c.Order.empty())
            Rules.Order = c.Order;
        std::vector<std::string> found;
        for (const TLayerViolation &v : CheckLayerOrder(Rules))
            found.push_back(DescribeViolation(v));
        EXPECT_EQ(found, std::vector<std::string>{c.Expected});
    }
    Rules = declared;
    Rules.Order.clear();
    EXPECT_EQ(CheckLayerOrder(Rules).size(), Rules.Layers.size());
}

// The build declares the order of its libraries, and a dependency against
// it, upward or round, fails the check.
TEST_F(LayerPromises, TheBuildsLibrariesFollowTheirDeclaredOrder)
{
    const TLayerRules build = ReadLayerRules(HABITRA_LAYERS_FILE);
    ASSERT_FALSE(build.Order.empty());
    EXPECT_TRUE(CheckLayerOrder(build).empty());
    for (const char *library : {"services", "house"}) {
        SCOPED_TRACE(library);
        TLayerRules changed = build;
        for (TLayer &layer : changed.Layers)
            if (layer.Name == library)
                layer.Uses.push_back("bookkeeping");
        std::vector<std::string> found;
        for (const TLayerViolation &v : CheckLayerOrder(changed))
            found.push_back(DescribeViolation(v));
        EXPECT_EQ(found, std::vector<std::string>{std::string(library) + " links bookkeeping: bookkeeping lies above " +
                                                  library + " in the order of the layers"});
    }
}

// A program held to a library (as the trial program is to db) includes the
// files of its own folder and what the library may, and is held to the
// library's promises as a library of its own that uses only it, with the
// library's leave: held to the SQL folder's library, it runs SQL and reads
// the bookkeeping mode as that library does.
TEST_F(LayerPromises, AProgramHeldToALibraryIncludesOnlyWhatTheLibraryMay)
{
    Write("prog/Own.h", "#pragma once\n");
    Write("prog/main.cpp", "#include \"prog/Own.h\"\n#include \"Own.h\"\n#include \"side/s.h\"\n#include <low/x.h>\n"
                           "#include <QString>\n#include <dlfcn.h>\n");
    Write("trial/main.cpp", "#include \"low/SqlQuery.h\"\n#include <QSqlDatabase>\n#include <QImage>\n"
                            "TSqlQuery q(tx);\nconst TBookkeeping mode = DbSettings.Bookkeeping();\n");
    EXPECT_TRUE(FoundInTree().empty());

    ExpectEachReported({
        {"prog/up.cpp", "#include \"high/a.h\"\n",
         "prog/up.cpp:1: \"high/a.h\" belongs to high, which prog does not use"},
        {"prog/up.h", "#include <top/t.h>\n", "prog/up.h:1: \"top/t.h\" belongs to top, which prog does not use"},
        {"prog/deep/in.cpp", "#include \"low/inner/i.h\"\n",
         "prog/deep/in.cpp:1: \"low/inner/i.h\" belongs to inner, which prog does not use"},
        {"prog/test.cpp", "#include \"tests/t.h\"\n",
         "prog/test.cpp:1: \"tests/t.h\" belongs to no library; prog may not include it"},
        {"prog/w.cpp", "#include <QLabel>\n",
         "prog/w.cpp:1: \"QLabel\" is a widget's, which prog, below the widgets, may not use"},
        {"prog/q.cpp", "#include \"low/SqlQuery.h\"\n",
         "prog/q.cpp:1: \"low/SqlQuery.h\" runs SQL, which only low/ may"},
        {"trial/up.cpp", "#include \"side/s.h\"\n",
         "trial/up.cpp:1: \"side/s.h\" belongs to side, which trial does not use"},
        {"trial/w.h", "#include <QtPrintSupport/QPrinter>\n",
         "trial/w.h:1: \"QtPrintSupport/QPrinter\" is a widget's, which trial, below the widgets, may not use"},
        {"trial/c.cpp", "    const QDate today = QDate::currentDate();\n",
         "trial/c.cpp:1: \"QDate::currentDate\" reads the clock, which only low/Calendar.cpp may (TodayDate, "
         "NowDateTime)"},
    });
}

// A program held to a library links only that library and those it uses
// (the layers file names only the libraries of the program it links), and
// is held to a library that there is.
TEST_F(LayerPromises, AProgramHeldToALibraryLinksOnlyWhatTheLibraryMay)
{
    EXPECT_TRUE(CheckProgramLinks(Rules).empty());
    const struct {
        TProgram Program;
        std::vector<std::string> Expected;
    } cases[] = {
        {{"prog", "side", {}}, {}},
        {{"prog", "side", {"side", "high"}}, {"prog links high: high is neither side nor a library side uses"}},
        {{"prog", "side", {"top", "inner"}},
         {"prog links top: top is neither side nor a library side uses",
          "prog links inner: inner is neither side nor a library side uses"}},
        {{"prog", "gone", {}}, {"prog: is held to gone, which is no library"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Program.Library);
        Rules.Programs = {c.Program};
        std::vector<std::string> found;
        for (const TLayerViolation &v : CheckProgramLinks(Rules))
            found.push_back(DescribeViolation(v));
        EXPECT_EQ(found, c.Expected);
    }
}

// The build holds the trial program to db: it links no other library of the
// program.
TEST_F(LayerPromises, TheBuildHoldsTheTrialProgramToDb)
{
    const TLayerRules build = ReadLayerRules(HABITRA_LAYERS_FILE);
    ASSERT_EQ(build.Programs.size(), 1u);
    EXPECT_EQ(build.Programs[0].Folder, "tools/trydb");
    EXPECT_EQ(build.Programs[0].Library, "db");
    EXPECT_EQ(build.Programs[0].Links, std::vector<std::string>{"db"});
    EXPECT_TRUE(CheckProgramLinks(build).empty());
}
