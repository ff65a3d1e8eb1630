#pragma once
#include <string>

#include "engine/World.hpp"

namespace zb {

class Log;

// Starts the desktop's opener on an address and tells whether the browser came up. The opener
// runs with the address as its one argument, never through a shell, and what it prints goes
// nowhere: the game's terminal stays quiet.
class BrowserLauncher {
public:
    explicit BrowserLauncher(Log& log, double patienceSeconds = kPatienceSeconds)
        : log_(log), patience_(patienceSeconds) {}
    ~BrowserLauncher();
    BrowserLauncher(const BrowserLauncher&) = delete;
    BrowserLauncher& operator=(const BrowserLauncher&) = delete;

    // False when no opener could be started at all.
    bool open(const std::string& url);
    // Opened once the opener has finished well, or has been running a while (some openers wait
    // for the browser they started); Failed when it ended in an error.
    World::UrlOpening progress();

    // What a running opener is given that long before it counts as having opened the page.
    static constexpr double kPatienceSeconds = 2.0;

private:
    Log& log_;
    double patience_;
    long pid_ = 0;  // the opener still to be waited for
    double started_ = 0;
    World::UrlOpening outcome_ = World::UrlOpening::Failed;
};

}  // namespace zb
