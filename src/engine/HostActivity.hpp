#pragma once
#include <string>

namespace zb {

// The activity that hosts the game on a phone. It answers, later, with messages to the
// game's bridge object. The desktop has none: its host ignores every call.
class HostActivity {
public:
    virtual ~HostActivity() = default;
    virtual void call(const std::string& method, const std::string& argument) = 0;
};

class NoHostActivity : public HostActivity {
public:
    void call(const std::string&, const std::string&) override {}
};

}  // namespace zb
