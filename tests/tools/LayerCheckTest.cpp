// The layer check on a small tree of its own: a planted include of each
// forbidden kind is reported with its file and line, allowed ones are not.
#include "LayerCheck.h"

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// low <- high <- top, and side beside high; "low/inner" is a library of its
// own inside low's folder.
const std::vector<TLayer> Layers = {
    {"low", "low", {}},        {"inner", "low/inner", {}}, {"high", "high", {"low"}},
    {"side", "side", {"low"}}, {"top", "top", {"high"}},
};

class LayerCheck : public ::testing::Test {
protected:
    QTemporaryDir Dir;
    fs::path Root{Dir.path().toStdString()};

    void Write(const std::string &file, const std::string &text)
    {
        fs::create_directories((Root / file).parent_path());
        std::ofstream(Root / file) << text;
    }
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
    Write("top/t.cpp", "#include \"low/x.h\"\n  #  include \"high/a.h\"\n#include \"gone/away.h\"\n");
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

// The promises beside the layers on the same tree: low runs the SQL, low/ui
// holds widgets, high/engine is an engine and qt/QtWidgets Qt's widgets.
class LayerPromises : public LayerCheck {
protected:
    TLayerRules Rules{Layers, "low", {"high/engine"}, {"low/ui"}, Root / "qt/QtWidgets"};

    void SetUp() override
    {
        LayerCheck::SetUp();
        for (const char *file : {"low/SqlQuery.h", "low/ui/w.h", "qt/QtWidgets/QLabel", "high/engine/e.h"})
            Write(file, "#pragma once\n");
    }
    std::vector<std::string> FoundInTree()
    {
        std::vector<std::string> lines;
        for (const TLayerViolation &v : CheckSourceTree(Root, Rules))
            lines.push_back(DescribeViolation(v));
        return lines;
    }
};

TEST_F(LayerPromises, SqlInItsFolderAndWidgetsOutsideTheEnginesAreAllowed)
{
    Write("low/x.cpp", "#include \"low/SqlQuery.h\"\n#include <QSqlQuery>\nTSqlQuery q(tx);\n");
    Write("high/a.cpp", "// Reads what TSqlQuery gave.\n#include \"low/x.h\"\n#include <QLabel>\n");
    Write("top/w.cpp", "#include <QLabel>\n#include \"low/ui/w.h\"\n");
    Write("high/engine/e.cpp",
          "#include \"high/engine/e.h\"\n#include \"low/x.h\"\n#include <QString>\n#include <vector>\n");
    EXPECT_TRUE(FoundInTree().empty());
}

TEST_F(LayerPromises, EachPlantedBreakIsReportedWithItsPlace)
{
    const struct {
        const char *File;
        const char *Text;
        const char *Expected;
    } cases[] = {
        {"high/q.cpp", "\n#include \"low/SqlQuery.h\"\n",
         "high/q.cpp:2: \"low/SqlQuery.h\" runs SQL, which only low/ may"},
        {"top/q.h", "#include <QSqlQuery>\n", "top/q.h:1: \"QSqlQuery\" runs SQL, which only low/ may"},
        {"high/q.cpp", "void f() { TSqlQuery q(tx); } // reads\n",
         "high/q.cpp:1: \"TSqlQuery\" runs SQL, which only low/ may"},
        {"side/q.h", "class QSqlQuery;\n", "side/q.h:1: \"QSqlQuery\" runs SQL, which only low/ may"},
        {"high/engine/w.cpp", "#include \"low/ui/w.h\"\n",
         "high/engine/w.cpp:1: \"low/ui/w.h\" is a widget's, which the engine high/engine/ may not use"},
        {"high/engine/deep/w.h", "#include <QLabel>\n",
         "high/engine/deep/w.h:1: \"QLabel\" is a widget's, which the engine high/engine/ may not use"},
        {"high/engine/w.cpp", "#include <QtWidgets/QWidget>\n",
         "high/engine/w.cpp:1: \"QtWidgets/QWidget\" is a widget's, which the engine high/engine/ may not use"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.File);
        Write(c.File, c.Text);
        EXPECT_EQ(FoundInTree(), std::vector<std::string>{c.Expected});
        fs::remove(Root / c.File);
    }
}

TEST_F(LayerPromises, TheLayersFileDeclaresThemBesideTheLibraries)
{
    Write("layers.txt", "low low\n@sql low\nhigh high low\n@widgets side\n@engine high/engine\n@engine high/other\n"
                        "@qtwidgets /qt/QtWidgets\n");
    const TLayerRules rules = ReadLayerRules(Root / "layers.txt");
    ASSERT_EQ(rules.Layers.size(), 2u);
    EXPECT_EQ(rules.Layers[1].Uses, std::vector<std::string>{"low"});
    EXPECT_EQ(rules.SqlFolder, "low");
    EXPECT_EQ(rules.WidgetFolders, std::vector<std::string>{"side"});
    EXPECT_EQ(rules.EngineFolders, (std::vector<std::string>{"high/engine", "high/other"}));
    EXPECT_EQ(rules.QtWidgets, fs::path("/qt/QtWidgets"));
    EXPECT_EQ(ReadLayers(Root / "layers.txt").size(), 2u);
}
