/*
 * Decides between software and accelerated rendering, and collects the facts for that decision.
 * gatherRendererFacts() reads the override and the GPU device nodes, then finds the GL renderer's
 * name, from a remembered probe if its fingerprint still matches, else from a short-lived child
 * process. chooseRenderer() turns the facts into a choice with a reason and touches nothing
 * outside them. The fingerprint ties the two halves of the probe file together: writeProbe()
 * stores it above the name, and readProbe() refuses the name if it differs.
 */
#include "platform/sdl/RendererChoice.hpp"

#include <SDL.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <vector>

#include "engine/DataFile.hpp"

namespace zb {

namespace fs = std::filesystem;

namespace {

std::string lower(std::string s) {
    // Taken as unsigned char because tolower is undefined for negative values.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

std::string env(const char* name) {
    const char* v = std::getenv(name);
    // A std::string cannot be built from null; unset and empty variables look the same from here
    // on.
    return v ? v : "";
}

// A file's identity for the fingerprint: changes when a package replaces it.
std::string stamp(const fs::path& p) {
    std::error_code ec;
    auto time = fs::last_write_time(p, ec);
    // A missing path adds nothing, so the fingerprint changes when the folder appears later.
    if (ec) return "";
    return p.string() + "@" + std::to_string(static_cast<long long>(time.time_since_epoch().count())) + ";";
}

// GL_RENDERER of a fresh context in a child process, written to a pipe; empty on failure.
std::string probeInChild() {
    // The context is made in a child so that a GL driver that crashes or hangs takes only the
    // child with it.
    int fds[2];
    if (pipe(fds) != 0) return "";
    pid_t pid = fork();
    if (pid < 0) {
        close(fds[0]);
        close(fds[1]);
        return "";
    }
    if (pid == 0) {
        close(fds[0]);
        std::string name;
        if (SDL_Init(SDL_INIT_VIDEO) == 0) {
            SDL_Window* w = SDL_CreateWindow("probe", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
            SDL_GLContext gl = w ? SDL_GL_CreateContext(w) : nullptr;
            using GetString = const unsigned char* (*)(unsigned);
            // Looked up only once a context exists, which SDL has made current; glGetString
            // answers for the current context.
            auto getString = gl ? reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString")) : nullptr;
            const unsigned char* r = getString ? getString(0x1F01 /* GL_RENDERER */) : nullptr;
            if (r) name = reinterpret_cast<const char*>(r);
        }
        if (!name.empty() && write(fds[1], name.data(), name.size()) < 0) _exit(1);
        // _exit skips the exit handlers and buffered output inherited from the parent, which must
        // not run twice.
        _exit(0);
    }
    // The parent's copy of the write end has to go, or read() would never report the end after the
    // child exits.
    close(fds[1]);
    std::string out;
    char buffer[256];
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    for (;;) {
        // Worked out anew each round, so the five seconds bound the whole probe and not each read.
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd p{fds[0], POLLIN, 0};
        if (left.count() <= 0 || poll(&p, 1, static_cast<int>(left.count())) <= 0) {
            kill(pid, SIGKILL);
            break;
        }
        ssize_t n = read(fds[0], buffer, sizeof buffer);
        // 0 is the normal end: the child has exited and its end of the pipe is closed.
        if (n <= 0) break;
        out.append(buffer, static_cast<size_t>(n));
        if (out.size() > 4096) break;
    }
    close(fds[0]);
    // Collects the child in every case, killed or not, so no zombie remains.
    waitpid(pid, nullptr, 0);
    // The probe file keeps the name on one line, so a line break inside it would cut it short when
    // read back.
    out.erase(std::remove_if(out.begin(), out.end(), [](char c) { return c == '\n' || c == '\r'; }), out.end());
    return out;
}

}  // namespace

bool isSoftwareGl(const std::string& glRenderer) {
    std::string r = lower(glRenderer);
    // Searched in lower case and anywhere in the name, since drivers add details: "llvmpipe (LLVM,
    // 256 bits)" matches.
    for (const char* name : {"llvmpipe", "softpipe", "swrast", "software rasterizer", "swiftshader", "lavapipe"})
        if (r.find(name) != std::string::npos) return true;
    return false;
}

RendererChoice chooseRenderer(const RendererFacts& facts) {
    // The order matters: an override beats all detection, and a missing GPU device settles the
    // matter before the GL name is looked at.
    if (facts.override == "software") return {true, "ZBIRKO_RENDERER=software"};
    if (facts.override == "accelerated") return {false, "ZBIRKO_RENDERER=accelerated"};
    if (!facts.gpuDevice) return {true, "no GPU device"};
    // A probe that failed or timed out without a name does not count against the GPU.
    if (!facts.glRenderer || facts.glRenderer->empty()) return {false, "GL renderer unknown"};
    if (isSoftwareGl(*facts.glRenderer)) return {true, "GL renderer " + *facts.glRenderer + " is a CPU rasteriser"};
    return {false, "GL renderer " + *facts.glRenderer};
}

std::optional<std::string> readProbe(const std::string& file, const std::string& fingerprint) {
    std::string text, why;
    // Anything but a complete read within 64 KiB is treated as no remembered answer, which leads
    // to a new probe.
    if (DataFile::read(file, 64 * 1024, text, why) != DataFile::Read::Whole) return std::nullopt;
    std::istringstream in(text);
    std::string stored, renderer;
    if (!std::getline(in, stored) || !std::getline(in, renderer) || stored != fingerprint)
        return std::nullopt;
    return renderer;
}

bool writeProbe(const std::string& file, const std::string& fingerprint, const std::string& glRenderer) {
    // Created afresh: nothing planted under the temporary name is written through.
    std::string temporary = file + ".tmp", why;
    ::unlink(temporary.c_str());
    int fd = DataFile::open(temporary, O_WRONLY | O_CREAT | O_EXCL, why, 0644);
    if (fd < 0) return false;
    std::string text = fingerprint + "\n" + glRenderer + "\n";
    // A short write counts as a failure, so a cut-off name is not renamed into place.
    bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    ::close(fd);
    if (!written) {
        ::unlink(temporary.c_str());
        return false;
    }
    std::error_code ec;
    // The rename replaces the old file in one step: a reader finds the old answer or the new one,
    // not a mixture.
    fs::rename(temporary, file, ec);
    return !ec;
}

RendererFacts gatherRendererFacts(const std::string& dataDir, std::string& note) {
    RendererFacts facts;
    facts.override = lower(env("ZBIRKO_RENDERER"));
    if (!facts.override.empty() && facts.override != "software" && facts.override != "accelerated") {
        note = "ZBIRKO_RENDERER takes software or accelerated, not " + facts.override.substr(0, 40);
        // A value that is not understood is reported and then treated as not set.
        facts.override.clear();
    }
    std::error_code ec;
    std::vector<std::string> nodes;
    // With an error code given, a missing /dev/dri yields an empty loop instead of an exception.
    for (const auto& entry : fs::directory_iterator("/dev/dri", ec)) nodes.push_back(entry.path().filename().string());
    // Folder order is not fixed; unsorted, the same devices could give a different fingerprint.
    std::sort(nodes.begin(), nodes.end());
    facts.gpuDevice = !nodes.empty();
    // chooseRenderer() decides both cases without the GL name, so the probe is spared.
    if (!facts.override.empty() || !facts.gpuDevice) return facts;

    // Devices with their kernel drivers, the GL driver folders and what steers Mesa: when any
    // of them changes, the remembered answer is stale.
    std::string fp = "video=" + env("SDL_VIDEODRIVER") + ";display=" + env("WAYLAND_DISPLAY") + "," +
                     env("DISPLAY") + ";sw=" + env("LIBGL_ALWAYS_SOFTWARE") + "," + env("GALLIUM_DRIVER") + "," +
                     env("MESA_LOADER_DRIVER_OVERRIDE") + ";";
    for (const auto& node : nodes) {
        // The link's last part is the driver's name. A node without such a link adds only its own
        // name, as in "card0=;".
        fp += node + "=" + fs::read_symlink("/sys/class/drm/" + node + "/device/driver", ec).filename().string() + ";";
    }
    for (const char* dir : {"/usr/lib/x86_64-linux-gnu/dri", "/usr/lib/aarch64-linux-gnu/dri",
                            "/usr/lib/i386-linux-gnu/dri", "/usr/lib64/dri", "/usr/lib/dri"})
        fp += stamp(dir);
    facts.fingerprint = fp;

    std::string file = (fs::path(dataDir) / "renderer-probe").string();
    facts.glRenderer = readProbe(file, fp);
    if (facts.glRenderer) return facts;
    facts.glRenderer = probeInChild();
    // An empty answer is not remembered, so a probe that failed once is tried again the next time.
    if (!facts.glRenderer->empty() && !writeProbe(file, fp, *facts.glRenderer))
        note = "cannot remember the GL probe in " + file;
    return facts;
}

}  // namespace zb
