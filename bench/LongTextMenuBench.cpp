#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>
#include <string>

#include "engine/Log.hpp"
#include "engine/MemoryPreferenceStore.hpp"
#include "engine/Random.hpp"
#include "engine/RecordingAudioDevice.hpp"
#include "engine/Resources.hpp"
#include "engine/World.hpp"
#include "platform/sdl/SdlRenderer.hpp"
#include "scenes/Scenes.hpp"

namespace zb {
namespace {

namespace fs = std::filesystem;

constexpr const char* kLanguage = "Francuski";

// A resource folder like the shipped one whose French interface texts are each `words` words
// long and whose hero descriptions `infoWords` (a damaged or hostile language file that still
// passes the file-size cap); 0 keeps them.
class LongTextResources {
public:
    LongTextResources(int words, int infoWords) {
        root_ = fs::temp_directory_path() / ("zbirko-long-texts-" + std::to_string(::getpid()) + "-" +
                                             std::to_string(words) + "-" + std::to_string(infoWords));
        fs::remove_all(root_);
        fs::create_directories(root_);
        const fs::path shipped = ZBIRKO_RESOURCE_DIR;
        for (const auto& entry : fs::directory_iterator(shipped))
            if (entry.path().filename() != "Lokalizacija")
                fs::create_directory_symlink(entry.path(), root_ / entry.path().filename());
        for (const char* folder : {"Interfejs", "OpisLikova"}) {
            fs::create_directories(root_ / "Lokalizacija" / folder);
            for (const auto& entry : fs::directory_iterator(shipped / "Lokalizacija" / folder)) {
                fs::path to = root_ / "Lokalizacija" / folder / entry.path().filename();
                int n = std::string(folder) == "Interfejs" ? words : infoWords;
                if (n > 0 && entry.path().filename().string().rfind(kLanguage, 0) == 0)
                    lengthen(entry.path(), to, n);
                else
                    fs::create_symlink(entry.path(), to);
            }
        }
    }
    ~LongTextResources() { fs::remove_all(root_); }
    std::string root() const { return root_.string(); }

private:
    // Every text becomes its own words repeated until it has `words` of them.
    static void lengthen(const fs::path& from, const fs::path& to, int words) {
        std::ifstream in(from);
        std::stringstream xml;
        xml << in.rdbuf();
        std::string s = xml.str();
        static const std::regex text("<Tekst>([^<]*)</Tekst>");
        std::string out;
        auto last = s.cbegin();
        for (std::sregex_iterator it(s.begin(), s.end(), text), end; it != end; ++it) {
            out.append(last, (*it)[1].first);
            std::string own = (*it)[1].str();
            if (own.empty()) own = "text";
            std::string longer;
            for (int n = 0; n < words;) {
                std::istringstream split(own);
                for (std::string word; n < words && split >> word; ++n) longer += (n ? " " : "") + word;
            }
            out += longer;
            last = (*it)[1].second;
        }
        out.append(last, s.cend());
        std::ofstream(to) << out;
    }

    fs::path root_;
};

long statusKiB(const char* field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(field, 0) == 0) return std::stol(line.substr(std::string(field).size()));
    return -1;
}

// Building the menu scene and drawing its first frame at 1920x1080, as a launch in that
// language does. The peak is the process's resident memory while it happens.
void MenuWithLanguageTexts(benchmark::State& state, int words, int infoWords, int menuState) {
    TTF_Init();
    LongTextResources texts(words, infoWords);
    double seconds = 0;
    long peakKiB = 0, grownKiB = 0;
    for (auto _ : state) {
        {
            std::ofstream("/proc/self/clear_refs") << "5";  // starts the peak anew
        }
        long before = statusKiB("VmRSS:");
        auto began = std::chrono::steady_clock::now();
        MemoryPreferenceStore prefs;
        prefs.setString("jezik", kLanguage);
        Random random{1};
        Log log;
        log.setEcho(false);
        RecordingAudioDevice audio;
        Resources resources{texts.root(), log};
        World world{Services{prefs, random, log, audio, resources}};
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1920, 1080, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
        {
            SdlRenderer drawer(renderer, resources, log);
            world.camera().setScreenSize({1920, 1080});
            world.setSceneBuilder([](World& w, int scene) { scenes::build(w, scene); });
            scenes::boot(world, 1);
            world.step(1.0 / 60.0);
            if (menuState > 0)
                if (GameObject* kontrola = world.find("KontrolaSve"))
                    kontrola->send("PromeniStanje", std::to_string(menuState));
            world.step(1.0 / 60.0);
            drawer.draw(world, true);
        }
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
        long peak = statusKiB("VmHWM:");
        peakKiB = std::max(peakKiB, peak);
        grownKiB = std::max(grownKiB, peak - before);
    }
    state.counters["seconds"] = seconds / static_cast<double>(state.iterations());
    state.counters["peak_MB"] = static_cast<double>(peakKiB) / 1024.0;
    state.counters["grown_MB"] = static_cast<double>(grownKiB) / 1024.0;
    TTF_Quit();
}

// The shipped French texts, for comparison; then 3,000 words per text (about 18 kB each, the
// file well under the cap) on the main menu, and on the heroes screen with descriptions of
// 16,000 words (about 100 kB each).
BENCHMARK_CAPTURE(MenuWithLanguageTexts, shipped, 0, 0, 0)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(MenuWithLanguageTexts, words3000, 3000, 0, 0)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(MenuWithLanguageTexts, heroes_words3000_info16000, 3000, 16000, 3)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
}  // namespace zb
