#include "app/Driver.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>

#include "app/Game.hpp"
#include "app/Numbers.hpp"
#include "engine/Log.hpp"
#include "equations/GeneratorJednacine.hpp"
#include "foundation/Names.hpp"

namespace zb {

namespace {

std::string jsonString(const std::string& s) {
    std::string out = "\"";
    for (unsigned char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", c);
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

// A message argument from a script word: integer, real, bool or text.
Value argumentOf(const std::string& word) {
    long long i;
    double d;
    if (parseWhole(word, i)) return Value(static_cast<int>(i));
    if (word.find('.') != std::string::npos && parseReal(word, d)) return Value(static_cast<float>(d));
    if (word == "true") return Value(true);
    if (word == "false") return Value(false);
    return Value(word);
}

// --- the answering bot ------------------------------------------------------------------------

const char* const kAnswerButtons[3] = {"DugmeLevo", "DugmeSredina", "DugmeDesno"};

void step(Game& game, int n = 1) {
    for (int i = 0; i < n; ++i) game.frame(Game::kFixedStep, Game::kFixedStep, false);
}

// Where the answer button of a slot can be tapped now: active, its target on, and the first
// thing under the finger.
std::optional<Vec2> answerPoint(Game& game, int slot) {
    World& world = game.world();
    GameObject* button = world.find(kAnswerButtons[slot]);
    if (!button || !button->touchTarget()) return std::nullopt;
    Vec2 p = world.camera().worldToScreen(world.touchRect(*button).centre);
    if (world.raycast(p) != button) return std::nullopt;
    return p;
}

// Whether the panel can be answered: every answer button can be tapped and stood still since
// the frame before (a tap takes two frames). Call it once a frame.
struct PanelWatch {
    std::optional<Vec2> last[3];
    bool ready(Game& game) {
        bool ready = true;
        for (int slot = 0; slot < 3; ++slot) {
            auto p = answerPoint(game, slot);
            ready = ready && p && last[slot] && p->x == last[slot]->x && p->y == last[slot]->y;
            last[slot] = p;
        }
        return ready;
    }
};

// Runs frames until the panel can be answered, at most `seconds` of game time.
bool waitForPanel(Game& game, double seconds) {
    PanelWatch watch;
    int limit = static_cast<int>(std::lround(seconds / Game::kFixedStep));
    for (int i = 0; !watch.ready(game); ++i) {
        if (i >= limit) return false;
        step(game);
    }
    return true;
}

// Taps the button holding the right answer, or one that does not.
void tapAnswer(Game& game, bool right) {
    GameObject* panel = game.world().find(names::GeneratorJednacine);
    auto* generator = panel ? panel->get<GeneratorJednacine>() : nullptr;
    int correct = generator ? generator->TacanPozicija : 0;
    int slot = right ? correct : (correct + 1) % 3;
    Vec2 p = *answerPoint(game, slot);
    Input& input = game.world().input();
    input.touchBegan = input.touchHeld = true;
    input.touchPoint = p;
    step(game);
    input.touchEnded = true;
    input.touchHeld = false;
    input.touchPoint = p;
    step(game);
}

}  // namespace

int Driver::run() {
    for (const auto& c : script_.commands) {
        int rc = execute(c);
        if (rc != kPassed) {
            game_.quit();
            return rc;
        }
        if (quit_) break;
    }
    game_.quit();
    return kPassed;
}

void Driver::frames(int n) {
    for (int i = 0; i < n; ++i) game_.frame(Game::kFixedStep, Game::kFixedStep, false);
}

int Driver::fail(const Script::Command& c, const std::string& expected, const std::string& got) {
    std::fprintf(stderr, "%s:%d: expected %s, got %s\n", script_.file.c_str(), c.line, expected.c_str(),
                 got.c_str());
    return kFailed;
}

int Driver::bad(const Script::Command& c, const std::string& message) {
    std::fprintf(stderr, "%s:%d: %s\n", script_.file.c_str(), c.line, message.c_str());
    return kBadInput;
}

GameObject* Driver::touchable(const std::string& name) const {
    GameObject* best = nullptr;
    int bestLayer = 0;
    float bestZ = 0;
    for (GameObject* o : game_.world().findAll(name)) {
        if (!o->touchTarget()) continue;
        int layer = o->sprite() ? o->sprite()->layer : (o->label() ? o->label()->layer : 0);
        float z = o->drawnPosition().z;
        if (!best || z < bestZ - 1e-4f || (std::abs(z - bestZ) <= 1e-4f && layer > bestLayer)) {
            best = o;
            bestLayer = layer;
            bestZ = z;
        }
    }
    return best;
}

Vec2 Driver::screenPointOf(const GameObject& o) const {
    return game_.world().camera().worldToScreen(game_.world().touchRect(o).centre);
}

int Driver::execute(const Script::Command& c) {
    World& world = game_.world();
    Input& input = world.input();
    const auto& a = c.args;
    long long n = 0;
    double seconds = 0;

    if (c.verb == "seed") {
        if (!parseWhole(a[0], n) || n < 0) return bad(c, "seed takes a whole number");
        game_.random().seed(static_cast<unsigned long long>(n));
    } else if (c.verb == "wait") {
        if (!parseReal(a[0], seconds) || seconds < 0) return bad(c, "wait takes seconds");
        frames(static_cast<int>(std::lround(seconds / Game::kFixedStep)));
    } else if (c.verb == "frames") {
        if (!parseWhole(a[0], n) || n < 0) return bad(c, "frames takes a count");
        frames(static_cast<int>(n));
    } else if (c.verb == "tap" || c.verb == "press" || c.verb == "release") {
        GameObject* o = touchable(a[0]);
        if (!o) return bad(c, "no active object '" + a[0] + "' to touch");
        Vec2 p = screenPointOf(*o);
        if (c.verb != "release") {
            input.touchBegan = input.touchHeld = true;
            input.touchPoint = p;
            frames(1);
        }
        if (c.verb != "press") {
            input.touchEnded = true;
            input.touchHeld = false;
            input.touchPoint = p;
            frames(1);
        }
    } else if (c.verb == "drag") {
        double v[5];
        for (int i = 0; i < 5; ++i)
            if (!parseReal(a[static_cast<size_t>(i)], v[i])) return bad(c, "drag takes X1 Y1 X2 Y2 SECONDS");
        int steps = std::max(1, static_cast<int>(std::lround(v[4] / Game::kFixedStep)));
        Vec2 from{static_cast<float>(v[0]), static_cast<float>(v[1])};
        Vec2 to{static_cast<float>(v[2]), static_cast<float>(v[3])};
        input.touchBegan = input.touchHeld = true;
        input.touchPoint = from;
        frames(1);
        for (int i = 1; i <= steps; ++i) {
            Vec2 p = from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps));
            input.pointerDeltaX = p.x - input.touchPoint.x;
            input.touchPoint = p;
            if (i == steps) {
                input.touchEnded = true;
                input.touchHeld = false;
            }
            frames(1);
        }
    } else if (c.verb == "back") {
        input.backReleased = true;
        frames(1);
    } else if (c.verb == "key") {
        input.keysReleased.push_back(a[0]);
        frames(1);
    } else if (c.verb == "type") {
        GameObject* o = world.find(a[0]);
        if (!o || !o->textField()) return bad(c, "no active text field '" + a[0] + "'");
        o->textField()->focused = true;
        o->textField()->type(a[1]);
        input.typedText = a[1];
        frames(1);
    } else if (c.verb == "answer") {
        if (a[0] != "right" && a[0] != "wrong") return bad(c, "answer takes right or wrong");
        if (!waitForPanel(game_, 10.0))
            return fail(c, "an answer button to tap within 10 s", "none");
        tapAnswer(game_, a[0] == "right");
    } else if (c.verb == "play") {
        // play right|wrong|P% until active|inactive NAME [within SECONDS]
        long long percent = -1;
        if (a[0] == "right")
            percent = 100;
        else if (a[0] == "wrong")
            percent = 0;
        else if (a[0].size() < 2 || a[0].back() != '%' ||
                 !parseWhole(a[0].substr(0, a[0].size() - 1), percent) || percent < 0 ||
                 percent > 100)
            return bad(c, "play takes right, wrong or a percentage such as 70%");
        if (a.size() < 4 || a[1] != "until" || (a[2] != "active" && a[2] != "inactive") ||
            (a.size() > 4 &&
             (a.size() != 6 || a[4] != "within" || !parseReal(a[5], seconds) || seconds < 0)))
            return bad(c, "play takes MODE until active|inactive NAME [within SECONDS]");
        if (a.size() == 4) seconds = 300;
        bool wantActive = a[2] == "active";
        const double end = world.time() + seconds;
        PanelWatch watch;
        while ((world.find(a[3]) != nullptr) != wantActive) {
            if (world.time() >= end)
                return fail(
                    c,
                    "'" + a[3] + "' " + a[2] + " within " + (a.size() == 6 ? a[5] : "300") + " s",
                    world.find(a[3]) ? "active" : "inactive");
            if (watch.ready(game_)) {
                // The bot's own draw, the same in every run, so the game's draws stay untouched.
                std::minstd_rand draw(static_cast<unsigned>(world.frameCount()) * 2654435761u + 1u);
                tapAnswer(game_, static_cast<long long>(draw() % 100) < percent);
            } else {
                frames(1);
            }
        }
    } else if (c.verb == "host") {
        // As the host activity answers: a message with one text to the bridge object.
        GameObject* bridge = world.find("VideoReklame");
        if (!bridge) return bad(c, "no active object 'VideoReklame'");
        bridge->send(a[0], Value(a.size() > 1 ? a[1] : std::string()));
    } else if (c.verb == "pause-app") {
        game_.goToBackground();
    } else if (c.verb == "resume-app") {
        game_.comeBack();
    } else if (c.verb == "quit") {
        game_.quit();
        quit_ = true;
    } else if (c.verb == "expect scene") {
        if (!parseWhole(a[0], n)) return bad(c, "expect scene takes a number");
        if (world.scene() != n) return fail(c, "scene " + a[0], "scene " + std::to_string(world.scene()));
    } else if (c.verb == "expect active") {
        if (!world.find(a[0]))
            return fail(c, "'" + a[0] + "' active",
                        world.findAll(a[0], true).empty() ? "no such object" : "inactive");
    } else if (c.verb == "expect inactive") {
        if (world.find(a[0])) return fail(c, "'" + a[0] + "' inactive", "active");
    } else if (c.verb == "expect text") {
        GameObject* o = nullptr;
        for (GameObject* candidate : world.findAll(a[0]))
            if (candidate->label()) o = o ? o : candidate;
        if (!o) return fail(c, "text \"" + a[1] + "\" on '" + a[0] + "'", "no active label of that name");
        if (o->label()->text != a[1]) return fail(c, "\"" + a[1] + "\"", "\"" + o->label()->text + "\"");
    } else if (c.verb == "expect pref") {
        auto& prefs = game_.prefs();
        auto kind = prefs.kind(a[0]);
        std::string got = kind == PreferenceStore::Kind::Absent ? "absent"
                          : kind == PreferenceStore::Kind::Int ? std::to_string(prefs.getInt(a[0]))
                                                               : "\"" + prefs.getString(a[0]) + "\"";
        if (a[1] == "absent") {
            if (kind != PreferenceStore::Kind::Absent) return fail(c, a[0] + " absent", got);
        } else if (kind == PreferenceStore::Kind::Int) {
            if (!parseWhole(a[1], n) || prefs.getInt(a[0]) != n) return fail(c, a[0] + " = " + a[1], got);
        } else if (kind == PreferenceStore::Kind::String) {
            if (prefs.getString(a[0]) != a[1]) return fail(c, a[0] + " = \"" + a[1] + "\"", got);
        } else {
            return fail(c, a[0] + " = " + a[1], got);
        }
    } else if (c.verb == "expect log") {
        if (!game_.log().contains(a[0])) return fail(c, "a log line with \"" + a[0] + "\"", "none");
    } else if (c.verb == "screenshot") {
        if (!game_.screenshot(a[0])) return bad(c, "cannot write " + a[0]);
    } else if (c.verb == "dump") {
        std::string json = dumpJson();
        if (a.empty()) {
            std::fputs(json.c_str(), stdout);
        } else {
            std::ofstream out(a[0]);
            if (!out) return bad(c, "cannot write " + a[0]);
            out << json;
        }
    } else if (c.verb == "send") {
        GameObject* o = world.find(a[0]);
        if (!o) return bad(c, "no active object '" + a[0] + "'");
        o->send(a[1], a.size() > 2 ? argumentOf(a[2]) : Value());
    } else if (c.verb == "set-pref") {
        if (parseWhole(a[1], n)) game_.prefs().setInt(a[0], static_cast<int>(n));
        else game_.prefs().setString(a[0], a[1]);
        game_.prefs().commitFrame();
    } else if (c.verb == "set-pref-text") {
        game_.prefs().setString(a[0], a[1]);
        game_.prefs().commitFrame();
    } else if (c.verb == "delete-pref") {
        game_.prefs().deleteKey(a[0]);
        game_.prefs().commitFrame();
    } else if (c.verb == "load-scene") {
        if (!parseWhole(a[0], n) || n < 0 || n > 3) return bad(c, "load-scene takes 0 to 3");
        world.loadScene(static_cast<int>(n));
    }
    return kPassed;
}

std::string Driver::dumpJson() const {
    std::ostringstream out;
    World& world = game_.world();
    out << "{\"scene\": " << world.scene() << ", \"time\": " << world.time() << ", \"objects\": [\n";
    bool first = true;
    std::vector<std::pair<const GameObject*, int>> stack;
    for (auto it = world.objects().rbegin(); it != world.objects().rend(); ++it)
        if (!(*it)->parent()) stack.push_back({it->get(), 0});
    while (!stack.empty()) {
        auto [o, depth] = stack.back();
        stack.pop_back();
        Vec3 p = o->position();
        out << (first ? "" : ",\n") << "  {\"name\": " << jsonString(o->name()) << ", \"depth\": " << depth
            << ", \"activeSelf\": " << (o->activeSelf() ? "true" : "false")
            << ", \"active\": " << (o->activeInHierarchy() ? "true" : "false") << ", \"position\": [" << p.x
            << ", " << p.y << ", " << p.z << "]";
        if (o->label()) out << ", \"text\": " << jsonString(o->label()->text);
        out << "}";
        first = false;
        const auto& children = o->children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back({*it, depth + 1});
    }
    out << "\n]}\n";
    return out.str();
}

}  // namespace zb
