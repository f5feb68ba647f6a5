// Championship slot files: what is written, what is accepted on reading, and that a failed save
// keeps the earlier one.
#include <gtest/gtest.h>
#include <limits.h>
#include <stdlib.h>
#include <string.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ALL/MWin/Control/ChampSlotFile.h"
#include "tests/ALL/Source/Traverse/TraverseTestKit.h"
#include "tests/Engine/ALL/LogCheck.h"

namespace
{
class ChampSlotFileTest : public ::testing::Test
{
protected:
	TestGameLink link;
	ChampClass champ{ &link };
	std::string folder;
	std::string slot;

	void SetUp() override
	{
		std::string base = getenv("TMPDIR") ? getenv("TMPDIR") : "/tmp";
		folder = base + "/champslotXXXXXX";
		ASSERT_NE(mkdtemp(&folder[0]), nullptr);
		slot = folder + "/ANN_Champ3.tch";
		// A championship in its third race, as the game would have it.
		champ.version = CHAMP_VERSION;
		champ.formula = 2;
		champ.level = 3;
		champ.stage = 2;
		champ.length_option = 4;
		champ.laps = 21;
		for (int k = 0; k < CHAMP_NUM_CARS; k++)
		{
			champ.points[k] = 20 - k;
			champ.speed_multiplier[k] = k ? 0.8f + 0.05f * (float)k : 0.0f;
			champ.top_speed_multiplier[k] = k ? 0.96f + 0.01f * (float)k : 0.0f;
		}
	}

	void TearDown() override
	{
		std::error_code ignored;
		std::filesystem::remove_all(folder, ignored);
	}

	std::vector<unsigned char> FileBytes(const std::string& path)
	{
		std::ifstream in(path, std::ios::binary);
		return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
	}

	void WriteBytes(const std::string& path, const void* data, size_t size)
	{
		std::ofstream out(path, std::ios::binary | std::ios::trunc);
		out.write((const char*)data, (std::streamsize)size);
	}
};

TEST_F(ChampSlotFileTest, ASavedSlotIsTheRecordImageAndReadsBack)
{
	ASSERT_TRUE(ChampSlotWrite(slot.c_str(), champ.GetSlotImage()));
	std::vector<unsigned char> bytes = FileBytes(slot);
	ASSERT_EQ(bytes.size(), (size_t)CHAMP_SLOT_BYTES);
	const unsigned char version[4] = { 0x33, 0x33, 0xB3, 0x3F };   // 1.4, little-endian
	EXPECT_EQ(memcmp(bytes.data(), version, 4), 0);
	EXPECT_EQ(bytes[4], 2);    // class
	EXPECT_EQ(bytes[8], 3);    // level
	EXPECT_EQ(bytes[12], 2);   // stage
	EXPECT_EQ(bytes[16], 4);   // length option
	EXPECT_EQ(bytes[20], 21);  // laps
	EXPECT_EQ(bytes[24], 20);  // the player's points
	EXPECT_FALSE(std::filesystem::exists(slot + ".tmp"));

	unsigned char image[CHAMP_SLOT_BYTES];
	ASSERT_TRUE(ChampSlotRead(slot.c_str(), image, &link));
	EXPECT_EQ(memcmp(image, champ.GetSlotImage(), CHAMP_SLOT_BYTES), 0);

	// Bytes past the record are ignored.
	bytes.resize(200, 0xEE);
	WriteBytes(slot, bytes.data(), bytes.size());
	EXPECT_TRUE(ChampSlotRead(slot.c_str(), image, &link));
}

TEST_F(ChampSlotFileTest, MissingShortOrOtherVersionSlotsAreEmpty)
{
	unsigned char image[CHAMP_SLOT_BYTES];
	EXPECT_FALSE(ChampSlotRead(slot.c_str(), image, &link));
	WriteBytes(slot, "", 0);
	EXPECT_FALSE(ChampSlotRead(slot.c_str(), image, &link));
	WriteBytes(slot, champ.GetSlotImage(), CHAMP_SLOT_BYTES - 1);
	EXPECT_FALSE(ChampSlotRead(slot.c_str(), image, &link));
	champ.version = 1.5f;
	WriteBytes(slot, champ.GetSlotImage(), CHAMP_SLOT_BYTES);
	EXPECT_FALSE(ChampSlotRead(slot.c_str(), image, &link));
}

// Each value indexes a table of names, licences or tracks, or is summed in the standings: out of
// range, the slot is empty.
TEST_F(ChampSlotFileTest, ASlotWithValuesOutOfRangeIsRefused)
{
	struct Case
	{
		const char* what;
		void (*damage)(ChampClass&);
		bool accepted;
	};
	const Case cases[] = {
		{ "class -1", [](ChampClass& c) { c.formula = -1; }, false },
		{ "class 4", [](ChampClass& c) { c.formula = 4; }, false },
		{ "level -1", [](ChampClass& c) { c.level = -1; }, false },
		{ "level 5", [](ChampClass& c) { c.level = 5; }, false },
		{ "stage -1", [](ChampClass& c) { c.stage = -1; }, false },
		{ "stage 7", [](ChampClass& c) { c.stage = 7; }, false },
		{ "length -1", [](ChampClass& c) { c.length_option = -1; }, false },
		{ "length 5", [](ChampClass& c) { c.length_option = 5; }, false },
		{ "laps 0", [](ChampClass& c) { c.laps = 0; }, false },
		{ "laps -3", [](ChampClass& c) { c.laps = -3; }, false },
		{ "laps 101", [](ChampClass& c) { c.laps = CHAMP_MAX_LAPS + 1; }, false },
		{ "speed 2", [](ChampClass& c) { c.speed_multiplier[4] = 2.0f; }, false },
		// Two races scored pay each car at most 20 points.
		{ "points near the int limit", [](ChampClass& c) { c.points[0] = INT_MAX - 5; }, false },
		{ "points at the int limit", [](ChampClass& c) { c.points[7] = INT_MAX; }, false },
		{ "points one past two wins", [](ChampClass& c) { c.points[0] = 21; }, false },
		{ "points -1", [](ChampClass& c) { c.points[3] = -1; }, false },
		{ "points at the int floor", [](ChampClass& c) { c.points[5] = INT_MIN; }, false },
		{ "points before any race", [](ChampClass& c) { c.stage = 0; }, false },
		{ "no points yet", [](ChampClass& c) { c.stage = 0; memset(c.points, 0, sizeof(c.points)); }, true },
		{ "two wins each", [](ChampClass& c) { for (int& p : c.points) p = 20; }, true },
		{ "six wins", [](ChampClass& c) { c.stage = 6; c.points[0] = 60; }, true },
		{ "finished", [](ChampClass& c) { c.stage = 6; }, true },
		{ "F1 expert, very short", [](ChampClass& c) { c.formula = 3; c.level = 4; c.length_option = 0; c.laps = 1; },
		  true },
		{ "laps 100", [](ChampClass& c) { c.laps = CHAMP_MAX_LAPS; }, true },
	};
	for (const Case& c : cases)
	{
		ChampClass damaged(&link);
		memcpy(damaged.GetSlotImage(), champ.GetSlotImage(), CHAMP_SLOT_BYTES);
		c.damage(damaged);
		WriteBytes(slot, damaged.GetSlotImage(), CHAMP_SLOT_BYTES);
		unsigned char image[CHAMP_SLOT_BYTES];
		EXPECT_EQ(ChampSlotRead(slot.c_str(), image, &link) != 0, c.accepted) << c.what;
	}
}

// Where the temporary file cannot be made, or cannot be renamed over the slot, the earlier save
// is left as it was.
TEST_F(ChampSlotFileTest, AFailedSaveKeepsTheEarlierSave)
{
	ASSERT_TRUE(ChampSlotWrite(slot.c_str(), champ.GetSlotImage()));
	std::vector<unsigned char> before = FileBytes(slot);

	champ.stage = 3;
	std::filesystem::create_directory(slot + ".tmp");
	LogCheckClear();
	EXPECT_FALSE(ChampSlotWrite(slot.c_str(), champ.GetSlotImage()));
	EXPECT_EQ(FileBytes(slot), before);
	std::filesystem::remove(slot + ".tmp");

	// A slot that is not a file cannot be replaced; the temporary file goes again.
	std::string blocked = folder + "/ANN_Champ4.tch";
	std::filesystem::create_directory(blocked);
	std::filesystem::create_directory(blocked + "/inside");
	EXPECT_FALSE(ChampSlotWrite(blocked.c_str(), champ.GetSlotImage()));
	EXPECT_TRUE(std::filesystem::is_directory(blocked + "/inside"));
	EXPECT_FALSE(std::filesystem::exists(blocked + ".tmp"));
	EXPECT_TRUE(LogCheckHas("Could not save the championship"));

	// A save that works replaces the slot whole.
	EXPECT_TRUE(ChampSlotWrite(slot.c_str(), champ.GetSlotImage()));
	EXPECT_EQ(FileBytes(slot)[12], 3);
}
}  // namespace
