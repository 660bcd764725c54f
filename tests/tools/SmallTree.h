#pragma once
// A small source tree of a test's own, in a temporary folder that goes with
// the test.

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

class TSmallTree : public ::testing::Test {
protected:
    QTemporaryDir Dir;
    std::filesystem::path Root{Dir.path().toStdString()};

    // Writes a file of the tree (relative to its root), with its folders.
    void Write(const std::string &file, const std::string &text)
    {
        std::filesystem::create_directories((Root / file).parent_path());
        std::ofstream(Root / file) << text;
    }
};
