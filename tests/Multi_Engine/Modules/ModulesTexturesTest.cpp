// The modules' texture names mapped onto the game's files.
#include <gtest/gtest.h>

#include <string.h>

#include <string>

#include "Multi_Engine/Modules/ModulesTextures.h"
#include "tests/Engine/ALL/LogCheck.h"

namespace
{
// Maps each module item to a game file name and returns null for any item not listed.
const char* GameFile(_ModulesItem item)
{
	switch (item)
	{
	case MODULES_ITEM_RING: return "Ring.png";
	case MODULES_ITEM_MAKER_TEXT: return "MakerText.png";
	case MODULES_ITEM_EFFECTS: return "Effects.png";
	case MODULES_ITEM_MISC: return "MiscButtons.png";
	case MODULES_ITEM_MENU_BG: return "MenuBackground.jpg";
	}
	return nullptr;
}

// Holds the name last passed to Extra, so a test can see which file the extra callback was asked
// about.
std::string extra_asked;
// Prefixes the name with "extra-" and reports success, so its result cannot be mistaken for one of
// the five fixed names.
char Extra(const char*, const char* filename, char* out, int out_size)
{
	extra_asked = filename;
	snprintf(out, out_size, "extra-%s", filename);
	return 1;
}

class ModulesTextures : public ::testing::Test
{
protected:
	void SetUp() override { LogCheckClear(); }
	// Both the setup and the extra callback are cleared, so each test starts with no mapping at
	// all.
	void TearDown() override
	{
		ModulesSetup(nullptr, nullptr);
		ModulesSetEngPictureTextureFileOverwriteCB(nullptr);
	}
};
}  // namespace

TEST_F(ModulesTextures, WithoutTheGamesCallbackNothingIsMapped)
{
	char out[64] = "untouched";
	EXPECT_EQ(ModulesEngPictureTextureFileOverwriteCB(nullptr, "Misc.png", out, sizeof(out)), 0);
	EXPECT_TRUE(LogCheckHas("CBs not setup"));
	EXPECT_STREQ(out, "untouched");
}

TEST_F(ModulesTextures, TheFiveNamesBecomeTheGamesFiles)
{
	_UserModule module = {"Tarvo Tarvo", 150};
	ModulesSetup(&module, GameFile);
	// Changing the caller's struct after setup does not change what ModulesGetModule returns.
	strcpy(module.name, "changed");
	EXPECT_STREQ(ModulesGetModule()->name, "Tarvo Tarvo");
	EXPECT_EQ(ModulesGetModule()->version, 150);

	struct Case
	{
		const char* texture;
		const char* file;
	} cases[] = {{"BrindRing.png", "Ring.png"},     {"BcText.png", "MakerText.png"},
	             {"TexEffects1.png", "Effects.png"}, {"Misc.png", "MiscButtons.png"},
	             {"MenuBg.jpg", "MenuBackground.jpg"}};
	for (const Case& c : cases)
	{
		char out[64] = "";
		EXPECT_EQ(ModulesEngPictureTextureFileOverwriteCB("folder", c.texture, out, sizeof(out)), 1) << c.texture;
		EXPECT_STREQ(out, c.file);
	}
	// Six bytes hold five characters and the terminator, so "MiscButtons.png" becomes "MiscB".
	char small[6];
	EXPECT_EQ(ModulesEngPictureTextureFileOverwriteCB(nullptr, "Misc.png", small, sizeof(small)), 1);
	EXPECT_STREQ(small, "MiscB");   // cut to the caller's buffer
}

TEST_F(ModulesTextures, OtherNamesGoToTheExtraCallbackOrFail)
{
	// A null module still installs the file callback. Names outside the fixed five fail with a log
	// until an extra callback is set, and then go to it.
	ModulesSetup(nullptr, GameFile);
	char out[64] = "";
	EXPECT_EQ(ModulesEngPictureTextureFileOverwriteCB(nullptr, "Other.png", out, sizeof(out)), 0);
	EXPECT_TRUE(LogCheckHas("Unexpected file <Other.png>"));
	ModulesSetEngPictureTextureFileOverwriteCB(Extra);
	EXPECT_EQ(ModulesEngPictureTextureFileOverwriteCB(nullptr, "Other.png", out, sizeof(out)), 1);
	EXPECT_EQ(extra_asked, "Other.png");
	EXPECT_STREQ(out, "extra-Other.png");
	// Names match exactly.
	EXPECT_EQ(ModulesEngPictureTextureFileOverwriteCB(nullptr, "misc.png", out, sizeof(out)), 1);
	EXPECT_EQ(extra_asked, "misc.png");
}
