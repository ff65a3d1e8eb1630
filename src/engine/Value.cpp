/*
 * Reads a variant as the kind the caller wants, converting between some number kinds and giving a
 * zero or empty value otherwise. No reader throws on a mismatch.
 */
#include "engine/Value.hpp"

#include <climits>
#include <cstdio>

namespace zb {

int Value::asInt() const {
    if (auto* v = std::get_if<int>(&data_)) return *v;
    if (auto* v = std::get_if<float>(&data_)) {
        // Out of range the cast is undefined: hold at the int limits, NaN as 0.
        if (!(*v == *v)) return 0;
        // As a float this limit is 2147483648, the first value above the int range, so the
        // comparison must include equality.
        if (*v >= 2147483647.0f) return INT_MAX;
        if (*v <= -2147483648.0f) return INT_MIN;
        // Drops the fraction towards zero: -2.7 gives -2.
        return static_cast<int>(*v);
    }
    if (auto* v = std::get_if<bool>(&data_)) return *v ? 1 : 0;
    return 0;
}

float Value::asFloat() const {
    if (auto* v = std::get_if<float>(&data_)) return *v;
    if (auto* v = std::get_if<int>(&data_)) return static_cast<float>(*v);
    return 0.0f;
}

bool Value::asBool() const {
    if (auto* v = std::get_if<bool>(&data_)) return *v;
    if (auto* v = std::get_if<int>(&data_)) return *v != 0;
    // Floats end here too, so 1.0f reads as false.
    return false;
}

const std::string& Value::asString() const {
    // Static, so the returned reference outlives the call.
    static const std::string empty;
    if (auto* v = std::get_if<std::string>(&data_)) return *v;
    return empty;
}

const Value::Strings& Value::asStrings() const {
    static const Strings empty;
    if (auto* v = std::get_if<Strings>(&data_)) return *v;
    return empty;
}

std::string Value::describe() const {
    if (isNone()) return "none";
    if (isInt()) return std::to_string(asInt());
    if (isFloat()) {
        char buf[32];
        // Six significant digits: 0.5 prints as 0.5, 1234567 as 1.23457e+06.
        std::snprintf(buf, sizeof buf, "%g", static_cast<double>(asFloat()));
        return buf;
    }
    if (isBool()) return asBool() ? "true" : "false";
    if (isString()) return "\"" + asString() + "\"";
    std::string out = "[";
    for (size_t i = 0; i < asStrings().size(); ++i) {
        if (i) out += ", ";
        out += "\"" + asStrings()[i] + "\"";
    }
    return out + "]";
}

}  // namespace zb
