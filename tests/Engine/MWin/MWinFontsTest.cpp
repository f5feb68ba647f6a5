// The font registry: numbers kept after removals, lookups, styles and building outcomes.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "Engine/MWin/MWin.h"
#include "Engine/MWin/MWinFonts.h"
#include "tests/Engine/ALL/RenderTestSupport.h"

using render_test::LogContains;

namespace
{
class MWinFontsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        render_test::ClearLog();
        dir = render_test::TempDir();
        // Registration only needs the file to exist; building it fails (it is no font).
        file = dir + "/not_a_font.ttf";
        // Writes a small file that exists but holds no font data.
        FILE* f = fopen(file.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        fputs("no glyphs here", f);
        fclose(f);
        // Zeroes the params first so fields not set here hold no stale values; characters 32 to
        // 126 are the printable ASCII range.
        memset(&params, 0, sizeof(params));
        params.size = 16;
        params.min_char = 32;
        params.max_char = 126;
        mwin = new MWin(nullptr);
        fonts = mwin->GetFonts();
        ASSERT_NE(fonts, nullptr);
    }
    void TearDown() override { delete mwin; }

    std::string dir, file;
    _MWinFontParams params;
    MWin* mwin = nullptr;
    MWinFonts* fonts = nullptr;
    // Fonts owned by the fixture and lent to the registry by pointer; the registry only stores
    // their addresses.
    EngFont lent1, lent2, lent3;
};
}  // namespace

TEST_F(MWinFontsTest, NumbersAreKeptAfterARemoval)
{
    // User fonts get numbers from 0 in the order they are added.
    EXPECT_EQ(fonts->AddUserFontPointer("A", &lent1), 0);
    EXPECT_EQ(fonts->AddUserFontPointer("B", &lent2), 1);
    EXPECT_EQ(fonts->AddUserFont("C", file.c_str(), &params), 2);

    EXPECT_EQ(fonts->RemoveUserFont("A"), 1);
    // Removing A leaves its record free, so the count stays 3 and B and C keep their numbers.
    EXPECT_EQ(fonts->GetNumUserFonts(), 3);
    EXPECT_EQ(fonts->GetFontNumFromID("B"), 1);
    EXPECT_EQ(fonts->GetFontNumFromID("C"), 2);
    EXPECT_EQ(fonts->GetUserFont(1), &lent2);
    // The free record gives nullptr.
    EXPECT_EQ(fonts->GetUserFont(0), nullptr);

    // The free record is reused.
    EXPECT_EQ(fonts->AddUserFontPointer("D", &lent3), 0);
    EXPECT_EQ(fonts->GetFont(0), &lent3);

    // Removing the last drops it and the free records before it.
    EXPECT_EQ(fonts->RemoveUserFont("D"), 1);
    EXPECT_EQ(fonts->RemoveUserFont("C"), 1);
    // D was in record 0, not the last, so removing it trims nothing; removing C, the last, drops
    // only record 2, because record 1 still holds B.
    EXPECT_EQ(fonts->GetNumUserFonts(), 2);
    EXPECT_EQ(fonts->RemoveUserFont("B"), 1);
    // B is now last, so its record and the free record 0 before it both go.
    EXPECT_EQ(fonts->GetNumUserFonts(), 0);

    EXPECT_EQ(fonts->RemoveUserFont("B"), 0);
    EXPECT_TRUE(LogContains("Font <B> does not exist"));
    // An empty ID is refused before any lookup, with a log of its own.
    EXPECT_EQ(fonts->RemoveUserFont(""), 0);
    EXPECT_TRUE(LogContains("No id specified"));
    // No standard font was registered, so there is nothing to remove.
    EXPECT_EQ(fonts->RemoveStandardFont(), 0);
    EXPECT_TRUE(LogContains("Font does not exist"));
}

TEST_F(MWinFontsTest, RegistrationRefusalsLeaveTheRegistryAlone)
{
    struct Case
    {
        const char* id;
        std::string file;
        const _MWinFontParams* params;
        const char* log;
    } cases[] = {
        {"A", "", &params, "No filename passed in"},
        {"A", std::string(256, 'f'), &params, "Filename too long"},
        {"A", file, nullptr, "Invalid Params"},
        {"A", dir + "/missing.ttf", &params, "File does not exist <"},
        {"", file, &params, "Empty id"},
    };
    for (const Case& c : cases)
    {
        // Clearing the log first means LogContains can only match this case's message.
        render_test::ClearLog();
        EXPECT_EQ(fonts->AddFont(c.id, c.file.c_str(), c.params), MWIN_FONT_NUM_NONE) << c.log;
        EXPECT_TRUE(LogContains(c.log)) << c.log;
    }
    // After all the refusals the first success still gets number 0, so no refusal used a record.
    EXPECT_EQ(fonts->AddFont("A", file.c_str(), &params), 0);
    EXPECT_EQ(fonts->AddFont("A", file.c_str(), &params), MWIN_FONT_NUM_NONE);
    EXPECT_TRUE(LogContains("Font <A> already created"));
    // This ID has 32 characters and is refused.
    EXPECT_EQ(fonts->AddFont("An id of thirty-two characters!!", file.c_str(), &params), MWIN_FONT_NUM_NONE);
    EXPECT_EQ(fonts->AddFontPointer("B", nullptr), MWIN_FONT_NUM_NONE);
    EXPECT_TRUE(LogContains("No font passed in"));
    EXPECT_EQ(fonts->AddUserFont("", file.c_str(), &params), MWIN_FONT_NUM_NONE);
    // Only A remains: every refusal above left the count alone.
    EXPECT_EQ(fonts->GetNumUserFonts(), 1);
}

TEST_F(MWinFontsTest, SpecialIdsAndLookups)
{
    ASSERT_EQ(fonts->AddStandardFont(file.c_str(), &params), 1);
    render_test::ClearLog();
    // The default ID stands for the standard font, number -1; the none ID and the empty ID give -2
    // without logging anything.
    EXPECT_EQ(fonts->GetFontNumFromID(MWIN_FONT_DEFAULT), -1);
    EXPECT_EQ(fonts->GetFontNumFromID(MWIN_FONT_NONE), -2);
    EXPECT_EQ(fonts->GetFontNumFromID(""), -2);
    EXPECT_EQ(DebugGetNumMessages(), 0);
    // An unknown ID also gives -2, but with a log.
    EXPECT_EQ(fonts->GetFontNumFromID("Nobody"), -2);
    EXPECT_TRUE(LogContains("Font <Nobody> does not exist"));
    EXPECT_EQ(fonts->GetFont(-2), nullptr);
    // The standard font is registered but never built, so there is no font object yet.
    EXPECT_EQ(fonts->GetFont(-1), nullptr);  // registered, not built
    EXPECT_EQ(fonts->GetUserFont(5), nullptr);

    render_test::ClearLog();
    // The second argument switches the log on: 0 keeps the miss silent and 1 logs it.
    EXPECT_EQ(fonts->GetUserFont("Nobody", 0), nullptr);
    EXPECT_EQ(DebugGetNumMessages(), 0);
    EXPECT_EQ(fonts->GetUserFont("Nobody", 1), nullptr);
    EXPECT_TRUE(LogContains("Font <Nobody> does not exist"));
}

TEST_F(MWinFontsTest, StylesAreFoundByExactName)
{
    ASSERT_EQ(fonts->AddUserFontPointer("Main", &lent1), 0);
    // Style numbers count within each font from 0.
    EXPECT_EQ(fonts->AddFontStyleToFont(0, "Title", 1, 1.5f, 0, 0, 0, 0.8f), 0);
    // A second style of the same name is added as number 1, not refused.
    EXPECT_EQ(fonts->AddFontStyleToFont(0, "Title", 2, 2, 1, 1, 1, 1), 1);
    // Font -1 is the standard font, which has its own numbering.
    EXPECT_EQ(fonts->AddFontStyleToFont(-1, "Std", 1, 1, 1, 1, 1, 1), 0);
    // A zero third argument is refused with -1.
    EXPECT_EQ(fonts->AddFontStyleToFont(0, "Flat", 0, 1, 1, 1, 1, 1), -1);
    EXPECT_TRUE(LogContains("Bad parameters."));
    EXPECT_EQ(fonts->AddFontStyleToFont(3, "Far", 1, 1, 1, 1, 1, 1), -1);
    EXPECT_TRUE(LogContains("Bad font num 3 (1)"));
    // An over-long name is cut to its first 31 characters and still added.
    EXPECT_EQ(fonts->AddFontStyleToFont(0, "A name well over thirty-one characters long", 1, 1, 1, 1, 1, 1), 2);

    _MWinFontStyle* s = fonts->GetFontsFontStyle(0, "Title");
    ASSERT_NE(s, nullptr);
    // Of the two Title styles, the lookup returns the first one added.
    EXPECT_EQ(s->scale_y, 1.5f);
    EXPECT_EQ(s->a, 0.8f);
    EXPECT_NE(fonts->GetFontsFontStyle(0, "A name well over thirty-one cha"), nullptr);
    // Matching is case-sensitive, so "title" is not found.
    EXPECT_EQ(fonts->GetFontsFontStyle(0, "title"), nullptr);
    EXPECT_TRUE(LogContains("Font style \"title\" not found in font 0."));
    EXPECT_NE(fonts->GetFontsFontStyle(-1, "Std"), nullptr);
}

TEST_F(MWinFontsTest, OnlyAFailingUserFontFailsTheBuild)
{
    ASSERT_EQ(fonts->AddStandardFont(file.c_str(), &params), 1);
    ASSERT_EQ(fonts->AddUserFontPointer("Lent", &lent1), 0);
    // The standard font fails to build, yet the build still reports 1 and fonts count as loaded.
    EXPECT_EQ(fonts->CreateGraphicsObjects(), 1);
    EXPECT_TRUE(LogContains("Could not create font <MWIN_STANDARD_FONT>"));
    EXPECT_EQ(fonts->GetStandardFont(), nullptr);
    EXPECT_EQ(fonts->AreFontsLoaded(), 1);

    // A borrowed font outlives the graphics objects.
    fonts->DestroyGraphicsObjects();
    EXPECT_EQ(fonts->GetUserFont("Lent", 1), &lent1);
    // The borrowed font is still returned after the destroy, but AreFontsLoaded now reports 0.
    EXPECT_EQ(fonts->AreFontsLoaded(), 0);

    // Before it is built the standard font may be registered again; borrowed, it may not.
    EXPECT_EQ(fonts->AddStandardFont(file.c_str(), &params), 1);
    ASSERT_EQ(fonts->RemoveStandardFont(), 1);
    // A null ID lends the pointer as the standard font; after that, AddStandardFont is refused.
    ASSERT_EQ(fonts->AddFontPointer(nullptr, &lent2), 1);
    EXPECT_EQ(fonts->AddStandardFont(file.c_str(), &params), 0);
    EXPECT_TRUE(LogContains("Font is already loaded"));
    EXPECT_EQ(fonts->GetFont(-1), &lent2);

    // It gets number 1, after Lent in record 0.
    ASSERT_EQ(fonts->AddUserFont("Broken", file.c_str(), &params), 1);
    // A user font that fails to build makes the whole build report 0.
    EXPECT_EQ(fonts->CreateGraphicsObjects(), 0);
    EXPECT_EQ(fonts->AreFontsLoaded(), 0);
    EXPECT_EQ(fonts->LoadFont(nullptr), 0);
}
