#pragma once
#include <optional>
#include <string>

namespace zb {

// Which SDL renderer a window gets. A GL driver that rasterises on the CPU draws an unchanged
// frame at full cost, so on such machines SDL's software renderer on the window surface is
// cheaper; a real GPU keeps the accelerated renderer with vsync.
struct RendererChoice {
    bool software = false;
    std::string reason;  // for the log
};

// What the choice is made from; gathered by gatherRendererFacts().
struct RendererFacts {
    std::string override;              // ZBIRKO_RENDERER: "software", "accelerated" or ""
    bool gpuDevice = false;            // a DRM device node exists
    std::string fingerprint;           // GPU devices and GL driver files as found now
    std::optional<std::string> glRenderer;  // GL_RENDERER remembered for that fingerprint
};

// True for the names Mesa and others give their CPU rasterisers.
bool isSoftwareGl(const std::string& glRenderer);
RendererChoice chooseRenderer(const RendererFacts& facts);

// Reads the override, the device nodes and the remembered probe in `dataDir`; when the
// fingerprint changed (or nothing is remembered), probes GL once in a child process, so this
// process never pays for a GL context, and remembers the answer.
RendererFacts gatherRendererFacts(const std::string& dataDir, std::string& note);

// The probe cache file: the fingerprint on the first line, GL_RENDERER on the second.
std::optional<std::string> readProbe(const std::string& file, const std::string& fingerprint);
bool writeProbe(const std::string& file, const std::string& fingerprint, const std::string& glRenderer);

}  // namespace zb
