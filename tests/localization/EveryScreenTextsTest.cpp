#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/Label.hpp"
#include "foundation/PrefKeys.hpp"
#include "localization/ArabicShaping.hpp"
#include "localization/JezikTabela.hpp"
#include "localization/PositionalXml.hpp"
#include "localization/Vezivanje.hpp"
#include "scenes/Scenes.hpp"
#include "support/TestWorld.hpp"

namespace zb {
namespace {

std::vector<std::string> file(const std::string& path) {
    Log log;
    log.setEcho(false);
    Resources resources(ZBIRKO_RESOURCE_DIR, log);
    return positional::load(resources, log, path);
}

// Every text a language may show: its two files as they are (no English standing in), the
// "#" filled in, Arabic as drawn, and the names of the languages.
struct Allowed {
    std::set<std::string> texts;
    std::vector<std::string> level;  // the level caption's word, as written and as drawn

    explicit Allowed(const std::string& jezik) {
        auto interfejs = file(vezivanje::putanjaInterfejsa(jezik));
        auto info = file("Lokalizacija/OpisLikova/" + jezik + "Info");
        const bool arabic = jezik == "Arapski";
        auto add = [&](const std::string& t) {
            texts.insert(t);
            if (arabic) texts.insert(shapeArabic(t));
            for (const std::string& w : split(t)) {
                words.insert(w);
                if (arabic) words.insert(shapeArabic(w));
            }
        };
        for (const auto& t : interfejs)
            add(vezivanje::zameni(t, interfejs.size() > 65 ? interfejs[65] : ""));
        // The report's texts with "{1}" as an empty history fills them: an operation's word,
        // the axis's 11 weeks or 29 days, the tiers with no level won.
        auto fill = [](std::string t, const std::string& v) {
            for (size_t at = t.find("{1}"); at != std::string::npos; at = t.find("{1}", at + v.size()))
                t.replace(at, 3, v);
            return t;
        };
        std::string tiers;
        for (int p : {8, 9, 10})
            if (p < static_cast<int>(interfejs.size()))
                tiers += (p == 8 ? "" : "  \u00b7  ") + interfejs[static_cast<size_t>(p)] + " \u2013";
        for (const auto& t : interfejs) {
            if (t.find("{1}") == std::string::npos) continue;
            for (int p : {14, 15, 16, 17, 72})
                if (p < static_cast<int>(interfejs.size())) add(fill(t, interfejs[static_cast<size_t>(p)]));
            for (const char* n : {"11", "29"}) add(fill(t, n));
            add(fill(t, tiers));
        }
        for (const auto& t : info) add(t);
        for (const Jezik& j : JezikTabela::kJezici) add(j.Ime);
        add("Zbirko");  // the game's name
        if (interfejs.size() > 23) level = {interfejs[23], shapeArabic(interfejs[23])};
    }

    std::set<std::string> words;  // for texts the screen breaks into lines

    static std::vector<std::string> split(const std::string& s) {
        std::vector<std::string> out;
        std::string w;
        for (char c : s + " ") {
            if (c == ' ' || c == '\n') {
                if (!w.empty()) out.push_back(w);
                w.clear();
            } else {
                w += c;
            }
        }
        return out;
    }

    bool holds(const std::string& shown) const {
        if (texts.count(shown)) return true;
        if (shown.find('\n') != std::string::npos) {
            for (const std::string& w : split(shown))
                if (!words.count(w)) return false;
            return true;
        }
        // "Level 12": the word of the file and a number.
        for (const std::string& word : level) {
            if (word.empty() || shown.rfind(word + " ", 0) != 0) continue;
            bool number = true;
            for (char c : shown.substr(word.size() + 1)) number = number && c >= '0' && c <= '9';
            if (number) return true;
        }
        return false;
    }
};

// Digits, signs and spaces are the same in every language; anything with a letter is a word.
bool hasWords(const std::string& text) {
    for (size_t i = 0; i < text.size();) {
        auto c = static_cast<unsigned char>(text[i]);
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) return true;
        if (c < 0x80) {
            ++i;
            continue;
        }
        int n = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : 1;
        char32_t cp = c & (0x3F >> n);
        for (int k = 1; k <= n && i + static_cast<size_t>(k) < text.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(text[i + static_cast<size_t>(k)]) & 0x3F);
        i += static_cast<size_t>(n) + 1;
        // Signs: × ÷, dashes, arrows and mathematical operators.
        bool sign = cp == 0xD7 || cp == 0xF7 || (cp >= 0x2000 && cp <= 0x2BFF);
        if (cp >= 0xC0 && !sign) return true;
    }
    return false;
}

std::string pathOf(const GameObject& o) {
    std::string path = o.name();
    for (const GameObject* p = o.parent(); p; p = p->parent()) path = p->name() + "/" + path;
    return path;
}

// The labels on screen now whose words are not the language's.
std::vector<std::string> foreignTexts(World& world, const Allowed& allowed) {
    std::vector<std::string> out;
    for (const auto& o : world.objects()) {
        const Label* l = o->label();
        if (!l || !o->activeInHierarchy() || o->dying() || !hasWords(l->text)) continue;
        if (!allowed.holds(l->text)) out.push_back(pathOf(*o) + ": \"" + l->text + "\"");
    }
    return out;
}

// The hidden parts of a screen that hold something of their own to show (a dialog, a panel):
// what is hidden alone is a label a binder keeps off screen.
void hiddenParts(GameObject& o, std::vector<GameObject*>& out) {
    for (GameObject* c : o.children()) {
        if (!c->activeSelf() && !c->children().empty()) out.push_back(c);
        hiddenParts(*c, out);
    }
}

TEST(EveryScreenTexts, EveryScreenOfEveryLanguageShowsOnlyTheTextsOfItsFiles) {
    for (const Jezik& jezik : JezikTabela::kJezici) {
        test::TestWorld t;
        Allowed allowed(jezik.ImeLok);
        t.prefs.setString(keys::jezik, jezik.ImeLok);
        t.world.setSceneBuilder([](World& w, int scene) { scenes::build(w, scene); });
        // The start scene (age gate and loader), the menu with all its screens, and a boss
        // level's battle with its dialogs.
        for (int scene : {0, 1, 2}) {
            if (scene == 2) {
                t.prefs.setInt(keys::Tezina, 2);
                t.prefs.setInt(keys::TrenutniNivo, 5);
                t.prefs.setString(keys::Sabiranje, "a");
                t.prefs.setInt(keys::Igrac, 1);
            }
            t.world.loadSceneNow(scene);
            t.frames(3);
            std::set<std::string> seen;
            auto walk = [&] {
                for (const std::string& text : foreignTexts(t.world, allowed))
                    if (seen.insert(text).second)
                        ADD_FAILURE() << jezik.ImeLok << ", scene " << scene << ": " << text;
            };
            walk();
            // Each screen and dialog on show in turn, with every panel and dialog inside it:
            // some bind when they are first shown.
            std::vector<GameObject*> screens;
            for (const auto& o : t.world.objects())
                if (!o->parent() && !o->activeSelf() && !o->dying()) screens.push_back(o.get());
            for (GameObject* screen : screens) {
                screen->setActive(true);
                t.frames(1);
                std::vector<GameObject*> parts;
                hiddenParts(*screen, parts);
                for (GameObject* p : parts) p->setActive(true);
                t.frames(1);
                walk();
                for (GameObject* p : parts) p->setActive(false);
                screen->setActive(false);
            }
        }
    }
}

}  // namespace
}  // namespace zb
