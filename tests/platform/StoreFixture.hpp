#pragma once
// Helpers for the durable store's tests: temporary folders, raw file damage, child processes
// (some cases need a mount namespace of their own: a tiny tmpfs, a read-only folder).
#include <sched.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>

#include "engine/Log.hpp"
#include "platform/sqlite/SqlitePreferenceStore.hpp"

namespace zb::storetest {

namespace fs = std::filesystem;

struct TempDir {
    fs::path path;
    TempDir() {
        path = fs::temp_directory_path() / ("zbirko-store-" + std::to_string(::getpid()) + "-" +
                                            std::to_string(std::random_device{}()));
        fs::create_directories(path);
    }
    ~TempDir() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    std::string file(const std::string& name) const { return (path / name).string(); }
};

inline std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeAll(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

inline std::string randomBytes(size_t n, unsigned seed) {
    std::mt19937 gen(seed);
    std::string s(n, '\0');
    for (auto& c : s) c = static_cast<char>(gen());
    return s;
}

// Runs SQL on a file directly, as another program would.
inline bool rawSql(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    bool ok = sqlite3_open(path.c_str(), &db) == SQLITE_OK &&
              sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

// Names in `dir` starting with `prefix`.
inline int countStarting(const fs::path& dir, const std::string& prefix) {
    int n = 0;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().rfind(prefix, 0) == 0) ++n;
    return n;
}

// A private mount namespace for this (child) process; false where the platform refuses one.
inline bool privateMounts() {
    int flags = CLONE_NEWNS | (::geteuid() == 0 ? 0 : CLONE_NEWUSER);
    if (::unshare(flags) != 0) return false;
    return ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

inline bool mountTmpfs(const std::string& dir, const char* size) {
    std::string opts = std::string("size=") + size;
    return ::mount("tmpfs", dir.c_str(), "tmpfs", 0, opts.c_str()) == 0;
}

// Runs `body` in a child process and returns what it wrote to its pipe; "skip: ..." when the
// child could not set itself up.
inline std::string inChild(const std::function<std::string()>& body) {
    int fds[2];
    if (::pipe(fds) != 0) return "error: pipe";
    pid_t child = ::fork();
    if (child < 0) return "error: fork";
    if (child == 0) {
        ::close(fds[0]);
        std::string out = body();
        size_t done = 0;
        while (done < out.size()) {
            ssize_t n = ::write(fds[1], out.data() + done, out.size() - done);
            if (n <= 0) break;
            done += size_t(n);
        }
        ::_exit(0);
    }
    ::close(fds[1]);
    std::string out;
    char buf[4096];
    ssize_t n;
    while ((n = ::read(fds[0], buf, sizeof buf)) > 0) out.append(buf, size_t(n));
    ::close(fds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "error: child died";
    return out;
}

// A game writing frame after frame until it is killed. The child opens the store at `path`,
// runs `writeFrame` for each frame from the one after the stored "frame" on (committing is
// the callback's), and reports each frame through `reports` once it returned.
struct FrameWriter {
    pid_t child = -1;
    int reports = -1;

    FrameWriter(const std::string& path,
                const std::function<void(SqlitePreferenceStore&, int)>& writeFrame) {
        int fds[2];
        if (::pipe(fds) != 0) return;
        child = ::fork();
        if (child < 0) {
            ::close(fds[0]);
            ::close(fds[1]);
            return;
        }
        if (child == 0) {
            ::close(fds[0]);
            Log log;
            log.setEcho(false);
            SqlitePreferenceStore s(path, log);
            for (int frame = s.getInt("frame") + 1;; ++frame) {
                writeFrame(s, frame);
                if (::write(fds[1], &frame, sizeof frame) != sizeof frame) ::_exit(3);
            }
        }
        ::close(fds[1]);
        reports = fds[0];
    }
    FrameWriter(const FrameWriter&) = delete;
    FrameWriter& operator=(const FrameWriter&) = delete;
    ~FrameWriter() {  // a failed assertion must not leave the writer running
        int last = 0;
        if (started()) kill(last);
    }
    bool started() const { return child > 0; }

    // The next frame reported, or false once the pipe is closed.
    bool next(int& frame) const { return ::read(reports, &frame, sizeof frame) == sizeof frame; }

    // Kills the child, moves `last` to the last frame it reported, and tells whether it died
    // of the kill (and not of something before it).
    bool kill(int& last) {
        ::kill(child, SIGKILL);
        int got = 0;
        while (next(got)) last = got;
        ::close(reports);
        int status = 0;
        ::waitpid(child, &status, 0);
        child = reports = -1;
        return WIFSIGNALED(status);
    }
};

}  // namespace zb::storetest
