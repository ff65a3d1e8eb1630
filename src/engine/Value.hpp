#pragma once
#include <string>
#include <variant>
#include <vector>

namespace zb {

// The one argument a message carries.
class Value {
public:
    using Strings = std::vector<std::string>;

    Value() = default;
    Value(int v) : data_(v) {}
    Value(float v) : data_(v) {}
    Value(double v) : data_(static_cast<float>(v)) {}
    Value(bool v) : data_(v) {}
    Value(const char* v) : data_(std::string(v)) {}
    Value(std::string v) : data_(std::move(v)) {}
    Value(Strings v) : data_(std::move(v)) {}

    bool isNone() const { return std::holds_alternative<std::monostate>(data_); }
    bool isInt() const { return std::holds_alternative<int>(data_); }
    bool isFloat() const { return std::holds_alternative<float>(data_); }
    bool isBool() const { return std::holds_alternative<bool>(data_); }
    bool isString() const { return std::holds_alternative<std::string>(data_); }
    bool isStrings() const { return std::holds_alternative<Strings>(data_); }

    // Lenient readers: a value of another kind reads as the kind's zero.
    int asInt() const;
    float asFloat() const;
    bool asBool() const;
    const std::string& asString() const;
    const Strings& asStrings() const;

    std::string describe() const;  // for logs and the test driver

    bool operator==(const Value&) const = default;

private:
    std::variant<std::monostate, int, float, bool, std::string, Strings> data_;
};

}  // namespace zb
