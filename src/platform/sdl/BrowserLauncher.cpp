/*
 * Opens an address in the browser and reports how it went. On Unix desktops open starts xdg-open
 * as a child process, and progress polls it without blocking until the outcome is Opened or
 * Failed; pid_ stays set until the child is reaped. Elsewhere SDL answers at once and progress
 * repeats that answer.
 */
#include "platform/sdl/BrowserLauncher.hpp"

#include <SDL.h>

#include "engine/Log.hpp"

#if defined(__unix__) && !defined(__EMSCRIPTEN__)
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
extern char** environ;
#define ZB_SPAWN_OPENER 1
#endif

namespace zb {

#ifdef ZB_SPAWN_OPENER

namespace {
double now() {
    using namespace std::chrono;
    // A steady clock, so setting the system time neither stretches nor cuts the patience.
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

BrowserLauncher::~BrowserLauncher() {
    // An opener still running is left to finish on its own; one already done is reaped.
    if (pid_ > 0) ::waitpid(static_cast<pid_t>(pid_), nullptr, WNOHANG);
}

bool BrowserLauncher::open(const std::string& url) {
    progress();  // reaps an earlier opener that has finished
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (int fd : {0, 1, 2})
        posix_spawn_file_actions_addopen(&actions, fd, "/dev/null", fd == 0 ? O_RDONLY : O_WRONLY, 0);
    std::string program = "xdg-open";
    char* argv[] = {program.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    // Searches PATH for the program and returns the error number itself instead of setting errno.
    int error = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        log_.warning("no browser could be started: " + program + " is missing");
        outcome_ = World::UrlOpening::Failed;
        pid_ = 0;
        return false;
    }
    pid_ = pid;
    started_ = now();
    outcome_ = World::UrlOpening::Pending;
    return true;
}

World::UrlOpening BrowserLauncher::progress() {
    if (pid_ <= 0) return outcome_;
    int status = 0;
    pid_t done = ::waitpid(static_cast<pid_t>(pid_), &status, WNOHANG);
    // Zero means the opener is still running. With a patience of 2, one started at second 10
    // counts as Opened from 12 on, but pid_ is kept so that a later call can reap it.
    if (done == 0) {
        if (outcome_ == World::UrlOpening::Pending && now() - started_ >= patience_)
            outcome_ = World::UrlOpening::Opened;
        return outcome_;
    }
    pid_ = 0;
    // An opener that ends in an error after its patience ran out therefore stays Opened.
    if (outcome_ != World::UrlOpening::Pending) return outcome_;  // decided while it ran
    if (done > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0) {
        outcome_ = World::UrlOpening::Opened;
    } else {
        // A failed wait or an end by signal lands here too, logged as -1.
        outcome_ = World::UrlOpening::Failed;
        log_.warning("no browser could be started: the opener ended with status " +
                     std::to_string(done > 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1));
    }
    return outcome_;
}

#else

BrowserLauncher::~BrowserLauncher() = default;

// Elsewhere (the browser build, other desktops) SDL knows how to open a page.
bool BrowserLauncher::open(const std::string& url) {
    bool ok = SDL_OpenURL(url.c_str()) == 0;
    if (!ok) log_.warning(std::string("no browser could be started: ") + SDL_GetError());
    outcome_ = ok ? World::UrlOpening::Opened : World::UrlOpening::Failed;
    return ok;
}

World::UrlOpening BrowserLauncher::progress() { return outcome_; }

#endif

}  // namespace zb
