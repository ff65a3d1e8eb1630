#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/sdl/PictureDiskCache.hpp"

namespace zb {
namespace {

namespace fs = std::filesystem;

// A private copy of a resource (its time can be changed) and a cache folder beside it.
struct Folder {
    // The process id keeps test programs running side by side apart. Tests within one process
    // share the path, so the constructor clears it first. The root must stay the first member, as
    // the two below are built from it.
    fs::path root = fs::temp_directory_path() / ("zbirko-picture-cache-" + std::to_string(::getpid()));
    std::string picture = (root / "star.svg").string();
    // Not created here: the first save() makes it, and load() has to cope with its absence.
    std::string cache = (root / "cache").string();
    Folder() {
        fs::remove_all(root);
        fs::create_directories(root);
        fs::copy_file(std::string(ZBIRKO_RESOURCE_DIR) + "/art/ui/star-full.svg", picture);
    }
    ~Folder() { fs::remove_all(root); }
    // A null surface equals nothing, not even another null, so a failed load cannot pass as a
    // match. Equal formats are required before the rows are compared at four bytes a pixel.
    static bool same(SDL_Surface* a, SDL_Surface* b) {
        if (!a || !b || a->w != b->w || a->h != b->h || a->format->format != b->format->format) return false;
        for (int y = 0; y < a->h; ++y)
            if (std::memcmp(static_cast<char*>(a->pixels) + y * a->pitch, static_cast<char*>(b->pixels) + y * b->pitch,
                            static_cast<size_t>(a->w) * 4) != 0)
                return false;
        return true;
    }
    // Call it only after something was saved, because directory_iterator throws when the folder
    // does not exist. The order of the files is unspecified.
    std::vector<fs::path> files() const {
        std::vector<fs::path> out;
        for (const auto& e : fs::directory_iterator(cache)) out.push_back(e.path());
        return out;
    }
};

TEST(PictureDiskCache, APictureComesBackAsItWasMadeAndOnlyForWhatItWasMadeFrom) {
    Folder f;
    PictureLoader::Key key{f.picture, 40, 38};
    SDL_Surface* made = PictureLoader::rasterise(f.picture, 40, 38);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(picturecache::load(f.cache, {key})[0], nullptr);  // nothing kept yet
    picturecache::save(f.cache, {key}, {made});
    SDL_Surface* back = picturecache::load(f.cache, {key})[0];
    EXPECT_TRUE(Folder::same(made, back));
    SDL_FreeSurface(back);
    // Another size, or a resource that changed since, is rasterised afresh.
    EXPECT_EQ(picturecache::load(f.cache, {{f.picture, 41, 38}})[0], nullptr);
    // The contents stay the same and only the write time moves on, so the time alone must make the
    // kept copy stale.
    fs::last_write_time(f.picture, fs::last_write_time(f.picture) + std::chrono::seconds(5));
    EXPECT_EQ(picturecache::load(f.cache, {key})[0], nullptr);
    SDL_FreeSurface(made);
}

TEST(PictureDiskCache, ADamagedOrForeignFileIsIgnored) {
    Folder f;
    PictureLoader::Key key{f.picture, 40, 38};
    SDL_Surface* made = PictureLoader::rasterise(f.picture, 40, 38);
    ASSERT_NE(made, nullptr);
    picturecache::save(f.cache, {key}, {made});
    ASSERT_EQ(f.files().size(), 1u);
    const fs::path file = f.files()[0];
    std::string good;
    {
        std::ifstream in(file, std::ios::binary);
        good.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"cut short", good.substr(0, good.size() - 7)},
        {"one byte more", good + "x"},
        {"another magic", "X" + good.substr(1)},
        {"another width", [&] {
             std::string s = good;
             s[8] = static_cast<char>(s[8] + 1);
             return s;
         }()},
        {"another path", [&] {
             std::string s = good;
             s[48] = static_cast<char>(s[48] ^ 1);
             return s;
         }()},
        {"a damaged pixel", [&] {
             std::string s = good;
             s[s.size() - 5] = static_cast<char>(s[s.size() - 5] ^ 0x10);
             return s;
         }()},
    };
    for (const Case& c : cases) {
        std::ofstream(file, std::ios::binary | std::ios::trunc) << c.bytes;
        EXPECT_EQ(picturecache::load(f.cache, {key})[0], nullptr) << c.what;
    }
    SDL_FreeSurface(made);
}

// Something planted at a copy's temporary name (a link to a file elsewhere) is replaced, never
// written through, and a link in a copy's place is not read.
TEST(PictureDiskCache, ALinkInTheFolderIsNeverWrittenThroughNorRead) {
    Folder f;
    PictureLoader::Key key{f.picture, 40, 38};
    SDL_Surface* made = PictureLoader::rasterise(f.picture, 40, 38);
    ASSERT_NE(made, nullptr);
    picturecache::save(f.cache, {key}, {made});
    ASSERT_EQ(f.files().size(), 1u);
    const fs::path file = f.files()[0];
    const fs::path victim = fs::path(f.cache).parent_path() / "victim";
    std::ofstream(victim) << "the player's own file";
    fs::path temporary = file;
    temporary += ".tmp";
    fs::create_symlink(victim, temporary);
    picturecache::save(f.cache, {key}, {made});
    std::ifstream in(victim);
    std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(kept, "the player's own file");
    EXPECT_FALSE(fs::is_symlink(file));
    fs::remove(file);
    fs::create_symlink(victim, file);
    EXPECT_EQ(picturecache::load(f.cache, {key})[0], nullptr);
    SDL_FreeSurface(made);
}

TEST(PictureDiskCache, TheFolderHoldsOneScreensPicturesAtATime) {
    Folder f;
    SDL_Surface* a = PictureLoader::rasterise(f.picture, 40, 38);
    SDL_Surface* b = PictureLoader::rasterise(f.picture, 20, 19);
    picturecache::save(f.cache, {{f.picture, 40, 38}}, {a});
    std::ofstream(fs::path(f.cache) / "notes.txt") << "not ours";
    // Saving a new set of keys clears the copies that are not in it, even when they come from the
    // same picture at another size.
    picturecache::save(f.cache, {{f.picture, 20, 19}}, {b});
    EXPECT_EQ(picturecache::load(f.cache, {{f.picture, 40, 38}})[0], nullptr);  // the other screen's copy went
    SDL_Surface* back = picturecache::load(f.cache, {{f.picture, 20, 19}})[0];
    EXPECT_TRUE(Folder::same(b, back));
    EXPECT_TRUE(fs::exists(fs::path(f.cache) / "notes.txt"));  // what is not a copy stays
    // A null surface keeps the copy that is there.
    picturecache::save(f.cache, {{f.picture, 20, 19}}, {nullptr});
    SDL_Surface* still = picturecache::load(f.cache, {{f.picture, 20, 19}})[0];
    EXPECT_TRUE(Folder::same(b, still));
    for (SDL_Surface* s : {a, b, back, still}) SDL_FreeSurface(s);
}

TEST(PictureDiskCache, WhatIsRasterisedOnceComesFromTheFolderTheNextTime) {
    Folder f;
    std::vector<PictureLoader::Key> keys{{f.picture, 40, 38}, {f.picture, 20, 19}};
    // Starts with no cache folder, so both pictures have to be rasterised and then saved, which
    // the two files show.
    std::vector<SDL_Surface*> first = picturecache::rasteriseKeeping(f.cache, keys);
    EXPECT_EQ(f.files().size(), 2u);
    // load() gives only what the folder holds, so this shows both copies are on disk before the
    // second call asks for them.
    std::vector<SDL_Surface*> kept = picturecache::load(f.cache, keys);
    std::vector<SDL_Surface*> again = picturecache::rasteriseKeeping(f.cache, keys);
    for (size_t i = 0; i < keys.size(); ++i) {
        EXPECT_TRUE(Folder::same(first[i], kept[i]));
        EXPECT_TRUE(Folder::same(first[i], again[i]));
    }
    // SDL_FreeSurface accepts null, so a failed entry does no harm here.
    for (auto* list : {&first, &kept, &again})
        for (SDL_Surface* s : *list) SDL_FreeSurface(s);
}

}  // namespace
}  // namespace zb

namespace zb {
namespace {

// What the memory budget let go of comes back from the spill folder, not rasterised again: a
// copy planted there (of the right size, for the same resource) is what make() returns.
TEST(PictureDiskCache, MakeKeepsAPictureInTheSpillFolderAndTakesItBackFromThere) {
    Folder f;
    PictureLoader::Key key{f.picture, 200, 190};
    PictureLoader::setSpillFolder(f.cache);
    SDL_Surface* made = PictureLoader::make(f.picture, 200, 190);
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(PictureLoader::spilled(key));
    ASSERT_EQ(f.files().size(), 1u);

    SDL_Surface* red = SDL_CreateRGBSurfaceWithFormat(0, 200, 190, 32, made->format->format);
    SDL_FillRect(red, nullptr, SDL_MapRGBA(red->format, 255, 0, 0, 255));
    ASSERT_TRUE(picturecache::saveOne(f.cache, key, red));
    SDL_Surface* back = PictureLoader::make(f.picture, 200, 190);
    EXPECT_TRUE(Folder::same(back, red));
    SDL_FreeSurface(back);

    // Small pictures are not worth a file; without a folder nothing is kept.
    SDL_FreeSurface(PictureLoader::make(f.picture, 20, 19));
    EXPECT_EQ(f.files().size(), 1u);
    PictureLoader::setSpillFolder("");
    EXPECT_FALSE(PictureLoader::spilled(key));
    back = PictureLoader::make(f.picture, 200, 190);
    EXPECT_TRUE(Folder::same(back, made));
    SDL_FreeSurface(back);
    SDL_FreeSurface(red);
    SDL_FreeSurface(made);
}

// A nine-slice's picture is asked for by its height alone: its copy keeps the width it had.
TEST(PictureDiskCache, APictureAskedForByItsHeightComesBackAtItsWidth) {
    Folder f;
    SDL_Surface* made = PictureLoader::rasterise(f.picture, 0, 38);
    ASSERT_NE(made, nullptr);
    ASSERT_TRUE(picturecache::saveOne(f.cache, {f.picture, 0, 38}, made));
    SDL_Surface* back = picturecache::loadOne(f.cache, {f.picture, 0, 38});
    EXPECT_TRUE(Folder::same(back, made));
    EXPECT_EQ(picturecache::loadOne(f.cache, {f.picture, 0, 39}), nullptr);
    SDL_FreeSurface(back);
    SDL_FreeSurface(made);
}

TEST(PictureDiskCache, PruningRemovesTheOldestCopiesFirst) {
    Folder f;
    for (int w : {10, 20, 30}) {
        SDL_Surface* s = PictureLoader::rasterise(f.picture, w, 38);
        ASSERT_TRUE(picturecache::saveOne(f.cache, {f.picture, w, 38}, s));
        SDL_FreeSurface(s);
        for (const auto& p : f.files())  // what was there before is older
            fs::last_write_time(p, fs::last_write_time(p) - std::chrono::seconds(1));
    }
    std::uintmax_t total = 0;
    for (const auto& p : f.files()) total += fs::file_size(p);
    picturecache::prune(f.cache, total - 1);  // one copy must go: the first written
    EXPECT_EQ(f.files().size(), 2u);
    EXPECT_EQ(picturecache::loadOne(f.cache, {f.picture, 10, 38}), nullptr);
    SDL_Surface* newest = picturecache::loadOne(f.cache, {f.picture, 30, 38});
    EXPECT_NE(newest, nullptr);
    SDL_FreeSurface(newest);
    picturecache::prune(f.cache, 0);
    EXPECT_TRUE(f.files().empty());
}

// The menu's plan comes back for any window height, and a plan that a damaged or planted file
// holds never names a picture outside the resource folder, nor an unlikely size.
TEST(PictureDiskCache, APlanFitsAnyWindowAndNamesOnlyPicturesOfTheResourceFolder) {
    fs::path dir = fs::temp_directory_path() / ("zbirko-plan-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string root = (dir / "resources").string(), file = (dir / "plan").string();
    picturecache::savePlan(file, root, 1080,
                           {{root + "/art/a.svg", 540, 1080}, {root + "/art/b.svg", 0, 300}, {"/elsewhere/c.svg", 10, 10}});
    auto keys = picturecache::loadPlan(file, root, 720);
    ASSERT_EQ(keys.size(), 1u);  // a nine-slice's open side and a picture elsewhere are left out
    EXPECT_EQ(keys[0], (PictureLoader::Key{root + "/art/a.svg", 360, 720}));

    std::ofstream(file) << "../../etc/x.svg\t0.5\t0.5\n/abs/y.svg\t0.5\t0.5\nart/z.png\t0.5\t0.5\n"
                           "art/huge.svg\t1e9\t0.5\nart/nan.svg\tnan\t0.5\nart/short.svg\t0.5\n"
                           "art/ok.svg\t0.25\t0.5\nart/cut.svg\t0.5\t0.5";
    keys = picturecache::loadPlan(file, root, 1000);
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(keys[0], (PictureLoader::Key{root + "/art/ok.svg", 250, 500}));

    fs::remove(file);
    fs::create_symlink("/dev/zero", file);  // never read through a link
    EXPECT_TRUE(picturecache::loadPlan(file, root, 1000).empty());
    fs::remove_all(dir);
}

}  // namespace
}  // namespace zb
