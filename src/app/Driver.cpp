/*
 * Plays a script against a running Game. run() hands each command to execute(), which finds its
 * row in the verb tables and calls the row's function; a result other than kPassed ends the
 * script. Commands that act as a player fill the world's Input and then run frames. bad() reports
 * a script that cannot be carried out and fail() a game that did not do as expected, each with its
 * own code. Between commands the driver keeps the noted text, the choice of taps or keys, and the
 * mark from which sounds are looked at.
 */
#include "app/Driver.hpp"

#include <cctype>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>

#include <SDL_keyboard.h>

#include "engine/TextField.hpp"
#include "foundation/ChildName.hpp"
#include "foundation/Profiles.hpp"
#include "menus/DecaEkran.hpp"
#include "app/Game.hpp"
#include "app/Numbers.hpp"
#include "engine/JsonText.hpp"
#include "engine/Label.hpp"
#include "engine/Log.hpp"
#include "engine/RecordingAudioDevice.hpp"
#include "equations/GeneratorJednacine.hpp"
#include "foundation/Names.hpp"
#include "scenes/SceneTable.hpp"

namespace zb {

namespace {

// Width and height from a PNG's header, or nullopt when the file is no PNG.
std::optional<std::pair<int, int>> pngSize(const std::string& path) {
    // A PNG starts with 8 signature bytes, then the length and name of its first chunk, then the
    // width at byte 16 and the height at byte 20. So 24 bytes are enough, and a shorter file gives
    // nullopt.
    std::ifstream in(path, std::ios::binary);
    unsigned char head[24] = {};
    if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return std::nullopt;
    if (head[0] != 0x89 || head[1] != 'P' || head[2] != 'N' || head[3] != 'G') return std::nullopt;
    // PNG numbers have the high byte first: 00 00 0F 00 gives 15 * 256 = 3840.
    auto be32 = [&](int at) {
        return static_cast<int>((head[at] << 24) | (head[at + 1] << 16) | (head[at + 2] << 8) | head[at + 3]);
    };
    return std::pair{be32(16), be32(20)};
}

// A message argument from a script word: integer, real, bool or text. False for a number
// outside what an int holds (a real too: handlers may take it as an int).
bool argumentOf(const std::string& word, Value& out) {
    long long i;
    double d;
    // The order of the tests decides the type: "7" becomes an int, "7.0" a float, "true" a bool. A
    // word such as "Scene" passes the look for an 'e' but is no real, so it goes on and ends as
    // text.
    if (parseWhole(word, i)) {
        // Read into a long long first, so that 2147483648 is seen as out of range instead of being
        // narrowed to another number.
        if (i < INT_MIN || i > INT_MAX) return false;
        out = Value(static_cast<int>(i));
    } else if ((word.find('.') != std::string::npos ||
                word.find_first_of("eE") != std::string::npos) &&
               parseReal(word, d)) {
        if (std::abs(d) > static_cast<double>(INT_MAX)) return false;
        out = Value(static_cast<float>(d));
    } else if (word == "true" || word == "false") {
        out = Value(word == "true");
    } else {
        out = Value(word);
    }
    return true;
}

// --- the answering bot ------------------------------------------------------------------------

// Runs n frames: at the fixed step, or on the window's clock in a real-time run.
void frames(Game& game, int n = 1) {
    for (int i = 0; i < n; ++i) game.scriptFrame();
}

// Where the answer button of a slot can be tapped now: active, its target on, and the first
// thing under the finger.
std::optional<Vec2> answerPoint(Game& game, int slot) {
    World& world = game.world();
    GameObject* button = world.find(names::AnswerButtons[slot]);
    if (!button || !button->touchTarget()) return std::nullopt;
    Vec2 p = world.camera().worldToScreen(world.touchRect(*button).centre);
    // Something drawn over the button's centre takes the hit instead, and the button then counts
    // as one that cannot be tapped.
    if (world.raycast(p) != button) return std::nullopt;
    return p;
}

// Whether the panel can be answered: every answer button can be tapped and stood still since
// the frame before (a tap takes two frames). Call it once a frame.
struct PanelWatch {
    // Where each button could be tapped at the call before. Empty at the start, so the first call
    // of ready() gives false and a panel needs at least two calls.
    std::optional<Vec2> last[3];
    bool ready(Game& game) {
        bool ready = true;
        // The loop goes on after a button that is not ready, because each slot's point has to be
        // stored for the next frame's comparison.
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
    // The watch is new for each wait, so at least one frame runs even when the panel already
    // stands still; with a limit of no frames the wait fails.
    PanelWatch watch;
    int limit = static_cast<int>(std::lround(seconds / Game::kFixedStep));
    for (int i = 0; !watch.ready(game); ++i) {
        if (i >= limit) return false;
        frames(game);
    }
    return true;
}

// Taps the button holding the right answer, or one that does not; or presses its key 1 to 3
// and runs the frames the key's tap takes.
void tapAnswer(Game& game, bool right, bool byKey = false) {
    GameObject* panel = game.world().find(names::GeneratorJednacine);
    auto* generator = panel ? panel->get<GeneratorJednacine>() : nullptr;
    int correct = generator ? generator->rightSlot() : 0;
    // The wrong pick is the next slot round: for right slot 0 it is 1, and for right slot 2 it is
    // (2 + 1) % 3 = 0. It never falls on the right one.
    int slot = right ? correct : (correct + 1) % 3;
    Input& input = game.world().input();
    if (byKey) {
        // Keys are named from 1 and slots counted from 0, so slot 2 is key "3".
        input.keysReleased.push_back(std::to_string(slot + 1));
        frames(game, 3);
        return;
    }
    // There must be a point here: the callers come only after PanelWatch has found all three
    // buttons ready, with no frame run in between.
    Vec2 p = *answerPoint(game, slot);
    input.touchBegan = input.touchHeld = true;
    input.touchPoint = p;
    frames(game);
    // The finger lifts where it came down, in a second frame. The point is not worked out again,
    // so a button that starts to move on the touch does not shift it.
    input.touchEnded = true;
    input.touchHeld = false;
    input.touchPoint = p;
    frames(game);
}

}  // namespace

int Driver::run() {
    for (const auto& c : script_.commands) {
        int rc = execute(c);
        if (rc != kPassed) {
            game_.quit();
            return rc;
        }
        // The game asked to end (its quit button): the process ends as the window's would.
        if (quit_ || game_.world().quitRequested()) break;
    }
    // After the `quit` command this is the second quit() on the same game, so quit() has to bear
    // being called twice.
    game_.quit();
    return kPassed;
}

// Script text and what the game shows may hold control bytes or be huge: escaped and cut, as
// the log does, before they reach the terminal.
int Driver::fail(const Script::Command& c, const std::string& expected, const std::string& got) {
    // The script's file and line come first, so the message leads straight to the command that did
    // not hold.
    std::string line = script_.file + ":" + std::to_string(c.line) + ": expected " + expected + ", got " + got;
    std::fprintf(stderr, "%s\n", Log::clip(line, Log::kMaxLine).c_str());
    return kFailed;
}

int Driver::bad(const Script::Command& c, const std::string& message) {
    std::string line = script_.file + ":" + std::to_string(c.line) + ": " + message;
    std::fprintf(stderr, "%s\n", Log::clip(line, Log::kMaxLine).c_str());
    return kBadInput;
}

GameObject* Driver::touchable(const std::string& name) const {
    GameObject* best = nullptr;
    int bestLayer = 0;
    float bestZ = 0;
    for (GameObject* o : game_.world().findAll(name)) {
        if (!o->touchTarget()) continue;
        // The layer comes from the sprite if there is one, else from the label; an object with
        // neither counts as layer 0.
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

// Aims at the centre of the touch area and not at the object's own position, as the two need not
// agree. answerPoint() aims the same way.
Vec2 Driver::screenPointOf(const GameObject& o) const {
    return game_.world().camera().worldToScreen(game_.world().touchRect(o).centre);
}

namespace {

// Seconds from a script word: a real from 0 to the driver's bound.
bool parseSeconds(const std::string& word, double& out) {
    // Both ends count as in range. A NaN fails the comparisons and is refused with the rest, so
    // framesIn() gets only numbers it can round.
    return parseReal(word, out) && out >= 0 && out <= Driver::kMaxSeconds;
}

using C = const Script::Command&;

// Rounds to the nearest whole frame, so a time under half a step gives no frame at all. If the
// step were 0.02 s, 0.5 s would make 25 frames.
int framesIn(double seconds) {
    return static_cast<int>(std::lround(seconds / Game::kFixedStep));
}

// Whether a word is written as a number, so that one out of range is a script error and not
// silently taken as text.
bool looksNumeric(const std::string& word) {
    // Looks only at an optional sign and the character after it: "-5", ".5" and also "3rd" count
    // as numeric, while "abc" and a lone "-" do not. The size test covers the empty word and the
    // lone sign.
    size_t i = (!word.empty() && (word[0] == '-' || word[0] == '+')) ? 1 : 0;
    return i < word.size() && (std::isdigit(static_cast<unsigned char>(word[i])) || word[i] == '.');
}

}  // namespace

// The commands by group; `verbs()` lists the groups in this order.
std::span<const Driver::Verb> Driver::timeVerbs() {
    // A row holds the name, the arguments as the help shows them, the least and most arguments,
    // the function and the help text. Handlers read c.args up to the least count without a test of
    // their own, so the counts must match what they read. The table is static because the returned
    // span only points into it.
    static const Verb table[] = {
        {"seed", "N", 1, 1, [](Driver& d, C c) { return d.seed(c); },
         "seeds the game's random draws"},
        {"wait", "SECONDS", 1, 1, [](Driver& d, C c) { return d.wait(c); },
         "runs the game for SECONDS of game time"},
        {"frames", "N", 1, 1, [](Driver& d, C c) { return d.runFrames(c); }, "runs N frames"},
    };
    return table;
}

// tap, press and release are one function with two flags, down and up. A press without a release
// leaves touchHeld set, so later commands run with the finger still down.
std::span<const Driver::Verb> Driver::inputVerbs() {
    static const Verb table[] = {
        {"tap", "NAME", 1, 1, [](Driver& d, C c) { return d.touch(c, true, true); },
         "touches the front-most active NAME (its centre must be on screen), lets go next frame"},
        {"press", "NAME", 1, 1, [](Driver& d, C c) { return d.touch(c, true, false); },
         "puts a finger down on NAME"},
        {"release", "NAME", 1, 1, [](Driver& d, C c) { return d.touch(c, false, true); },
         "lifts the finger from NAME"},
        {"drag", "X1 Y1 X2 Y2 SECONDS", 5, 5, [](Driver& d, C c) { return d.drag(c); },
         "drags a finger between two screen points"},
        {"back", "", 0, 0,
         [](Driver& d, C) {
             // The flag is set before the frame runs, since it is during a frame that the game
             // reads its input.
             d.game_.world().input().backReleased = true;
             frames(d.game_);
             return kPassed;
         },
         "presses the back key (Escape)"},
        {"key", "K", 1, 1, [](Driver& d, C c) { return d.key(c); },
         "releases keyboard key K (a key name such as F12 or S; Shift+Tab)"},
        {"type", "NAME TEXT", 2, 2, [](Driver& d, C c) { return d.type(c); },
         "types TEXT into the text field NAME"},
    };
    return table;
}

std::span<const Driver::Verb> Driver::answerVerbs() {
    static const Verb table[] = {
        {"answer", "right|wrong", 1, 1, [](Driver& d, C c) { return d.answer(c); },
         "waits up to 10 s for the answer buttons and taps a right or a wrong one"},
        {"answer-with", "taps|keys", 1, 1,
         [](Driver& d, C c) {
             if (c.args[0] != "taps" && c.args[0] != "keys") return d.bad(c, "answer-with takes taps or keys");
             // Holds for the rest of the script or until the next answer-with; answer, play,
             // answer-until and answer-without all read it.
             d.answerKeys_ = c.args[0] == "keys";
             return kPassed;
         },
         "answer and play tap the buttons (the default) or press their keys 1 to 3"},
        {"play", "right|wrong|P% until active|inactive NAME [within SECONDS]", 4, 6,
         [](Driver& d, C c) { return d.play(c); },
         "answers whenever it can until NAME is active or inactive (default within 300 s)"},
        {"note", "NAME", 1, 1, [](Driver& d, C c) { return d.note(c); },
         "remembers what the active label NAME shows (the equation: Jednacina)"},
        {"answer-until", "NAME right|wrong MIN MAX", 4, 4,
         [](Driver& d, C c) { return d.answerUntil(c, true); },
         "answers until NAME shows the noted text, which must come as question MIN to MAX"},
        {"answer-without", "NAME right|wrong N", 3, 3,
         [](Driver& d, C c) { return d.answerUntil(c, false); },
         "answers N questions, none of which may show the noted text on NAME"},
    };
    return table;
}

// These go to Game or the world directly and run no frame here. A script that wants to see what
// follows from a pause or a new date has to add a wait or frames.
std::span<const Driver::Verb> Driver::appVerbs() {
    static const Verb table[] = {
        {"host", "MESSAGE [ARG]", 1, 2, [](Driver& d, C c) { return d.host(c); },
         "delivers a host answer to \"VideoReklame\""},
        {"clock", "YYYY-MM-DD", 1, 1, [](Driver& d, C c) { return d.clock(c); },
         "stands the wall clock at noon (universal time) of that day"},
        {"pause-app", "", 0, 0,
         [](Driver& d, C) {
             d.game_.goToBackground();
             return kPassed;
         },
         "sends the game to the background"},
        {"resume-app", "", 0, 0,
         [](Driver& d, C) {
             d.game_.comeBack();
             return kPassed;
         },
         "brings the game back"},
        {"quit", "", 0, 0,
         [](Driver& d, C) {
             d.game_.quit();
             // run() looks at this flag after the command and leaves its loop with kPassed, so
             // commands below a `quit` are not carried out.
             d.quit_ = true;
             return kPassed;
         },
         "quits the game and ends the script"},
    };
    return table;
}

// The first word is part of the verb's name, and execute() goes by it: a command that starts with
// "expect" leaves the sound mark where it is. A new expectation needs that prefix, or a following
// `expect sound` would look at the wrong command.
std::span<const Driver::Verb> Driver::expectVerbs() {
    static const Verb table[] = {
        {"expect scene", "N", 1, 1, [](Driver& d, C c) { return d.expectScene(c); },
         "the scene on show is N"},
        {"expect active", "NAME", 1, 1, [](Driver& d, C c) { return d.expectActive(c, true); },
         "an object NAME is active"},
        {"expect inactive", "NAME", 1, 1, [](Driver& d, C c) { return d.expectActive(c, false); },
         "no object NAME is active (one must exist)"},
        {"expect text", "NAME \"TEXT\"", 2, 2, [](Driver& d, C c) { return d.expectText(c); },
         "the active label NAME shows TEXT"},
        {"expect pref", "KEY VALUE|absent", 2, 2, [](Driver& d, C c) { return d.expectPref(c); },
         "the stored preference KEY holds VALUE, or is absent"},
        {"expect volume", "NAME V", 2, 2, [](Driver& d, C c) { return d.expectVolume(c); },
         "the active audio source NAME plays at volume V"},
        {"expect log", "\"TEXT\"", 1, 1,
         [](Driver& d, C c) {
             if (!d.game_.log().contains(c.args[0]))
                 return d.fail(c, "a log line with \"" + c.args[0] + "\"", "none");
             return kPassed;
         },
         "a log line so far contains TEXT"},
        {"expect log-count", "\"TEXT\" N", 2, 2,
         [](Driver& d, C c) {
             int n = 0;
             // 0 is allowed, which is how a script states that a line has not been logged.
             if (!parseInt(c.args[1], 0, 1000000, n)) return d.bad(c, "expect log-count takes a count");
             size_t got = d.game_.log().count(c.args[0]);
             if (got != static_cast<size_t>(n))
                 return d.fail(c, c.args[1] + " log lines with \"" + c.args[0] + "\"", std::to_string(got));
             return kPassed;
         },
         "exactly N log lines so far contain TEXT"},
        {"expect sound", "N|none", 1, 1, [](Driver& d, C c) { return d.expectSound(c); },
         "the command before (expectations aside) played sound effect N, or none"},
        {"expect child", "NAME|ID", 1, 1, [](Driver& d, C c) { return d.expectChild(c); },
         "the child playing now has that name (or id)"},
        {"expect data-png", "WxH", 1, 1, [](Driver& d, C c) { return d.expectDataPng(c); },
         "a PNG file in the data folder measures W by H pixels"},
    };
    return table;
}

std::span<const Driver::Verb> Driver::fileVerbs() {
    static const Verb table[] = {
        {"screenshot", "FILE.png", 1, 1,
         [](Driver& d, C c) {
             // A file that cannot be written is reported as bad input, not as a failed
             // expectation, since it says nothing about how the game behaves.
             if (!d.game_.screenshot(c.args[0])) return d.bad(c, "cannot write " + c.args[0]);
             return kPassed;
         },
         "draws the screen into a PNG file"},
        {"dump", "[FILE.json]", 0, 1, [](Driver& d, C c) { return d.dump(c); },
         "writes the object tree; \"touchable\": true marks what tap can touch"},
    };
    return table;
}

// set-pref chooses the type from the word, while set-pref-text does not: for the value 5 the first
// stores an int and the second the text "5". Use set-pref-text for a text that begins like a
// number, as set-pref refuses it.
std::span<const Driver::Verb> Driver::stateVerbs() {
    static const Verb table[] = {
        {"send", "OBJECT MESSAGE [ARG]", 2, 3, [](Driver& d, C c) { return d.sendMessage(c); },
         "sends MESSAGE with an int, real, true/false or text"},
        {"set-pref", "KEY VALUE", 2, 2, [](Driver& d, C c) { return d.setPref(c); },
         "stores an int (or a text that is no number)"},
        {"set-pref-text", "KEY TEXT", 2, 2,
         [](Driver& d, C c) {
             d.game_.prefs().setString(c.args[0], c.args[1]);
             // The commands that write or delete a preference run no frame, so each of them
             // commits its change itself.
             d.game_.prefs().commitFrame();
             return kPassed;
         },
         "stores a text"},
        {"delete-pref", "KEY", 1, 1,
         [](Driver& d, C c) {
             d.game_.prefs().deleteKey(c.args[0]);
             d.game_.prefs().commitFrame();
             return kPassed;
         },
         "deletes a stored preference"},
        {"load-scene", "N", 1, 1, [](Driver& d, C c) { return d.loadScene(c); },
         "loads scene N at the end of the frame"},
    };
    return table;
}

// add and remove work on the profiles directly and need no special screen. pick and pass-check act
// through what is on show, as a finger would, and fail when their screen is not there.
std::span<const Driver::Verb> Driver::childVerbs() {
    static const Verb table[] = {
        {"child add", "NAME [PICTURE]", 1, 2, [](Driver& d, C c) { return d.childAdd(c); },
         "puts a child on the device's list, as a grown-up does"},
        {"child pick", "NAME", 1, 1, [](Driver& d, C c) { return d.childPick(c); },
         "taps that child's picture on the \"Who is playing?\" screen"},
        {"child pass-check", "", 0, 0, [](Driver& d, C c) { return d.childPassCheck(c); },
         "types the number the grown-up check shows and holds its button for 3 s, as a grown-up does (the list or the screen that asked follows)"},
        {"child remove", "NAME", 1, 1, [](Driver& d, C c) { return d.childRemove(c); },
         "takes a child off the list, as a grown-up does (refused for the child playing)"},
    };
    return table;
}

// The groups are joined once, at the first call, and kept for good, so pointers into the list stay
// valid. Lookup, argument counts and help all read it: a new row in a group is enough, but a new
// group has to be added here.
std::span<const Driver::Verb> Driver::verbs() {
    static const std::vector<Verb> all = [] {
        std::vector<Verb> out;
        for (std::span<const Verb> group : {timeVerbs(), inputVerbs(), answerVerbs(), appVerbs(),
                                            expectVerbs(), fileVerbs(), stateVerbs(), childVerbs()})
            out.insert(out.end(), group.begin(), group.end());
        return out;
    }();
    return all;
}

// Takes the counts from the same rows that execute() runs, so the two cannot drift apart. nullopt
// means the verb is unknown.
std::optional<Script::Arity> Driver::arity(const std::string& verb) {
    const Verb* known = findVerb(verb);
    if (!known) return std::nullopt;
    return Script::Arity{known->minArgs, known->maxArgs};
}

// --- the commands that take more than a few lines ------------------------------------------

int Driver::seed(const Script::Command& c) {
    long long n;
    // A negative number is refused because the cast below would turn it into a huge seed.
    if (!parseWhole(c.args[0], n) || n < 0) return bad(c, "seed takes a whole number");
    game_.random().seed(static_cast<unsigned long long>(n));
    return kPassed;
}

int Driver::wait(const Script::Command& c) {
    double seconds;
    if (!parseSeconds(c.args[0], seconds)) return bad(c, "wait takes 0 to 3600 seconds");
    frames(game_, framesIn(seconds));
    return kPassed;
}

int Driver::runFrames(const Script::Command& c) {
    int n;
    if (!parseInt(c.args[0], 0, kMaxFrames, n))
        return bad(c, "frames takes a count from 0 to " + std::to_string(kMaxFrames));
    frames(game_, n);
    return kPassed;
}

int Driver::drag(const Script::Command& c) {
    double v[5];
    for (int i = 0; i < 4; ++i)
        if (!parseReal(c.args[static_cast<size_t>(i)], v[i]) || std::abs(v[i]) > 1e6)
            return bad(c, "drag takes X1 Y1 X2 Y2 SECONDS");
    if (!parseSeconds(c.args[4], v[4])) return bad(c, "drag takes 0 to 3600 seconds");
    Input& input = game_.world().input();
    // At least one step, so that a drag of 0 seconds still gets to its end and lifts the finger.
    // With the frame that puts the finger down, a drag runs steps + 1 frames.
    int steps = std::max(1, framesIn(v[4]));
    Vec2 from{static_cast<float>(v[0]), static_cast<float>(v[1])};
    Vec2 to{static_cast<float>(v[2]), static_cast<float>(v[3])};
    input.touchBegan = input.touchHeld = true;
    input.touchPoint = from;
    frames(game_);
    for (int i = 1; i <= steps; ++i) {
        // Each point is worked out from the start and not from the point before, so rounding does
        // not add up. From x 100 to 300 in 4 steps the finger goes to 150, 200, 250 and 300.
        Vec2 p = from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps));
        // Must come before touchPoint is overwritten, as the delta is measured from the point of
        // the frame before.
        input.pointerDeltaX = p.x - input.touchPoint.x;
        input.touchPoint = p;
        // The finger lifts in the same frame as the last move, so no frame passes with it resting
        // at the end point.
        if (i == steps) {
            input.touchEnded = true;
            input.touchHeld = false;
        }
        frames(game_);
    }
    return kPassed;
}

int Driver::key(const Script::Command& c) {
    // Key names are the platform's, as the window reports released keys; Tab with Shift held
    // comes as "Shift+Tab".
    if (c.args[0] == "Shift+Tab") {
        game_.world().input().keysReleased.push_back(c.args[0]);
        frames(game_);
        return kPassed;
    }
    // The way through the key code and back gives SDL's own spelling, which is the form the game
    // sees: "f12" becomes "F12" and "s" becomes "S".
    SDL_Keycode code = SDL_GetKeyFromName(c.args[0].c_str());
    std::string name = code == SDLK_UNKNOWN ? "" : SDL_GetKeyName(code);
    if (name.empty()) return bad(c, "no key named '" + c.args[0] + "'");
    game_.world().input().keysReleased.push_back(name);
    frames(game_);
    return kPassed;
}

int Driver::type(const Script::Command& c) {
    GameObject* o = game_.world().find(c.args[0]);
    // Only an active object with a text field will do; anything else is a mistake in the script
    // and is reported before the focus moves.
    if (!o || !o->textField()) return bad(c, "no active text field '" + c.args[0] + "'");
    // As a player does: the field gets the focus and the frame's typed text goes into it.
    game_.world().focusTextField(o);
    game_.world().input().typedText = c.args[1];
    frames(game_);
    return kPassed;
}

int Driver::answer(const Script::Command& c) {
    if (c.args[0] != "right" && c.args[0] != "wrong") return bad(c, "answer takes right or wrong");
    if (!waitForPanel(game_, 10.0)) return fail(c, "an answer button to tap within 10 s", "none");
    // Only the frames of the tap or key itself run here, so what the answer brings about may need
    // a wait before it is expected.
    tapAnswer(game_, c.args[0] == "right", answerKeys_);
    return kPassed;
}

// Objects without a label are passed over, so a name shared with a plain object still finds its
// text. The pointer belongs to the object: read it at once and do not keep it across frames.
const Label* Driver::activeLabel(const std::string& name) const {
    for (GameObject* candidate : game_.world().findAll(name))
        if (candidate->label()) return candidate->label();
    return nullptr;
}

int Driver::note(const Script::Command& c) {
    const Label* l = activeLabel(c.args[0]);
    if (!l) return bad(c, "no active label '" + c.args[0] + "'");
    // A copy of the text, because the label will show something else by the time it is compared. A
    // later note replaces it.
    noted_ = l->text;
    return kPassed;
}

// Question k is the k-th the command sees; each one that is not the noted text is answered.
int Driver::answerUntil(const Script::Command& c, bool until) {
    const std::string& how = c.args[1];
    if (how != "right" && how != "wrong") return bad(c, c.verb + " takes right or wrong");
    // In answer-until the two numbers are the first and last question at which the text may come.
    // In answer-without the one number is the last question to look at.
    long long first = 1, last = 0;
    if (until ? !parseWhole(c.args[2], first) || !parseWhole(c.args[3], last)
              : !parseWhole(c.args[2], last))
        return bad(c, c.verb + " takes whole numbers of questions");
    // Puts the allowed range beyond the loop: with N = 5, first is 6 while k ends at 5, so the
    // noted text fails the command wherever it turns up.
    if (!until) first = last + 1;
    if (first < 1 || last < (until ? first : 1) || last > 1000)
        return bad(c, "questions are counted from 1 to at most 1000");
    // Without a noted text there is nothing to compare with, and *noted_ below must not be read.
    if (!noted_) return bad(c, c.verb + " needs a 'note' before it");
    // With MIN 3 and MAX 5, the noted text at question 2 fails as too early and at question 3
    // passes; if questions 1 to 5 all show something else, each is answered and the command fails
    // after the loop.
    for (long long k = 1; k <= last; ++k) {
        if (!waitForPanel(game_, 10.0))
            return fail(c, "question " + std::to_string(k) + " within 10 s", "none");
        // Read only once the panel is ready, so that the text belongs to a question that can be
        // answered.
        const Label* l = activeLabel(c.args[0]);
        if (!l) return bad(c, "no active label '" + c.args[0] + "'");
        if (l->text == *noted_) {
            // On a pass the noted question is left unanswered on the screen, for the next command
            // to deal with.
            if (k >= first) return kPassed;
            return fail(c,
                        until ? "\"" + *noted_ + "\" as question " + c.args[2] + " to " + c.args[3]
                              : "no \"" + *noted_ + "\" in " + c.args[2] + " questions",
                        "it as question " + std::to_string(k));
        }
        tapAnswer(game_, how == "right", answerKeys_);
    }
    if (!until) return kPassed;
    return fail(c, "\"" + *noted_ + "\" as question " + c.args[2] + " to " + c.args[3],
                "not within " + c.args[3] + " questions");
}

int Driver::host(const Script::Command& c) {
    // As the host activity answers: a message with one text to the bridge object.
    GameObject* bridge = game_.world().find(names::VideoReklame);
    if (!bridge) return bad(c, "no active object 'VideoReklame'");
    // A message without ARG still carries a text, an empty one, so the receiver gets the same type
    // either way.
    if (!bridge->send(c.args[0], Value(c.args.size() > 1 ? c.args[1] : std::string())))
        return bad(c, "no behaviour on 'VideoReklame' receives '" + c.args[0] + "'");
    return kPassed;
}

int Driver::clock(const Script::Command& c) {
    int y = 0, m = 0, day = 0;
    char tail = 0;
    // The %c after the date is there to catch a tail: "2026-12-23x" gives 4 matches instead of 3
    // and is refused. DateTime then judges whether the day exists, and gets this one as
    // 12/23/2026.
    if (std::sscanf(c.args[0].c_str(), "%4d-%2d-%2d%c", &y, &m, &day, &tail) != 3 ||
        !DateTime::parseMonthDayYear(std::to_string(m) + "/" + std::to_string(day) + "/" +
                                     std::to_string(y)))
        return bad(c, "clock takes a date such as 2026-12-23");
    std::int64_t ticks = DateTime::fromCivilUtc(y, m, day, 12);
    // The clock stands still: each reading gives the same ticks until another `clock` replaces it.
    // ticks is captured by value because the function ends before the clock is read.
    game_.world().setWallClock([ticks] { return ticks; });
    return kPassed;
}

int Driver::expectScene(const Script::Command& c) {
    long long n;
    if (!parseWhole(c.args[0], n)) return bad(c, "expect scene takes a number");
    int scene = game_.world().scene();
    if (scene != n) return fail(c, "scene " + c.args[0], "scene " + std::to_string(scene));
    return kPassed;
}

int Driver::expectText(const Script::Command& c) {
    GameObject* o = nullptr;
    // When several active labels share the name, only the first one found is compared.
    for (GameObject* candidate : game_.world().findAll(c.args[0]))
        if (candidate->label()) o = o ? o : candidate;
    if (!o)
        return fail(c, "text \"" + c.args[1] + "\" on '" + c.args[0] + "'",
                    "no active label of that name");
    if (o->label()->text != c.args[1])
        return fail(c, "\"" + c.args[1] + "\"", "\"" + o->label()->text + "\"");
    return kPassed;
}

int Driver::expectVolume(const Script::Command& c) {
    double v;
    if (!parseReal(c.args[1], v)) return bad(c, "expect volume takes a number from 0 to 1");
    GameObject* o = nullptr;
    for (GameObject* candidate : game_.world().findAll(c.args[0]))
        if (candidate->audio()) o = o ? o : candidate;
    if (!o) return fail(c, "an audio source '" + c.args[0] + "'", "no active one");
    char got[32];
    std::snprintf(got, sizeof got, "%g", static_cast<double>(o->audio()->volume()));
    // The volume is a float and the script's number a double, so equality would be too strict: 0.7
    // is held as about 0.69999999. A difference up to 0.005 passes.
    if (std::fabs(o->audio()->volume() - v) > 0.005)
        return fail(c, "volume " + c.args[1], std::string("volume ") + got);
    return kPassed;
}

int Driver::expectDataPng(const Script::Command& c) {
    int w = 0, h = 0;
    char x = 0;
    // The %c takes the character between the numbers, so "3840x2160" gives 3840, 'x' and 2160.
    // Sizes of zero or less are refused.
    if (std::sscanf(c.args[0].c_str(), "%d%c%d", &w, &x, &h) != 3 || x != 'x' || w <= 0 || h <= 0)
        return bad(c, "expect data-png takes a size such as 3840x2160");
    std::string found;
    // One PNG of the right size is enough. The others are gathered with their sizes for the
    // failure message; one whose header cannot be read is named without a size.
    for (const auto& entry : std::filesystem::directory_iterator(game_.dataDir())) {
        if (entry.path().extension() != ".png") continue;
        auto size = pngSize(entry.path().string());
        if (size && size->first == w && size->second == h) return kPassed;
        found += (found.empty() ? "" : ", ") + entry.path().filename().string() +
                 (size ? " " + std::to_string(size->first) + "x" + std::to_string(size->second) : "");
    }
    return fail(c, "a " + c.args[0] + " PNG in the data folder", found.empty() ? "none" : found);
}

int Driver::dump(const Script::Command& c) {
    std::string json = dumpJson();
    if (c.args.empty()) {
        std::fputs(json.c_str(), stdout);
        return kPassed;
    }
    std::ofstream out(c.args[0]);
    if (!out) return bad(c, "cannot write " + c.args[0]);
    out << json;
    return kPassed;
}

int Driver::sendMessage(const Script::Command& c) {
    GameObject* o = game_.world().find(c.args[0]);
    if (!o) return bad(c, "no active object '" + c.args[0] + "'");
    // Without ARG the message goes out with a Value as its default constructor leaves it.
    Value arg;
    if (c.args.size() > 2 && !argumentOf(c.args[2], arg))
        return bad(c, "the argument '" + c.args[2] + "' is out of range");
    if (!o->send(c.args[1], arg))
        return bad(c, "no behaviour on '" + c.args[0] + "' receives '" + c.args[1] + "'");
    return kPassed;
}

int Driver::setPref(const Script::Command& c) {
    int n;
    // Three outcomes in this order: "5" is stored as an int, "99999999999" and "2.5" are refused
    // as numbers that do not fit, and "abc" is stored as text. Without the middle test a number
    // too large would be stored as text unnoticed.
    if (parseInt(c.args[1], INT_MIN, INT_MAX, n))
        game_.prefs().setInt(c.args[0], n);
    else if (looksNumeric(c.args[1]))
        return bad(c, "set-pref takes a whole number that fits an int, not '" + c.args[1] + "'");
    else
        game_.prefs().setString(c.args[0], c.args[1]);
    game_.prefs().commitFrame();
    return kPassed;
}

int Driver::loadScene(const Script::Command& c) {
    int n;
    if (!parseInt(c.args[0], 0, scenes::lastScene(), n))
        return bad(c, "load-scene takes a scene number: " + scenes::sceneList());
    // No frame runs here, so the script has to run one before it expects anything of the new
    // scene.
    game_.world().loadScene(n);
    return kPassed;
}

int Driver::childAdd(const Script::Command& c) {
    int picture = 1;
    if (c.args.size() > 1 && !parseInt(c.args[1], 1, Profiles::kPictures, picture))
        return bad(c, "child add takes a picture from 1 to 12");
    int id = 0;
    Profiles::Result r = game_.profiles().add(c.args[0], picture, id);
    // A bad name has a more exact reason, which Profiles keeps, so it is asked for at once. A
    // refusal counts as a failed expectation and not as a bad script, since the profiles' own
    // rules decide it.
    if (r == Profiles::Result::BadName)
        return fail(c, "the child added", childname::describe(game_.profiles().nameProblem()));
    if (r != Profiles::Result::Done) return fail(c, "the child added", Profiles::describe(r));
    return kPassed;
}

// Finds the card by the text of its "Ime" child, then touches it by the card's own object name. A
// child on another page is not found, because cards that are not active are passed over.
int Driver::childPick(const Script::Command& c) {
    // The card whose name shows the child's, on the page on show.
    for (const auto& o : game_.world().objects()) {
        if (!o->activeInHierarchy() || o->dying() || o->name().rfind("DeteDugme", 0) != 0) continue;
        const GameObject* ime = o->child("Ime");
        if (!ime || !ime->label() || ime->label()->text != c.args[0]) continue;
        // A made-up tap that keeps the script's line for messages. touch() searches by name again,
        // so the card's name must not be shared with another touchable object.
        Script::Command tap{c.line, "tap", {o->name()}};
        return touch(tap, true, true);
    }
    return fail(c, "a picture of " + c.args[0] + " on the \"Who is playing?\" screen", "none");
}

int Driver::childPassCheck(const Script::Command& c) {
    GameObject* screen = game_.world().find("DecaEkran");
    DecaEkran* deca = screen ? screen->get<DecaEkran>() : nullptr;
    GameObject* field = game_.world().find("BrojField");
    GameObject* button = touchable("DrziDugme");
    // The screen, the number field and the button must all be there before anything is touched; if
    // one is absent the check is not on show.
    if (!deca || !field || !field->textField() || !button)
        return fail(c, "the grown-up check on show", "none");
    // The number is read from the check itself and put straight into the field, with no frame run
    // for typing.
    field->textField()->setText(std::to_string(deca->provera().broj()));
    Vec2 at = screenPointOf(*button);
    Input& input = game_.world().input();
    input.touchBegan = input.touchHeld = true;
    input.touchPoint = at;
    frames(game_);
    // Held for a little longer than the check asks, so that rounding to whole frames cannot make
    // the hold too short. touchHeld stays set through all these frames.
    frames(game_, framesIn(ProveraOdraslih::kDrzanje + 0.2));
    input.touchEnded = true;
    input.touchHeld = false;
    frames(game_);
    // Passed, the check opens the list, or leads back to the screen that asked for it.
    if (game_.world().find("ProveraPanel"))
        return fail(c, "the check passed", "the check still on show");
    return kPassed;
}

int Driver::childRemove(const Script::Command& c) {
    const Profiles::Child* child = game_.profiles().lookUp(c.args[0]);
    if (!child) return fail(c, "a child " + c.args[0], "none");
    // Only the id is handed over, and child is not used after this call, which may change the list
    // it came from.
    Profiles::Result r = game_.profiles().remove(child->id);
    if (r != Profiles::Result::Done) return fail(c, "the child removed", Profiles::describe(r));
    return kPassed;
}

int Driver::expectChild(const Script::Command& c) {
    const Profiles::Child* playing = game_.profiles().find(game_.profiles().current());
    const Profiles::Child* named = game_.profiles().lookUp(c.args[0]);
    // Ids are compared and not names, so the script may give either, and a child without a name
    // can be matched too.
    if (playing && named && playing->id == named->id) return kPassed;
    if (!playing) return fail(c, c.args[0], "nobody");
    // A child without a name is shown by its id, such as "child 3".
    return fail(c, c.args[0], playing->name.empty() ? "child " + std::to_string(playing->id) : playing->name);
}

const Driver::Verb* Driver::findVerb(const std::string& name) {
    for (const Verb& v : verbs())
        if (name == v.name) return &v;
    return nullptr;
}

std::string Driver::help() {
    std::string out;
    for (const Verb& v : verbs()) {
        // The blank is added only when there are arguments; *v.arguments is the terminating zero
        // for an empty text.
        std::string usage = std::string(v.name) + (*v.arguments ? " " : "") + v.arguments;
        out += "    " + usage;
        // The help texts line up at column 40, after 4 blanks and 36 for the usage. "tap NAME" has
        // 8 characters and gets 28 blanks; a usage of 36 or more puts its help on the next line,
        // behind 40 blanks.
        out += usage.size() < 36 ? std::string(36 - usage.size(), ' ')
                                 : std::string("\n" + std::string(40, ' '));
        out += std::string(v.help) + "\n";
    }
    out += "    Scenes: " + scenes::sceneList() + " (load-scene N, --scene N).\n";
    out +=
        "    What can be tapped in a scene: `dump` there lists every object, \"touchable\": true "
        "on those.\n";
    return out;
}

// Before a command that is no expectation, the number of sound events so far is marked. With 12
// events before a tap that adds two, the mark is 12 and `expect sound` looks at events 12 and 13.
// Several expectations in a row all look at the same command. The mark has to be set before the
// verb runs, or the command's own sounds would be left out.
int Driver::execute(const Script::Command& c) {
    const Verb* verb = findVerb(c.verb);
    // Expectations look back at what the command before them did.
    if (verb && c.verb.rfind("expect", 0) != 0 && game_.recordingAudio())
        soundsFrom_ = game_.recordingAudio()->events().size();
    return verb ? verb->run(*this, c) : bad(c, "unknown command '" + c.verb + "'");
}

int Driver::expectSound(const Script::Command& c) {
    const std::string& want = c.args[0];
    // n serves only the range check. The match below is on text: "7" against what follows "Zvuk"
    // in the source's name.
    int n = -1;
    if (want != "none" && !parseInt(want, 0, 99, n)) return bad(c, "expect sound takes an effect number or none");
    RecordingAudioDevice* audio = game_.recordingAudio();
    if (!audio) return bad(c, "no recorded sounds in this run");
    // Effect k plays from the sound manager's source "Zvuk" + k.
    std::string played;
    const auto& events = audio->events();
    for (size_t i = soundsFrom_; i < events.size(); ++i) {
        const auto& e = events[i];
        // Plays from other sources, and events that are no plays, neither meet an expectation nor
        // break one.
        if (e.kind != RecordingAudioDevice::Kind::Play || e.owner.rfind("Zvuk", 0) != 0) continue;
        std::string k = e.owner.substr(4);
        // One matching play is enough, whatever else was played. For "none", a single effect in
        // the range makes the command fail.
        if (k == want) return kPassed;
        played += (played.empty() ? "" : ", ") + k;
    }
    if (want == "none" && played.empty()) return kPassed;
    return fail(c, want == "none" ? "no sound effect" : "sound effect " + want,
                played.empty() ? "none" : "effects " + played);
}

int Driver::touch(const Script::Command& c, bool down, bool up) {
    GameObject* o = touchable(c.args[0]);
    if (!o) return bad(c, "no active object '" + c.args[0] + "' to touch");
    Input& input = game_.world().input();
    Vec2 p = screenPointOf(*o);
    // A player cannot touch what is off screen.
    Vec2 screen = game_.world().camera().screenSize();
    // An object that exists but lies outside the window is a failed expectation, while a name with
    // nothing to touch is a mistake in the script. A centre exactly on the edge still counts as on
    // screen.
    if (p.x < 0 || p.y < 0 || p.x > screen.x || p.y > screen.y) {
        char where[96];
        std::snprintf(where, sizeof where, "its centre at (%.0f, %.0f), outside the %.0fx%.0f window", p.x, p.y,
                      screen.x, screen.y);
        return fail(c, "'" + c.args[0] + "' on screen to " + c.verb, where);
    }
    game_.markFrame(c.verb + " " + c.args[0]);
    if (down) {
        input.touchBegan = input.touchHeld = true;
        input.touchPoint = p;
        frames(game_);
    }
    if (up) {
        input.touchEnded = true;
        input.touchHeld = false;
        // For a lone release p is where the object stands now. For a tap it is still the point
        // from before the first frame, even if the object has moved since.
        input.touchPoint = p;
        frames(game_);
    }
    return kPassed;
}

int Driver::expectActive(const Script::Command& c, bool active) {
    World& world = game_.world();
    const std::string& name = c.args[0];
    // A name that is nowhere in the scene is a mistake in the script, not a failed expectation.
    if (world.findAll(name, true).empty())
        return bad(c, "no object '" + name + "' in scene " + std::to_string(world.scene()));
    // One active object of that name makes it active; `expect inactive` therefore needs all of
    // them to be inactive.
    bool isActive = world.find(name) != nullptr;
    if (isActive != active)
        return fail(c, "'" + name + "' " + (active ? "active" : "inactive"),
                    isActive ? "active" : "inactive");
    return kPassed;
}

int Driver::expectPref(const Script::Command& c) {
    const auto& a = c.args;
    auto& prefs = game_.prefs();
    auto kind = prefs.kind(a[0]);
    // The text for failure messages. A stored text is put in quotes, so an int 5 and a text "5"
    // can be told apart there, though `expect pref KEY 5` accepts both.
    std::string got = kind == PreferenceStore::Kind::Absent ? "absent"
                      : kind == PreferenceStore::Kind::Int  ? std::to_string(prefs.getInt(a[0]))
                                                            : "\"" + prefs.getString(a[0]) + "\"";
    long long n;
    // "absent" is tested before the kind, so as an expected value it always means that nothing is
    // stored, never a text of that spelling.
    if (a[1] == "absent") {
        if (kind != PreferenceStore::Kind::Absent) return fail(c, a[0] + " absent", got);
    } else if (kind == PreferenceStore::Kind::Int) {
        // Compared as long long, so an expected number beyond an int is simply unequal.
        if (!parseWhole(a[1], n) || prefs.getInt(a[0]) != n)
            return fail(c, a[0] + " = " + a[1], got);
    } else if (kind == PreferenceStore::Kind::String) {
        if (prefs.getString(a[0]) != a[1]) return fail(c, a[0] + " = \"" + a[1] + "\"", got);
    } else {
        return fail(c, a[0] + " = " + a[1], got);
    }
    return kPassed;
}

// play right|wrong|P% until active|inactive NAME [within SECONDS]
int Driver::play(const Script::Command& c) {
    const auto& a = c.args;
    World& world = game_.world();
    int percent = -1;
    // Right and wrong are the two ends of the percentage: the draw below lies from 0 to 99, so it
    // is always under 100 and never under 0. For "70%" the last character is cut off and 70 is
    // parsed.
    if (a[0] == "right")
        percent = 100;
    else if (a[0] == "wrong")
        percent = 0;
    else if (a[0].size() < 2 || a[0].back() != '%' ||
             !parseInt(a[0].substr(0, a[0].size() - 1), 0, 100, percent))
        return bad(c, "play takes right, wrong or a percentage such as 70%");
    double seconds = 300;
    // Five words would be a "within" without its number, so only four or six are taken. The size
    // is tested before a[4] and a[5] are read.
    if (a[1] != "until" || (a[2] != "active" && a[2] != "inactive") || a.size() == 5 ||
        (a.size() == 6 && (a[4] != "within" || !parseSeconds(a[5], seconds))))
        return bad(c, "play takes MODE until active|inactive NAME [within 0 to 3600 SECONDS]");
    // Without the answer panel the bot has nothing to answer: say so rather than wait.
    if (world.findAll(names::GeneratorJednacine, true).empty())
        return bad(c, "play needs the answer panel of the battle; scene " +
                          std::to_string(world.scene()) + " has none");
    if (world.findAll(a[3], true).empty())
        return bad(c, "no object '" + a[3] + "' in scene " + std::to_string(world.scene()));
    bool wantActive = a[2] == "active";
    const double end = world.time() + seconds;
    PanelWatch watch;
    // Tested before anything is done, so the command passes without a frame when NAME is already
    // as wanted. The time limit is checked once a turn, and is in game time.
    while ((world.find(a[3]) != nullptr) != wantActive) {
        if (world.time() >= end)
            return fail(
                c, "'" + a[3] + "' " + a[2] + " within " + (a.size() == 6 ? a[5] : "300") + " s",
                world.find(a[3]) ? "active" : "inactive");
        // Each turn of the loop asks the watch once and then runs at least one frame, as the watch
        // needs.
        if (watch.ready(game_)) {
            // The bot's own draw, the same in every run, so the game's draws stay untouched.
            std::minstd_rand draw(static_cast<unsigned>(world.frameCount()) * 2654435761u + 1u);
            // At 70 percent a draw of 0 to 69 taps the right answer and 70 to 99 a wrong one. The
            // seed comes from the frame count, so the choice depends on the frame in which the
            // question is answered.
            tapAnswer(game_, static_cast<int>(draw() % 100) < percent, answerKeys_);
        } else {
            frames(game_);
        }
    }
    return kPassed;
}

std::string Driver::dumpJson() const {
    std::ostringstream out;
    World& world = game_.world();
    out << "{\"scene\": " << world.scene() << ", \"time\": " << world.time()
        << ", \"objects\": [\n";
    bool first = true;
    // Walks the tree depth first with a stack of its own. Roots and children are pushed in reverse
    // so that they come off in their own order: for roots A and B, where A has a child A1, the
    // output is A, A1, B. The list is flat, and depth together with this order is what gives the
    // tree back.
    std::vector<std::pair<const GameObject*, int>> stack;
    for (auto it = world.objects().rbegin(); it != world.objects().rend(); ++it)
        if (!(*it)->parent()) stack.push_back({it->get(), 0});
    while (!stack.empty()) {
        // A copy of the pair, since pop_back() destroys the entry on the stack.
        auto [o, depth] = stack.back();
        stack.pop_back();
        Vec3 p = o->position();
        // The comma goes before each object but the first, as JSON allows none after the last.
        // Names pass through jsonString() because a quote in one would break the text.
        out << (first ? "" : ",\n") << "  {\"name\": " << jsonString(o->name())
            << ", \"depth\": " << depth
            << ", \"activeSelf\": " << (o->activeSelf() ? "true" : "false")
            << ", \"active\": " << (o->activeInHierarchy() ? "true" : "false")
            << ", \"position\": [" << p.x << ", " << p.y << ", " << p.z << "]";
        // "touchable" is written only when true and "text" only for objects with a label, so a
        // reader must take a missing key as no.
        if (o->touchTarget()) out << ", \"touchable\": true";
        if (o->label()) out << ", \"text\": " << jsonString(o->label()->text);
        out << "}";
        first = false;
        const auto& children = o->children();
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            stack.push_back({*it, depth + 1});
    }
    out << "\n]}\n";
    return out.str();
}

}  // namespace zb
