/*
 * Reduces an XML file to a list of strings whose index carries the meaning, so a child without
 * text still takes up its place as "". load() finds the file and checks its size before reading
 * it, then leaves the parsing to texts(); each failure ends in an empty list.
 */
#include "localization/PositionalXml.hpp"

#include <pugixml.hpp>

#include <filesystem>
#include <system_error>

#include "engine/Log.hpp"
#include "engine/Resources.hpp"

namespace zb::positional {

namespace {

bool isText(const pugi::xml_node& node) {
    return node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata;
}

// Walks the nodes below `root` in document order without recursion, so any depth of nesting
// costs no stack.
void collectText(const pugi::xml_node& root, std::string& out) {
    pugi::xml_node n = root.first_child();
    while (n) {
        if (isText(n)) out += n.value();
        // Goes down before going sideways, which keeps reading order: x<b>y</b>z is collected as
        // "xyz". Once a branch is used up the walk climbs until a sibling is left, and reaching
        // root ends it.
        if (n.first_child()) {
            n = n.first_child();
            continue;
        }
        while (n != root && !n.next_sibling()) n = n.parent();
        if (n == root) break;
        n = n.next_sibling();
    }
}

}  // namespace

std::vector<std::string> texts(const std::string& xml) {
    std::vector<std::string> out;
    pugi::xml_document doc;
    // pugixml's default options drop comments, declarations and whitespace-only text, so the
    // indentation between elements does not shift positions. A document that fails to parse gives
    // nothing, even if its beginning was readable.
    if (!doc.load_buffer(xml.data(), xml.size())) return out;
    for (const pugi::xml_node& child : doc.first_child().children()) {
        std::string text;
        if (isText(child))
            text = child.value();
        else
            collectText(child, text);
        out.push_back(std::move(text));
    }
    return out;
}

std::vector<std::string> load(const Resources& resources, Log& log, const std::string& path) {
    auto file = resources.resolve(path, {".xml", ".txt"});
    if (!file) {
        log.warning("text resource not found: " + path);
        return {};
    }
    std::error_code ec;
    auto size = std::filesystem::file_size(*file, ec);
    if (ec) {
        log.warning("cannot read the text file " + path + ": " + ec.message());
        return {};
    }
    // The limit is 4 * 1,048,576 = 4,194,304 bytes; a file of exactly that size is still read.
    if (size > kMaxFileBytes) {
        log.error("the text file " + path + " is " + std::to_string(size) + " bytes, more than the " +
                  std::to_string(kMaxFileBytes) + " a language file may have; it is not read");
        return {};
    }
    auto xml = resources.loadText(path);
    if (!xml) return {};
    auto result = texts(*xml);
    // A first node without children also ends up here.
    if (result.empty()) log.warning("the text file " + path + " holds no readable XML");
    return result;
}

}  // namespace zb::positional
