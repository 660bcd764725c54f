#include "LayerCheck.h"

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>

namespace fs = std::filesystem;

namespace {

bool IsUnder(const std::string &path, const std::string &folder)
{
    return path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 && path[folder.size()] == '/';
}

// The library whose folder holds path (the deepest one); nullptr when none.
const TLayer *OwnerOf(const std::string &path, const std::vector<TLayer> &layers)
{
    const TLayer *owner = nullptr;
    for (const TLayer &layer : layers)
        if (IsUnder(path, layer.Folder) && (!owner || layer.Folder.size() > owner->Folder.size()))
            owner = &layer;
    return owner;
}

// The library itself and every library it uses, directly or through another.
std::set<std::string> Reachable(const std::string &name, const std::map<std::string, const TLayer *> &byName)
{
    std::set<std::string> seen{name};
    std::vector<std::string> open{name};
    while (!open.empty()) {
        const std::string current = open.back();
        open.pop_back();
        const auto found = byName.find(current);
        if (found == byName.end())
            continue;
        for (const std::string &used : found->second->Uses)
            if (seen.insert(used).second)
                open.push_back(used);
    }
    return seen;
}

std::string Relative(const fs::path &file, const fs::path &root)
{
    return fs::relative(file, root).generic_string();
}

// The program file an include names: relative to the including file's
// folder when it is there, else to the source root; empty when neither.
std::string Resolve(const std::string &included, const fs::path &file, const fs::path &root)
{
    const fs::path beside = file.parent_path() / included;
    if (fs::exists(beside))
        return Relative(fs::weakly_canonical(beside), root);
    if (fs::exists(root / included))
        return Relative(fs::weakly_canonical(root / included), root);
    return std::string();
}

} // namespace

std::vector<TLayer> ReadLayers(const fs::path &layersFile)
{
    std::vector<TLayer> layers;
    std::ifstream in(layersFile);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        TLayer layer;
        if (!(words >> layer.Name >> layer.Folder))
            continue;
        for (std::string used; words >> used;)
            layer.Uses.push_back(used);
        layers.push_back(layer);
    }
    return layers;
}

std::vector<TLayerViolation> CheckLayers(const fs::path &sourceRoot, const std::vector<TLayer> &layers)
{
    const fs::path root = fs::weakly_canonical(sourceRoot);
    std::map<std::string, const TLayer *> byName;
    for (const TLayer &layer : layers)
        byName[layer.Name] = &layer;
    static const std::regex include(R"(^\s*#\s*include\s*"([^"]+)\")");
    std::vector<TLayerViolation> violations;
    for (const TLayer &layer : layers) {
        const fs::path folder = root / layer.Folder;
        if (!fs::is_directory(folder))
            continue;
        const std::set<std::string> allowed = Reachable(layer.Name, byName);
        std::vector<fs::path> files;
        for (const auto &entry : fs::recursive_directory_iterator(folder))
            if (entry.is_regular_file() && (entry.path().extension() == ".h" || entry.path().extension() == ".cpp"))
                files.push_back(entry.path());
        std::sort(files.begin(), files.end());
        for (const fs::path &file : files) {
            const std::string relative = Relative(file, root);
            // A file of a deeper library's folder is that library's.
            if (OwnerOf(relative, layers) != &layer)
                continue;
            std::ifstream in(file);
            std::string text;
            for (int number = 1; std::getline(in, text); ++number) {
                std::smatch match;
                if (!std::regex_search(text, match, include))
                    continue;
                const std::string target = Resolve(match[1], file, root);
                if (target.empty())
                    continue;
                const TLayer *owner = OwnerOf(target, layers);
                if (owner && allowed.count(owner->Name))
                    continue;
                violations.push_back({relative, number, match[1], layer.Name, owner ? owner->Name : std::string()});
            }
        }
    }
    return violations;
}

std::string DescribeViolation(const TLayerViolation &v)
{
    std::string text = v.File + ":" + std::to_string(v.Line) + ": \"" + v.Included + "\" ";
    if (v.Owner.empty())
        return text + "belongs to no library; " + v.Library + " may not include it";
    return text + "belongs to " + v.Owner + ", which " + v.Library + " does not use";
}
