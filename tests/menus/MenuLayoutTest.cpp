#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "menus/MenuScreenFixture.hpp"

namespace zb {
namespace {

bool overlap(const Rect& a, const Rect& b) {
    return std::abs(a.centre.x - b.centre.x) < (a.size.x + b.size.x) / 2 &&
           std::abs(a.centre.y - b.centre.y) < (a.size.y + b.size.y) / 2;
}

bool inside(const Rect& in, const Rect& out) {
    return std::abs(in.centre.x - out.centre.x) + in.size.x / 2 <= out.size.x / 2 &&
           std::abs(in.centre.y - out.centre.y) + in.size.y / 2 <= out.size.y / 2;
}

// Two buttons of a screen never share a corner: a finger there would press the wrong one. A
// target wholly inside another (a button on a panel that catches taps) is meant.
TEST(MenuLayout, NoTwoButtonsOfAScreenOverlap) {
    struct Case {
        const char* name;
        test::MenuScreenFixture::Builder build;
    };
    for (Case c : {Case{"settings", scenes::buildSettingsScreen}, Case{"educators", scenes::buildEducatorsScreen},
                   Case{"heroes", scenes::buildHeroesScreen}, Case{"math options", scenes::buildMathOptionsScreen}, Case{"map", scenes::buildMapScreen}}) {
        test::MenuScreenFixture f(c.build);
        f.show();
        std::vector<GameObject*> targets;
        for (const auto& o : f.t.world.objects())
            if (o->touchTarget() && o->activeInHierarchy()) targets.push_back(o.get());
        for (size_t i = 0; i < targets.size(); ++i)
            for (size_t j = i + 1; j < targets.size(); ++j) {
                Rect a = f.t.world.touchRect(*targets[i]), b = f.t.world.touchRect(*targets[j]);
                if (overlap(a, b) && !inside(a, b) && !inside(b, a))
                    ADD_FAILURE() << c.name << ": " << targets[i]->name() << " and " << targets[j]->name();
            }
    }
}

}  // namespace
}  // namespace zb
