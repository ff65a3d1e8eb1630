/*
 * Turns the children's stored answer and level rows into CSV text, one JSON text and a report file
 * name. The answers table and the JSON both split a category through operation and option, so the
 * limits 5, 10 and 13 must stay the same in those two functions. Rows come out in the order they
 * are held, without sorting or merging. Each function builds its whole result in memory and
 * returns it; writing it to disk is left to the caller.
 */
#include "foundation/HistoryExport.hpp"

#include "engine/CsvText.hpp"
#include "engine/JsonText.hpp"

namespace zb::HistoryExport {

namespace {

// Rounds to the nearest second, a half upwards: 1499 gives 1 and 1500 gives 2.
std::string seconds(std::int64_t millis) {
    return std::to_string((millis + 500) / 1000);
}

}  // namespace

// The ranges have no outer limits: a negative category reads as addition, and one from 13 up as
// division.
const char* operation(int category) {
    if (category < 5) return "addition";
    if (category < 10) return "subtraction";
    if (category < 13) return "multiplication";
    return "division";
}

// Takes off the first category of the operation, so 9 gives 4, 12 gives 2 and 13 gives 0.
int option(int category) {
    if (category < 5) return category;
    if (category < 10) return category - 5;
    if (category < 13) return category - 10;
    return category - 13;
}

// A tier other than 1 or 2 reads as "hard", including one outside 1 to 3.
const char* tierName(int tier) {
    switch (tier) {
        case 1:
            return "easy";
        case 2:
            return "normal";
        default:
            return "hard";
    }
}

std::string answersCsv(const std::vector<Child>& children) {
    std::string out = "child,date,operation,option,right,wrong,seconds\r\n";
    // A child without answers adds no line, and an empty list still gives the header row.
    for (const Child& c : children)
        for (const auto& r : c.rows.answers)
            out += CsvText::row({c.name, HistoryStore::dayText(r.day), operation(r.category),
                                 std::to_string(option(r.category)), std::to_string(r.right),
                                 std::to_string(r.wrong), seconds(r.millis)});
    return out;
}

std::string levelsCsv(const std::vector<Child>& children) {
    std::string out = "child,date,tier,level,won,stars,failed,left\r\n";
    for (const Child& c : children)
        for (const auto& r : c.rows.levels)
            out += CsvText::row({c.name, HistoryStore::dayText(r.day), tierName(r.tier),
                                 std::to_string(r.level), std::to_string(r.won),
                                 std::to_string(r.stars), std::to_string(r.failed),
                                 std::to_string(r.left)});
    return out;
}

std::string json(const std::vector<Child>& children) {
    std::string out = "{\"children\": [";
    for (size_t i = 0; i < children.size(); ++i) {
        const Child& c = children[i];
        // The separator goes before each element except the first, because JSON does not allow a
        // comma after the last.
        out += i ? ",\n" : "\n";
        out += "  {\"id\": " + std::to_string(c.id) + ", \"name\": " + jsonString(c.name) +
               ", \"skipped\": " + std::to_string(c.rows.skipped) + ",\n   \"answers\": [";
        for (size_t k = 0; k < c.rows.answers.size(); ++k) {
            const auto& r = c.rows.answers[k];
            out += k ? ",\n    " : "\n    ";
            out += "{\"date\": \"" + HistoryStore::dayText(r.day) +
                   "\", \"category\": " + std::to_string(r.category) + ", \"operation\": \"" +
                   operation(r.category) + "\", \"option\": " + std::to_string(option(r.category)) +
                   ", \"right\": " + std::to_string(r.right) +
                   ", \"wrong\": " + std::to_string(r.wrong) +
                   ", \"seconds\": " + seconds(r.millis) + "}";
        }
        out += "],\n   \"levels\": [";
        for (size_t k = 0; k < c.rows.levels.size(); ++k) {
            const auto& r = c.rows.levels[k];
            out += k ? ",\n    " : "\n    ";
            out += "{\"date\": \"" + HistoryStore::dayText(r.day) + "\", \"tier\": \"" +
                   tierName(r.tier) + "\", \"level\": " + std::to_string(r.level) +
                   ", \"won\": " + std::to_string(r.won) +
                   ", \"stars\": " + std::to_string(r.stars) +
                   ", \"failed\": " + std::to_string(r.failed) +
                   ", \"left\": " + std::to_string(r.left) + "}";
        }
        out += "]}";
    }
    // With no children the array is just a line break between its brackets, which is still valid
    // JSON.
    out += "\n]}\n";
    return out;
}

std::string fileName(const std::string& child, int day, bool levels) {
    // Letters of any script stay; what a file system or a shell treats specially does not.
    std::string safe;
    // The byte must be unsigned: where char is signed, UTF-8 bytes would be negative and fail the
    // test for 0x80 and above.
    for (unsigned char ch : child) {
        // A run of other bytes becomes one dash, with none at the start or end: "Ana  B." gives
        // "Ana-B".
        bool plain = ch >= 0x80 || (ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'z') ||
                     (ch >= 'A' && ch <= 'Z') || ch == '_';
        if (plain)
            safe += static_cast<char>(ch);
        else if (!safe.empty() && safe.back() != '-')
            safe += '-';
    }
    while (!safe.empty() && safe.back() == '-') safe.pop_back();
    // A name of only spaces and punctuation leaves nothing by now.
    if (safe.empty()) safe = "child";
    if (safe.size() > 60) safe.resize(60);  // may cut a letter of UTF-8 in two: trim to a lead byte
    while (!safe.empty() && (static_cast<unsigned char>(safe.back()) & 0xC0) == 0x80)
        safe.pop_back();
    if (!safe.empty() && static_cast<unsigned char>(safe.back()) >= 0xC0) safe.pop_back();
    return "zbirko-report-" + safe + "-" + HistoryStore::dayText(day) + (levels ? "-levels" : "") +
           ".csv";
}

}  // namespace zb::HistoryExport
