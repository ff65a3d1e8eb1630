/*
 * Turns picture files into SDL surfaces, either as one joined batch in rasteriseAll() or one at a
 * time on a background thread fed by a queue. An SVG is read as text, its root element is
 * rewritten for the wanted pixels, and the result is decoded from memory; other formats go
 * straight to SDL_image. make() and rasteriseAll() look in the spill folder first and save there
 * what they had to rasterise. In the background part a key moves from queued_ to working_ to done_
 * under mutex_, until collect() hands its surface over.
 */
#include "platform/sdl/PictureLoader.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <sched.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>

#include "platform/sdl/PictureDiskCache.hpp"

namespace zb {

namespace {

bool endsWith(const std::string& s, const char* suffix) {
    // The size test comes first: for a name shorter than the suffix, s.size() - n would wrap
    // round. The match is case-sensitive, so "a.SVG" does not count as ".svg".
    size_t n = std::strlen(suffix);
    return s.size() >= n && s.compare(s.size() - n, n, suffix) == 0;
}

// SDL keeps an error message per thread; a failed decode on a thread SDL did not create
// would otherwise leave it behind when the thread ends.
template <class Jobs>
SDL_Surface* stitch(Jobs& jobs, size_t from, size_t to, int w, int h) {
    // Copies the bands jobs[from, to) one under another, in the pixel format of the first. One
    // band that is missing or has another size or format makes the whole result null. The bands
    // are freed here either way, so the jobs' surface pointers are dead afterwards.
    SDL_Surface* whole = nullptr;
    bool ok = true;
    for (size_t i = from; i < to; ++i) {
        SDL_Surface* band = jobs[i].surface;
        ok = ok && band && band->w == w && band->h == jobs[i].bottom - jobs[i].top;
        if (ok && !whole) whole = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, band->format->format);
        ok = ok && whole && band->format->format == whole->format->format;
        // Row by row, since a band and the whole may have different pitches.
        if (ok)
            for (int y = 0; y < band->h; ++y)
                std::memcpy(static_cast<Uint8*>(whole->pixels) + (jobs[i].top + y) * whole->pitch,
                            static_cast<const Uint8*>(band->pixels) + y * band->pitch, static_cast<size_t>(w) * 4);
    }
    for (size_t i = from; i < to; ++i)
        if (jobs[i].surface) SDL_FreeSurface(jobs[i].surface);
    if (!ok && whole) {
        SDL_FreeSurface(whole);
        whole = nullptr;
    }
    return whole;
}

void releaseThreadState() {
    SDL_ClearError();
    // SDL does this by itself only for threads it started; the threads here are std::thread.
    SDL_TLSCleanup();
}

struct Attribute {
    std::string name, value;
};

// The root <svg> element of a picture: where it starts and ends, its other attributes, and its
// own drawing area (viewBox, else width and height), checked finite and positive.
struct Root {
    size_t open = 0, end = 0;  // "<svg" and just past its attributes
    std::vector<Attribute> others;
    double vx = 0, vy = 0, vw = 0, vh = 0;
};

std::optional<Root> parseRoot(const std::string& svg) {
    Root r;
    r.open = svg.find("<svg");
    // "<svg" also begins longer names such as "<svgfoo", so the search goes on until white space
    // follows it.
    while (r.open != std::string::npos && r.open + 4 < svg.size() &&
           !std::isspace(static_cast<unsigned char>(svg[r.open + 4])))
        r.open = svg.find("<svg", r.open + 4);
    if (r.open == std::string::npos) return std::nullopt;
    size_t i = r.open + 4;
    std::string width, height, viewBox;
    for (;;) {
        while (i < svg.size() && std::isspace(static_cast<unsigned char>(svg[i]))) ++i;
        if (i >= svg.size()) return std::nullopt;
        if (svg[i] == '>' || svg[i] == '/') break;
        size_t nameStart = i;
        while (i < svg.size() && svg[i] != '=' && !std::isspace(static_cast<unsigned char>(svg[i])) && svg[i] != '>') ++i;
        std::string name = svg.substr(nameStart, i - nameStart);
        while (i < svg.size() && std::isspace(static_cast<unsigned char>(svg[i]))) ++i;
        // An attribute without a quoted value gives up on the picture: the tag is rebuilt from
        // what is read here, so nothing in it may be half understood.
        if (i >= svg.size() || svg[i] != '=') return std::nullopt;
        ++i;
        while (i < svg.size() && std::isspace(static_cast<unsigned char>(svg[i]))) ++i;
        if (i >= svg.size() || (svg[i] != '"' && svg[i] != '\'')) return std::nullopt;
        char quote = svg[i++];
        size_t end = svg.find(quote, i);
        if (end == std::string::npos) return std::nullopt;
        std::string value = svg.substr(i, end - i);
        i = end + 1;
        // These three and preserveAspectRatio stay out of `others` because sizedSvg() writes its
        // own; copied as well, they would stand in the tag twice.
        if (name == "width") width = value;
        else if (name == "height") height = value;
        else if (name == "viewBox") viewBox = value;
        else if (name != "preserveAspectRatio") r.others.push_back({name, value});
    }
    // Stops on the > or / itself, so the text sizedSvg() appends from here still closes the tag.
    r.end = i;
    // atof takes the leading number and drops a unit: "120px" gives 120. A missing attribute gives
    // 0, which is refused below unless a viewBox replaces it.
    r.vw = std::atof(width.c_str());
    r.vh = std::atof(height.c_str());
    if (!viewBox.empty()) {
        for (char& ch : viewBox)
            if (ch == ',') ch = ' ';
        std::istringstream box(viewBox);
        if (!(box >> r.vx >> r.vy >> r.vw >> r.vh)) return std::nullopt;
    }
    // Sizes come from outside: only finite, positive ones take part in any arithmetic.
    if (!std::isfinite(r.vx) || !std::isfinite(r.vy) || !std::isfinite(r.vw) || !std::isfinite(r.vh)) return std::nullopt;
    if (r.vw <= 0 || r.vh <= 0) return std::nullopt;
    return r;
}

// The picture with its root resized to exactly w x h and its drawing stretched to fill it, so it
// can be copied 1:1 where it is drawn; only rows [top, bottom) of that picture.
std::string sizedSvg(const std::string& svg, const Root& root, int w, int h, int top, int bottom) {
    if (top < 0 || bottom > h || top >= bottom) return {};
    std::string tag = "<svg";
    for (const auto& a : root.others) tag += " " + a.name + "=\"" + a.value + "\"";
    std::ostringstream box;
    // The default six digits could shift the edges of neighbouring bands against each other.
    box.precision(10);
    // The viewBox is cut in the same proportion as the rows. For a drawing 0 0 100 50 at 400 x
    // 200, rows [50, 100) get y = 50 * 50 / 200 = 12.5 and height 12.5, in a picture 50 pixels
    // high.
    box << " viewBox=\"" << root.vx << " " << root.vy + root.vh * top / h << " " << root.vw << " "
        << root.vh * (bottom - top) / h << "\"";
    tag += box.str();
    tag += " width=\"" + std::to_string(w) + "\" height=\"" + std::to_string(bottom - top) +
           "\" preserveAspectRatio=\"none\"";
    return svg.substr(0, root.open) + tag + svg.substr(root.end);
}

struct Spill {
    std::mutex mutex;
    std::string folder;
    std::set<PictureLoader::Key> known;  // sound copies in the folder
};

Spill& spill() {
    // Made on first use, once even if several threads arrive together.
    static Spill s;
    return s;
}

bool spillable(const PictureLoader::Key& key) {
    // With kSpillPixels at 4096, 64 x 64 is kept and 63 x 64 (4032) is not. A height of 0 is
    // refused, whatever the width.
    auto [file, w, h] = key;
    // A width of 0 is a nine-slice's picture at a height: worth keeping whatever its width.
    return w >= 0 && h > 0 && (w == 0 || static_cast<long long>(w) * h >= PictureLoader::kSpillPixels) &&
           endsWith(file, ".svg");
}

std::string spillFolder() {
    std::lock_guard lock(spill().mutex);
    // Returns a copy, so callers read and write files without holding the mutex.
    return spill().folder;
}

void markSpilled(const PictureLoader::Key& key) {
    std::lock_guard lock(spill().mutex);
    spill().known.insert(key);
}

}  // namespace

void PictureLoader::setSpillFolder(const std::string& folder) {
    std::lock_guard lock(spill().mutex);
    spill().folder = folder;
    // What was known described the previous folder.
    spill().known.clear();
}

bool PictureLoader::spilling() { return !spillFolder().empty(); }

bool PictureLoader::spilled(const Key& key) {
    std::lock_guard lock(spill().mutex);
    return spill().known.count(key) > 0;
}

bool PictureLoader::takeSpilled(const Key& key, const std::function<void*(int, int, unsigned, int&)>& into) {
    // An empty folder stands both for "no spill folder" and for "this key is not worth a file", so
    // one test covers the two.
    std::string folder = spillable(key) ? spillFolder() : std::string();
    if (folder.empty() || !picturecache::loadInto(folder, key, into)) return false;
    markSpilled(key);
    return true;
}

SDL_Surface* PictureLoader::make(const std::string& file, int w, int h) {
    Key key{file, w, h};
    std::string folder = spillable(key) ? spillFolder() : std::string();
    if (folder.empty()) return rasterise(file, w, h);
    if (SDL_Surface* kept = picturecache::loadOne(folder, key)) {
        markSpilled(key);
        return kept;
    }
    SDL_Surface* made = rasterise(file, w, h);
    // A failed save loses only the copy: the surface is returned all the same, and the key stays
    // unmarked.
    if (made && picturecache::saveOne(folder, key, made)) markSpilled(key);
    return made;
}

PictureLoader::~PictureLoader() {
    {
        // With stop_ set and the queue empty, run() ends after the picture it is making, so the
        // join below waits for one picture at most.
        std::lock_guard lock(mutex_);
        stop_ = true;
        queue_.clear();
        queued_.clear();
    }
    changed_.notify_all();
    if (thread_.joinable()) thread_.join();
    // Needs no lock, as the thread has been joined. These are results nobody collected; a failed
    // picture is a null here, which SDL_FreeSurface ignores.
    for (auto& [key, surface] : done_) SDL_FreeSurface(surface);
}

SDL_Surface* PictureLoader::rasterise(const std::string& file, int w, int h) { return rasteriseRows(file, w, h, 0, h); }

std::pair<int, int> PictureLoader::fitSize(double ownW, double ownH, int w, int h) {
    if (!std::isfinite(ownW) || !std::isfinite(ownH) || ownW <= 0 || ownH <= 0) return {0, 0};
    // A picture of 200 x 100 asked for at 0 x 50 gets width 50 * 200 / 100 = 100.
    double fw = w, fh = h;
    if (fw <= 0 && fh <= 0) {
        fw = ownW;
        fh = ownH;
    } else if (fw <= 0) {
        fw = fh * ownW / ownH;
    } else if (fh <= 0) {
        fh = fw * ownH / ownW;
    }
    // Both sides shrink by one factor, so the proportions hold: 10000 x 5000 gives k = 0.4096 and
    // 4096 x 2048. The clamp to 1 keeps a very thin picture from rounding to a side of 0.
    double k = std::min(1.0, static_cast<double>(kMaxSide) / std::max(fw, fh));
    return {std::clamp(static_cast<int>(std::lround(fw * k)), 1, kMaxSide),
            std::clamp(static_cast<int>(std::lround(fh * k)), 1, kMaxSide)};
}

SDL_Surface* PictureLoader::rasteriseRows(const std::string& file, int w, int h, int top, int bottom) {
    // Other formats ignore the size and the rows and come back whole, which is why rasteriseAll()
    // cuts only SVGs into bands.
    if (!endsWith(file, ".svg")) return IMG_Load(file.c_str());
    if (w > kMaxSide || h > kMaxSide) return nullptr;
    std::ifstream in(file, std::ios::binary);
    if (!in) return nullptr;
    std::string svg((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::optional<Root> root = parseRoot(svg);
    if (!root) return nullptr;
    if (w <= 0 || h <= 0) {
        // A side left open keeps the picture's own proportions, within the raster cap: a picture
        // that claims to be enormous is not made enormous.
        auto [fw, fh] = fitSize(root->vw, root->vh, w, h);
        // Bands need a height known beforehand, so a side left open is allowed only for the whole
        // picture, where bottom equals the h passed in, even when that is 0.
        if (fw <= 0 || fh <= 0 || top != 0 || bottom != h) return nullptr;
        w = fw;
        h = bottom = fh;
    }
    std::string sized = sizedSvg(svg, *root, w, h, top, bottom);
    if (sized.empty()) return nullptr;
    // The stream reads from `sized` without copying it, so the string must live until the stream
    // is closed.
    SDL_RWops* rw = SDL_RWFromConstMem(sized.data(), static_cast<int>(sized.size()));
    if (!rw) return nullptr;
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, w, bottom - top);
    // The SVG loader leaves the stream open, so it is closed here whether or not decoding worked.
    SDL_RWclose(rw);
    return surface;
}

size_t PictureLoader::allowedCores() {
#ifdef __EMSCRIPTEN__
    return 1;  // the browser build has no threads
#else
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof(set), &set) != 0) return 1;
    return std::max(1, CPU_COUNT(&set));
#endif
}

std::vector<SDL_Surface*> PictureLoader::rasteriseAll(const std::vector<Key>& keys) {
    // Few threads even on a big machine: each one costs its own malloc arena for good.
    const size_t threads = std::min(allowedCores(), size_t{4});
    // A big picture (a background) is cut into bands of rows, one a thread, else it alone
    // would decide how long the load takes.
    struct Job {
        size_t key;
        int top, bottom;
        SDL_Surface* surface = nullptr;
    };
    std::vector<Job> jobs;
    const std::string folder = spillFolder();
    std::vector<SDL_Surface*> kept(keys.size(), nullptr);
    for (size_t k = 0; k < keys.size(); ++k) {
        auto [file, w, h] = keys[k];
        // A key with a sound copy gets no job at all; its surface waits in `kept` at the key's own
        // index.
        if (!folder.empty() && spillable(keys[k]) && (kept[k] = picturecache::loadOne(folder, keys[k]))) {
            markSpilled(keys[k]);
            continue;
        }
        bool big = static_cast<long long>(w) * h >= 400000;
        int bands = threads > 1 && endsWith(file, ".svg") && big ? static_cast<int>(2 * threads) : 1;
        // Integer division makes each band start where the one before ends, with the last ending
        // at h. With h = 1081 and 8 bands the first are [0, 135) and [135, 270), and the last is
        // [945, 1081).
        for (int b = 0; b < bands; ++b) jobs.push_back({k, h * b / bands, h * (b + 1) / bands});
    }
    std::atomic<size_t> next{0};
    auto work = [&] {
        // The counter gives each job to one thread, and `jobs` no longer grows, so the surfaces
        // are written without a lock. The spill folder was already asked above, hence rasterise()
        // and not make().
        for (size_t i; (i = next++) < jobs.size();) {
            Job& j = jobs[i];
            const Key& key = keys[j.key];
            j.surface = j.top == 0 && j.bottom == std::get<2>(key)
                            ? rasterise(std::get<0>(key), std::get<1>(key), std::get<2>(key))
                            : rasteriseRows(std::get<0>(key), std::get<1>(key), std::get<2>(key), j.top, j.bottom);
        }
    };
    std::vector<std::thread> pool;
    // Starts at 1 because the calling thread works too. It does not call releaseThreadState(),
    // since its SDL state is still in use after this.
    for (size_t t = 1; t < std::min(threads, jobs.size()); ++t)
        pool.emplace_back([&] {
            work();
            releaseThreadState();
        });
    work();
    for (auto& t : pool) t.join();

    std::vector<SDL_Surface*> surfaces = kept;
    for (size_t i = 0; i < jobs.size();) {
        // The jobs of a key were pushed together, so they form one run [i, end).
        size_t k = jobs[i].key, end = i;
        while (end < jobs.size() && jobs[end].key == k) ++end;
        if (end - i == 1) {
            surfaces[k] = jobs[i].surface;
        } else {
            surfaces[k] = stitch(jobs, i, end, std::get<1>(keys[k]), std::get<2>(keys[k]));
        }
        // Saved after the join, and as the whole picture: a single band never reaches the folder.
        if (!folder.empty() && spillable(keys[k]) && surfaces[k] && picturecache::saveOne(folder, keys[k], surfaces[k]))
            markSpilled(keys[k]);
        i = end;
    }
    return surfaces;
}

void PictureLoader::queue(const Key& key) {
    // Does nothing for a key that is waiting, being made or finished but not collected, so a scene
    // may ask for the same picture repeatedly.
    std::lock_guard lock(mutex_);
    if (queued_.count(key) || working_.count(key)) return;
    for (const auto& r : done_)
        if (r.first == key) return;
    queue_.push_back(key);
    queued_.insert(key);
}

void PictureLoader::queueFirst(const Key& key) {
    std::lock_guard lock(mutex_);
    if (working_.count(key)) return;
    for (const auto& r : done_)
        if (r.first == key) return;
    // Taken out before it is put in front, or it would be made twice: A, B, C becomes C, A, B when
    // C is asked for.
    if (queued_.count(key)) queue_.erase(std::find(queue_.begin(), queue_.end(), key));
    queue_.push_front(key);
    queued_.insert(key);
}

void PictureLoader::start() {
    // Must come before the assignment to thread_: assigning over a finished but unjoined
    // std::thread ends the program.
    joinIfDone();
    std::lock_guard lock(mutex_);
    // A running thread picks up newly queued keys by itself.
    if (running_ || queue_.empty()) return;
#ifdef __EMSCRIPTEN__
    // No threads in the browser: one picture each call, on the main thread between frames.
    Key key = queue_.front();
    queue_.pop_front();
    queued_.erase(key);
    done_.emplace_back(key, make(std::get<0>(key), std::get<1>(key), std::get<2>(key)));
#else
    running_ = true;
    thread_ = std::thread([this] { run(); });
#endif
}

void PictureLoader::run() {
    SDL_SetThreadPriority(SDL_THREAD_PRIORITY_LOW);
    std::unique_lock lock(mutex_);
    while (!stop_ && !queue_.empty()) {
        Key key = queue_.front();
        queue_.pop_front();
        // Leaves queued_ and enters working_ under one hold of the lock, so pending() never misses
        // a key in between.
        queued_.erase(key);
        working_.insert(key);
        // The lock is free while the picture is made, so the main thread can queue, ask and
        // collect meanwhile.
        lock.unlock();
        SDL_Surface* surface = make(std::get<0>(key), std::get<1>(key), std::get<2>(key));
        lock.lock();
        working_.erase(key);
        done_.emplace_back(key, surface);
        changed_.notify_all();
    }
    // Set under the same hold of the lock that found the queue empty. A key queued earlier was
    // therefore seen by the loop, and one queued later finds running_ false, so start() makes a
    // new thread.
    running_ = false;
    changed_.notify_all();
    lock.unlock();
    releaseThreadState();
}

void PictureLoader::joinIfDone() {
    bool done;
    {
        std::lock_guard lock(mutex_);
        done = !running_;
    }
    // running_ is already false, so the join waits only for the thread's last clean-up.
    if (done && thread_.joinable()) thread_.join();
}

bool PictureLoader::pending(const Key& key) {
    std::lock_guard lock(mutex_);
    if (queued_.count(key) || working_.count(key)) return true;
    for (const auto& r : done_)
        if (r.first == key) return true;
    return false;
}

bool PictureLoader::waitFor(const Key& key) {
    std::unique_lock lock(mutex_);
    // Not begun yet, so it is withdrawn and the caller can make it without the work being done
    // twice.
    if (queued_.count(key)) {
        queued_.erase(key);
        queue_.erase(std::find(queue_.begin(), queue_.end(), key));
        return false;
    }
    // The background runs at low priority: on a busy machine the frame would wait on it for
    // seconds. Past a short wait the caller makes the picture itself (what the background
    // still makes is dropped when it arrives).
    if (!changed_.wait_for(lock, kLongestWait, [&] { return !working_.count(key); })) return false;
    // A key that was never queued also gets here, without waiting, and returns false. True means
    // only that a result is there; its surface is null if the picture failed.
    for (const auto& r : done_)
        if (r.first == key) return true;
    return false;
}

std::vector<PictureLoader::Result> PictureLoader::collect() {
    std::vector<Result> out;
    {
        std::lock_guard lock(mutex_);
        // Empties done_ in one step; the surfaces now belong to the caller, null ones included.
        out.swap(done_);
    }
    // Outside the block above because joinIfDone() locks mutex_ itself.
    joinIfDone();
    return out;
}

void PictureLoader::finish() {
#ifdef __EMSCRIPTEN__
    while (!idle()) start();
    return;
#endif
    start();
    {
        std::unique_lock lock(mutex_);
        // Results stay in done_ for collect(); this only waits for the thread to run out of keys.
        changed_.wait(lock, [&] { return !running_; });
    }
    joinIfDone();
}

bool PictureLoader::idle() {
    std::lock_guard lock(mutex_);
    return !running_ && queue_.empty();
}

}  // namespace zb
