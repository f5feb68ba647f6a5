// Whole menu frames read back from the screen: the driver screen and the main menu in a 1:1
// window, a scaled window and a full-screen buffer of another size. The first frame of a screen
// draws everything afresh; the frames after it put back the kept background picture, and must
// come out exactly the same. TARVO_PRINT_FRAME_SUMS=1 prints each frame's checksum.
#include <gtest/gtest.h>

#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>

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
class MenuFrameReadBackTest : public MenuWindowFixture
{
protected:
	MenuFrameReadBackTest() : MenuWindowFixture("menuback") {}

	void ExpectTheScreenDrawnAlike(unsigned int screen, const char* name)
	{
		game->screens->StartOrGotoScreen(screen);
		ASSERT_EQ(game->screens->GetCurrentScreen(), screen);
		std::vector<unsigned char> first = DrawFrame();
		// The frames after the first copy the background kept from it.
		EXPECT_TRUE(game->menu_background_cache.IsValid()) << GetParam().name << " " << name;
		std::vector<unsigned char> again = DrawFrame();
		std::vector<unsigned char> third = DrawFrame();
		ASSERT_EQ(first.size(), again.size());
		EXPECT_TRUE(first == again) << GetParam().name << " " << name << " changed when drawn again";
		EXPECT_TRUE(first == third) << GetParam().name << " " << name << " changed when drawn a third time";
		if (getenv("TARVO_PRINT_FRAME_SUMS"))
			printf("\t{ \"%s\", \"%s\", 0x%016llxull },\n", GetParam().name, name,
			       (unsigned long long)FrameChecksum(first));
	}
};

TEST_P(MenuFrameReadBackTest, EveryMenuFrameIsDrawnAlike)
{
	ExpectTheScreenDrawnAlike(USERS_SCREEN_ID, "drivers");
	ExpectTheScreenDrawnAlike(MAIN_SCREEN_ID, "main");
}

INSTANTIATE_TEST_SUITE_P(Modes, MenuFrameReadBackTest, ::testing::ValuesIn(kModes),
                         [](const ::testing::TestParamInfo<DisplayMode>& info) { return std::string(info.param.name); });
}  // namespace
