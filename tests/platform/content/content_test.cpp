#include "platform/content/content.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/temporary_folder.h"

namespace wumble {
namespace {

std::filesystem::path builtUnits() {
    return std::filesystem::canonical("/proc/self/exe").parent_path() / "units";
}

TEST(Content, AUnitBringsItsOwnClassesSoundsAndFrameRate) {
    Content content(builtUnits());
    ASSERT_TRUE(content.load("shell"));
    EXPECT_EQ(content.frameRate("shell"), 30);
    EXPECT_FALSE(content.readFont().empty());
    EXPECT_EQ(content.find("KWdress_362"), nullptr);
    EXPECT_FALSE(content.soundSeconds("Library_WumbleCat"));

    ASSERT_TRUE(content.load("game"));
    EXPECT_TRUE(Content(builtUnits()).load("game")) << "another reader comes and goes";
    EXPECT_EQ(content.frameRate("game"), 12);
    ASSERT_NE(content.find("KWdress_362"), nullptr);
    EXPECT_EQ(content.find("KWdress_362")->frameCount, content.frameCount("KWdress_362"));
    EXPECT_GT(content.soundSeconds("Library_WumbleCat"), 1);
    EXPECT_FALSE(content.readSound("Library_WumbleCat").empty());
    EXPECT_TRUE(content.readSound("NoSuchSound").empty());
}

TEST(Content, AMissingCutOffOrDamagedFileIsAFailedLoad) {
    std::ostringstream stream;
    stream << std::ifstream(builtUnits() / "shell.unit", std::ios::binary).rdbuf();
    const std::string whole = stream.str();
    std::string flipped = whole;
    flipped.at(whole.size() / 2) ^= 1;

    const TemporaryFolder folder;
    Content content(folder.path);
    EXPECT_FALSE(content.load("shell"));
    for (const bool prepared : {false, true}) {
        for (const std::string& bytes :
             {std::string(), whole.substr(0, 7), whole.substr(0, whole.size() - 1), flipped}) {
            folder.write("shell.unit", bytes);
            if (prepared) content.prepare("shell");
            EXPECT_FALSE(content.load("shell")) << bytes.size() << " bytes, prepared: " << prepared;
            EXPECT_FALSE(content.isLoaded("shell"));
        }
    }
    folder.write("shell.unit", whole);
    content.prepare("shell");
    content.prepare("shell");
    EXPECT_TRUE(content.load("shell"));
    EXPECT_NE(content.find("AppIcon"), nullptr);
    content.prepare("shell");
    EXPECT_TRUE(content.load("shell")) << "prepared when it was loaded already";
}

}  // namespace
}  // namespace wumble
