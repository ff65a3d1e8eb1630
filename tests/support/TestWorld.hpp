/*
 * Gives a test a complete world whose time moves only when the test steps it. frames() advances it
 * by sixtieths of a second, and the touch helpers set the input state and then run a frame so that
 * the world sees it. A MessageRecorder added to an object keeps chosen messages as text, such as
 * PustiZvukDugme:9.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/Log.hpp"
#include "engine/MemoryPreferenceStore.hpp"
#include "engine/Random.hpp"
#include "engine/RecordingAudioDevice.hpp"
#include "engine/Resources.hpp"
#include "engine/World.hpp"
#include "foundation/Session.hpp"

namespace zb::test {

// A fresh world with in-memory services, the camera at the design resolution.
struct TestWorld {
    // The services are declared before world, which is built from them: members are initialised in
    // this order and destroyed in reverse.
    MemoryPreferenceStore prefs;
    Random random{12345};
    Log log;
    RecordingAudioDevice audio;
    Resources resources{ZBIRKO_RESOURCE_DIR, log};
    World world{Services{prefs, random, log, audio, resources}};

    TestWorld() {
        Session::reset();
        log.setEcho(false);
        // The clock holds this pointer, so a TestWorld must stay where it was built.
        audio.setClock([this] { return world.time(); });
        world.camera().setScreenSize({1920, 1080});
    }

    void frames(int n = 1) {
        for (int i = 0; i < n; ++i) {
            world.step(1.0 / 60.0);
            world.input().nextFrame();
        }
    }
    // Rounds to the nearest frame: 0.67 s is 40.2 frames, so 40.
    void seconds(double s) { frames(static_cast<int>(s * 60.0 + 0.5)); }

    // Screen point (pixels) of the centre of an object's touch target.
    Vec2 screenPointOf(const GameObject& o) const { return world.camera().worldToScreen(world.touchRect(o).centre); }

    void touchBegin(Vec2 p) {
        world.input().touchBegan = true;
        world.input().touchHeld = true;
        world.input().touchPoint = p;
        frames(1);
    }
    void touchEnd(Vec2 p) {
        world.input().touchEnded = true;
        world.input().touchHeld = false;
        world.input().touchPoint = p;
        frames(1);
    }
    void tap(const GameObject& o) {
        touchBegin(screenPointOf(o));
        touchEnd(screenPointOf(o));
    }
};

// Records the messages an object received, in order.
class MessageRecorder : public Behaviour {
public:
    explicit MessageRecorder(std::vector<std::string> messages) {
        // The handler outlives the loop, so it captures its own copy of the name.
        for (const auto& m : messages)
            on(m, [this, m](const Value& v) { received.push_back(m + ":" + v.describe()); });
    }
    std::vector<std::string> received;
};

}  // namespace zb::test
