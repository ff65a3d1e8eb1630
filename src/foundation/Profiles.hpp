#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/ChildName.hpp"

namespace zb {

class Log;
class PreferenceStore;
class RoutingPreferenceStore;

// The children who play on this device: the list (kept in the device's store, so one commit
// changes it whole), a store of their own for each (children/<id>/prefs.db in the data folder)
// and who plays now. Removing moves a child's folder aside (children/removed-TIME-<id>); it is
// never deleted and can be brought back for kKeepDays.
class Profiles {
public:
    struct Child {
        int id = 0;
        std::string name;    // "" until a grown-up names the child: shown as "Player <id>"
        int picture = 1;     // 1 to kPictures
        long long played = 0;     // order of play: the child who played last has the highest
        long long removedAt = 0;  // seconds since 1970 when removed; 0 while on the list
        std::string aside;        // the removed child's folder under children/
        bool removed() const { return removedAt != 0; }
    };

    // A child's store as opened, and whether it was found damaged and moved aside.
    struct Opened {
        std::unique_ptr<PreferenceStore> store;
        bool damaged = false;
    };
    using Opener = std::function<Opened(const std::string& path)>;
    using Clock = std::function<long long()>;  // seconds since 1970

    enum class Result {
        Done,
        BadName,        // see the name problem
        Full,           // kMaxChildren on the list already
        NoSuchChild,
        BadPicture,
        PlayingNow,     // the current child cannot be removed from the game
        OnlyChild,      // the last child on the list stays
        TooOld,         // removed more than kKeepDays ago
        CannotSave,     // the disk refuses (full, read-only) or another copy holds the store
    };

    // What the grown-up is told about a child on the educators' screen.
    enum class Note { None, StartedFresh, FolderMissing };

    static constexpr int kMaxChildren = 40;
    static constexpr int kPictures = 12;
    static constexpr int kKeepDays = 30;
    static constexpr const char* kFolder = "children";

    Profiles(RoutingPreferenceStore& store, std::string dataDir, Opener open, Log& log,
             Clock clock = {});
    ~Profiles();
    Profiles(const Profiles&) = delete;
    Profiles& operator=(const Profiles&) = delete;

    // At launch: reads the list (the first time, today's store becomes child 1's), finishes
    // a removal a stop cut short, and opens the store of `startAs` (an id or a name; "" = who
    // played last). False when `startAs` names no child on the list.
    bool start(const std::string& startAs = "");

    // Every child on the list, last to play first.
    std::vector<Child> playing() const;
    // Removed children that can still be brought back, last removed first.
    std::vector<Child> restorable() const;
    const Child* find(int id) const;
    // By id in decimal, else by name; nullptr when no child on the list matches.
    const Child* lookUp(const std::string& idOrName) const;
    int current() const;
    size_t count() const { return playing().size(); }

    Result add(const std::string& name, int picture, int& id);
    Result rename(int id, const std::string& name);
    Result setPicture(int id, int picture);
    // From the game the child playing now cannot be removed (`fromGame`).
    Result remove(int id, bool fromGame = true);
    Result restore(int id);
    // Makes `id` the child playing now: its store becomes the one every key of a child reads.
    bool pick(int id);

    // The name problem of the last add or rename refused with BadName.
    childname::Problem nameProblem() const { return nameProblem_; }
    Note note(int id) const;
    void clearNote(int id) { notes_.erase(id); }

    static const char* describe(Result result);
    // The children a stored list names (removed ones too), with the lines that could not be
    // read counted in `skipped`; `knownHeader` is false for a list of another format.
    static std::vector<Child> parseList(const std::string& text, int& skipped, bool& knownHeader);
    std::string folderOf(int id) const;

private:
    void readList();
    bool writeList(const std::vector<Child>& list);
    void migrate();
    void finishRemovals();
    void takeBackFolders();  // child folders the list does not name join it, unnamed
    int nextId() const;
    Opened openStore(int id);
    Child* findMutable(int id);
    childname::Problem checkName(const std::string& typed, int except, std::string& cleaned) const;
    bool canSave() const;

    RoutingPreferenceStore& store_;
    std::string dataDir_;
    Opener open_;
    Log& log_;
    Clock clock_;
    std::vector<Child> children_;
    std::map<int, Note> notes_;
    childname::Problem nameProblem_ = childname::Problem::None;
};

}  // namespace zb
