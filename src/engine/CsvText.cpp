/*
 * Builds CSV text: row() passes every value through field(), which first adds any apostrophe and
 * then decides on quoting.
 */
#include "engine/CsvText.hpp"

namespace zb {

std::string CsvText::field(std::string_view text) {
    std::string value;
    if (!text.empty() && (text[0] == '=' || text[0] == '+' || text[0] == '-' || text[0] == '@' ||
                          text[0] == '\t' || text[0] == '\r'))
        value = "'";
    value += text;
    // An added apostrophe also forces quotes, so -5 comes out as "'-5"; an empty field comes out
    // as "".
    bool quote = value.find_first_of(",\"\r\n'") != std::string::npos || value.empty() ||
                 value.front() == ' ' || value.back() == ' ';
    if (!quote) return value;
    std::string out = "\"";
    for (char c : value) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
    return out;
}

std::string CsvText::row(const std::vector<std::string>& fields) {
    std::string out;
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i) out += ',';
        out += field(fields[i]);
    }
    out += "\r\n";
    return out;
}

}  // namespace zb
