#pragma once
#include "foundation/TouchScreen.hpp"

namespace zb {

// The menu scene until the menus exist: opens the clouds that came along and offers the
// battle again.
class PlaceholderMeni : public TouchScreen {
public:
    GameObject* Oblaci = nullptr;

    void loaded() override;
    void start() override;
    void frame() override { runTouchLoop(); }

protected:
    void buttonReleased(const std::string& name) override;
};

}  // namespace zb
