/*
 * Times each frame of the window loop, writes a tab-separated row for it when a log file is open,
 * and reports slow frames to the log with their likeliest cause. Each frame needs begin() before
 * its work and end() after it, with the measured parts. Without a file, slow frames are still
 * reported.
 */
#include "app/FrameProbe.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/DataFile.hpp"
#include "engine/Log.hpp"

namespace zb {

FrameProbe::~FrameProbe() {
    if (file_) std::fclose(file_);
}

bool FrameProbe::open(const std::string& path) {
    // Never through a link, and never into something that is not a file.
    std::string why;
    int fd = DataFile::open(path, O_WRONLY | O_CREAT | O_TRUNC, why, 0644);
    if (fd >= 0) file_ = ::fdopen(fd, "w");
    // If fdopen fails, the descriptor is still ours and must be closed here. Once it succeeds, the
    // stream owns it and the destructor's fclose closes both.
    if (!file_) {
        if (fd >= 0) why = std::strerror(errno);
        log_.warning("cannot write the frame log " + Log::clip(path) + ": " + why);
        if (fd >= 0) ::close(fd);
        return false;
    }
    std::fputs("# frame\tstart_ms\ttotal_ms\tstep_ms\tdraw_ms\traster_ms\tpresent_ms\tscene\tloaded\tclouds\tdrew\tbiggest\tcovered\n",
               file_);
    return true;
}

double FrameProbe::sinceStartMs(std::chrono::steady_clock::time_point t) const {
    return std::chrono::duration<double, std::milli>(t - start_).count();
}

void FrameProbe::begin() { frameStart_ = std::chrono::steady_clock::now(); }

std::string FrameProbe::cause(const Parts& p) {
    // Rasterising is part of the drawing time, so it is weighed against the rest of drawing. With
    // step 4, draw 20, raster 12 and present 3, the rest is 8 and rasterising is blamed; with
    // raster 8 the rest is 12, so the answer is "drawing 20 ms". Ties go to the earlier test.
    if (p.rasterMs >= p.stepMs && p.rasterMs >= p.drawMs - p.rasterMs && p.rasterMs >= p.presentMs)
        return "rasterising " + std::to_string(static_cast<int>(p.rasterMs)) + " ms" +
               (p.biggest.empty() ? "" : " (largest " + p.biggest + ")");
    if (p.stepMs >= p.drawMs && p.stepMs >= p.presentMs)
        return std::string(p.sceneLoaded ? "loading a scene " : "logic ") + std::to_string(static_cast<int>(p.stepMs)) +
               " ms";
    if (p.drawMs >= p.presentMs) return "drawing " + std::to_string(static_cast<int>(p.drawMs)) + " ms";
    return "presenting " + std::to_string(static_cast<int>(p.presentMs)) + " ms";
}

void FrameProbe::end(const Parts& p) {
    auto now = std::chrono::steady_clock::now();
    double total = std::chrono::duration<double, std::milli>(now - frameStart_).count();
    // Counted with or without a file, so row numbers start at 1 for the first frame ended, not the
    // first one written.
    ++frame_;
    if (file_)
        std::fprintf(file_, "%lld\t%.2f\t%.2f\t%.2f\t%.2f\t%.2f\t%.2f\t%d\t%d\t%d\t%d\t%s\t%d\n", frame_,
                     sinceStartMs(frameStart_), total, p.stepMs, p.drawMs, p.rasterMs, p.presentMs, p.scene,
                     p.sceneLoaded ? 1 : 0, p.clouds ? 1 : 0, p.drew ? 1 : 0, p.biggest.empty() ? "-" : p.biggest.c_str(),
                     p.covered ? 1 : 0);
    if (total > kSlowMs)
        log_.info("slow frame " + std::to_string(static_cast<int>(total)) + " ms in scene " + std::to_string(p.scene) +
                  ": " + cause(p));
}

void FrameProbe::mark(const std::string& what) {
    if (!file_) return;
    // Starts with # like the header, so a reader can tell marks from frame rows. The flush also
    // pushes out the rows buffered before it.
    std::fprintf(file_, "# %.2f %s\n", sinceStartMs(std::chrono::steady_clock::now()), Log::clip(what).c_str());
    std::fflush(file_);
}

}  // namespace zb
