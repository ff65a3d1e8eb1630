/*
 * Carries out one `children` command on the device's list of children and turns the outcome into
 * an exit code. The command line is checked in full first, so a wrong one ends with 2 before a
 * folder or database is touched. Then the data folder, the log, the preference store and the
 * profiles are opened in that order, each resting on the one before. The verb goes to Profiles,
 * and a result other than Done becomes one line on stderr and exit code 1.
 */
#include "app/ChildrenCommand.hpp"

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <memory>

#include "app/Numbers.hpp"
#include "app/Options.hpp"
#include "engine/Log.hpp"
#include "foundation/ChildName.hpp"
#include "foundation/Profiles.hpp"
#include "foundation/RoutingPreferenceStore.hpp"
#include "localization/EngleskiInterfejs.hpp"
#include "foundation/ChildTexts.hpp"
#include "platform/sqlite/SqlitePreferenceStore.hpp"

namespace zb {

namespace {

constexpr const char* kUsage =
    "usage: zbirko children list|add NAME [--picture N]|rename ID NAME|remove ID|restore ID "
    "[--data-dir DIR]";

int usage(const std::string& problem) {
    std::fprintf(stderr, "zbirko children: %s\n%s\n", problem.c_str(), kUsage);
    return 2;
}

int refused(const std::string& why) {
    std::fprintf(stderr, "zbirko children: %s\n", why.c_str());
    return 1;
}

bool parseId(const std::string& text, int& id) { return parseInt(text, 1, 999999, id); }

// A child may have an empty name; the row then shows a text built from the id, so that it can
// still be told from the others.
std::string shownName(const Profiles::Child& c) {
    return c.name.empty() ? childtexts::unnamed(engleski(childtexts::kPlayer), c.id) : c.name;
}

}  // namespace

int runChildrenCommand(const std::vector<std::string>& args) {
    std::vector<std::string> words;
    std::string dataDir;
    int picture = 0;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--data-dir" || args[i] == "--picture") {
            if (i + 1 >= args.size()) return usage(args[i] + " needs a value");
            // After the step of i, args[i] is the value and args[i - 1] the option that takes it.
            // The value is taken as it stands, even when it begins with "--".
            const std::string& v = args[++i];
            if (args[i - 1] == "--data-dir") {
                if (v.empty()) return usage("--data-dir takes a folder, not an empty name");
                dataDir = v;
            } else if (!parseInt(v, 1, Profiles::kPictures, picture)) {
                return usage("--picture takes a number from 1 to 12");
            }
        } else if (args[i].rfind("--", 0) == 0) {
            return usage("unknown option '" + Log::clip(args[i]) + "'");
        } else {
            words.push_back(args[i]);
        }
    }
    if (words.empty()) return usage("which command: list, add, rename, remove or restore?");
    const std::string& verb = words[0];
    // The count includes the verb itself: "rename ID NAME" is 3 words, which is why the message
    // below says want - 1. 0 marks a verb that is not known.
    size_t want = verb == "list" ? 1 : verb == "add" || verb == "remove" || verb == "restore" ? 2 : verb == "rename" ? 3 : 0;
    if (want == 0) return usage("unknown command '" + Log::clip(verb) + "'");
    if (words.size() != want) return usage("'" + verb + "' takes " + std::to_string(want - 1) + " argument(s)");
    // picture leaves 0 only through a --picture that was accepted, so a value other than 0 means
    // the option was given.
    if (picture != 0 && verb != "add") return usage("--picture goes with add");
    int id = 0;
    if ((verb == "rename" || verb == "remove" || verb == "restore") && !parseId(words[1], id))
        return usage("a child's id is a whole number (see zbirko children list)");

    std::string error;
    if (dataDir.empty()) dataDir = defaultDataDir(error);
    if (dataDir.empty()) return refused(error);
    namespace fs = std::filesystem;
    std::error_code ec;
    // create_directories returns false for a folder that is already there, so that case has to be
    // asked about first.
    if (!fs::is_directory(dataDir, ec) && !fs::create_directories(dataDir, ec))
        return refused("cannot use the data folder " + Log::clip(dataDir));
    Log log;
    log.setEcho(false);  // names never reach a log; the terminal gets one line of our own
    log.openFile((fs::path(dataDir) / "zbirko.log").string());
    auto device = std::make_unique<SqlitePreferenceStore>((fs::path(dataDir) / "prefs.db").string(), log);
    if (!device->savingWorks())
        return refused("the data folder " + Log::clip(dataDir) +
                       " is in use by a running game or cannot be written; nothing is changed");
    RoutingPreferenceStore store(std::move(device));
    // The callback keeps a reference to log, so log must outlive profiles; being declared earlier,
    // it is destroyed later. Inside, damaged is read before s is moved away, as s is empty
    // afterwards.
    Profiles profiles(store, dataDir, [&log](const std::string& path) {
        auto s = std::make_unique<SqlitePreferenceStore>(path, log);
        bool damaged = s->movedAside();
        return Profiles::Opened{std::move(s), damaged};
    }, log);
    // Profiles needs the store to be built, so the link back can be set only now that both exist.
    store.setProfiles(&profiles);
    profiles.start();

    auto failed = [&](Profiles::Result r) {
        if (r == Profiles::Result::BadName) return refused(childname::describe(profiles.nameProblem()));
        return refused(Profiles::describe(r));
    };
    if (verb == "list") {
        std::string out;
        for (const auto& c : profiles.playing())
            out += std::to_string(c.id) + "\t" + std::to_string(c.picture) + "\t" + shownName(c) +
                   (c.id == profiles.current() ? "\t(played last)" : "") + "\n";
        for (const auto& c : profiles.restorable()) {
            std::time_t t = static_cast<std::time_t>(c.removedAt);
            std::tm tm{};
            // The day is taken in universal time, so the list shows the same date whatever the
            // machine's time zone.
            gmtime_r(&t, &tm);
            char when[32];
            std::strftime(when, sizeof when, "%Y-%m-%d", &tm);
            out += std::to_string(c.id) + "\t" + std::to_string(c.picture) + "\t" + shownName(c) +
                   "\t(removed " + when + ", can be restored)\n";
        }
        std::fputs(out.c_str(), stdout);
        return 0;
    }
    Profiles::Result r;
    if (verb == "add") {
        if (picture == 0) {
            // The first picture nobody on the list has yet.
            picture = 1;
            // Counting down makes the lowest free picture the last one written: with 1 and 2 taken
            // and the rest free, picture ends as 3. When all are taken it stays 1.
            for (int p = Profiles::kPictures; p >= 1; --p) {
                bool used = false;
                for (const auto& c : profiles.playing()) used = used || c.picture == p;
                if (!used) picture = p;
            }
        }
        int added = 0;
        r = profiles.add(words[1], picture, added);
        if (r != Profiles::Result::Done) return failed(r);
        // Only the new id goes to stdout, so a calling script can read it and pass it on to rename
        // or remove.
        std::printf("%d\n", added);
        return 0;
    }
    if (verb == "rename")
        r = profiles.rename(id, words[2]);
    else if (verb == "remove")
        r = profiles.remove(id, false);
    else
        r = profiles.restore(id);
    return r == Profiles::Result::Done ? 0 : failed(r);
}

}  // namespace zb
