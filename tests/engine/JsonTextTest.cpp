/*
 * Runs one table of texts through both JSON string writers and expects the same quoted result.
 */
#include <gtest/gtest.h>

#include "engine/JsonText.hpp"

namespace zb {
namespace {

TEST(JsonText, EscapesQuotesBackslashesAndControlCharactersOnly) {
    struct Case {
        std::string text, json;
    };
    // Byte 0x7F and UTF-8 bytes pass unchanged; the explicit length of 3 keeps the embedded zero
    // byte in the text.
    const Case cases[] = {
        {"", R"("")"},
        {"Gotovo", R"("Gotovo")"},
        {R"(a "b" c)", R"("a \"b\" c")"},
        {R"(C:\put)", R"("C:\\put")"},
        {"red\nnovi\t\x01", R"("red\u000anovi\u0009\u0001")"},
        {std::string("a\0b", 3), R"("a\u0000b")"},
        {"\x1f ~\x7f", "\"\\u001f ~\x7f\""},
        {"\xd8\xb9\xd8\xb1\xd8\xa8\xd9\x8a \xc5\xbe",
         "\"\xd8\xb9\xd8\xb1\xd8\xa8\xd9\x8a \xc5\xbe\""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(jsonString(c.text), c.json) << c.text;
        // Starting from "[" shows that appending keeps what is already there.
        std::string out = "[";
        appendJsonString(out, c.text);
        EXPECT_EQ(out, "[" + c.json);
    }
}

}  // namespace
}  // namespace zb
