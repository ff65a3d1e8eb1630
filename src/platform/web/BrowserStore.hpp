#pragma once
#include <functional>
#include <string>

namespace zb::web {

// The folder whose files live in the browser's persistent storage (IndexedDB).
std::string storeFolder();

// Mounts the store folder, loads what the browser kept of it and then calls `ready`. When the
// browser refuses its storage (private windows, a full disk) the folder stays in memory and
// `ready` is still called: the game then starts fresh, as with an unwritable data folder.
void loadStore(std::function<void()> ready);

// From now on every SQLite file write and delete marks the store as changed.
void watchStoreWrites();

// Copies the store folder to the browser when it changed since the last copy. Called after
// every frame, so each frame's committed changes reach the browser's storage.
void flushStore();

// Whether what is written now lasts beyond this visit: the browser gave its storage, the last
// copy worked, no other tab holds the progress and the page saw no private window (whose
// storage is still written, and lasts as long as the window).
bool storeKeepsProgress();

// Whether another tab held the progress when this one started (the page decides, with
// Module.zbirkoGuest), or this one gave it up: nothing is copied to the browser then.
bool storeIsGuest();

// Gives the progress up to another tab: one last copy of the folder, then `done`; nothing is
// written to the browser after it.
void releaseStore(std::function<void()> done);

// Whether changes are waiting for, or being copied by, a flush (for tests and the page).
bool storeFlushPending();

}  // namespace zb::web
