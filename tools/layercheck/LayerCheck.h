#pragma once
// The layer check: every library of the program may include its own headers
// and those of the libraries it uses (directly or through another), nothing
// else of the program. The layers come from the build (one line a library:
// NAME FOLDER DEPENDENCY...), the includes from the sources as text.

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

struct TLayer {
    std::string Name;
    std::string Folder; // relative to the source root, "/" separated
    std::vector<std::string> Uses;
};

struct TLayerViolation {
    std::string File; // relative to the source root
    int Line = 0;
    std::string Included; // as written
    std::string Library;  // the including file's library
    std::string Owner;    // the included file's library, empty outside any
};

// Reads the layers file; an unreadable file gives no layers.
std::vector<TLayer> ReadLayers(const std::filesystem::path &layersFile);

// Every include of a library's sources (.h, .cpp) that names a file of the
// program that the library may not use: a file of a library it does not use
// (directly or through another) or a file of the tree that belongs to no
// library (tests, tools). Includes in angle brackets are not looked at.
std::vector<TLayerViolation> CheckLayers(const std::filesystem::path &sourceRoot, const std::vector<TLayer> &layers);

// One line for a violation: "file:line: ... ".
std::string DescribeViolation(const TLayerViolation &violation);
