/*
 * Checks how frame timings become log text: FrameProbe::cause names what took the time, begin and
 * end bracket a frame and report a slow one to the Log, and an opened file gets a line for each
 * frame, with marks in between.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/FrameProbe.hpp"
#include "engine/Log.hpp"

namespace zb {
namespace {

// A slow machine is diagnosed from its log: a frame over the limit names what took the time.
TEST(FrameProbe, ASlowFrameIsLoggedWithItsCause) {
    // Rasterising is part of drawing: 80 of 90 ms names the rasterising, while 2 of 60 ms leaves
    // "drawing 60 ms". The same 70 ms of stepping is logic unless a scene was loaded.
    struct Case {
        FrameProbe::Parts parts;
        const char* cause;
    } cases[] = {
        {{.stepMs = 1, .drawMs = 90, .rasterMs = 80, .biggest = "art/fx/clouds-left.svg 1100x1102"},
         "rasterising 80 ms (largest art/fx/clouds-left.svg 1100x1102)"},
        {{.stepMs = 70, .drawMs = 5, .sceneLoaded = true}, "loading a scene 70 ms"},
        {{.stepMs = 70, .drawMs = 5}, "logic 70 ms"},
        {{.stepMs = 1, .drawMs = 60, .rasterMs = 2}, "drawing 60 ms"},
        {{.stepMs = 1, .drawMs = 2, .presentMs = 60}, "presenting 60 ms"},
    };
    for (const Case& c : cases) EXPECT_EQ(FrameProbe::cause(c.parts), c.cause);

    Log log;
    FrameProbe probe(log);
    probe.begin();
    probe.end({.stepMs = 1});
    EXPECT_FALSE(log.contains("slow frame"));
    probe.begin();
    ::usleep(60 * 1000);
    // The sleep makes the real time between begin and end match the parts given, 1 + 59 ms.
    probe.end({.stepMs = 1, .drawMs = 59, .rasterMs = 58, .scene = 2, .biggest = "poz0.svg 1920x1080"});
    EXPECT_TRUE(log.contains("in scene 2: rasterising 58 ms (largest poz0.svg 1920x1080)"));
}

// With a file, every frame is a line of its timings and a script's taps are marks between them.
TEST(FrameProbe, TheFrameLogHasALineAFrameAndTheMarks) {
    namespace fs = std::filesystem;
    fs::path file = fs::temp_directory_path() / ("zbirko-frames-" + std::to_string(::getpid()) + ".tsv");
    {
        // The inner block destroys the probe before the file is read back, so its lines are
        // written out by then.
        Log log;
        FrameProbe probe(log);
        ASSERT_TRUE(probe.open(file.string()));
        probe.begin();
        probe.end({.scene = 1, .drew = true});
        probe.mark("tap Level1");
        probe.begin();
        probe.end({.scene = 1, .clouds = true, .covered = true});
    }
    std::ifstream in(file);
    std::string header, first, mark, second;
    std::getline(in, header);
    std::getline(in, first);
    std::getline(in, mark);
    std::getline(in, second);
    EXPECT_EQ(header.rfind("# frame\t", 0), 0u);
    EXPECT_EQ(first.rfind("1\t", 0), 0u);
    EXPECT_NE(mark.find(" tap Level1"), std::string::npos);
    // The mark takes no frame number, so the frame after it is 2.
    EXPECT_EQ(second.rfind("2\t", 0), 0u);
    EXPECT_EQ(second.substr(second.size() - 2), "\t1");  // covered
    fs::remove(file);
}

}  // namespace
}  // namespace zb
