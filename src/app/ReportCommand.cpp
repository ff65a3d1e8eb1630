/*
 * Prints the stored answers or levels of one or more children on standard output, as CSV or JSON.
 * The arguments are turned into choices first, then the data folder gives its children, and each
 * chosen child's store is read over the range of days. The rows are gathered for all children
 * before anything is written, so the export is made in one go. Messages go to standard error,
 * which keeps the output fit for a pipe.
 */
#include "app/ReportCommand.hpp"

#include <cstdio>
#include <filesystem>
#include <optional>

#include "app/Numbers.hpp"
#include "app/Options.hpp"
#include "engine/HistoryStore.hpp"
#include "engine/Log.hpp"
#include "foundation/ChildTexts.hpp"
#include "foundation/History.hpp"
#include "foundation/HistoryExport.hpp"
#include "foundation/DeviceKeys.hpp"
#include "foundation/Profiles.hpp"
#include "localization/EngleskiInterfejs.hpp"
#include "platform/sqlite/SqliteHistory.hpp"
#include "platform/sqlite/SqlitePreferenceStore.hpp"

namespace zb {

namespace {

// The defaults stand for a run without flags: every child, every day, answers as CSV. A day is one
// whole number, year * 10000 + month * 100 + day, so 101 is January 1 and 1231 is December 31, and
// comparing two numbers compares the dates.
struct ReportChoices {
    std::string child = "all";
    int from = HistoryStore::kFirstYear * 10000 + 101;
    int to = HistoryStore::kLastYear * 10000 + 1231;
    bool json = false;
    bool levels = false;
    std::string dataDir;
};

// Walks the arguments once, and a flag given twice keeps its last value. The first bad argument
// ends the walk with nullopt and a message in `error`.
std::optional<ReportChoices> parse(const std::vector<std::string>& args, std::string& error) {
    ReportChoices c;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        if (flag == "--levels") {
            c.levels = true;
            continue;
        }
        if (flag != "--child" && flag != "--from" && flag != "--to" && flag != "--format" &&
            flag != "--data-dir") {
            error = "unknown argument '" + flag + "'";
            return std::nullopt;
        }
        if (i + 1 >= args.size()) {
            error = flag + " needs a value";
            return std::nullopt;
        }
        // Moves `i` onto the value, so the loop does not take it for a flag. The check above keeps
        // this inside the list, and a value may itself start with dashes.
        const std::string& value = args[++i];
        if (flag == "--child") {
            if (value.empty()) {
                error = "--child takes a number, a name or all";
                return std::nullopt;
            }
            c.child = value;
        } else if (flag == "--from" || flag == "--to") {
            int day = HistoryStore::parseDay(value);
            // Zero is parseDay's answer for text that is no date, so it can never stand for a day.
            if (!day) {
                error = flag + " takes a date such as 2027-01-05, not '" + value + "'";
                return std::nullopt;
            }
            (flag == "--from" ? c.from : c.to) = day;
        } else if (flag == "--format") {
            if (value != "csv" && value != "json") {
                error = "--format takes csv or json, not '" + value + "'";
                return std::nullopt;
            }
            c.json = value == "json";
        } else {
            if (value.empty()) {
                error = "--data-dir takes a folder, not an empty name";
                return std::nullopt;
            }
            c.dataDir = value;
        }
    }
    // Checked after the loop because the two flags may come in either order, or only one of them.
    // Equal days pass and ask for that single day.
    if (c.from > c.to) {
        error = "--from " + HistoryStore::dayText(c.from) + " comes after --to " +
                HistoryStore::dayText(c.to);
        return std::nullopt;
    }
    return c;
}

// The exact name is tried before the number, and either is enough: "2" picks the child with id 2
// and also a child named "2". The word "all" picks everyone, whatever the names are.
bool matches(const ReportChild& child, const std::string& wanted) {
    if (wanted == "all" || wanted == child.name) return true;
    int id = 0;
    return parseInt(wanted, 1, 1000000, id) && id == child.id;
}

}  // namespace

// The list is one text under keys::Deca in the folder's own prefs.db, while each listed child's
// history lies in a store below Profiles::kFolder, in a folder named by the id. An empty result
// with no error means that the list holds no child who is still there.
std::vector<ReportChild> reportChildren(const std::string& dataDir, std::string& error) {
    const std::filesystem::path dir(dataDir);
    std::string list;
    bool found = false;
    if (!SqlitePreferenceStore::peekText((dir / "prefs.db").string(), keys::Deca, list, found, error))
        return {};
    // A folder the game has not opened since children got stores of their own: one child, in
    // the one store.
    if (!found) return {{1, history::kFirstChild, (dir / "prefs.db").string()}};
    int skipped = 0;
    bool knownHeader = true;
    std::vector<ReportChild> children;
    for (const Profiles::Child& c : Profiles::parseList(list, skipped, knownHeader)) {
        if (c.removed()) continue;
        // A child without a name gets the English text made from the id, and --child can match
        // that text too.
        std::string name = c.name.empty() ? childtexts::unnamed(engleski(childtexts::kPlayer), c.id) : c.name;
        children.push_back({c.id, name,
                            (dir / Profiles::kFolder / std::to_string(c.id) / "prefs.db").string()});
    }
    if (skipped > 0 || !knownHeader)
        std::fprintf(stderr, "zbirko report: %d lines of the list of children could not be read\n", skipped);
    return children;
}

int runReportCommand(const std::vector<std::string>& args) {
    std::string error;
    auto choices = parse(args, error);
    if (!choices) {
        std::fprintf(stderr, "zbirko report: %s\n", Log::clip(error, Log::kMaxLine).c_str());
        return 2;
    }
    // The default folder is looked up only when --data-dir is absent, so a missing home does not
    // matter to someone who names a folder.
    std::string dataDir = choices->dataDir.empty() ? defaultDataDir(error) : choices->dataDir;
    if (dataDir.empty()) {
        std::fprintf(stderr, "zbirko report: %s\n", Log::clip(error, Log::kMaxLine).c_str());
        return 1;
    }
    std::vector<HistoryExport::Child> children;
    bool anyRow = false, unreadable = false;
    std::vector<ReportChild> all = reportChildren(dataDir, error);
    // Only an empty list with an error stops here. An empty list alone goes on to the message that
    // no child matches.
    if (all.empty() && !error.empty()) {
        std::fprintf(stderr, "zbirko report: %s\n", Log::clip(error, Log::kMaxLine).c_str());
        return 1;
    }
    for (const ReportChild& child : all) {
        if (!matches(child, choices->child)) continue;
        HistoryExport::Child c{child.id, child.name, {}};
        // One store that fails does not hold back the others: it is reported, left out of the
        // export, and the loop goes on.
        if (!SqliteHistory::readFile(child.store, choices->from, choices->to, c.rows, error)) {
            std::fprintf(stderr, "zbirko report: %s\n", Log::clip(error, Log::kMaxLine).c_str());
            unreadable = true;
            continue;
        }
        if (c.rows.skipped > 0)
            std::fprintf(stderr,
                         "zbirko report: %d rows of child %d could not be read and were "
                         "skipped\n",
                         c.rows.skipped, child.id);
        bool answers = !c.rows.answers.empty(), levels = !c.rows.levels.empty();
        // The exit code looks only at the kind of rows asked for. JSON counts both kinds, with or
        // without --levels, while CSV counts one: a child with level rows but no answers gives 1
        // for plain CSV and 0 with --levels. This must be worked out before `c` is moved away.
        anyRow = anyRow || (choices->json ? answers || levels : choices->levels ? levels : answers);
        children.push_back(std::move(c));
    }
    // When a store was unreadable its child did match, so this message would be wrong.
    if (children.empty() && !unreadable)
        std::fprintf(stderr, "zbirko report: no child matches '%s'\n",
                     Log::clip(choices->child).c_str());
    // The export is made even for an empty list, so the output still gets whatever the format
    // gives for no children.
    std::string out = choices->json     ? HistoryExport::json(children)
                      : choices->levels ? HistoryExport::levelsCsv(children)
                                        : HistoryExport::answersCsv(children);
    std::fwrite(out.data(), 1, out.size(), stdout);
    std::fflush(stdout);
    return anyRow ? 0 : 1;
}

}  // namespace zb
