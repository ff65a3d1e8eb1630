/*
 * Ties the game to the web page it runs in. The browser owns the loop: runFrames registers a step
 * that it calls back, and each step runs the game's frame, flushes the store and, the first time,
 * calls the page's hook. The other functions stand alone and share no state with the loop.
 */
#include "platform/web/BrowserPage.hpp"

#include <emscripten.h>

#include <cstdlib>

#include "platform/web/BrowserStore.hpp"

namespace zb::web {

namespace {

struct Loop {
    std::function<bool(double)> frame;
    bool shown = false;
};

void step(void* arg) {
    auto* loop = static_cast<Loop*>(arg);
    bool more = loop->frame(emscripten_get_now() / 1000.0);
    // Runs after the last frame too, so its changes get a flush attempt before the loop is
    // cancelled.
    flushStore();
    if (!loop->shown) {
        loop->shown = true;
        EM_ASM({
            if (Module.onFirstFrame) Module.onFirstFrame();
        });
    }
    if (!more) emscripten_cancel_main_loop();
}

}  // namespace

void useBundledResources() {
    setenv("ZBIRKO_RESOURCES", "/resources", 1);
}

std::vector<std::string> browserLanguages() {
    // Language tags hold letters, digits and "-" only, so a comma parts them safely.
    const char* list = emscripten_run_script_string(
        "(navigator.languages && navigator.languages.length ? Array.from(navigator.languages)"
        " : [navigator.language || '']).join(',')");
    std::vector<std::string> out;
    std::string tag;
    // The closing zero counts as a final comma, so the last tag is stored too: "de-DE,en" gives
    // two tags, an empty text none.
    for (const char* c = list ? list : "";; ++c) {
        if (*c == ',' || *c == 0) {
            if (!tag.empty()) out.push_back(tag);
            tag.clear();
            if (*c == 0) break;
        } else {
            tag += *c;
        }
    }
    return out;
}

bool download(const std::string& name, const std::string& bytes) {
    // The bytes are copied out of the heap before anything else runs; the name goes in as
    // text, never as script.
    int ok = EM_ASM_INT(
        {
            try {
                var data = HEAPU8.slice($2, $2 + $3);
                var blob = new Blob([data], {type : 'text/csv;charset=utf-8'});
                var url = URL.createObjectURL(blob);
                var a = document.createElement('a');
                a.href = url;
                a.download = UTF8ToString($0, $1);
                a.style.display = 'none';
                document.body.appendChild(a);
                a.click();
                document.body.removeChild(a);
                // The click only starts the download, so the URL stays valid for ten more seconds.
                setTimeout(function() { URL.revokeObjectURL(url); }, 10000);
                return 1;
            } catch (e) {
                return 0;
            }
        },
        name.data(), static_cast<int>(name.size()), bytes.data(), static_cast<int>(bytes.size()));
    return ok == 1;
}

void runFrames(std::function<bool(double)> frame) {
    // Lives as long as the page does.
    auto* loop = new Loop{std::move(frame)};
    // The first 0 asks for the browser's own frame rate; the second makes this call return at
    // once, so the loop's state cannot live on the caller's stack.
    emscripten_set_main_loop_arg(step, loop, 0, 0);
}

}  // namespace zb::web
