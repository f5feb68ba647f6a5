// The menus put a still frame back whole: the driver screen and the main menu, drawn for a
// while in a 1:1 window, a scaled window and a full-screen buffer of another size, must show in
// every frame what the menus drew before frames were put back (the checksums below, taken on
// the renderer named), most of those frames must be put back rather than drawn, and going to
// another screen or into a race must not show a kept frame.
//
// On another renderer the checksums mean nothing and are skipped; TARVO_PRINT_FRAME_SUMS=1
// prints the table for the renderer in use.
#include <gtest/gtest.h>

#include <GL/glew.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <ostream>
#include <string>
#include <vector>

#include "Engine/ALL/EngDevice.h"
#include "ALL/Source/Main/Game.h"
#include "ALL/Source/Main/TarvoScreens.h"
#include "tests/ALL/Source/Main/FrameReadBackModes.h"
#include "tests/ALL/Source/Main/MenuWindowFixture.h"

namespace
{
const char* const kSumsRenderer = "llvmpipe (LLVM 15.0.6, 256 bits) | 4.5 (Compatibility Profile) Mesa 22.3.6";

struct MenuSum
{
	const char* mode;
	const char* screen;
	uint64_t sum;
};

// The menus as drawn whole every frame, before any frame was put back.
const MenuSum kSums[] = {
	{ "window640x480", "drivers", 0x5c5d3b6a53e8b77full },
	{ "window640x480", "main", 0xbc8e0e86b7843749ull },
	{ "window1280x1024", "drivers", 0x8696bc924b98fa7bull },
	{ "window1280x1024", "main", 0x3f05a702df0f8e67ull },
	{ "fullscreen800x600", "drivers", 0xaca4175837e499c4ull },
	{ "fullscreen800x600", "main", 0x6fb07b287be936a8ull },
};

const int kFramesPerScreen = 8;

std::string RendererName()
{
	const char* renderer = (const char*)glGetString(GL_RENDERER);
	const char* version = (const char*)glGetString(GL_VERSION);
	return std::string(renderer ? renderer : "?") + " | " + (version ? version : "?");
}

class MenuStillFrameTest : public MenuWindowFixture
{
protected:
	MenuStillFrameTest() : MenuWindowFixture("menustill") {}

	void ExpectTheScreenAsBefore(unsigned int screen, const char* name)
	{
		const DisplayMode& mode = GetParam();
		const bool compare = RendererName() == kSumsRenderer;
		game->screens->StartOrGotoScreen(screen);
		ASSERT_EQ(game->screens->GetCurrentScreen(), screen);
		const long reused = game->menu_frame.Reused();
		std::vector<unsigned char> first = DrawFrame();
		const uint64_t sum = FrameChecksum(first);
		if (getenv("TARVO_PRINT_FRAME_SUMS"))
			printf("\t{ \"%s\", \"%s\", 0x%016llxull },\n", mode.name, name, (unsigned long long)sum);
		if (compare)
		{
			bool found = false;
			for (const MenuSum& s : kSums)
				if (strcmp(s.mode, mode.name) == 0 && strcmp(s.screen, name) == 0)
				{
					found = true;
					EXPECT_EQ(sum, s.sum) << mode.name << " " << name;
				}
			EXPECT_TRUE(found) << "no checksum for " << mode.name << " " << name;
		}
		for (int frame = 1; frame < kFramesPerScreen; frame++)
			EXPECT_TRUE(DrawFrame() == first) << mode.name << " " << name << " frame " << frame;
		// The first frames are drawn, until one came out alike twice; the rest are put back.
		EXPECT_GE(game->menu_frame.Reused() - reused, kFramesPerScreen - 4) << mode.name << " " << name;
	}
};

TEST_P(MenuStillFrameTest, StillMenusArePutBackAsTheyWereDrawn)
{
	if (RendererName() != kSumsRenderer)
		printf("The menu checksums were taken on \"%s\", not on \"%s\": only the frames are compared.\n",
		       kSumsRenderer, RendererName().c_str());
	ExpectTheScreenAsBefore(USERS_SCREEN_ID, "drivers");
	ExpectTheScreenAsBefore(MAIN_SCREEN_ID, "main");
	// Back to the first screen: its own picture, not the main menu's kept one.
	ExpectTheScreenAsBefore(USERS_SCREEN_ID, "drivers");
}

TEST_P(MenuStillFrameTest, NoKeptFrameIsLeftForTheRace)
{
	game->screens->StartOrGotoScreen(MAIN_SCREEN_ID);
	for (int frame = 0; frame < 4; frame++) DrawFrame();
	ASSERT_TRUE(game->menu_frame.IsKept());
	game->DestroyMenuGraphics();   // as when a race starts
	EXPECT_FALSE(game->menu_frame.IsKept());
}

INSTANTIATE_TEST_SUITE_P(Modes, MenuStillFrameTest, ::testing::ValuesIn(kModes),
                         [](const ::testing::TestParamInfo<DisplayMode>& info) { return std::string(info.param.name); });
}  // namespace
