/*
 * Keeps the list of children, each with a preference store in a numbered folder, and decides whose
 * store the game uses. The list is text under one key of the device's store. start reads it, or
 * moves the device's own values to child 1 when there is none, and then hands one child's store to
 * the routing store; it has to run before the other methods, which work on the list it loads.
 * Changes are made on a copy of the list, which writeList adopts only once it is saved. Removing a
 * child marks it and renames its folder, so restore can bring it back.
 */
#include "foundation/Profiles.hpp"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <sstream>

#include "engine/Log.hpp"
#include "engine/PreferenceStore.hpp"
#include "foundation/DeviceKeys.hpp"
#include "foundation/RoutingPreferenceStore.hpp"

namespace zb {

namespace {

namespace fs = std::filesystem;

constexpr const char* kListHeader = "zbirko-children 1";
// Written into child 1's store together with the values it took over from the device's, so
// a launch cut short before the device's store let go of them does not copy them twice.
constexpr const char* kMigrated = "Preneto";
constexpr long long kSecondsPerDay = 24 * 60 * 60;

long long wallSeconds() { return static_cast<long long>(std::time(nullptr)); }

// Uses UTC, so the text does not depend on the device's time zone: 0 gives "19700101-000000".
std::string stamp(long long seconds) {
    std::time_t t = static_cast<std::time_t>(seconds);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

// Takes plain digits only, with no sign or space. The limit of 18 digits keeps n within a long
// long; on failure out is left alone.
bool parseNumber(const std::string& text, long long& out) {
    if (text.empty() || text.size() > 18) return false;
    long long n = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        n = n * 10 + (c - '0');
    }
    out = n;
    return true;
}

// Empty parts are kept, so a line always splits into one part more than it has separators. The
// list needs this, because aside and name can be empty.
std::vector<std::string> split(const std::string& line, char sep) {
    std::vector<std::string> parts;
    size_t from = 0;
    for (;;) {
        size_t at = line.find(sep, from);
        parts.push_back(line.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos) return parts;
        from = at + 1;
    }
}

// The order of the fields must match parts[0] to parts[5] in parseList.
std::string listText(const std::vector<Profiles::Child>& list) {
    std::string out = std::string(kListHeader) + "\n";
    for (const auto& c : list)
        out += std::to_string(c.id) + "\t" + std::to_string(c.picture) + "\t" + std::to_string(c.played) +
               "\t" + std::to_string(c.removedAt) + "\t" + c.aside + "\t" + c.name + "\n";
    return out;
}

// A folder that already exists counts as made. mkdir creates one level only, so the parent has to
// be there first.
bool makeFolder(const fs::path& dir) {
    return ::mkdir(dir.c_str(), 0700) == 0 || errno == EEXIST;
}

}  // namespace

// Nothing is loaded here; start does that. Without a clock the system's time is used.
Profiles::Profiles(RoutingPreferenceStore& store, std::string dataDir, Opener open, Log& log,
                   Clock clock)
    : store_(store), dataDir_(std::move(dataDir)), open_(std::move(open)), log_(log),
      clock_(clock ? std::move(clock) : Clock(wallSeconds)) {}

Profiles::~Profiles() = default;

// The folder's name is the bare id, which takeBackFolders and nextId read back as a number.
std::string Profiles::folderOf(int id) const {
    return (fs::path(dataDir_) / kFolder / std::to_string(id)).string();
}

// Returns false only when startAs is given and finds no child who can play. An empty list after
// readList means there is nothing to use yet, so migrate runs instead of finishRemovals.
bool Profiles::start(const std::string& startAs) {
    readList();
    if (children_.empty()) {
        migrate();
    } else {
        finishRemovals();
    }
    if (playing().empty()) {
        // Every child was removed by a hand-edited list: someone must be able to play.
        Child fresh;
        fresh.id = nextId();
        std::vector<Child> list = children_;
        list.push_back(fresh);
        log_.warning("children: nobody is on the list; child " + std::to_string(fresh.id) + " is added");
        // If the save fails, the new child still holds in memory for this launch.
        if (!writeList(list)) children_ = list;
    }
    // A child asked for goes through pick, which also moves it to the front of the playing order.
    // The path below leaves that order alone.
    if (!startAs.empty()) {
        const Child* chosen = lookUp(startAs);
        if (!chosen) return false;
        return pick(chosen->id);
    }
    // If the remembered child is gone or removed, the one who played most recently takes its
    // place.
    const Child* last = find(store_.deviceStore().getInt(keys::TrenutnoDete));
    int id = last && !last->removed() ? last->id : playing().front().id;
    // migrate has already put child 1's store in use, so it is not opened a second time.
    if (store_.childId() != id) {
        Opened opened = openStore(id);
        store_.useChild(id, std::move(opened.store));
    }
    return true;
}

// An unknown header is only reported and the lines after it are still read. Each line that cannot
// be used adds one to skipped; blank lines do not count.
std::vector<Profiles::Child> Profiles::parseList(const std::string& text, int& skipped, bool& knownHeader) {
    std::vector<Child> list;
    std::istringstream in(text);
    std::string line;
    std::getline(in, line);
    knownHeader = line == kListHeader;
    skipped = 0;
    // Of two lines with the same id, the first stays and the second is skipped.
    auto onList = [&list](long long id) {
        for (const Child& c : list)
            if (c.id == id) return true;
        return false;
    };
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        auto parts = split(line, '\t');
        long long id = 0, picture = 0, played = 0, removedAt = 0;
        std::string cleaned;
        // An empty name is accepted, because children taken back from their folders have none.
        if (parts.size() != 6 || !parseNumber(parts[0], id) || id < 1 || id > 999999 ||
            !parseNumber(parts[1], picture) || !parseNumber(parts[2], played) ||
            !parseNumber(parts[3], removedAt) || onList(id) ||
            (!parts[5].empty() && childname::check(parts[5], cleaned) != childname::Problem::None)) {
            ++skipped;
            continue;
        }
        Child c;
        c.id = static_cast<int>(id);
        // A picture out of range does not cost the child its line; it becomes 1.
        c.picture = picture >= 1 && picture <= kPictures ? static_cast<int>(picture) : 1;
        c.played = played;
        c.removedAt = removedAt;
        c.aside = parts[4];
        // aside is later joined to the children's folder and used in a rename, so it must be a
        // single name that starts with "removed-". Otherwise it is rebuilt from the removal time
        // and the id, in the form remove writes.
        if (c.removed() && (c.aside.empty() || c.aside.find('/') != std::string::npos ||
                            c.aside.rfind("removed-", 0) != 0))
            c.aside = "removed-" + stamp(removedAt) + "-" + std::to_string(c.id);
        c.name = parts[5];
        list.push_back(c);
    }
    return list;
}

// Leaves children_ empty when the device has no list, which is what sends start to migrate.
void Profiles::readList() {
    children_.clear();
    const PreferenceStore& device = store_.deviceStore();
    if (!device.has(keys::Deca)) return;
    int skipped = 0;
    bool knownHeader = true;
    children_ = parseList(device.getString(keys::Deca), skipped, knownHeader);
    if (!knownHeader) log_.error("children: the list has an unknown header; reading what it can");
    if (skipped == 0 && !children_.empty()) return;
    // A list damaged by hand or by the disk: every child folder it no longer names comes back,
    // unnamed, so no child's progress is left behind.
    log_.error("children: " + std::to_string(skipped) +
               " lines of the list cannot be read; the children's folders are taken back onto it");
    takeBackFolders();
    if (!children_.empty()) writeList(children_);
}

// Adds folders whose whole name is an id and which hold a prefs.db. Folders moved aside, such as
// "removed-19700101-000000-3", are not plain numbers and stay where they are. Children already in
// children_ are passed over, so the readable part of the list must be loaded first. With the error
// code, a folder that cannot be read ends the loop instead of throwing.
void Profiles::takeBackFolders() {
    std::error_code ec;
    for (fs::directory_iterator it(fs::path(dataDir_) / kFolder, ec), end; !ec && it != end; it.increment(ec)) {
        long long id = 0;
        if (!parseNumber(it->path().filename().string(), id) || id < 1 || id > 999999 ||
            find(static_cast<int>(id)) || !fs::exists(it->path() / "prefs.db"))
            continue;
        Child c;
        c.id = static_cast<int>(id);
        children_.push_back(c);
        log_.info("children: child " + std::to_string(c.id) + " taken back from its folder");
    }
    // A directory is read in no fixed order, so the list is sorted by id.
    std::sort(children_.begin(), children_.end(), [](const Child& a, const Child& b) { return a.id < b.id; });
}

// The one place where a changed list is saved. children_ is replaced only after the save has
// worked; on failure the old text, or its absence, is put back in the device's store, so a later
// save does not write the refused list. On success, pointers from find no longer hold.
bool Profiles::writeList(const std::vector<Child>& list) {
    PreferenceStore& device = store_.deviceStore();
    bool had = device.has(keys::Deca);
    std::string old = device.getString(keys::Deca);
    device.setString(keys::Deca, listText(list));
    device.save();
    if (!device.savingWorks()) {
        // Nothing changes: the old list stays the one that counts.
        if (had)
            device.setString(keys::Deca, old);
        else
            device.deleteKey(keys::Deca);
        log_.error("children: the list of children cannot be saved now; it stays as it was");
        return false;
    }
    children_ = list;
    return true;
}

// The order protects the values: they are copied to child 1's store and saved there, and only then
// deleted from the device's.
void Profiles::migrate() {
    // Today's store holds the values of the only child so far: they become child 1's.
    Child first;
    first.id = 1;
    first.played = 1;
    // children_ is still empty, so openStore does not note the new folder as missing.
    Opened opened = openStore(1);
    PreferenceStore& device = store_.deviceStore();
    PreferenceStore& child = *opened.store;
    std::vector<std::string> moved;
    for (const std::string& key : device.keys())
        if (!keys::isDeviceKey(key)) moved.push_back(key);
    // With the marker present, the copy is skipped and what child 1 has stored since is not
    // overwritten; moved is still used below to clear the device's store.
    if (!child.has(kMigrated)) {
        for (const std::string& key : moved) {
            if (device.kind(key) == PreferenceStore::Kind::Int)
                child.setInt(key, device.getInt(key));
            else
                child.setString(key, device.getString(key));
        }
        child.setString(kMigrated, "a");
        child.save();
    }
    bool kept = child.savingWorks();
    store_.useChild(1, std::move(opened.store));
    // Child 1 must be on the list before the folders are taken back, or its own folder would add
    // it twice.
    children_ = {first};
    // Without a list (a device store found damaged and started afresh) the other children's
    // folders come back too.
    takeBackFolders();
    if (!kept) {
        // The device's store keeps the values; the next launch tries again.
        log_.error("children: child 1's store cannot be written; this launch plays with its values in memory");
        return;
    }
    for (const std::string& key : moved) device.deleteKey(key);
    device.setInt(keys::TrenutnoDete, 1);
    if (writeList(children_))
        log_.info("children: the store's progress is now child 1's (" + std::to_string(moved.size()) + " values)");
}

// Can be repeated without harm: a folder moves only if it is still at its home and nothing has the
// aside name yet. That is why start calls it at each launch with a list, and remove after each
// removal.
void Profiles::finishRemovals() {
    std::error_code ec;
    for (const Child& c : children_) {
        if (!c.removed()) continue;
        fs::path home = folderOf(c.id), aside = fs::path(dataDir_) / kFolder / c.aside;
        if (!fs::exists(home, ec) || fs::exists(aside, ec)) continue;
        fs::rename(home, aside, ec);
        if (ec)
            log_.error("children: child " + std::to_string(c.id) + "'s folder cannot be moved aside: " + ec.message());
        else
            log_.info("children: child " + std::to_string(c.id) + "'s folder moved aside to " + c.aside);
    }
}

// One more than the highest number on the list or in a folder name. The digits after the last dash
// count, so "removed-19700101-000000-7" holds 7 and the next id is at least 8. This keeps a new
// child out of a folder that an earlier one left behind.
int Profiles::nextId() const {
    int top = 0;
    for (const Child& c : children_) top = std::max(top, c.id);
    // A folder left by an add that was cut short keeps its number too.
    std::error_code ec;
    for (fs::directory_iterator it(fs::path(dataDir_) / kFolder, ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        size_t dash = name.rfind('-');
        long long n = 0;
        if (parseNumber(dash == std::string::npos ? name : name.substr(dash + 1), n) && n < 999999)
            top = std::max(top, static_cast<int>(n));
    }
    return top + 1;
}

// Makes the folder if needed and opens the store in it, leaving a note when the child's earlier
// values are lost. The caller owns the store and must pass it on or let it go.
Profiles::Opened Profiles::openStore(int id) {
    fs::path dir = folderOf(id);
    std::error_code ec;
    // Asked before makeFolder, since afterwards the folder would be there in either case.
    bool existed = fs::is_directory(dir, ec);
    makeFolder(fs::path(dataDir_) / kFolder);
    if (!makeFolder(dir))
        log_.error("children: cannot make the folder of child " + std::to_string(id) + ": " + std::strerror(errno));
    // add opens the store before its child is on the list, so a folder that does not exist yet is
    // not reported as missing there.
    bool known = find(id) != nullptr;
    Opened opened = open_((dir / "prefs.db").string());
    if (opened.damaged) {
        notes_[id] = Note::StartedFresh;
        log_.error("children: child " + std::to_string(id) + "'s store was damaged and moved aside; the child starts fresh");
    } else if (known && !existed) {
        notes_[id] = Note::FolderMissing;
        log_.error("children: the folder of child " + std::to_string(id) + " is missing; the child starts fresh");
    }
    return opened;
}

// The latest to play comes first; those with played at 0 come last, by id. start and remove take
// the front one as the next to play.
std::vector<Profiles::Child> Profiles::playing() const {
    std::vector<Child> out;
    for (const Child& c : children_)
        if (!c.removed()) out.push_back(c);
    std::stable_sort(out.begin(), out.end(), [](const Child& a, const Child& b) {
        return a.played != b.played ? a.played > b.played : a.id < b.id;
    });
    return out;
}

// Uses the same limit as restore, so a child removed exactly kKeepDays days ago is still offered.
// The latest removal comes first.
std::vector<Profiles::Child> Profiles::restorable() const {
    std::vector<Child> out;
    long long now = clock_();
    for (const Child& c : children_)
        if (c.removed() && now - c.removedAt <= kKeepDays * kSecondsPerDay) out.push_back(c);
    std::stable_sort(out.begin(), out.end(),
                     [](const Child& a, const Child& b) { return a.removedAt > b.removedAt; });
    return out;
}

// The pointer leads into children_ and holds only until the list is replaced, as a successful
// writeList does.
const Profiles::Child* Profiles::find(int id) const {
    for (const Child& c : children_)
        if (c.id == id) return &c;
    return nullptr;
}

Profiles::Child* Profiles::findMutable(int id) {
    for (Child& c : children_)
        if (c.id == id) return &c;
    return nullptr;
}

// Digits are tried as an id first, and as a name only if no child who can play has that id.
// Removed children are not found either way.
const Profiles::Child* Profiles::lookUp(const std::string& idOrName) const {
    long long id = 0;
    if (parseNumber(idOrName, id) && id <= 999999) {
        const Child* c = find(static_cast<int>(id));
        if (c && !c->removed()) return c;
    }
    std::string cleaned;
    if (childname::check(idOrName, cleaned) != childname::Problem::None) return nullptr;
    for (const Child& c : children_)
        if (!c.removed() && !c.name.empty() && childname::same(c.name, cleaned)) return &c;
    return nullptr;
}

// The routing store knows who plays now; TrenutnoDete only remembers it for the next launch.
int Profiles::current() const { return store_.childId(); }

Profiles::Note Profiles::note(int id) const {
    auto it = notes_.find(id);
    return it == notes_.end() ? Note::None : it->second;
}

bool Profiles::canSave() const { return store_.deviceStore().savingWorks(); }

// except leaves out the child being renamed, so it may keep its own name. add passes 0, which
// matches nobody because ids start at 1. Names of removed children are free to use.
childname::Problem Profiles::checkName(const std::string& typed, int except, std::string& cleaned) const {
    childname::Problem p = childname::check(typed, cleaned);
    if (p != childname::Problem::None) return p;
    for (const Child& c : children_)
        if (c.id != except && !c.removed() && childname::same(c.name, cleaned)) return childname::Problem::Duplicate;
    return p;
}

// id stays 0 unless the result is Done. After BadName, nameProblem_ holds the reason.
Profiles::Result Profiles::add(const std::string& name, int picture, int& id) {
    id = 0;
    std::string cleaned;
    nameProblem_ = checkName(name, 0, cleaned);
    if (nameProblem_ != childname::Problem::None) return Result::BadName;
    if (picture < 1 || picture > kPictures) return Result::BadPicture;
    if (playing().size() >= static_cast<size_t>(kMaxChildren)) return Result::Full;
    if (!canSave()) return Result::CannotSave;
    Child c;
    c.id = nextId();
    c.name = cleaned;
    c.picture = picture;
    // The store comes first: a list never names a child whose store was not made.
    Opened opened = openStore(c.id);
    // The save comes before the question, so savingWorks answers for a store that has just been
    // written.
    opened.store->save();
    if (!opened.store->savingWorks()) {
        log_.error("children: child " + std::to_string(c.id) + "'s store cannot be made; nobody is added");
        return Result::CannotSave;
    }
    opened.store.reset();  // opened again when the child plays
    std::vector<Child> list = children_;
    list.push_back(c);
    // If this fails the folder stays behind, and nextId passes over its number next time.
    if (!writeList(list)) return Result::CannotSave;
    id = c.id;
    log_.info("children: child " + std::to_string(c.id) + " added");
    return Result::Done;
}

Profiles::Result Profiles::rename(int id, const std::string& name) {
    const Child* c = find(id);
    if (!c || c->removed()) return Result::NoSuchChild;
    std::string cleaned;
    nameProblem_ = checkName(name, id, cleaned);
    if (nameProblem_ != childname::Problem::None) return Result::BadName;
    if (!canSave()) return Result::CannotSave;
    // The change is made on a copy, so a failed save leaves the name in children_ as it was.
    std::vector<Child> list = children_;
    for (Child& each : list)
        if (each.id == id) each.name = cleaned;
    if (!writeList(list)) return Result::CannotSave;
    log_.info("children: child " + std::to_string(id) + " renamed");
    return Result::Done;
}

Profiles::Result Profiles::setPicture(int id, int picture) {
    const Child* c = find(id);
    if (!c || c->removed()) return Result::NoSuchChild;
    if (picture < 1 || picture > kPictures) return Result::BadPicture;
    if (!canSave()) return Result::CannotSave;
    std::vector<Child> list = children_;
    for (Child& each : list)
        if (each.id == id) each.picture = picture;
    return writeList(list) ? Result::Done : Result::CannotSave;
}

// With fromGame set, the child playing now is refused; otherwise it may go, and the next in the
// playing order takes over. The last child who can play is refused in both cases.
Profiles::Result Profiles::remove(int id, bool fromGame) {
    const Child* c = find(id);
    if (!c || c->removed()) return Result::NoSuchChild;
    if (fromGame && id == current()) return Result::PlayingNow;
    if (playing().size() <= 1) return Result::OnlyChild;
    if (!canSave()) return Result::CannotSave;
    // restore marks a child as present with 0, so the removal time must be at least 1 even if the
    // clock reads less.
    long long now = std::max(1LL, clock_());
    std::vector<Child> list = children_;
    std::string aside = "removed-" + stamp(now) + "-" + std::to_string(id);
    for (Child& each : list)
        if (each.id == id) {
            each.removedAt = now;
            each.aside = aside;
        }
    // The list first: a stop before the folder moved is finished at the next launch.
    if (!writeList(list)) return Result::CannotSave;
    // The next child's store comes into use before finishRemovals renames the removed child's
    // folder. playing() already leaves the removed child out, because writeList has replaced the
    // list.
    if (id == current()) {
        int next = playing().front().id;
        store_.useChild(next, std::move(openStore(next).store));
        store_.deviceStore().setInt(keys::TrenutnoDete, next);
    }
    finishRemovals();
    log_.info("children: child " + std::to_string(id) + " removed (kept as " + aside + ")");
    return Result::Done;
}

// Works in the reverse order of remove: the folder returns first, then the list is saved, and if
// that fails the folder goes aside again.
Profiles::Result Profiles::restore(int id) {
    const Child* c = find(id);
    if (!c || !c->removed()) return Result::NoSuchChild;
    if (clock_() - c->removedAt > kKeepDays * kSecondsPerDay) return Result::TooOld;
    if (playing().size() >= static_cast<size_t>(kMaxChildren)) return Result::Full;
    if (!canSave()) return Result::CannotSave;
    fs::path home = folderOf(id), aside = fs::path(dataDir_) / kFolder / c->aside;
    std::error_code ec;
    bool moved = false;
    // If the folder is still at its home, because the removal never moved it, it is used as it
    // stands.
    if (fs::exists(aside, ec) && !fs::exists(home, ec)) {
        fs::rename(aside, home, ec);
        if (ec) {
            log_.error("children: child " + std::to_string(id) + "'s folder cannot be brought back: " + ec.message());
            return Result::CannotSave;
        }
        moved = true;
    }
    std::vector<Child> list = children_;
    for (Child& each : list)
        if (each.id == id) {
            each.removedAt = 0;
            each.aside.clear();
        }
    if (!writeList(list)) {
        if (moved) fs::rename(home, aside, ec);
        return Result::CannotSave;
    }
    log_.info("children: child " + std::to_string(id) + " brought back");
    return Result::Done;
}

// Puts the child's store in use unless it already is, remembers the child for the next launch and
// moves it to the front of the playing order.
bool Profiles::pick(int id) {
    const Child* c = find(id);
    if (!c || c->removed()) return false;
    if (store_.childId() != id) {
        Opened opened = openStore(id);
        store_.useChild(id, std::move(opened.store));
    }
    // played is a running number, not a time: with 3, 5 and 2, picking the third child gives it 6,
    // while picking the second changes nothing.
    long long top = 0;
    for (const Child& each : children_) top = std::max(top, each.played);
    store_.deviceStore().setInt(keys::TrenutnoDete, id);
    // While every number is 0, the child picked equals the top without having played, so that case
    // has to be written too.
    if (c->played != top || top == 0) {
        std::vector<Child> list = children_;
        for (Child& each : list)
            if (each.id == id) each.played = top + 1;
        if (!writeList(list)) children_ = list;  // the order still holds for this launch
    }
    log_.info("children: child " + std::to_string(id) + " plays");
    return true;
}

// The 40, 12 and 30 in these texts are written out and must change together with kMaxChildren,
// kPictures and kKeepDays.
const char* Profiles::describe(Result result) {
    switch (result) {
        case Result::Done:
            return "done";
        case Result::BadName:
            return "the name is not accepted";
        case Result::Full:
            return "there are already 40 children on the list";
        case Result::NoSuchChild:
            return "no child on the list has that id";
        case Result::BadPicture:
            return "the picture must be a number from 1 to 12";
        case Result::PlayingNow:
            return "the child playing now cannot be removed";
        case Result::OnlyChild:
            return "the only child on the list cannot be removed";
        case Result::TooOld:
            return "the child was removed more than 30 days ago";
        case Result::CannotSave:
            return "the change cannot be saved (the disk is full or read-only, or another copy of the game is running)";
    }
    return "failed";
}

}  // namespace zb
