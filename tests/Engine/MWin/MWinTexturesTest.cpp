// The texture registry's tables: capacity, lookups, standard slots, multipliers and extras.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "Engine/MWin/MWin.h"
#include "Engine/MWin/MWinTextures.h"
#include "tests/Engine/ALL/RenderTestSupport.h"

using render_test::LogContains;

namespace
{
class MWinTexturesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        render_test::ClearLog();
        dir = render_test::TempDir();
        file = dir + "/atlas.tga";
        FILE* f = fopen(file.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        fputs("x", f);  // registration only checks that the file exists
        fclose(f);
        mwin = new MWin(nullptr);
        tex = mwin->GetTextures();
        ASSERT_NE(tex, nullptr);
    }
    void TearDown() override { delete mwin; }

    std::string dir, file;
    MWin* mwin = nullptr;
    MWinTextures* tex = nullptr;
};
}  // namespace

// Fills the texture table to exactly MWIN_MAX_TEXTURES with distinct ids. Each add returns 1 and
// nothing is logged. The next add returns 0, logs the refusal, leaves the count at the cap and
// leaves its id unfindable.
TEST_F(MWinTexturesTest, TextureTableRefusesThe65th)
{
    for (int i = 0; i < MWIN_MAX_TEXTURES; i++)
        ASSERT_EQ(tex->AddTexture(("T" + std::to_string(i)).c_str(), file.c_str()), 1) << i;
    // The log is checked before the overflowing call, so the message below can only come from that
    // call.
    EXPECT_FALSE(LogContains("Too many textures"));
    EXPECT_EQ(tex->AddTexture("OneTooMany", file.c_str()), 0);
    EXPECT_TRUE(LogContains("Too many textures"));
    EXPECT_EQ(tex->GetNumTextures(), MWIN_MAX_TEXTURES);
    EXPECT_EQ(tex->GetTextureNumFromID("OneTooMany"), -1);
}

// The button table gets the same capacity check. One texture, "Atlas", is registered first because
// every button names the texture it draws from.
TEST_F(MWinTexturesTest, TextureButtonTableRefusesThe257th)
{
    ASSERT_EQ(tex->AddTexture("Atlas", file.c_str()), 1);
    for (int i = 0; i < MWIN_MAX_TEXTURE_BUTTONS; i++)
        ASSERT_NE(tex->AddTextureButton(("B" + std::to_string(i)).c_str(), "Atlas"), nullptr) << i;
    EXPECT_EQ(tex->AddTextureButton("OneTooMany", "Atlas"), nullptr);
    EXPECT_TRUE(LogContains("Too many texture buttons"));
    EXPECT_EQ(tex->GetNumTexButs(), MWIN_MAX_TEXTURE_BUTTONS);
}

// Each case trips one refusal, and the log is cleared per case so each message is matched to its
// own call. The id case uses the real file, so the filename checks pass and only the id length can
// fail.
TEST_F(MWinTexturesTest, AddTextureRefusalsAreReportedInOrder)
{
    struct Case
    {
        const char* id;
        std::string file;
        const char* log;
    } cases[] = {
        {"A", "", "No filename passed in"},
        {"A", std::string(256, 'f'), "Filename too long"},
        {"A", dir + "/missing.tga", "File does not exist <"},
        {"An id of thirty-two characters!!", file, "Source string Too Long"},
    };
    for (const Case& c : cases)
    {
        render_test::ClearLog();
        EXPECT_EQ(tex->AddTexture(c.id, c.file.c_str()), 0) << c.log;
        EXPECT_TRUE(LogContains(c.log)) << c.log;
    }
    // A null filename is refused too. After all five refusals the table is still empty, so no
    // refused call left a partial entry.
    EXPECT_EQ(tex->AddTexture("A", nullptr), 0);
    EXPECT_EQ(tex->GetNumTextures(), 0);
}

// Two textures may share an id: both are stored and counted, and the lookup yields index 0, the
// one added first.
TEST_F(MWinTexturesTest, SecondTextureWithTheSameIdIsFoundSecond)
{
    // The trailing 1 here is what with_alpha reads back as below, which tells this entry apart
    // from the second one.
    ASSERT_EQ(tex->AddTexture("Same", file.c_str(), 1, 2), 1);
    ASSERT_EQ(tex->AddTexture("Same", file.c_str()), 1);
    EXPECT_EQ(tex->GetNumTextures(), 2);
    EXPECT_EQ(tex->GetTextureNumFromID("Same"), 0);
    EXPECT_EQ(tex->GetTextureFromID("Same")->with_alpha, 1);
    // An empty id matches nothing, even with entries present.
    EXPECT_EQ(tex->GetTextureNumFromID(""), -1);
}

TEST_F(MWinTexturesTest, UnknownStateTextureLeavesThatStateUnset)
{
    ASSERT_EQ(tex->AddTexture("Atlas", file.c_str()), 1);
    // Long form of AddTextureButton, with a texture name and a rectangle for each state. The
    // normal state uses Atlas with right 0.5, the second names an unknown texture, the third is
    // empty and the fourth is null.
    _MWinTextureButton* b = tex->AddTextureButton("B", "Atlas", 0, 0, 0.5f, 0.5f, "Nowhere", 0, 0, 1, 1, "", 0, 0,
                                                  0, 0, nullptr, 0, 0, 0, 0);
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(LogContains("Texture <Nowhere> does not exist"));
    EXPECT_EQ(b->states[MWIN_TEXTURE_STATE_NORMAL].texture_num, 0);
    EXPECT_EQ(b->states[MWIN_TEXTURE_STATE_NORMAL].right, 0.5f);
    // An unknown, an empty and a null texture name all leave their state at -1.
    for (int s = 1; s < MWIN_NUM_TEXTURE_STATES; s++)
        EXPECT_EQ(b->states[s].texture_num, -1) << s;
    // Neither h_style nor v_size is among the arguments, so 1 and 16 are what a new button gets
    // otherwise.
    EXPECT_EQ(b->h_style, 1);
    EXPECT_EQ(b->v_size, 16);

    // A second button with the id, or an empty id, is refused.
    EXPECT_EQ(tex->AddTextureButton("B", "Atlas"), nullptr);
    EXPECT_TRUE(LogContains("Texture button alread exits <B>"));
    EXPECT_EQ(tex->AddTextureButton("", "Atlas"), nullptr);
    EXPECT_TRUE(LogContains("Invalid ID passed in"));
    // Both refusals above left the count at the single button.
    EXPECT_EQ(tex->GetNumTexButs(), 1);

    // Setting a state to an unknown texture unsets it first.
    EXPECT_EQ(tex->SetTextureButtonState("B", MWIN_TEXTURE_STATE_NORMAL, "Nowhere", 0, 0, 1, 1), 0);
    EXPECT_EQ(b->states[MWIN_TEXTURE_STATE_NORMAL].texture_num, -1);
    // With the normal state unset, copying from it is refused and logged.
    EXPECT_EQ(tex->CopyAllStatesFromNormalState("B"), 0);
    EXPECT_TRUE(LogContains("No normal state texture set on button <B>"));
}

TEST_F(MWinTexturesTest, ShortFormsFillTheStates)
{
    ASSERT_EQ(tex->AddTexture("N", file.c_str()), 1);
    ASSERT_EQ(tex->AddTexture("P", file.c_str()), 1);
    // Short form, one texture name per state. Unlike the long form, an empty name here takes the
    // normal state's texture: states 1 and 3 get 0, and state 2 gets P at index 1.
    _MWinTextureButton* b = tex->AddTextureButton("B", "N", "", "P", "");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->states[0].texture_num, 0);
    EXPECT_EQ(b->states[1].texture_num, 0);
    EXPECT_EQ(b->states[2].texture_num, 1);
    EXPECT_EQ(b->states[3].texture_num, 0);
    // No rectangle is given in the short form, and the state's right edge reads back as 1.0.
    EXPECT_EQ(b->states[2].right, 1.0f);

    ASSERT_EQ(tex->SetTextureButtonStateColourMultiplier("B", MWIN_TEXTURE_STATE_NORMAL, 0.5f), 1);
    // The rectangle is set after the multiplier, and the copy below still carries multiplier_on.
    // So setting a state's texture does not switch its multiplier off.
    ASSERT_EQ(tex->SetTextureButtonState("B", MWIN_TEXTURE_STATE_NORMAL, "N", 0.1f, 0.2f, 0.3f, 0.4f), 1);
    // The copy spreads the normal state's texture, rectangle and multiplier to the other states.
    // State 2 drops P for N, and state 3 takes the 0.4 bottom and the one-value 0.5 multiplier in
    // g.
    ASSERT_EQ(tex->CopyAllStatesFromNormalState("B"), 1);
    EXPECT_EQ(b->states[2].texture_num, 0);
    EXPECT_EQ(b->states[3].bottom, 0.4f);
    EXPECT_EQ(b->states[3].multiplier_on, 1);
    EXPECT_EQ(b->states[3].multiplier.g, 0.5f);
}

TEST_F(MWinTexturesTest, RemovedStandardButtonKeepsItsPlaceButLosesItsId)
{
    ASSERT_EQ(tex->AddTexture("Atlas", file.c_str()), 1);
    ASSERT_NE(tex->AddTextureButton("Push", "Atlas"), nullptr);
    ASSERT_EQ(tex->SetStandardTextureToTexBut(MWIN_STD_TEXBUT_PUSH_BUTTON, "Push"), 1);
    EXPECT_STREQ(tex->GetStandardTexButID(MWIN_STD_TEXBUT_PUSH_BUTTON), "Push");
    // With second argument 0, index 0 names MWIN_TEXBUT_DEFAULT; with 1 it names button 0's own
    // id. A negative index, or index 1 when only one button exists, names MWIN_TEXBUT_NONE.
    EXPECT_STREQ(tex->GetIDFromTexButNum(0, 0), MWIN_TEXBUT_DEFAULT);
    EXPECT_STREQ(tex->GetIDFromTexButNum(0, 1), "Push");
    EXPECT_STREQ(tex->GetIDFromTexButNum(-1, 0), MWIN_TEXBUT_NONE);
    EXPECT_STREQ(tex->GetIDFromTexButNum(1, 1), MWIN_TEXBUT_NONE);

    // Removing the standard button frees its id and its slot but keeps the record, so the count
    // stays 1. A second removal finds nothing and returns 0.
    EXPECT_EQ(tex->RemoveStandardTextureButton(MWIN_STD_TEXBUT_PUSH_BUTTON), 1);
    EXPECT_EQ(tex->GetTexButNumFromID("Push"), -1);
    EXPECT_EQ(tex->GetStandardTexButNum(MWIN_STD_TEXBUT_PUSH_BUTTON), -1);
    EXPECT_EQ(tex->GetStandardTexButID(MWIN_STD_TEXBUT_PUSH_BUTTON), nullptr);
    EXPECT_EQ(tex->GetNumTexButs(), 1);
    EXPECT_EQ(tex->RemoveStandardTextureButton(MWIN_STD_TEXBUT_PUSH_BUTTON), 0);

    // The id is free again; the new button takes the next record.
    ASSERT_EQ(tex->AddStandardTextureButton(MWIN_STD_TEXBUT_PUSH_BUTTON, "Push", "Atlas", 0, 0, 1, 1, "", 0, 0, 0, 0,
                                            "", 0, 0, 0, 0, "", 0, 0, 0, 0, 2, 0.1f, 5, 0, 0, 0),
              1);
    EXPECT_EQ(tex->GetTexButNumFromID("Push"), 1);
    EXPECT_EQ(tex->GetStandardTexButNum(MWIN_STD_TEXBUT_PUSH_BUTTON), 1);
    EXPECT_EQ(tex->GetTexButFromID("Push")->h_size, 5);

    // An out-of-range slot returns -1, unlike the 0 for an empty slot, and the log shows the
    // number passed.
    EXPECT_EQ(tex->RemoveStandardTextureButton(MWIN_NUM_STD_TEXBUTS), -1);
    EXPECT_TRUE(LogContains("Invalid standard texbut num: 34"));
    EXPECT_EQ(tex->SetStandardTextureToTexBut(-1, "Push"), 0);
    EXPECT_TRUE(LogContains("Invalid std tex num -1"));
    EXPECT_EQ(tex->SetStandardTextureToTexBut(3, "Nobody"), 0);
    EXPECT_TRUE(LogContains("Texture Button <Nobody> does not exist"));
    // The cast picks the button-pointer overload over the id-string one. A null pointer clears the
    // slot and counts as success.
    EXPECT_EQ(tex->SetStandardTextureToTexBut(MWIN_STD_TEXBUT_PUSH_BUTTON, (_MWinTextureButton*)nullptr), 1);
    EXPECT_EQ(tex->GetStandardTexButNum(MWIN_STD_TEXBUT_PUSH_BUTTON), -1);
}

TEST_F(MWinTexturesTest, MultiplierWithoutAlphaIsSwitchedOff)
{
    ASSERT_EQ(tex->AddTexture("Atlas", file.c_str()), 1);
    _MWinTextureButton* b = tex->AddTextureButton("B", "Atlas");
    ASSERT_NE(b, nullptr);
    ASSERT_EQ(tex->SetStandardTextureToTexBut(MWIN_STD_TEXBUT_WIN_BACK, "B"), 1);
    // This overload reaches the button through its standard slot, set on the line before, instead
    // of its id.
    EXPECT_EQ(tex->SetTextureButtonStateColourMultiplier(MWIN_STD_TEXBUT_WIN_BACK, MWIN_TEXTURE_STATE_PRESSED,
                                                         0.2f, 0.3f, 0.4f, 0.5f),
              1);
    EXPECT_EQ(b->states[MWIN_TEXTURE_STATE_PRESSED].multiplier_on, 1);
    EXPECT_EQ(b->states[MWIN_TEXTURE_STATE_PRESSED].multiplier.a, 0.5f);
    // Setting the multiplier to 1, 1, 1, 0 switches multiplier_on back to 0.
    EXPECT_EQ(tex->SetTextureButtonStateColourMultiplier("B", MWIN_TEXTURE_STATE_PRESSED, 1, 1, 1, 0), 1);
    EXPECT_EQ(b->states[MWIN_TEXTURE_STATE_PRESSED].multiplier_on, 0);
    EXPECT_EQ(tex->SetTextureButtonStateColourMultiplier("", MWIN_TEXTURE_STATE_NORMAL, 1.0f), 0);
    EXPECT_TRUE(LogContains("Empty texbut ID"));
    EXPECT_EQ(tex->SetTextureButtonStateColourMultiplier("C", MWIN_TEXTURE_STATE_NORMAL, 1.0f), 0);
    EXPECT_TRUE(LogContains("Unknown texbut ID <C>"));
}

TEST_F(MWinTexturesTest, ExtrasAreStoredAndReadBack)
{
    ASSERT_EQ(tex->AddTexture("Atlas", file.c_str()), 1);
    ASSERT_NE(tex->AddTextureButton("B", "Atlas"), nullptr);
    // The second value, 10, reads back below as 5 for both top and bottom. The two 99s appear in
    // none of these reads.
    ASSERT_EQ(tex->SetTexButDrawExtra("B", 6, 10, 99, 99), 1);
    float w = -1, t = -1, b = -1;
    // Button 0 is "B", the only button.
    EXPECT_EQ(tex->GetTextureButtonExtraRenderSize(0, &w, &t, &b), 1);
    EXPECT_EQ(w, 6);
    EXPECT_EQ(t, 5);
    EXPECT_EQ(b, 5);
    // An unknown button number returns 0 and zeroes the outputs it is given. A null output pointer
    // is allowed.
    EXPECT_EQ(tex->GetTextureButtonExtraRenderSize(7, &w, nullptr, &b), 0);
    EXPECT_EQ(w, 0);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(tex->SetTexButDrawExtra("Nobody", 1, 2, 3), 0);
    EXPECT_TRUE(LogContains("Texture Button <Nobody> does not exist"));
}

TEST_F(MWinTexturesTest, ClearingKeepsOrDropsTheTextures)
{
    // This overload takes a file path instead of a texture id. The texture it registers is found
    // under the button's id, at index 0.
    ASSERT_EQ(tex->AddStandardTextureButton(MWIN_STD_TEXBUT_PANEL, "Whole", file.c_str(), 1, 2), 1);
    EXPECT_EQ(tex->GetTextureNumFromID("Whole"), 0);
    EXPECT_EQ(tex->GetStandardTexButNum(MWIN_STD_TEXBUT_PANEL), 0);
    // Removing all buttons empties the count and the standard slots but keeps the texture. Only
    // the second call drops textures too.
    tex->RemoveAllTexButs();
    EXPECT_EQ(tex->GetNumTexButs(), 0);
    EXPECT_EQ(tex->GetNumTextures(), 1);
    EXPECT_EQ(tex->GetStandardTexButNum(MWIN_STD_TEXBUT_PANEL), -1);
    tex->RemoveAllTexturesAndTexButs();
    EXPECT_EQ(tex->GetNumTextures(), 0);
}
