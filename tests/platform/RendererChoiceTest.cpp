/*
 * Checks how the choice between software and accelerated drawing is made. isSoftwareGl() judges
 * the name of a GL renderer, chooseRenderer() weighs the override, the device and the remembered
 * name in that order and explains its choice, and readProbe() and writeProbe() keep such a name in
 * a file under a driver fingerprint.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/sdl/RendererChoice.hpp"

namespace zb {
namespace {

namespace fs = std::filesystem;

TEST(RendererChoice, ACpuRasteriserIsKnownByTheGlRendererName) {
    struct Case {
        const char* name;
        bool software;
    };
    // The AMD name contains LLVM and is still a GPU, so that word alone must not decide.
    for (const Case& c : {Case{"llvmpipe (LLVM 15.0.6, 256 bits)", true}, Case{"softpipe", true},
                          Case{"Mesa DRI swrast", true}, Case{"Software Rasterizer", true},
                          Case{"Google SwiftShader", true}, Case{"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
                          Case{"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49)", false},
                          Case{"NVIDIA GeForce GTX 1060/PCIe/SSE2", false}, Case{"", false}})
        EXPECT_EQ(isSoftwareGl(c.name), c.software) << c.name;
}

TEST(RendererChoice, OverrideThenDeviceNodesThenTheRememberedProbeDecide) {
    struct Case {
        RendererFacts facts;
        bool software;
        const char* reason;
    };
    // The first two rows set the override against the other facts: software wins over a device
    // with a GPU name, and accelerated wins over a missing device.
    const Case cases[] = {
        {{"software", true, "fp", std::string("AMD Radeon")}, true, "ZBIRKO_RENDERER=software"},
        {{"accelerated", false, "", std::nullopt}, false, "ZBIRKO_RENDERER=accelerated"},
        {{"", false, "", std::nullopt}, true, "no GPU device"},
        {{"", true, "fp", std::string("llvmpipe (LLVM 15.0.6, 256 bits)")}, true, "is a CPU rasteriser"},
        {{"", true, "fp", std::string("Mesa Intel(R) Xe Graphics")}, false, "GL renderer Mesa Intel"},
        {{"", true, "fp", std::string("")}, false, "GL renderer unknown"},
    };
    for (const Case& c : cases) {
        RendererChoice choice = chooseRenderer(c.facts);
        EXPECT_EQ(choice.software, c.software) << c.reason;
        // Looks for a part of the reason, since the full text can also carry the renderer's name.
        EXPECT_NE(choice.reason.find(c.reason), std::string::npos) << choice.reason;
    }
}

TEST(RendererChoice, TheProbeIsRememberedOnlyForTheSameDriverFingerprint) {
    fs::path dir = fs::temp_directory_path() / ("zbirko-probe-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::string file = (dir / "renderer-probe").string();
    // The file does not exist yet, which reads as no probe and not as an error.
    EXPECT_FALSE(readProbe(file, "card0=i915;"));
    ASSERT_TRUE(writeProbe(file, "card0=i915;", "Mesa Intel(R) UHD Graphics"));
    EXPECT_EQ(readProbe(file, "card0=i915;"), std::optional<std::string>("Mesa Intel(R) UHD Graphics"));
    EXPECT_FALSE(readProbe(file, "card0=amdgpu;"));  // another driver: probe again
    {
        // Leaves the right fingerprint with no name after it, which must not count as a probe. The
        // block closes the stream before the file is read.
        std::ofstream damaged(file, std::ios::trunc);
        damaged << "card0=i915;";
    }
    EXPECT_FALSE(readProbe(file, "card0=i915;"));
    fs::remove_all(dir);
}

}  // namespace
}  // namespace zb
