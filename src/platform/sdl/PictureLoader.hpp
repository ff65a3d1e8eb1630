#pragma once
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

struct SDL_Surface;

namespace zb {

// Rasterises pictures off the main thread: a pool that lives only while a scene loads, and one
// low-priority thread for what a scene shows later. Only surfaces are made here; textures are
// the renderer's, on the main thread.
class PictureLoader {
public:
    using Key = std::tuple<std::string, int, int>;  // file, width, height (0, 0: as stored)
    using Result = std::pair<Key, SDL_Surface*>;

    ~PictureLoader();

    // No picture is made larger than this on a side.
    static constexpr int kMaxSide = 4096;

    // The picture at exactly w x h (SVG), or as stored (other formats); a side of 0 follows
    // the picture's own proportions. Any thread.
    static SDL_Surface* rasterise(const std::string& file, int w, int h);
    // As rasterise(), but a picture made at a size is taken from the spill folder when it holds
    // a sound copy, and kept there once made: what the memory budget let go of comes back at
    // the cost of reading a file, not of rasterising it again. Any thread.
    static SDL_Surface* make(const std::string& file, int w, int h);
    // The folder for those copies ("" : none, make() only rasterises); set before any thread
    // makes pictures.
    static void setSpillFolder(const std::string& folder);
    static bool spilling();
    // The spill folder's copy of `key` read straight into the pixels `into(w, h, format, pitch)`
    // gives (null: none); false when there is no sound copy.
    static bool takeSpilled(const Key& key, const std::function<void*(int, int, unsigned, int&)>& into);
    // Whether the spill folder is known to hold a sound copy of the picture.
    static bool spilled(const Key& key);
    // Pictures smaller than this many pixels are not worth a file.
    static constexpr long long kSpillPixels = 4 * 1024;
    // Rows [top, bottom) of that picture (SVG only).
    static SDL_Surface* rasteriseRows(const std::string& file, int w, int h, int top, int bottom);
    // The size to rasterise a picture of its own size ownW x ownH asked for at w x h (a side
    // of 0: keep its proportions), within kMaxSide; {0, 0} for a size that is no size.
    static std::pair<int, int> fitSize(double ownW, double ownH, int w, int h);
    // Processors this process may run on (its affinity mask, not the machine's count).
    static size_t allowedCores();

    // Makes (see make()) all keys now, rasterising on at most min(allowed cores, 4) threads, joined before returning.
    static std::vector<SDL_Surface*> rasteriseAll(const std::vector<Key>& keys);

    // Background queue. queue() adds keys; start() begins work if any is waiting.
    void queue(const Key& key);
    // Ahead of everything queued: what the screen waits for. A key already queued moves up.
    void queueFirst(const Key& key);
    void start();
    bool pending(const Key& key);
    // Takes a queued key back (returns false: rasterise it yourself) or waits for it, at most
    // kLongestWait, if the background already works on it; the result then arrives through
    // collect() (false after the wait: rasterise it yourself too).
    bool waitFor(const Key& key);
    static constexpr std::chrono::milliseconds kLongestWait{25};
    std::vector<Result> collect();
    void finish();  // waits until the queue is empty
    bool idle();

private:
    void run();
    void joinIfDone();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Key> queue_;
    std::set<Key> queued_;
    std::set<Key> working_;
    std::vector<Result> done_;
    std::thread thread_;
    bool running_ = false;
    bool stop_ = false;
};

}  // namespace zb
