/*
 * Loads unit files, some built and some made up in memory, and checks that a unit which breaks a
 * rule is refused as a whole. The made-up ones start from `smallUnit`, are altered by `replaced`,
 * `changed` or `resealed`, and are written to a temporary folder for a `Content` to load. A
 * refused unit has to leave no classes behind and to give its reason on the standard error stream,
 * which is captured around the load. Lies in records are tried with the check made at loading, on
 * a thread and in steps, and the outcome has to be the same.
 */
#include "platform/content/content.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <limits>
#include <optional>
#include <sstream>

#include "platform/content/archive.h"
#include "platform/content/budget.h"
#include "platform/content/unit_format.h"
#include "support/temporary_folder.h"
#include "support/unit_file.h"

namespace wumble {
namespace {

std::filesystem::path builtUnits() {
    // The link /proc/self/exe names the running program, so the units are found beside the test
    // binary from any working directory. It exists on Linux.
    return std::filesystem::canonical("/proc/self/exe").parent_path() / "units";
}

TEST(Content, AUnitBringsItsOwnClassesSoundsAndFrameRate) {
    Content content(builtUnits());
    ASSERT_TRUE(content.load("shell"));
    EXPECT_EQ(content.frameRate("shell"), 30);
    EXPECT_FALSE(content.readFont().empty());
    // This class and the sound below belong to the game unit, so they must be unknown while only
    // the shell is loaded.
    EXPECT_EQ(content.find("KWdress_362"), nullptr);
    EXPECT_FALSE(content.soundSeconds("Library_WumbleCat"));

    ASSERT_TRUE(content.load("game"));
    EXPECT_TRUE(Content(builtUnits()).load("game")) << "another reader comes and goes";
    EXPECT_EQ(content.frameRate("game"), 12);
    ASSERT_NE(content.find("KWdress_362"), nullptr);
    EXPECT_EQ(content.find("KWdress_362")->frameCount, content.frameCount("KWdress_362"));
    EXPECT_GT(content.soundSeconds("Library_WumbleCat"), 1);
    EXPECT_FALSE(content.readSound("Library_WumbleCat").empty());
    // A sound that no unit has gives empty bytes and is no failure.
    EXPECT_TRUE(content.readSound("NoSuchSound").empty());
}

TEST(Content, AMissingCutOffOrDamagedFileIsAFailedLoad) {
    std::ostringstream stream;
    stream << std::ifstream(builtUnits() / "shell.unit", std::ios::binary).rdbuf();
    const std::string whole = stream.str();
    std::string flipped = whole;
    // One bit changes and the length stays, so only a check of the contents can notice it.
    flipped.at(whole.size() / 2) ^= 1;

    const TemporaryFolder folder;
    Content content(folder.path);
    // Nothing has been written to the folder yet: this is the missing file.
    EXPECT_FALSE(content.load("shell"));
    for (const bool prepared : {false, true}) {
        for (const std::string& bytes :
             {std::string(), whole.substr(0, 7), whole.substr(0, whole.size() - 1), flipped}) {
            folder.write("shell.unit", bytes);
            // The answer of `prepare` is not looked at. Whatever it has found, `load` has to be
            // the one that refuses.
            if (prepared) content.prepare("shell");
            EXPECT_FALSE(content.load("shell")) << bytes.size() << " bytes, prepared: " << prepared;
            EXPECT_FALSE(content.isLoaded("shell"));
        }
    }
    // The same `Content` has by now failed nine times, once on the missing file and eight times in
    // the loops. It must not remember that against a file that is whole.
    folder.write("shell.unit", whole);
    content.prepare("shell");
    content.prepare("shell");
    EXPECT_TRUE(content.load("shell"));
    EXPECT_NE(content.find("AppIcon"), nullptr);
    content.prepare("shell");
    EXPECT_TRUE(content.load("shell")) << "prepared when it was loaded already";
}

using nlohmann::json;
using Files = std::map<std::string, std::string>;

std::string cbor(const json& record) {
    return unit::pack(record);
}

/// Nested arrays, as deep as asked, around nothing.
std::string nested(int depth) {
    // In CBOR 0x81 opens an array of one item and 0xf6 is null, so a depth of 2 gives 81 81 f6. A
    // level costs one byte, so a small file can exhaust the stack of a reader that recurses
    // without a limit.
    return std::string(depth, '\x81') + '\xf6';
}

/// The first bytes of a lossless WebP file, which say how large its picture is: all that a unit's check reads of it.
std::string bandHeader(int width, int height) {
    const auto littleEndian = [](std::uint32_t number) {
        return std::string{static_cast<char>(number), static_cast<char>(number >> 8), static_cast<char>(number >> 16),
                           static_cast<char>(number >> 24)};
    };
    // WebP stores width and height less one, in 14 bits each, width lowest. 64 by 20 gives 63 | 19
    // << 14 = 311,359. Both sizes have to lie between 1 and 16,384, or their bits run into each
    // other.
    const std::uint32_t size = (width - 1) | (height - 1) << 14;
    // The chunk's length of 5 counts the mark 0x2f and the four bytes of the size. The zero at the
    // end pads the odd length to an even one, as RIFF requires.
    return "RIFF" + littleEndian(26) + "WEBPVP8L" + littleEndian(5) + '\x2f' + littleEndian(size) + '\0';
}

/// A small unit whose class "Shown" places the picture "dot", whose texture of 64 by 32 pixels comes in two bands, and
/// the clip "Inner", each for its two frames.
Files smallUnit() {
    static const Picture dot{.name = "dot",
                             .box = {0, 0, 10, 10},
                             .hitMask = {2, 1, {true, false}},
                             .levels = {{.width = 64,
                                         .height = 32,
                                         .patches = {{0, 0, 64, 32, 0, 0}},
                                         .textureWidth = 64,
                                         .textureHeight = 32,
                                         .bands = {"levels/top", "levels/bottom"}}}};
    static const ClipDefinition inner{.name = "Inner", .frameCount = 2, .loops = {{2, 1}}};
    const std::vector<Stance> still(2);
    const ClipDefinition shown{.name = "Shown",
                               .frameCount = 2,
                               .placements = {{.content = &dot, .lastFrame = 2, .stances = still},
                                              {.content = &inner, .lastFrame = 2, .stances = still}}};
    // Puts every run at the start of the stances file. Both children hold the same two stances, so
    // one copy serves them, and each run comes out as 1, 2, 0, 2: first frame, last frame, where
    // the stances start and how many there are.
    const auto store = [](const std::vector<Stance>&) { return std::size_t{0}; };
    // The numbers here have to agree with each other: both bands are 64 wide and their heights add
    // up to the level's, 20 + 12 = 32. The tests about bands change one of them at a time.
    return {{unit::indexFile, cbor({{"frameRate", 30},
                                    {"classes", {{"Shown", 2}, {"Inner", 2}}},
                                    {"templates", {{"Script", 1}}},
                                    {"sounds", {{"Hum", 1.5}}}})},
            {unit::stancesFile, std::string(2 * sizeof(Stance), '\0')},
            {unit::clipFile("Shown"), cbor(unit::encode(shown, store))},
            {unit::clipFile("Inner"), cbor(unit::encode(inner, store))},
            {unit::pictureFile("dot"), cbor(unit::encode(dot))},
            {"levels/top", bandHeader(64, 20)},
            {"levels/bottom", bandHeader(64, 12)}};
}

std::string stancesOf(const std::vector<Stance>& stances) {
    // The file holds stances exactly as they lie in memory, so their bytes are copied without any
    // encoding. A change to the layout of `Stance` changes the file as well.
    return {reinterpret_cast<const char*>(stances.data()), stances.size() * sizeof(Stance)};
}

/// The small unit with one file's bytes in place of its own, or without it.
Files replaced(const std::string& file, const std::optional<std::string>& bytes) {
    Files files = smallUnit();
    // Erased first, so that `nullopt` leaves the file out of the unit, which is a different case
    // from a file that is there but empty.
    files.erase(file);
    if (bytes) files[file] = *bytes;
    return files;
}

/// The small unit with one record changed.
Files changed(const std::string& file, const std::function<void(json&)>& change) {
    Files files = smallUnit();
    // The record is decoded, altered and packed again, so it stays well formed and only its
    // meaning is wrong. `at` throws for a file that the small unit does not have, so a mistyped
    // name cannot pass unnoticed.
    json record = json::from_cbor(files.at(file));
    change(record);
    files[file] = cbor(record);
    return files;
}

struct Lie {
    std::string what;
    Files files;
    std::string reason = "";  ///< What the report says, where it matters.
};

/// The small unit, with "Inner" the first of a chain of clips, each of which places the next as many times as asked.
Files chainOfClips(int length, int times = 1) {
    Files files = smallUnit();
    const json inner = json::from_cbor(files.at(unit::clipFile("Inner")));
    for (int link = 0; link < length; ++link) {
        // Link 0 takes the place of "Inner", which "Shown" already places, so the chain hangs from
        // a class of the index. A length of 3 gives Shown > Inner > Link1 > Link2. The links are
        // not listed in the index and are reached only through the clip that places them.
        const std::string name = link == 0 ? "Inner" : "Link" + std::to_string(link);
        json record = inner;
        record["name"] = name;
        if (link + 1 < length) {
            const json next = {{"clip", "Link" + std::to_string(link + 1)}, {"run", {1, 2, 0, 2}}};
            // Placing the next clip more than once multiplies: with 2 the clips number 1, 2, 4 and
            // so on, so the last of 20 would appear 2 to the 19th, or 524,288 times, from a file
            // of a few records.
            record["children"] = json(std::vector<json>(times, next));
        }
        files[unit::clipFile(name)] = cbor(record);
    }
    return files;
}

/// The small unit, with classes whose children all name one run of stances, each for itself.
Files childrenOfOneRun(int classes, int children, int stances) {
    Files files = replaced(unit::stancesFile, std::string(stances * sizeof(Stance), '\0'));
    json index = json::from_cbor(files.at(unit::indexFile));
    // Each child names the whole run from its start. The file holds the stances once, while the
    // classes hold them classes × children × stances times: 100 × 60 × 200 = 1,200,000.
    const json child = {{"box", {0, 0, 1, 1}}, {"run", {1, 2, 0, stances}}};
    for (int number = 0; number < classes; ++number) {
        const std::string name = "Run" + std::to_string(number);
        // Each class also has to be in the index, as the budget is tested on the sum over many
        // classes and not on a single large one.
        index["classes"][name] = 2;
        json record = json::from_cbor(files.at(unit::clipFile("Inner")));
        record["name"] = name;
        record["children"] = json(std::vector<json>(children, child));
        files[unit::clipFile(name)] = cbor(record);
    }
    files[unit::indexFile] = cbor(index);
    return files;
}

/// A unit file whose bytes have been changed behind its seal: `change` finds the headers by their signatures.
std::string resealed(const std::string& unit, const std::function<void(std::string& bytes)>& change) {
    // The old seal is cut off and a new one made over the altered bytes. Otherwise the seal would
    // give the change away, and the check that the test is after would never be reached.
    std::string bytes = unit.substr(0, unit.size() - unit::sealSize);
    change(bytes);
    return sealed(bytes);
}

/// Every entry of the directory, and every entry's own header, where they lie in the file.
std::vector<std::size_t> headersAt(const std::string& bytes, const std::string& signature) {
    std::vector<std::size_t> found;
    // A plain search for the signature and not a walk through the archive, so it holds only as
    // long as no file's contents include those four bytes.
    for (std::size_t at = bytes.find(signature); at != std::string::npos; at = bytes.find(signature, at + 1)) {
        found.push_back(at);
    }
    return found;
}

TEST(Content, AnArchiveAsTheBakerNeverWritesItIsAFailedLoad) {
    const Files files = smallUnit();
    const std::string unit = unitFile(files);
    // The signatures of a ZIP archive: this one opens each entry of the directory at the end, the
    // next one the header that stands before each file's bytes. Sizes and checksums are kept in
    // both places.
    const std::string directory = "PK\x01\x02";
    const std::string header = "PK\x03\x04";
    const struct {
        const char* what;
        std::string bytes;
    } lies[] = {
        {"its files deflated", unitFile(files, true)},
        {"an entry that points at another entry's header",
         resealed(unit,
                  [&](std::string& bytes) {
                      const auto entries = headersAt(bytes, directory);
                      // A directory entry keeps the position of its file's header in the four
                      // bytes at offset 42. The second entry receives the first one's, so two
                      // names lead to the same bytes.
                      bytes.replace(entries[1] + 42, 4, bytes, entries[0] + 42, 4);
                  })},
        {"an entry that runs into the next", resealed(unit,
                                                      [&](std::string& bytes) {
                                                          // The stored and the unpacked size start at offsets
                                                          // 20 and 24 of a directory entry, and at 18 and 22
                                                          // of a file's header. All four become 120, so they
                                                          // agree with each other, and what is left to notice
                                                          // is that a file of 26 bytes, such as a band, now
                                                          // reaches into its neighbour.
                                                          for (const std::size_t at : headersAt(bytes, directory))
                                                              bytes[at + 20] = bytes[at + 24] = 120;
                                                          for (const std::size_t at : headersAt(bytes, header))
                                                              bytes[at + 18] = bytes[at + 22] = 120;
                                                      })},
        {"two entries of one name",
         resealed(unit,
                  [&](std::string& bytes) {
                      // The directory's own names are the ones looked up: the second of two as long takes the first's.
                      const auto entries = headersAt(bytes, directory);
                      const auto name = [&](std::size_t at) {
                          // The name starts at offset 46 and its length is in two bytes at 28, the
                          // low one first. The casts keep a byte of 0x80 or more from becoming a
                          // negative number.
                          return bytes.substr(at + 46, static_cast<std::uint8_t>(bytes[at + 28]) |
                                                           static_cast<std::uint8_t>(bytes[at + 29]) << 8);
                      };
                      for (std::size_t second = 1; second < entries.size(); ++second) {
                          for (std::size_t first = 0; first < second; ++first) {
                              if (name(entries[first]).size() == name(entries[second]).size()) {
                                  // Equal length is needed because the name is overwritten in
                                  // place: a longer or shorter one would shift all that follows
                                  // and break the positions too. "clips/Inner" and "clips/Shown"
                                  // are such a pair.
                                  bytes.replace(entries[second] + 46, name(entries[first]).size(),
                                                name(entries[first]));
                                  // Leaves only the lambda. One pair of equal names is enough.
                                  return;
                              }
                          }
                      }
                  })},
    };
    const TemporaryFolder folder;
    for (const auto& lie : lies) {
        folder.write("shell.unit", lie.bytes);
        // GoogleTest allows one capture of the stream at a time, so each turn has to collect its
        // text before the next one starts.
        testing::internal::CaptureStderr();
        EXPECT_FALSE(Content(folder.path).load("shell")) << lie.what;
        EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("is missing, cut off or damaged"))
            << lie.what;
    }

    // Its checksum is there to be checked, whatever the seal says.
    folder.write("shell.unit", resealed(unit, [&](std::string& bytes) {
                     // The checksum starts at offset 16 of a directory entry and at 14 of a file's
                     // header. The same bit is flipped in both, so the two copies still agree and
                     // the fault appears only when the file's bytes are summed.
                     for (const std::size_t at : headersAt(bytes, directory)) bytes[at + 16] ^= 1;
                     for (const std::size_t at : headersAt(bytes, header)) bytes[at + 14] ^= 1;
                 }));
    const std::unique_ptr<Archive> archive = Archive::open(folder.path / "shell.unit");
    // Opening succeeds, as the checksum is compared only when a file is read in full. Then the
    // read gives nothing, while the first two bytes alone are handed out.
    ASSERT_TRUE(archive);
    EXPECT_TRUE(archive->read("levels/top").empty());
    EXPECT_EQ(archive->read("levels/top", 2).size(), 2) << "a part cannot be checked";
}

TEST(Content, ASmallUnitOfItsOwnLoadsAndShows) {
    const TemporaryFolder folder;
    folder.write("shell.unit", unitFile(smallUnit()));
    Content content(folder.path);
    ASSERT_TRUE(content.load("shell"));
    EXPECT_EQ(content.frameRate("shell"), 30);
    EXPECT_EQ(content.soundSeconds("Hum"), 1.5);
    const ClipDefinition* shown = content.find("Shown");
    ASSERT_NE(shown, nullptr);
    ASSERT_EQ(shown->placements.size(), 2U);
    // The same address, not just an equal clip: the placement and the lookup by name share one
    // definition.
    EXPECT_EQ(std::get<const ClipDefinition*>(shown->placements[1].content), content.find("Inner"));
}

/// Whatever the format writes, it reads back: a hit mask of no rows or no columns included.
TEST(Content, APictureReadsBackAsItWasWritten) {
    // Two of the masks have no cells, so their 19 and 5 cannot be worked out from the contents and
    // have to be written down. The third has cells of both kinds, so a changed order would show.
    for (const HitMask& mask :
         {HitMask{19, 0, {}}, HitMask{0, 5, {}}, HitMask{3, 2, {true, false, false, true, true, false}}}) {
        const Picture written{.name = "dot", .hitMask = mask, .levels = {{.width = 8, .height = 8}}};
        const std::string bytes = cbor(unit::encode(written));
        const Picture read =
            unit::decodePicture(unit::parse({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}));
        EXPECT_EQ(read.hitMask.columns, mask.columns);
        EXPECT_EQ(read.hitMask.rows, mask.rows);
        EXPECT_EQ(read.hitMask.solid, mask.solid);
    }
}

/// A record is read only as the baker writes one: every length up front, texts for keys, no tags, nothing after it.
TEST(Content, ARecordIsReadOnlyAsTheBakerWritesIt) {
    using Bytes = std::vector<std::uint8_t>;
    const std::vector<std::pair<const char*, Bytes>> lies = {
        {"a map keyed by a number", {0xa1, 0x01, 0x02}},
        {"a map within a map keyed by a number", {0xa2, 0x61, 'k', 0x00, 0x61, 'm', 0xa1, 0x01, 0x02}},
        {"a tag", {0xc1, 0x00}},
        {"a list of a length left open", {0x9f, 0x00, 0xff}},
        {"a byte after the record", {0x00, 0x00}},
        {"a text cut off", {0x63, 'a', 'b'}},
        {"a list cut off", {0x82, 0x00}},
        {"a simple value other than true, false and null", {0xf7}},
        {"a fraction beyond every float", {0xfb, 0x7f, 0xef, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff}},
    };
    // Any other exception fails the case as well, so whoever calls `parse` can rely on this one
    // type for malformed bytes.
    for (const auto& [what, bytes] : lies) EXPECT_THROW(unit::parse(bytes), unit::BadRecord) << what;

    // {"a": [1, -2, 1.5 as a half], "b": {"c": true}, "d": "e"}
    const unit::Record record = unit::parse(Bytes{0xa3, 0x61, 'a', 0x83, 0x01, 0x21, 0xf9, 0x3e, 0x00, 0x61, 'b', 0xa1,
                                                  0x61, 'c', 0xf5, 0x61, 'd', 0x61, 'e'});
    const unit::Item root = record.root();
    EXPECT_EQ(root.at("a").at(0).whole<int>(), 1);
    EXPECT_EQ(root.at("a").at(1).whole<int>(), -2);
    EXPECT_EQ(root.at("a").at(2).number(), 1.5);
    // 1.5 is a number but not a whole one, and is refused instead of being rounded. The next line
    // asks for a fourth item of a list of three.
    EXPECT_THROW(root.at("a").at(2).whole<int>(), unit::BadRecord);
    EXPECT_THROW(root.at("a").at(3), unit::BadRecord);
    EXPECT_TRUE(root.at("b").at("c").flag());
    EXPECT_EQ(root.at("d").text(), "e");
    // "c" exists, but inside "b": `contains` looks at a map's own keys and does not descend.
    EXPECT_FALSE(root.contains("c"));
}

TEST(Content, AnIndexThatLiesIsAFailedLoad) {
    // Entries made with this start from the good index and alter one thing in it, so the refusal
    // can be put down to what their label names.
    const auto index = [](const std::function<void(json&)>& change) { return changed(unit::indexFile, change); };
    const std::vector<Lie> lies = {
        {"no index at all", replaced(unit::indexFile, std::nullopt)},
        {"not a record", replaced(unit::indexFile, "\xff\xff")},
        {"an empty record", index([](json& record) { record = json::object(); })},
        {"an array", index([](json& record) {
             record = json::array({1, 2});
         })},
        {"nested 100,000 deep", replaced(unit::indexFile, nested(100'000))},
        {"no frame rate", index([](json& record) { record.erase("frameRate"); })},
        {"a frame rate of 0", index([](json& record) { record["frameRate"] = 0; })},
        {"a frame rate of a billion", index([](json& record) { record["frameRate"] = 1'000'000'000; })},
        {"a frame rate beyond any integer", index([](json& record) { record["frameRate"] = 1e300; })},
        {"a frame rate that is text", index([](json& record) { record["frameRate"] = "fast"; })},
        {"a class of no frames", index([](json& record) { record["classes"]["Shown"] = 0; })},
        {"classes in an array", index([](json& record) { record["classes"] = json::array({"Shown"}); })},
        {"a sound of negative length", index([](json& record) { record["sounds"]["Hum"] = -1; })},
    };
    for (const Lie& lie : lies) {
        // A folder and a `Content` for each case, so nothing that one refusal leaves behind can
        // help or hide the next.
        const TemporaryFolder folder;
        folder.write("shell.unit", unitFile(lie.files));
        Content content(folder.path);
        testing::internal::CaptureStderr();
        EXPECT_FALSE(content.load("shell")) << lie.what;
        EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("shell.unit: the index lies"))
            << lie.what;
        EXPECT_FALSE(content.isLoaded("shell")) << lie.what;
        // A refused unit's classes have to be as unknown as if it had never been read, hence no
        // frames for "Shown".
        EXPECT_EQ(content.frameCount("Shown"), 0) << lie.what;
    }
}

/// A unit whose file is still coming, as in a page that reads the units while the game starts, is not looked for
/// until it is here: not found missing meanwhile, and prepared as any other once it has come.
TEST(Content, AUnitStillComingIsPreparedOnceItIsHere) {
    std::ostringstream stream;
    stream << std::ifstream(builtUnits() / "selection.unit", std::ios::binary).rdbuf();
    for (const bool threads : {true, false}) {
        const TemporaryFolder folder;
        Content content(folder.path, threads);
        bool coming = true;
        // The lambda reads `coming` by reference, so setting the variable below is all it takes to
        // announce the file.
        content.whileComing([&](std::string_view unit) { return coming && unit == "selection"; });
        std::vector<std::filesystem::path> unreadable;
        content.onUnreadable([&](const std::filesystem::path& file) { unreadable.push_back(file); });
        // However often it is asked, `prepare` has to answer false and report nothing while the
        // file is on its way. The list `unreadable`, checked at the end, covers these calls too.
        for (int call = 0; call < 3; ++call) EXPECT_FALSE(content.prepare("selection")) << "threads: " << threads;
        EXPECT_FALSE(content.isHere("selection"));
        EXPECT_TRUE(content.isHere("game")) << "missing, and so here to be found missing";

        // The file is written before `coming` is cleared. In the other order the unit would for a
        // moment count as here without a file, and be taken for missing.
        folder.write("selection.unit", stream.str());
        coming = false;
        EXPECT_TRUE(content.isHere("selection"));
        // With threads this waits for the work to finish. Without them each call does a part of
        // the work itself, so the loop has to keep calling.
        while (!content.prepare("selection")) {
        }
        EXPECT_TRUE(content.load("selection")) << "threads: " << threads;
        EXPECT_TRUE(unreadable.empty()) << "threads: " << threads;
    }
}

/// When a unit's file is checked: all of it when it is loaded, or ahead, as the logo plays.
enum class Checking { onLoad, onThread, inSteps };

/// Without threads, a unit is checked a few classes at each call, and `load` checks what the calls have left.
TEST(Content, WithoutThreadsAUnitIsCheckedInSteps) {
    Content content(builtUnits(), false);
    // Starts at 1 because the loop counts the calls that answer false, and the last one, which
    // answers true, is a step as well.
    int steps = 1;
    while (!content.prepare("game")) ++steps;
    EXPECT_GT(steps, 100) << "the game unit has about a thousand classes";
    EXPECT_TRUE(content.prepare("game"));
    ASSERT_TRUE(content.load("game"));
    EXPECT_NE(content.find("Welcome_WumbleCat"), nullptr);

    Content halfway(builtUnits(), false);
    // Half of the steps cannot finish the unit, so each has to answer false. The `load` after them
    // has to check the rest itself, and after that `prepare` has nothing left to do.
    for (int step = 0; step < steps / 2; ++step) EXPECT_FALSE(halfway.prepare("game"));
    ASSERT_TRUE(halfway.load("game"));
    EXPECT_TRUE(halfway.prepare("game"));
}

/// Every clip and picture that a class shows is read when the unit is loaded, so none of them plays before a lie is
/// found in one.
TEST(Content, AUnitWhoseRecordsLieIsAFailedLoad) {
    const auto clip = [](const std::string& name, const std::function<void(json&)>& change) {
        return changed(unit::clipFile(name), change);
    };
    const auto child = [&](int index, const std::function<void(json&)>& change) {
        // Child 0 of "Shown" is the picture "dot" and child 1 the clip "Inner". A lie about a clip
        // therefore has to go to 1 and one about a picture to 0.
        return clip("Shown", [&](json& record) { change(record["children"][index]); });
    };
    const auto picture = [](const std::function<void(json&)>& change) {
        return changed(unit::pictureFile("dot"), change);
    };
    const auto text = [&](const std::function<void(json&)>& change) {
        return child(0, [&](json& record) {
            // The picture is first replaced by a text that keeps the rules, and only then altered,
            // so that a case differs from a good text in a single point.
            record = {{"text", "Hello"}, {"box", {0, 0, 100, 40}},
                      {"size", 20},      {"colour", {{"red", 0}, {"green", 0}, {"blue", 0}}},
                      {"align", 1},      {"run", {1, 2, 0, 1}}};
            change(record);
        });
    };
    const auto patch = [&](const Patch& patch) {
        return picture([&](json& record) {
            const auto* bytes = reinterpret_cast<const std::uint8_t*>(&patch);
            // A level is written as a list in the order of its fields: 0 is the width, 2 the
            // patches as raw bytes and 3 the width of the texture. The cases below use the same
            // positions.
            record["levels"][0][2] = json::binary({bytes, bytes + sizeof(patch)});
        });
    };
    // Used for a patch whose first and third numbers add up to more than an int can hold, so a
    // check that simply adds them would overflow.
    constexpr int most = std::numeric_limits<int>::max();
    // Every comparison with NaN is false, so a check that asks only whether a number is too small
    // or too large would let it pass.
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<Lie> lies = {
        {"it holds itself", child(1, [](json& record) { record["clip"] = "Shown"; }),
         "clips/Shown > clips/Shown: a clip that holds itself"},
        {"it holds itself through another",
         clip("Inner",
              [](json& record) {
                  // "Shown" already places "Inner", so this closes a ring of two. Following it
                  // without keeping track of the way would never end.
                  record["children"] = json::array({{{"clip", "Shown"}, {"run", {1, 2, 0, 2}}}});
              }),
         "clips/Inner > clips/Shown > clips/Inner: a clip that holds itself"},
        {"clips nested 65 deep", chainOfClips(65), "clips/Link64: clips nested too deep"},
        {"its record is missing", replaced(unit::clipFile("Shown"), std::nullopt), "clips/Shown: it is missing"},
        {"its record is empty", clip("Shown", [](json& record) { record = json::object(); })},
        {"its record is nested 100,000 deep", replaced(unit::clipFile("Shown"), nested(100'000))},
        {"its record is text in text 100,000 deep", replaced(unit::clipFile("Shown"), std::string(100'000, '\x7f'))},
        {"it has no frames", clip("Shown", [](json& record) { record["frames"] = 0; })},
        {"its frames are a fraction", clip("Shown", [](json& record) { record["frames"] = 2.5; })},
        {"its frames are text", clip("Shown", [](json& record) { record["frames"] = "two"; })},
        {"a child the unit lacks", child(1, [](json& record) { record["clip"] = "Absent"; })},
        {"a picture the unit lacks", child(0, [](json& record) { record["picture"] = "absent"; })},
        {"a child before the first frame", child(0, [](json& record) { record["run"][0] = 0; })},
        {"a child that ends before it starts", child(0,
                                                     [](json& record) {
                                                         record["run"] = {2, 1, 0, 1};
                                                     })},
        {"stances beyond their file", child(0, [](json& record) { record["run"][2] = 1; })},
        {"stances beyond all memory", child(0,
                                            [](json& record) {
                                                // Times the size of a stance this start is just
                                                // below the greatest `size_t`. Adding the bytes of
                                                // two more stances wraps round to a small number,
                                                // which a check made on that sum would take to be
                                                // inside the file.
                                                record["run"][2] =
                                                    std::numeric_limits<std::size_t>::max() / sizeof(Stance);
                                                record["run"][3] = 2;
                                            })},
        {"a stance that is not a number", replaced(unit::stancesFile, stancesOf({{.matrix = {.a = nan}}, {}}))},
        {"a stance more than opaque", replaced(unit::stancesFile, stancesOf({{}, {.alpha = 1.5F}}))},
        {"a stance that enlarges a thousand times",
         replaced(unit::stancesFile, stancesOf({{.matrix = {.d = 1000}}, {}})), "a stance out of range"},
        {"a stance that moves a million units away",
         replaced(unit::stancesFile, stancesOf({{}, {.matrix = {.tx = -1e6F}}})), "a stance out of range"},
        {"a picture whose box adds up beyond all numbers", picture([](json& record) {
             // Each number fits a float, but 1e37 + 3.4e38 = 3.5e38 lies beyond the greatest one,
             // about 3.403e38, so the far edge would become infinite.
             record["box"] = {0, 1e37F, 10, 3.4e38F};
         }),
         "a box beyond"},
        {"an area a million units wide",
         child(0,
               [](json& record) {
                   // The whole child is replaced, not only its box: with neither a picture, a clip
                   // nor a text, it is a bare area.
                   record = {{"box", {0, 0, 1e6, 1}}, {"run", {1, 2, 0, 1}}};
               }),
         "a box beyond"},
        {"text of size 100,000", text([](json& record) { record["size"] = 100'000; }), "text of a size out of range"},
        {"text of size 0.001", text([](json& record) { record["size"] = 0.001; }), "text of a size out of range"},
        {"text of 200,000 words",
         text([](json& record) { record["text"] = std::string(400'000, 'a').replace(1, 1, " "); }), "a text too long"},
        {"a record of more bytes than the budget's",
         replaced(unit::clipFile("Shown"), cbor(json::binary(std::vector<std::uint8_t>(budget::recordBytes)))),
         "a record beyond the budget's size"},
        {"a record of more items than the budget's",
         replaced(unit::clipFile("Shown"), cbor(json(std::vector<int>(budget::recordItems))))},
        {"20 clips, each placing the next twice", chainOfClips(20, 2),
         "clips/Link3: a class that grows beyond the budget's"},
        {"3 clips, each placing the next a thousand times", chainOfClips(3, 1000),
         "a class that grows beyond the budget's instances"},
        {"many children naming one long run of stances", childrenOfOneRun(100, 60, 200),
         "clips that hold more stances than the budget's"},
        {"a colour out of range", child(0,
                                        [](json& record) {
                                            // One more than the 255 that a byte can hold.
                                            record = {{"box", {0, 0, 1, 1}},
                                                      {"colour", {{"red", 256}, {"green", 0}, {"blue", 0}}},
                                                      {"run", {1, 2, 0, 1}}};
                                        })},
        {"a loop that leads to another",
         clip("Inner",
              [](json& record) {
                  // Frame 2 leads to 1 and frame 1 back to 2, so the clip would find no frame to
                  // stop at. The first loop alone is fine: the small unit's "Inner" has it.
                  record["loops"] = json::array({{{"frame", 2}, {"playFrom", 1}}, {{"frame", 1}, {"playFrom", 2}}});
              })},
        {"a hit mask of a billion cells in two bits", picture([](json& record) {
             // 100,000 × 10,000 makes a billion cells, while the record still carries the bits of
             // the two that "dot" has.
             record["columns"] = 100'000;
             record["rows"] = 10'000;
         }),
         "clips/Shown > pictures/dot: a hit mask larger than its bits"},
        {"a hit mask of negative size", picture([](json& record) { record["columns"] = -2; })},
        {"a level 100,000 pixels wide", picture([](json& record) { record["levels"][0][0] = 100'000; })},
        {"a texture larger than any device takes", picture([](json& record) { record["levels"][0][3] = 5000; })},
        {"a patch wider than its level", patch({0, 0, 2'000'000'000, 32})},
        {"a patch at the end of the integers", patch({most - 64, 0, most, 32})},
        {"a patch below its level", patch({0, 0, 64, 33})},
        {"a patch cut off", picture([](json& record) {
             // Three bytes are less than one `Patch`, so the length is not a whole number of
             // patches.
             record["levels"][0][2] = json::binary({1, 2, 3});
         })},
        {"a band narrower than its level", replaced("levels/bottom", bandHeader(60, 12)),
         "clips/Shown > pictures/dot: bands that do not make up their level"},
        {"a band of 16,176 by 12,337 pixels in 26 bytes", replaced("levels/top", bandHeader(16'176, 12'337))},
        {"bands higher than their level", replaced("levels/top", bandHeader(64, 21))},
        {"bands lower than their level", replaced("levels/top", bandHeader(64, 19))},
        {"a band that is no picture", replaced("levels/top", "RIFF")},
        {"more patches than the level has cells", picture([](json& record) {
             // Three copies of the patch that covers the whole level. Each one is good by itself,
             // so it is their number that has to be refused.
             std::vector<Patch> patches(3, {0, 0, 64, 32});
             const auto* bytes = reinterpret_cast<const std::uint8_t*>(patches.data());
             record["levels"][0][2] = json::binary({bytes, bytes + patches.size() * sizeof(Patch)});
         })},
    };
    for (const Lie& lie : lies) {
        // When the check runs must not change its verdict, so each lie goes through all three ways
        // and has to give the same report.
        for (const Checking checking : {Checking::onLoad, Checking::onThread, Checking::inSteps}) {
            const TemporaryFolder folder;
            folder.write("shell.unit", unitFile(lie.files));
            Content content(folder.path, checking == Checking::onThread);
            // `load` follows at once, perhaps before the thread has finished, and still has to
            // come to the thread's verdict.
            if (checking == Checking::onThread) content.prepare("shell");
            if (checking == Checking::inSteps) {
                // Ends only because `prepare` answers true for a unit that lies as well: true
                // means that the checking is over, not that the unit is good.
                while (!content.prepare("shell")) {
                }
            }
            // The capture starts after the preparation, so the report has to come from `load`,
            // even where the lie was found earlier.
            testing::internal::CaptureStderr();
            EXPECT_FALSE(content.load("shell")) << lie.what;
            const std::string said = testing::internal::GetCapturedStderr();
            EXPECT_THAT(said, testing::StartsWith("shell.unit: a record lies: ")) << lie.what;
            EXPECT_THAT(said, testing::HasSubstr(lie.reason)) << lie.what;
            EXPECT_FALSE(content.isLoaded("shell")) << lie.what;
            EXPECT_EQ(content.frameCount("Shown"), 0) << lie.what;
        }
    }
    const TemporaryFolder folder;
    // The other side of the limit: a chain of 65 is refused above, and one of 64 has to load.
    folder.write("shell.unit", unitFile(chainOfClips(64)));
    Content content(folder.path);
    ASSERT_TRUE(content.load("shell")) << "clips nested 64 deep";
    EXPECT_NE(content.find("Shown"), nullptr);
    // Doubling 16 times makes 2 to the 16th less one, 65,535 clips, which is allowed. In the chain
    // of 20 above, "Link4" reaches that number too, and "Link3", with 131,071, is the one
    // reported. 80 × 60 × 200 = 960,000 stances pass where 1,200,000 do not.
    for (const Files& files : {chainOfClips(16, 2), childrenOfOneRun(80, 60, 200)}) {
        folder.write("shell.unit", unitFile(files));
        EXPECT_TRUE(Content(folder.path).load("shell")) << "just within the budget";
    }
}

/// A level's bands may lie in the file of a unit loaded before, as the shell holds those that several units show.
TEST(Content, BandsFromAUnitLoadedBeforeAreCheckedToo) {
    Files game = smallUnit();
    const std::string noClasses = cbor(
        {{"frameRate", 30}, {"classes", json::object()}, {"templates", json::object()}, {"sounds", json::object()}});
    const Files shell{{unit::indexFile, noClasses}, {"levels/bottom", game.at("levels/bottom")}};
    // Erased only after `shell` has taken its copy, so the lower band now lies in the shell's file
    // alone and the game unit depends on it.
    game.erase("levels/bottom");
    Files narrow = shell;
    // Still a good picture in itself, and wrong only next to the level in the other unit, which is
    // 64 wide. The shell therefore loads either way and the game unit is the one refused.
    narrow["levels/bottom"] = bandHeader(60, 12);
    for (const Checking checking : {Checking::onLoad, Checking::onThread, Checking::inSteps}) {
        for (const bool fits : {true, false}) {
            const TemporaryFolder folder;
            folder.write("shell.unit", unitFile(fits ? shell : narrow));
            folder.write("game.unit", unitFile(game));
            Content content(folder.path, checking == Checking::onThread);
            // The shell has to be loaded before the game unit is prepared, or the band could not
            // be found when the check looks for it.
            ASSERT_TRUE(content.load("shell"));
            while (checking != Checking::onLoad && !content.prepare("game")) {
            }
            testing::internal::CaptureStderr();
            EXPECT_EQ(content.load("game"), fits) << static_cast<int>(checking);
            // The text is thrown away, but it has to be collected: this ends the capture and keeps
            // the expected complaint out of the test's output.
            testing::internal::GetCapturedStderr();
        }
    }
    const TemporaryFolder folder;
    folder.write("game.unit", unitFile(game));
    // A band that is nowhere to be found is no lie. Only a band that is there and does not fit
    // makes the load fail.
    EXPECT_TRUE(Content(folder.path).load("game")) << "read alone, it leaves the band that it lacks for drawing";
}

}  // namespace
}  // namespace wumble
