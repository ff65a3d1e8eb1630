#pragma once
#include "engine/Clip.hpp"

namespace zb {

class GameObject;

// The press effect every button carries.
struct ButtonLook {
    static Clip dugmeScale();
    // Gives a button its touch target and "DugmeScale" clip.
    static void makeButton(GameObject& button, float width, float height);
};

}  // namespace zb
