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

// The sources (.h, .cpp) under folder, sorted.
std::vector<fs::path> SourcesUnder(const fs::path &folder)
{
    std::vector<fs::path> files;
    if (!fs::is_directory(folder))
        return files;
    for (const auto &entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && (entry.path().extension() == ".h" || entry.path().extension() == ".cpp"))
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

bool IsUnderAny(const std::string &path, const std::vector<std::string> &folders)
{
    return std::any_of(folders.begin(), folders.end(),
                       [&path](const std::string &folder) { return IsUnder(path, folder); });
}

const std::regex QuotedInclude(R"(^\s*#\s*include\s*"([^"]+)\")");
const std::regex AngleInclude(R"(^\s*#\s*include\s*<([^>]+)>)");

// Calls found(line number, text) for every line of file.
template <class Found> void ForEachLine(const fs::path &file, Found found)
{
    std::ifstream in(file);
    std::string text;
    for (int number = 1; std::getline(in, text); ++number)
        found(number, text);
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
    return ReadLayerRules(layersFile).Layers;
}

TLayerRules ReadLayerRules(const fs::path &layersFile)
{
    TLayerRules rules;
    std::ifstream in(layersFile);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string first, folder;
        if (!(words >> first >> folder))
            continue;
        if (first == "@sql")
            rules.SqlFolder = folder;
        else if (first == "@engine")
            rules.EngineFolders.push_back(folder);
        else if (first == "@widgets")
            rules.WidgetFolders.push_back(folder);
        else if (first == "@qtwidgets")
            rules.QtWidgets = folder;
        else if (first[0] != '@') {
            TLayer layer{first, folder, {}};
            for (std::string used; words >> used;)
                layer.Uses.push_back(used);
            rules.Layers.push_back(layer);
        }
    }
    return rules;
}

std::vector<TLayerViolation> CheckSql(const fs::path &sourceRoot, const TLayerRules &rules)
{
    std::vector<TLayerViolation> violations;
    if (rules.SqlFolder.empty())
        return violations;
    const fs::path root = fs::weakly_canonical(sourceRoot);
    static const std::regex names(R"(\b[QT]SqlQuery\b)");
    static const std::set<std::string> qtHeaders{"QSqlQuery", "QtSql/QSqlQuery", "QtSql", "QtSql/QtSql"};
    const std::string promise = "runs SQL, which only " + rules.SqlFolder + "/ may";
    for (const TLayer &layer : rules.Layers) {
        if (layer.Folder == rules.SqlFolder || IsUnder(layer.Folder, rules.SqlFolder))
            continue;
        for (const fs::path &file : SourcesUnder(root / layer.Folder)) {
            const std::string relative = Relative(file, root);
            if (OwnerOf(relative, rules.Layers) != &layer || IsUnder(relative, rules.SqlFolder))
                continue;
            ForEachLine(file, [&](int number, const std::string &text) {
                std::smatch match;
                std::string named;
                if (std::regex_search(text, match, QuotedInclude)) {
                    const std::string target = Resolve(match[1], file, root);
                    if (IsUnder(target, rules.SqlFolder) && fs::path(target).filename() == "SqlQuery.h")
                        named = match[1];
                } else if (std::regex_search(text, match, AngleInclude)) {
                    if (qtHeaders.count(match[1]))
                        named = match[1];
                } else {
                    const std::string code = text.substr(0, text.find("//"));
                    if (std::regex_search(code, match, names))
                        named = match[0];
                }
                if (!named.empty())
                    violations.push_back({relative, number, named, layer.Name, std::string(), promise});
            });
        }
    }
    return violations;
}

std::vector<TLayerViolation> CheckEngines(const fs::path &sourceRoot, const TLayerRules &rules)
{
    const fs::path root = fs::weakly_canonical(sourceRoot);
    std::vector<TLayerViolation> violations;
    for (const std::string &engine : rules.EngineFolders) {
        const TLayer *layer = OwnerOf(engine + "/", rules.Layers);
        for (const fs::path &file : SourcesUnder(root / engine)) {
            const std::string relative = Relative(file, root);
            ForEachLine(file, [&](int number, const std::string &text) {
                std::smatch match;
                bool widgets = false;
                if (std::regex_search(text, match, QuotedInclude)) {
                    widgets = IsUnderAny(Resolve(match[1], file, root), rules.WidgetFolders);
                } else if (std::regex_search(text, match, AngleInclude)) {
                    const std::string header = match[1];
                    widgets = header.rfind("QtWidgets/", 0) == 0 ||
                              (!rules.QtWidgets.empty() && fs::is_regular_file(rules.QtWidgets / header));
                }
                if (widgets)
                    violations.push_back({relative, number, match[1], layer ? layer->Name : std::string(),
                                          std::string(),
                                          "is a widget's, which the engine " + engine + "/ may not use"});
            });
        }
    }
    return violations;
}

std::vector<TLayerViolation> CheckSourceTree(const fs::path &sourceRoot, const TLayerRules &rules)
{
    std::vector<TLayerViolation> violations = CheckLayers(sourceRoot, rules.Layers);
    for (auto *check : {&CheckSql, &CheckEngines}) {
        std::vector<TLayerViolation> more = check(sourceRoot, rules);
        violations.insert(violations.end(), more.begin(), more.end());
    }
    return violations;
}

std::vector<TLayerViolation> CheckLayers(const fs::path &sourceRoot, const std::vector<TLayer> &layers)
{
    const fs::path root = fs::weakly_canonical(sourceRoot);
    std::map<std::string, const TLayer *> byName;
    for (const TLayer &layer : layers)
        byName[layer.Name] = &layer;
    std::vector<TLayerViolation> violations;
    for (const TLayer &layer : layers) {
        const std::set<std::string> allowed = Reachable(layer.Name, byName);
        for (const fs::path &file : SourcesUnder(root / layer.Folder)) {
            const std::string relative = Relative(file, root);
            // A file of a deeper library's folder is that library's.
            if (OwnerOf(relative, layers) != &layer)
                continue;
            ForEachLine(file, [&](int number, const std::string &text) {
                std::smatch match;
                if (!std::regex_search(text, match, QuotedInclude))
                    return;
                const std::string target = Resolve(match[1], file, root);
                if (target.empty())
                    return;
                const TLayer *owner = OwnerOf(target, layers);
                if (owner && allowed.count(owner->Name))
                    return;
                violations.push_back(
                    {relative, number, match[1], layer.Name, owner ? owner->Name : std::string(), std::string()});
            });
        }
    }
    return violations;
}

std::string DescribeViolation(const TLayerViolation &v)
{
    std::string text = v.File + ":" + std::to_string(v.Line) + ": \"" + v.Included + "\" ";
    if (!v.Promise.empty())
        return text + v.Promise;
    if (v.Owner.empty())
        return text + "belongs to no library; " + v.Library + " may not include it";
    return text + "belongs to " + v.Owner + ", which " + v.Library + " does not use";
}
