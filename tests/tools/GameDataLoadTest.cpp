// The generated game data loads through the engine's own readers: every sprite and the interface
// atlas as TGA textures with the file's alpha, the pictures (the track pictures of the race too)
// as JPEG, the flag and platform atlases as PNG, the splash glow as BMP, the game font with the
// game's own creation values, and both language files with every token the game looks up.

#include <gtest/gtest.h>

#include <stdlib.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "Engine/ALL/EngFont.h"
#include "Engine/ALL/EngLanguages.h"
#include "Engine/ALL/EngTexture.h"
#include "Engine/ALL/EngTga.h"
#include "tests/Engine/GL/RenderGLTestSupport.h"

namespace {

// Joins the folder and name with a slash; SetUp stops each test before a missing variable reaches
// here.
std::string Resource(const std::string& name)
{
    const char* dir = getenv("TARVO_RESOURCES_DIR");
    return std::string(dir ? dir : "") + "/" + name;
}

// Expected file name and pixel size of one picture.
struct Picture
{
    std::string name;
    int width, height;
};

// Eight colours by four frames give the 64×64 cars, then the car shadow, four 20×28 wheel frames
// and their shadow, ten flag frames, the window corner and the 512×512 button atlas: 50 entries.
std::vector<Picture> TgaSprites()
{
    std::vector<Picture> out;
    for (int colour = 0; colour < 8; colour++)
        for (int frame = 0; frame < 4; frame++)
            out.push_back({"Car" + std::to_string(colour) + std::to_string(frame) + ".tga", 64, 64});
    out.push_back({"CarShadow.tga", 64, 64});
    for (int frame = 0; frame < 4; frame++)
        out.push_back({"Wheel" + std::to_string(frame) + ".tga", 20, 28});
    out.push_back({"WheelShadow.tga", 20, 28});
    for (int frame = 0; frame < 10; frame++)
        out.push_back({"Flag" + std::to_string(frame) + ".tga", 64, 64});
    out.push_back({"WinCorner.tga", 32, 32});
    out.push_back({"TarvoButtons.tga", 512, 512});
    return out;
}

class GameDataLoadTest : public RenderGLTest
{
protected:
    void SetUp() override
    {
        RenderGLTest::SetUp();
        // An ASSERT in SetUp skips the test body, so no path is built when the variable is
        // missing.
        ASSERT_NE(getenv("TARVO_RESOURCES_DIR"), nullptr) << "TARVO_RESOURCES_DIR not set";
    }
};

}  // namespace

TEST_F(GameDataLoadTest, SpritesAndAtlasLoadAsTgaWithTheirAlpha)
{
    for (const Picture& p : TgaSprites())
    {
        SCOPED_TRACE(p.name);
        std::string file = Resource(p.name);
        // The TGA header is read on its own first, so size and 32 bits per pixel are checked apart
        // from the texture path.
        EngTga tga(file.c_str());
        ASSERT_EQ(tga.m_width, p.width);
        ASSERT_EQ(tga.m_height, p.height);
        EXPECT_EQ(tga.m_bpp, 32);

        EngTexture texture;
        // ENG_TGA_ALPHA_FROM_FILE keeps the file's own alpha channel, which the counts below look
        // at.
        ASSERT_TRUE(texture.LoadFromTgaFile(file.c_str(), 1, ENG_TGA_ALPHA_FROM_FILE));
        EXPECT_EQ(texture.GetOrigWidth(), p.width);
        EXPECT_EQ(texture.GetNumChannels(), 4);
        std::vector<unsigned char> pixels = TexturePixels(&texture);
        ASSERT_FALSE(pixels.empty());
        // Alpha is every fourth byte from index 3, since four channels were checked above; every
        // picture needs some pixels above 80 and some fully clear.
        int opaque = 0, clear = 0;
        for (size_t i = 3; i < pixels.size(); i += 4)
        {
            opaque += pixels[i] > 80;  // shadows are half transparent
            clear += pixels[i] == 0;
        }
        EXPECT_GT(opaque, 0);
        EXPECT_GT(clear, 0);
    }
}

TEST_F(GameDataLoadTest, PicturesLoadAsJpeg)
{
    // Two full-screen pictures, Winner0 to Winner3, Splash1 to Splash4 (no 0), and for each of six
    // tracks a 1024×768 picture and a 256×192 thumbnail: 22 JPEGs.
    std::vector<Picture> jpegs = {{"MenuBg.jpg", 1024, 768}, {"Title.jpg", 480, 120}};
    for (int i = 0; i < 4; i++)
        jpegs.push_back({"Winner" + std::to_string(i) + ".jpg", 256, 192});
    for (int i = 1; i <= 4; i++)
        jpegs.push_back({"Splash" + std::to_string(i) + ".jpg", 256, 256});
    for (int i = 0; i < 6; i++)
    {
        jpegs.push_back({"Track" + std::to_string(i) + ".jpg", 1024, 768});
        jpegs.push_back({"Track" + std::to_string(i) + "Thumb.jpg", 256, 192});
    }
    for (const Picture& p : jpegs)
    {
        SCOPED_TRACE(p.name);
        EngTexture texture;
        // JPEGs load opaque, and height is checked too because these pictures are not square.
        ASSERT_TRUE(texture.LoadFromJpegFile(Resource(p.name).c_str(), 0, ENG_TGA_ALPHA_OPAQUE));
        EXPECT_EQ(texture.GetOrigWidth(), p.width);
        EXPECT_EQ(texture.GetOrigHeight(), p.height);
    }
}

TEST_F(GameDataLoadTest, FlagAndPlatformAtlasesLoadAsPngAndTheGlowAsBmp)
{
    std::vector<Picture> pngs = {{"CountryFlags1024.png", 1024, 1024}, {"CountryFlags512.png", 512, 512},
                                 {"Platform.png", 256, 256}};
    for (const Picture& p : pngs)
    {
        SCOPED_TRACE(p.name);
        EngTexture texture;
        // The atlases keep the file's alpha, so four channels are expected.
        ASSERT_TRUE(texture.LoadFromPngFile(Resource(p.name).c_str(), 1, ENG_TGA_ALPHA_FROM_FILE));
        EXPECT_EQ(texture.GetOrigWidth(), p.width);
        EXPECT_EQ(texture.GetNumChannels(), 4);
    }
    EngTexture glow;
    // The glow loads opaque from BMP, and only its width is checked.
    ASSERT_TRUE(glow.LoadFromBmpFile(Resource("NormalEffect.bmp").c_str(), 0, ENG_TGA_ALPHA_OPAQUE));
    EXPECT_EQ(glow.GetOrigWidth(), 64);
}

TEST_F(GameDataLoadTest, GameFontBuildsWithTheGamesValues)
{
    EngFont font;
    // These values and those passed below are the game's own, given as they stand; the test checks
    // only that the font gets built.
    _EngFontCreationEffects effects = {1, 9, 7, 0.0f, 0.803f, 3, 1};
    font.SetCreationEffects(&effects);
    ASSERT_TRUE(font.CreateFromFontFile(Resource("sandsped.ttf").c_str(), 1, 1, 31, 32, 126, nullptr, 0, 0.12f,
                                        0.213f, 1.109f, 5.952f, 0, 0, 0, 0, 1));
    EXPECT_TRUE(font.IsCreated());
}

TEST_F(GameDataLoadTest, LanguageFilesHoldEveryTokenTheGameLooksUp)
{
    // The current folder is saved so it can be restored once the language files have been read
    // relative to the resources folder.
    char old_dir[4096];
    ASSERT_NE(getcwd(old_dir, sizeof(old_dir)), nullptr);
    ASSERT_EQ(0, chdir(getenv("TARVO_RESOURCES_DIR")));
    // Set-up runs in this order before any lookup: init with English, add the common texts, then
    // finish.
    ASSERT_TRUE(EngLanguagesInit("Languages", "English", 1));
    ASSERT_TRUE(EngLanguagesInitAddCommonTextsPath());
    EngLanguagesInitFinished();
    EXPECT_STREQ(EngLanguagesGetCurrentLanguageNameNative(), "English");
    EXPECT_STREQ(EngLanguagesGetCurrentLanguageFlagCode(), "GB");
    // Each token with the least number of sub-texts the game reads from it; lists such as
    // Startup_AAList need several.
    struct Token
    {
        const char* name;
        int sub_texts;
    };
    const Token tokens[] = {
        {"Popup_OK", 1}, {"Popup_Yes", 1}, {"Popup_Cancel", 1}, {"Popup_No", 1}, {"Common_Error", 1},
        {"Common_Sorry", 1}, {"Common_InternalError", 1}, {"Common_ButtonExit", 1}, {"Common_OffOnList", 2},
        {"Country_PleaseSelectACountryFirst", 1}, {"Misc_GoOnline", 1}, {"Misc_ExitProgramAndGoOnline", 1},
        {"Misc_NoInternetConnection", 1}, {"Score_SubmittingScore", 1}, {"Score_InternetProblemCommunicating", 1},
        {"Score_SubmittedScore", 1}, {"Score_InternetScoreTooLowMinIs", 1}, {"Score_BetterScoreExists", 1},
        {"Scores_Congratulations", 1}, {"Scores_OldVersionNormal", 1}, {"Updater_CheckingForUpdates", 1},
        {"Updater_CheckFailed", 1}, {"Updater_NoNewVersionExists", 1}, {"GameAds_Download", 1},
        {"GameAds_AppStore", 1}, {"GameAds_PlayStore", 1}, {"GameAds_BlackBerryWorld", 1},
        {"Startup_HomePage", 1}, {"Startup_Version", 1}, {"Startup_AAList", 4}, {"Startup_Antialiasing", 1},
        {"Startup_AntialiasingMessage", 1}, {"Startup_TableTextureList", 3}, {"Startup_CardTextureList", 4},
        {"WorldTimes_NewHighScoreSubmit", 1},
    };
    for (const Token& t : tokens)
    {
        SCOPED_TRACE(t.name);
        EXPECT_TRUE(EngLangTokenExists(t.name));
        int sub_texts = 0;
        EXPECT_GE(EngLanguagesGetTokenNumAndNumSubTextsForToken(t.name, &sub_texts), 0);
        // More sub-texts than expected are allowed, fewer are not.
        EXPECT_GE(sub_texts, t.sub_texts);
        // The last expected sub-text, at index sub_texts - 1 (3 for Startup_AAList), must be
        // non-empty.
        EXPECT_STRNE(EngLanguagesGetString(t.name, t.sub_texts - 1), "");
    }
    char question[512];
    // Each of the three arguments must appear in the formatted text, in whatever order the English
    // string places them.
    EXPECT_TRUE(EngLanguagesSetStringFromTokenWith3Args("WorldTimes_NewHighScoreSubmit", "WEEKLY", "01:02:03",
                                                        "FORMULA 2", question, sizeof(question)));
    EXPECT_NE(std::string(question).find("WEEKLY"), std::string::npos);
    EXPECT_NE(std::string(question).find("01:02:03"), std::string::npos);
    EXPECT_NE(std::string(question).find("FORMULA 2"), std::string::npos);
    // Languages are shut down before the working folder goes back.
    EngLanguagesExit();
    ASSERT_EQ(0, chdir(old_dir));
}
