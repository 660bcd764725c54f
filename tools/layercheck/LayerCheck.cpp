#include "LayerCheck.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <functional>
#include <limits>
#include <optional>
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

// An include: the name as written and the file of the program it names
// (relative to the source root), empty for a header outside the program.
struct TIncluded {
    std::string Written;
    std::string Target;
};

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

// The include of a line, if it is one. A quoted include names a file beside
// the including file or under the source root; one in angle brackets names a
// file under the root when its first folder is a folder of the tree
// (<core/ui/Tab.h>), as the root is on every include path.
std::optional<TIncluded> IncludeOf(const std::string &text, const fs::path &file, const fs::path &root)
{
    std::smatch match;
    if (std::regex_search(text, match, QuotedInclude))
        return TIncluded{match[1], Resolve(match[1], file, root)};
    if (!std::regex_search(text, match, AngleInclude))
        return std::nullopt;
    const std::string written = match[1];
    const size_t slash = written.find('/');
    const bool ofTheTree = slash != std::string::npos && slash > 0 && fs::is_directory(root / written.substr(0, slash));
    const bool exists = ofTheTree && fs::exists(root / written);
    return TIncluded{written, exists ? Relative(fs::weakly_canonical(root / written), root) : std::string()};
}

std::string Lowered(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Whether a header outside the program is one of Qt's SQL module, in any
// spelling: <QSqlQuery>, <qsqlquery.h>, <QtSql/...>, <QtSql>, <qtsqlglobal.h>.
bool IsQtSqlHeader(const std::string &header)
{
    const std::string lower = Lowered(header);
    const std::string name = lower.substr(lower.rfind('/') + 1);
    return lower.rfind("qtsql", 0) == 0 || name.rfind("qsql", 0) == 0 || name.rfind("qtsql", 0) == 0;
}

// Whether an include names a header of the database engine's client
// library, whose calls run any statement: <ibase.h>, <firebird/...>.
bool IsEngineClientHeader(const std::string &header)
{
    const std::string lower = Lowered(header);
    return lower == "ibase.h" || lower.rfind("firebird/", 0) == 0;
}

// Whether an include names a header that runs SQL outside the program's
// statements: Qt's or the engine client's.
bool IsSqlHeader(const std::string &header)
{
    return IsQtSqlHeader(header) || IsEngineClientHeader(header);
}

// Whether the name at position of code is called as a free function: not a
// member called through "." or "->" or defined as "Class::" (one of
// namespaces may qualify it: "std::time"), nor declared after its type.
bool IsFreeCall(const std::string &code, size_t position, const std::set<std::string> &namespaces = {})
{
    static const std::set<std::string> beforeACall{"return", "co_return", "else", "do", "throw", "case"};
    const auto isName = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    std::string before = code.substr(0, position);
    before.erase(before.find_last_not_of(" \t") + 1);
    const auto endsWith = [&before](const char *tail) {
        const std::string t(tail);
        return before.size() >= t.size() && before.compare(before.size() - t.size(), t.size(), t) == 0;
    };
    // The name that ends before.
    const auto lastName = [&before, &isName] {
        size_t start = before.size();
        while (start > 0 && isName(before[start - 1]))
            --start;
        return before.substr(start);
    };
    if (endsWith(".") || endsWith("->"))
        return false;
    if (endsWith("::")) {
        before.resize(before.size() - 2);
        before.erase(before.find_last_not_of(" \t") + 1);
        return before.empty() || !isName(before.back()) || namespaces.count(lastName());
    }
    return before.empty() || !isName(before.back()) || beforeACall.count(lastName());
}

// The first call in code of one of the SQL folder's helpers that run a
// statement given as text (ExecInTx, ReadValue, ReadRecords, ReadRecordsTx);
// empty when none. A member of the same name (a field binding's ReadValue) is
// not one of them.
std::string RawSqlHelperCall(const std::string &code)
{
    static const std::regex helpers(R"(\b(ExecInTx|ReadValue|ReadRecords|ReadRecordsTx)\b)");
    for (auto it = std::sregex_iterator(code.begin(), code.end(), helpers); it != std::sregex_iterator(); ++it)
        if (IsFreeCall(code, static_cast<size_t>(it->position())))
            return (*it)[1];
    return std::string();
}

// The first read of the clock in code (see CheckClockReads), as written;
// empty when none.
std::string ClockRead(const std::string &code)
{
    static const std::regex reads(
        R"(\b((QDate|QTime|QDateTime)\s*::\s*current\w*|(system|utc|tai|gps|file|high_resolution)_clock\s*::\s*now|)"
        R"(gettimeofday|timespec_get|clock_gettime\s*\(\s*CLOCK_(REALTIME|TAI)\w*)\b)");
    // The C library's time() takes where to put the time too, or nothing.
    static const std::regex cTime(R"(\btime\s*\(\s*(nullptr|NULL|0|&))");
    std::smatch match;
    if (std::regex_search(code, match, reads))
        return match[1];
    for (auto it = std::sregex_iterator(code.begin(), code.end(), cTime); it != std::sregex_iterator(); ++it)
        if (IsFreeCall(code, static_cast<size_t>(it->position()), {"std"}))
            return "time";
    return std::string();
}

std::map<std::string, const TLayer *> ByName(const std::vector<TLayer> &layers)
{
    std::map<std::string, const TLayer *> byName;
    for (const TLayer &layer : layers)
        byName[layer.Name] = &layer;
    return byName;
}

// The files of a library's own folder (not of a deeper library's), as
// found(file, path relative to the root).
template <class Found>
void ForEachOwnSource(const TLayer &layer, const TLayerRules &rules, const fs::path &root, Found found)
{
    for (const fs::path &file : SourcesUnder(root / layer.Folder)) {
        const std::string relative = Relative(file, root);
        if (OwnerOf(relative, rules.Layers) == &layer)
            found(file, relative);
    }
}

// Whether an include names a widget: a file of a folder of widgets or a
// header of Qt's that shows something (its widgets, printing dialogs, charts)
// in any spelling: a name of its folder (<QPrintDialog>, <qprintdialog.h>,
// <QtPrintSupport>), or a path through the folder in any case, from it or
// from a folder above it (<QtPrintSupport/QPrintDialog>,
// <qt6/QtPrintSupport/qprintdialog.h>, <qt6/QtPrintSupport>).
bool IncludesWidget(const TIncluded &included, const TLayerRules &rules)
{
    if (!included.Target.empty())
        return IsUnderAny(included.Target, rules.WidgetFolders);
    const std::string &header = included.Written;
    std::vector<std::string> parts; // of the path, lowered
    std::istringstream path(Lowered(header));
    for (std::string part; std::getline(path, part, '/');)
        parts.push_back(part);
    for (fs::path folder : rules.QtWidgetFolders) {
        if (folder.filename().empty())
            folder = folder.parent_path();
        const std::string module = Lowered(folder.filename().string());
        if (std::find(parts.begin(), parts.end(), module) != parts.end() || fs::is_regular_file(folder / header))
            return true;
    }
    return false;
}

// Whether a library shows something: it reaches a folder of widgets.
bool ShowsSomething(const TLayer &layer, const std::map<std::string, const TLayer *> &byName, const TLayerRules &rules)
{
    for (const std::string &name : Reachable(layer.Name, byName)) {
        const auto found = byName.find(name);
        if (found != byName.end() && IsUnderAny(found->second->Folder + "/", rules.WidgetFolders))
            return true;
    }
    return false;
}

// What a file of the program brings to whoever includes it: the first door
// among the files it includes, directly or through the files of the program
// that Follows admits. Own names a file that is a door itself (empty when
// not), Outside a header outside the program that is one. Empty when none.
// The files are walked depth first, each once a walk: a cycle of includes
// gives each of its files the doors reached through any of them, whichever
// of them is asked first.
class TIncludeDoors {
public:
    using TNamer = std::function<std::string(const std::string &)>;
    TIncludeDoors(const fs::path &root, std::function<bool(const std::string &)> follows, TNamer own, TNamer outside)
        : FRoot(root), FFollows(std::move(follows)), FOwn(std::move(own)), FOutside(std::move(outside))
    {
    }

    std::string Of(const std::string &target)
    {
        FOpen.clear();
        FOpenOrder.clear();
        return Walk(target).Door;
    }

private:
    static constexpr size_t KNone = std::numeric_limits<size_t>::max();

    // A file's door, and the depth of the shallowest file still open in the
    // walk that it reached (KNone when none: its door is known for good).
    struct TReached {
        std::string Door;
        size_t Open = KNone;
    };

    TReached Walk(const std::string &target)
    {
        if (target.empty() || !FFollows(target))
            return {};
        if (std::string own = FOwn(target); !own.empty())
            return {own};
        if (const auto known = FDoors.find(target); known != FDoors.end())
            return {known->second};
        // A file of a cycle being walked: what it brings comes through the file open below it.
        if (const auto open = FOpen.find(target); open != FOpen.end())
            return {std::string(), open->second};
        const size_t depth = FOpenOrder.size();
        FOpen[target] = depth;
        FOpenOrder.push_back(target);
        TReached reached{std::string(), depth};
        ForEachLine(FRoot / target, [&](int, const std::string &text) {
            const std::optional<TIncluded> included = IncludeOf(text, FRoot / target, FRoot);
            if (!reached.Door.empty() || !included)
                return;
            const TReached next =
                included->Target.empty() ? TReached{FOutside(included->Written)} : Walk(included->Target);
            reached.Door = next.Door;
            reached.Open = std::min(reached.Open, next.Open);
        });
        if (!reached.Door.empty()) {
            FDoors[target] = reached.Door;
            reached.Open = KNone;
        } else if (reached.Open == depth) {
            // The files walked from here reach none open before it: they bring nothing.
            for (size_t i = depth; i < FOpenOrder.size(); ++i) {
                FDoors[FOpenOrder[i]] = std::string();
                FOpen.erase(FOpenOrder[i]);
            }
            FOpenOrder.resize(depth);
            reached.Open = KNone;
        } else {
            FOpen[target] = reached.Open;
        }
        return reached;
    }

    fs::path FRoot;
    std::function<bool(const std::string &)> FFollows;
    TNamer FOwn;
    TNamer FOutside;
    std::map<std::string, std::string> FDoors; // the files whose door is known
    // The files of the walk whose door is not known yet, with the depth of
    // the shallowest open file they reached, in the order they were opened.
    std::map<std::string, size_t> FOpen;
    std::vector<std::string> FOpenOrder;
};

// The widget a file of the program outside the folders of widgets brings:
// the first of Qt's headers that show something, as written.
TIncludeDoors WidgetDoors(const fs::path &root, const TLayerRules &rules)
{
    return TIncludeDoors(
        root, [&rules](const std::string &target) { return !IsUnderAny(target, rules.WidgetFolders); },
        [](const std::string &) { return std::string(); },
        [&rules](const std::string &header) {
            return IncludesWidget(TIncluded{header, std::string()}, rules) ? header : std::string();
        });
}

// The folders and the folder of each program held to a library whose folder
// is one of them or lies in one: a program held to a library has its leave
// (to run SQL, to read the bookkeeping mode, to read the clock by itself).
std::vector<std::string> WithHeldPrograms(std::vector<std::string> folders, const TLayerRules &rules)
{
    const std::map<std::string, const TLayer *> byName = ByName(rules.Layers);
    const std::vector<std::string> given = folders;
    for (const TProgram &program : rules.Programs) {
        const auto library = byName.find(program.Library);
        if (library != byName.end() && IsUnderAny(library->second->Folder + "/", given))
            folders.push_back(program.Folder);
    }
    return folders;
}

// The code of a line without its comment.
std::string CodeOf(const std::string &text)
{
    return text.substr(0, text.find("//"));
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
            rules.QtWidgetFolders.push_back(folder);
        else if (first == "@mode")
            rules.ModeFolders.push_back(folder);
        else if (first == "@clock")
            rules.ClockFile = folder;
        else if (first == "@ownclock")
            rules.OwnClockFolders.push_back(folder);
        else if (first == "@program") {
            TProgram program{folder, {}, {}};
            words >> program.Library;
            for (std::string linked; words >> linked;)
                program.Links.push_back(linked);
            rules.Programs.push_back(program);
        } else if (first == "@order") {
            rules.Order.push_back(folder);
            for (std::string name; words >> name;)
                rules.Order.push_back(name);
        } else if (first[0] != '@') {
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
    static const std::regex names(R"(\b(QSql\w+|TSqlQuery|ExecSQL|ExecSQLWith|RunSqlScript|TSelectRows|)"
                                  R"(SelectRowsIn|TRawAttachment|isc_\w+|fb_\w+)\b)");
    static const std::set<std::string> statementHeaders{"SqlQuery.h",        "SqlScript.h",  "TableAccess.h",
                                                        "UpgradeProtocol.h", "SelectRows.h", "RawAttachment.h",
                                                        "EngineClient.h"};
    const std::string promise = "runs SQL, which only " + rules.SqlFolder + "/ may";
    // The door to SQL that a file of the SQL folder opens to whoever includes
    // it: the file itself when it is a statement header, else the first
    // statement header or Qt SQL header that it includes, directly or through
    // other files of the folder; empty when none.
    TIncludeDoors doors(
        root, [&rules](const std::string &target) { return IsUnder(target, rules.SqlFolder); },
        [](const std::string &target) {
            return statementHeaders.count(fs::path(target).filename().string()) ? target : std::string();
        },
        [](const std::string &header) { return IsSqlHeader(header) ? header : std::string(); });
    const std::vector<std::string> sqlFolders = WithHeldPrograms({rules.SqlFolder}, rules);
    for (const TLayer &layer : rules.Layers) {
        if (IsUnderAny(layer.Folder + "/", sqlFolders))
            continue;
        ForEachOwnSource(layer, rules, root, [&](const fs::path &file, const std::string &relative) {
            if (IsUnderAny(relative, sqlFolders))
                return;
            ForEachLine(file, [&](int number, const std::string &text) {
                std::smatch match;
                std::string named;
                std::string broken = promise;
                if (const std::optional<TIncluded> included = IncludeOf(text, file, root)) {
                    const std::string &target = included->Target;
                    const std::string door = doors.Of(target);
                    if (target.empty() ? IsSqlHeader(included->Written) : !door.empty())
                        named = included->Written;
                    if (!door.empty() && door != target)
                        broken = "runs SQL through " + door + ", which only " + rules.SqlFolder + "/ may";
                } else {
                    const std::string code = CodeOf(text);
                    if (std::regex_search(code, match, names))
                        named = match[0];
                    else
                        named = RawSqlHelperCall(code);
                }
                if (!named.empty())
                    violations.push_back({relative, number, named, layer.Name, std::string(), broken});
            });
        });
    }
    return violations;
}

std::vector<TLayerViolation> CheckEngines(const fs::path &sourceRoot, const TLayerRules &rules)
{
    const fs::path root = fs::weakly_canonical(sourceRoot);
    const std::map<std::string, const TLayer *> byName = ByName(rules.Layers);
    TIncludeDoors doors = WidgetDoors(root, rules);
    std::vector<TLayerViolation> violations;
    for (const std::string &engine : rules.EngineFolders) {
        const TLayer *layer = OwnerOf(engine + "/", rules.Layers);
        const std::set<std::string> used = layer ? Reachable(layer->Name, byName) : std::set<std::string>();
        // Whether a file of a library that shows something is one an engine may use.
        const auto ofAnEngine = [&](const std::string &target) {
            for (const std::string &other : rules.EngineFolders) {
                const TLayer *owner = OwnerOf(other + "/", rules.Layers);
                if (IsUnder(target, other) && owner && used.count(owner->Name))
                    return true;
            }
            return false;
        };
        for (const fs::path &file : SourcesUnder(root / engine)) {
            const std::string relative = Relative(file, root);
            ForEachLine(file, [&](int number, const std::string &text) {
                const std::optional<TIncluded> included = IncludeOf(text, file, root);
                if (!included)
                    return;
                std::string promise;
                const TLayer *owner = OwnerOf(included->Target, rules.Layers);
                if (IncludesWidget(*included, rules))
                    promise = "is a widget's, which the engine " + engine + "/ may not use";
                else if (owner && ShowsSomething(*owner, byName, rules) && !ofAnEngine(included->Target))
                    promise = "is of " + owner->Name + " outside its engine folders, which the engine " + engine +
                              "/ may not use";
                else if (const std::string door = doors.Of(included->Target); !door.empty())
                    promise = "brings the widget's " + door + ", which the engine " + engine + "/ may not use";
                if (!promise.empty())
                    violations.push_back({relative, number, included->Written, layer ? layer->Name : std::string(),
                                          std::string(), promise});
            });
        }
    }
    return violations;
}

std::vector<TLayerViolation> CheckBelowTheWidgets(const fs::path &sourceRoot, const TLayerRules &rules)
{
    const fs::path root = fs::weakly_canonical(sourceRoot);
    const std::map<std::string, const TLayer *> byName = ByName(rules.Layers);
    TIncludeDoors doors = WidgetDoors(root, rules);
    std::vector<TLayerViolation> violations;
    for (const TLayer &layer : rules.Layers) {
        if (ShowsSomething(layer, byName, rules))
            continue;
        const std::string mayNot = layer.Name + ", below the widgets, may not use";
        ForEachOwnSource(layer, rules, root, [&](const fs::path &file, const std::string &relative) {
            ForEachLine(file, [&](int number, const std::string &text) {
                const std::optional<TIncluded> included = IncludeOf(text, file, root);
                if (!included)
                    return;
                // A file of a library that shows something is refused by the layers already.
                const TLayer *owner = OwnerOf(included->Target, rules.Layers);
                std::string promise;
                if (included->Target.empty() && IncludesWidget(*included, rules))
                    promise = "is a widget's, which " + mayNot;
                else if (const std::string door = doors.Of(included->Target);
                         !door.empty() && !(owner && ShowsSomething(*owner, byName, rules)))
                    promise = "brings the widget's " + door + ", which " + mayNot;
                if (!promise.empty())
                    violations.push_back({relative, number, included->Written, layer.Name, std::string(), promise});
            });
        });
    }
    return violations;
}

std::vector<TLayerViolation> CheckModeReads(const fs::path &sourceRoot, const TLayerRules &rules)
{
    std::vector<TLayerViolation> violations;
    if (rules.ModeFolders.empty())
        return violations;
    const fs::path root = fs::weakly_canonical(sourceRoot);
    static const std::regex reads(
        R"(\b(DbSettings\s*\.\s*(Bookkeeping|IsSingleEntry)|dmDBGlobal\s*->\s*Bookkeeping)\b)");
    const auto showsWidgets = [&](const fs::path &file) {
        bool widgets = false;
        for (const fs::path &source : {file, fs::path(file).replace_extension(".h")})
            if (fs::is_regular_file(source))
                ForEachLine(source, [&](int, const std::string &text) {
                    const std::optional<TIncluded> included = IncludeOf(text, source, root);
                    widgets = widgets || (included && IncludesWidget(*included, rules));
                });
        return widgets;
    };
    const std::vector<std::string> modeFolders = WithHeldPrograms(rules.ModeFolders, rules);
    const std::string promise = "reads the bookkeeping mode of the open database, which only a screen may; "
                                "the others take it as a TBookkeeping";
    for (const TLayer &layer : rules.Layers) {
        ForEachOwnSource(layer, rules, root, [&](const fs::path &file, const std::string &relative) {
            if (IsUnderAny(relative, modeFolders))
                return;
            std::vector<std::pair<int, std::string>> found;
            ForEachLine(file, [&](int number, const std::string &text) {
                std::smatch match;
                const std::string code = CodeOf(text);
                if (std::regex_search(code, match, reads))
                    found.emplace_back(number, match[1]);
            });
            if (found.empty() || showsWidgets(file))
                return;
            for (const auto &[number, named] : found)
                violations.push_back({relative, number, named, layer.Name, std::string(), promise});
        });
    }
    return violations;
}

std::vector<TLayerViolation> CheckFlagPairs(const fs::path &sourceRoot, const TLayerRules &rules)
{
    const fs::path root = fs::weakly_canonical(sourceRoot);
    static const std::regex assignment(R"(^(\s*)([A-Za-z_]\w*)\s*=\s*(true|false)\s*;)");
    // "FOutline->blockSignals(true);", "ui.list.blockSignals(false);", "blockSignals(true);".
    static const std::regex blocking(
        R"(^\s*((?:[A-Za-z_]\w*\s*(?:->|\.)\s*)*)blockSignals\s*\(\s*(true|false)\s*\)\s*;)");
    std::vector<TLayerViolation> violations;
    for (const TLayer &layer : rules.Layers) {
        ForEachOwnSource(layer, rules, root, [&](const fs::path &file, const std::string &relative) {
            // The flags set to true in the open blocks: name -> (line, indentation).
            std::map<std::string, std::pair<int, size_t>> set;
            ForEachLine(file, [&](int number, const std::string &text) {
                const size_t indent = text.find_first_not_of(" \t");
                if (indent == std::string::npos)
                    return;
                // A line less indented than a flag's assignment leaves its block.
                for (auto it = set.begin(); it != set.end();)
                    it = indent < it->second.second ? set.erase(it) : std::next(it);
                std::smatch match;
                std::string name, value, promise;
                if (std::regex_search(text, match, assignment)) {
                    name = match[2];
                    value = match[3];
                    promise = "is set for a stretch by a pair of assignments; TFlagScope sets it";
                } else if (std::regex_search(text, match, blocking)) {
                    name = match[1].str() + "blockSignals";
                    name.erase(
                        std::remove_if(name.begin(), name.end(), [](unsigned char c) { return std::isspace(c); }),
                        name.end());
                    value = match[2];
                    promise = "holds a widget's signals for a stretch by a pair of calls; QSignalBlocker holds them";
                } else {
                    return;
                }
                if (value == "true") {
                    set[name] = {number, indent};
                    return;
                }
                const auto it = set.find(name);
                if (it != set.end() && it->second.second == indent) {
                    violations.push_back({relative, it->second.first, name, layer.Name, std::string(), promise});
                    set.erase(it);
                }
            });
        });
    }
    return violations;
}

std::vector<TLayerViolation> CheckClockReads(const fs::path &sourceRoot, const TLayerRules &rules)
{
    std::vector<TLayerViolation> violations;
    if (rules.ClockFile.empty())
        return violations;
    const fs::path root = fs::weakly_canonical(sourceRoot);
    const std::map<std::string, const TLayer *> byName = ByName(rules.Layers);
    const TLayer *calendar = OwnerOf(rules.ClockFile, rules.Layers);
    const std::string promise = "reads the clock, which only " + rules.ClockFile + " may (TodayDate, NowDateTime)";
    const std::vector<std::string> ownClockFolders = WithHeldPrograms(rules.OwnClockFolders, rules);
    for (const TLayer &layer : rules.Layers) {
        const bool asksTheCalendar = calendar && Reachable(layer.Name, byName).count(calendar->Name);
        ForEachOwnSource(layer, rules, root, [&](const fs::path &file, const std::string &relative) {
            if (relative == rules.ClockFile || (!asksTheCalendar && IsUnderAny(relative, ownClockFolders)))
                return;
            ForEachLine(file, [&](int number, const std::string &text) {
                const std::string named = ClockRead(CodeOf(text));
                if (!named.empty())
                    violations.push_back({relative, number, named, layer.Name, std::string(), promise});
            });
        });
    }
    return violations;
}

std::vector<TLayerViolation> CheckSourceTree(const fs::path &sourceRoot, const TLayerRules &rules)
{
    std::vector<TLayerViolation> violations = CheckLayerOrder(rules);
    const auto add = [&violations](const std::vector<TLayerViolation> &more) {
        violations.insert(violations.end(), more.begin(), more.end());
    };
    add(CheckProgramLinks(rules));
    // Each program's folder is held as a library of its own that uses only its library.
    TLayerRules held = rules;
    for (const TProgram &program : rules.Programs)
        held.Layers.push_back({program.Folder, program.Folder, {program.Library}});
    add(CheckLayers(sourceRoot, held.Layers));
    for (auto *check :
         {&CheckSql, &CheckEngines, &CheckBelowTheWidgets, &CheckModeReads, &CheckFlagPairs, &CheckClockReads})
        add(check(sourceRoot, held));
    return violations;
}

std::vector<TLayerViolation> CheckLayerOrder(const TLayerRules &rules)
{
    std::vector<TLayerViolation> violations;
    const auto broken = [&violations](const std::string &library, const std::string &used, const std::string &promise) {
        violations.push_back({std::string(), 0, used, library, used, promise});
    };
    const std::string order = " the order of the layers";
    std::map<std::string, size_t> place;
    for (size_t i = 0; i < rules.Order.size(); ++i)
        if (!place.emplace(rules.Order[i], i).second)
            broken(rules.Order[i], std::string(), "has two places in" + order);
    const std::map<std::string, const TLayer *> byName = ByName(rules.Layers);
    for (const std::string &name : rules.Order)
        if (!byName.count(name))
            broken(name, std::string(), "has a place in" + order + " but is no library");
    for (const TLayer &layer : rules.Layers) {
        const auto own = place.find(layer.Name);
        if (own == place.end()) {
            broken(layer.Name, std::string(), "has no place in" + order);
            continue;
        }
        for (const std::string &used : layer.Uses) {
            const auto at = place.find(used);
            if (at == place.end())
                broken(layer.Name, used, used + " has no place in" + order);
            else if (at->second >= own->second)
                broken(layer.Name, used, used + " lies above " + layer.Name + " in" + order);
        }
    }
    return violations;
}

std::vector<TLayerViolation> CheckProgramLinks(const TLayerRules &rules)
{
    std::vector<TLayerViolation> violations;
    const std::map<std::string, const TLayer *> byName = ByName(rules.Layers);
    for (const TProgram &program : rules.Programs) {
        if (!byName.count(program.Library)) {
            violations.push_back({std::string(), 0, std::string(), program.Folder, std::string(),
                                  "is held to " + program.Library + ", which is no library"});
            continue;
        }
        const std::set<std::string> allowed = Reachable(program.Library, byName);
        for (const std::string &linked : program.Links)
            if (!allowed.count(linked))
                violations.push_back(
                    {std::string(), 0, linked, program.Folder, linked,
                     linked + " is neither " + program.Library + " nor a library " + program.Library + " uses"});
    }
    return violations;
}

std::vector<TLayerViolation> CheckLayers(const fs::path &sourceRoot, const std::vector<TLayer> &layers)
{
    const fs::path root = fs::weakly_canonical(sourceRoot);
    const std::map<std::string, const TLayer *> byName = ByName(layers);
    std::vector<TLayerViolation> violations;
    for (const TLayer &layer : layers) {
        const std::set<std::string> allowed = Reachable(layer.Name, byName);
        for (const fs::path &file : SourcesUnder(root / layer.Folder)) {
            const std::string relative = Relative(file, root);
            // A file of a deeper library's folder is that library's.
            if (OwnerOf(relative, layers) != &layer)
                continue;
            ForEachLine(file, [&](int number, const std::string &text) {
                const std::optional<TIncluded> included = IncludeOf(text, file, root);
                if (!included || included->Target.empty())
                    return;
                const TLayer *owner = OwnerOf(included->Target, layers);
                if (owner && allowed.count(owner->Name))
                    return;
                violations.push_back({relative, number, included->Written, layer.Name,
                                      owner ? owner->Name : std::string(), std::string()});
            });
        }
    }
    return violations;
}

std::string DescribeViolation(const TLayerViolation &v)
{
    if (v.File.empty())
        return v.Library + (v.Included.empty() ? std::string() : " links " + v.Included) + ": " + v.Promise;
    std::string text = v.File + ":" + std::to_string(v.Line) + ": \"" + v.Included + "\" ";
    if (!v.Promise.empty())
        return text + v.Promise;
    if (v.Owner.empty())
        return text + "belongs to no library; " + v.Library + " may not include it";
    return text + "belongs to " + v.Owner + ", which " + v.Library + " does not use";
}
