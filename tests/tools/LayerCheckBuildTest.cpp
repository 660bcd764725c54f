// The layers file that the build's helpers write, on a small project of its
// own configured with them: a library's line names the libraries of the
// program that it links once the configuration has ended, whatever added
// the link, so that the layer check refuses a link to a library above it
// made in its folder's library.cmake as it refuses one in its DEPENDS.
#include "LayerCheck.h"
#include "SmallTree.h"

#include <QProcess>
#include <filesystem>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// A library of the project, between base and top in the order, and what its
// folder's library.cmake links.
struct TLinkCase {
    const char *Library;
    const char *Links;
    bool LinksTop; // a library above it
};

const TLinkCase LinkCases[] = {
    {"publicly", "target_link_libraries(publicly PUBLIC top)", true},
    {"privately", "target_link_libraries(privately PRIVATE top)", true},
    {"handing", "target_link_libraries(handing INTERFACE top)", true},
    // A link under a condition counts in the configuration that is built.
    {"configured", "target_link_libraries(configured PUBLIC $<$<CONFIG:Release>:top>)", true},
    // The sources of an engine folder, compiled apart, are the library's too.
    {"engines", "target_link_libraries(engines_engines PRIVATE top)", true},
    // What lies outside the program is linked freely, a library below as declared.
    {"outside", "target_link_libraries(outside PUBLIC base Qt6::Gui m ${CMAKE_DL_LIBS})", false},
    {"debugging", "target_link_libraries(debugging PRIVATE $<$<CONFIG:Debug>:top>)", false},
};

class LayerCheckBuild : public TSmallTree {
protected:
    // The project at the root, its libraries declared by the build's helpers
    // after the Qt modules they name are found.
    void WriteProject(const std::string &declarations)
    {
        Write("CMakeLists.txt", "cmake_minimum_required(VERSION 3.25)\nproject(Layers CXX)\n"
                                "find_package(Qt6 REQUIRED COMPONENTS Core Gui Sql Widgets PrintSupport Charts)\n"
                                "include(" HABITRA_SOURCE_DIR "/cmake/Habitra.cmake)\n" +
                                    declarations);
    }
    // Configures the project (generating its build) and reads the layer
    // check's violations in it.
    std::vector<std::string> Found()
    {
        QProcess cmake;
        cmake.setProcessChannelMode(QProcess::MergedChannels);
        const fs::path build = Root / "build";
        cmake.start(HABITRA_CMAKE_COMMAND,
                    {"-S", QString::fromStdString(Root.string()), "-B", QString::fromStdString(build.string()),
                     "-DCMAKE_BUILD_TYPE=Release", "-DQt6_DIR=" HABITRA_QT6_DIR});
        EXPECT_TRUE(cmake.waitForFinished(120000));
        EXPECT_EQ(cmake.exitCode(), 0) << cmake.readAll().toStdString();
        std::vector<std::string> lines;
        for (const TLayerViolation &v : CheckSourceTree(Root, ReadLayerRules(build / "layers.txt")))
            lines.push_back(DescribeViolation(v));
        return lines;
    }
};

} // namespace

TEST_F(LayerCheckBuild, ALibraryLinksNoLibraryAboveItWhateverAddedTheLink)
{
    std::string declarations = "set(HABITRA_ENGINE_FOLDERS engines/calc)\n"
                               "habitra_library(base FOLDER base DEPENDS Qt6::Core)\n";
    std::string order = "base";
    std::vector<std::string> expected;
    for (const TLinkCase &c : LinkCases) {
        const std::string library = c.Library;
        Write(library + "/" + library + ".cpp", "");
        Write(library + "/library.cmake", std::string(c.Links) + "\n");
        declarations += "habitra_library(" + library + " FOLDER " + library + " DEPENDS base)\n";
        order += " " + library;
        if (c.LinksTop)
            expected.push_back(library + " links top: top lies above " + library + " in the order of the layers");
    }
    Write("base/base.cpp", "");
    Write("engines/calc/calc.cpp", "");
    Write("top/top.cpp", "");
    WriteProject(declarations + "habitra_library(top FOLDER top DEPENDS base)\nhabitra_layer_promises(ORDER " + order +
                 " top)\n");
    EXPECT_EQ(Found(), expected);
}

// A program held to a library (PROGRAMS of habitra_layer_promises, as the
// trial program is to db) links only that library and those it uses, and
// includes only what the library may, whichever target of its folder links
// or includes it.
TEST_F(LayerCheckBuild, AProgramHeldToALibraryLinksAndIncludesOnlyWhatTheLibraryMay)
{
    for (const char *library : {"base", "low", "top"}) {
        Write(std::string(library) + "/" + library + ".h", "#pragma once\n");
        Write(std::string(library) + "/" + library + ".cpp", "");
    }
    Write("prog/main.cpp", "#include \"low/low.h\"\n#include \"base/base.h\"\n#include \"top/top.h\"\n");
    Write("prog/CMakeLists.txt", "add_executable(prog main.cpp)\n"
                                 "target_link_libraries(prog PRIVATE low ${CMAKE_DL_LIBS})\n"
                                 "add_executable(prog-helper main.cpp)\n"
                                 "target_link_libraries(prog-helper PRIVATE top)\n");
    WriteProject("habitra_library(base FOLDER base DEPENDS Qt6::Core)\n"
                 "habitra_library(low FOLDER low DEPENDS base)\n"
                 "habitra_library(top FOLDER top DEPENDS low)\n"
                 "habitra_layer_promises(ORDER base low top PROGRAMS prog low)\n"
                 "add_subdirectory(prog)\n");
    EXPECT_EQ(Found(), (std::vector<std::string>{
                           "prog links top: top is neither low nor a library low uses",
                           "prog/main.cpp:3: \"top/top.h\" belongs to top, which prog does not use",
                       }));
}
