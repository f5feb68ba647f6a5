// The indexed list: growth, removal, ownership, overwrite, search and sort.
#include <gtest/gtest.h>

#include <string.h>

#include "Engine/MWin/EngIndexedList.h"
#include "tests/Engine/ALL/LogCheck.h"

// AddEntry returns the index the new entry gets, so with no removals the n-th add (counting from
// 0) returns n. The values read back still run 0 to 64 after the loop variable is gone, so the
// list keeps its own copies of the added bytes.
TEST(EngIndexedListTest, StepZeroGrowsBy64AndKeepsEveryIndex)
{
	EngIndexedList list(0);
	for (int i = 0; i < 65; i++) ASSERT_EQ(list.AddEntry(&i, sizeof(i)), i);
	ASSERT_EQ(list.GetNumEntries(), 65);
	for (int i = 0; i < 65; i++)
	{
		int size = 0;
		// GetEntryData returns the entry's data and writes the stored byte count through its
		// second argument.
		int* value = (int*)list.GetEntryData(i, &size);
		ASSERT_NE(value, nullptr);
		EXPECT_EQ(*value, i);
		EXPECT_EQ(size, (int)sizeof(int));
	}
}

TEST(EngIndexedListTest, RemovingTheMiddleEntryMovesTheLastDown)
{
	EngIndexedList list(2);
	const char* words[] = { "one", "two", "three" };
	// The length includes the terminating zero, so the entries read back as whole C strings.
	for (const char* w : words) list.AddEntry(w, (int)strlen(w) + 1);
	ASSERT_TRUE(list.RemoveEntry(1));
	EXPECT_EQ(list.GetNumEntries(), 2);
	EXPECT_STREQ((char*)list.GetEntryData(0, nullptr), "one");
	// After index 1 of three is removed, index 1 holds what was the last entry.
	EXPECT_STREQ((char*)list.GetEntryData(1, nullptr), "three");
	ASSERT_TRUE(list.RemoveEntry(1));
	ASSERT_TRUE(list.RemoveEntry(0));
	EXPECT_EQ(list.GetNumEntries(), 0);
	// The log is cleared first so that LogCheckHas sees only what the next call reports.
	LogCheckClear();
	// A list emptied by removals refuses another removal and logs it.
	EXPECT_FALSE(list.RemoveEntry(0));
	EXPECT_TRUE(LogCheckHas("No list."));
}

TEST(EngIndexedListTest, MixedListsRefuseSingleRemovalButFreeOnlyOwnedData)
{
	EngIndexedList list(4);
	int mine = 7;
	void* pointer = &mine;
	list.AddEntry(&mine, sizeof(mine));
	// AddEntryP is given the address of a pointer and stores that pointer's value, so entry 1
	// reads back as &mine itself, while entry 0 holds a copy made by AddEntry.
	EXPECT_EQ(list.AddEntryP(&pointer, sizeof(mine)), 1);
	LogCheckClear();
	EXPECT_FALSE(list.RemoveEntry(0));
	EXPECT_TRUE(LogCheckHas("Not implemented for mixed type lists."));
	EXPECT_EQ(list.GetEntryData(1, nullptr), &mine);
	// Freeing the caller's stack variable would crash under the sanitizers.
	EXPECT_TRUE(list.RemoveAllEntries());
	EXPECT_EQ(list.GetNumEntries(), 0);
	// mine is unchanged, so clearing the list left the data behind the stored pointer untouched.
	EXPECT_EQ(mine, 7);
}

TEST(EngIndexedListTest, RefusedAddsAndLookupsAreReported)
{
	EngIndexedList list(0);
	int size = 99;
	LogCheckClear();
	EXPECT_EQ(list.GetEntryData(0, &size), nullptr);
	// A failed lookup sets the returned size to 0.
	EXPECT_EQ(size, 0);
	EXPECT_TRUE(LogCheckHas("Entry does not exist (0, 0)"));
	// A size of 0 is refused with -1, as is the negative size below.
	EXPECT_EQ(list.AddEntry("x", 0), -1);
	EXPECT_TRUE(LogCheckHas("Data size not ok"));
	EXPECT_EQ(list.AddEmptyEntry(-3), -1);
	// A null pointer is kept as an entry without data.
	EXPECT_EQ(list.AddEntryP(nullptr, 10), 0);
	LogCheckClear();
	EXPECT_EQ(list.GetEntryData(0, &size), nullptr);
	EXPECT_TRUE(LogCheckHas("No data at index 0"));
	char buffer[4];
	// The one-entry list has no index 3; the log shows the asked index and the entry count.
	EXPECT_FALSE(list.CopyEntryData(3, 0, buffer));
	EXPECT_TRUE(LogCheckHas("Entry does not exits (3, 1)"));
	EXPECT_FALSE(list.CopyEntryData(0, 0, nullptr));
	EXPECT_TRUE(LogCheckHas("Bad parameters."));
}

TEST(EngIndexedListTest, OverwriteNeedsAnOwnedEntryOfTheSameSize)
{
	EngIndexedList list(0);
	int value = 1, other = 2;
	void* pointer = &other;
	list.AddEmptyEntry(sizeof(int));
	// AddEmptyEntry gives zero-filled data of the asked size.
	EXPECT_EQ(*(int*)list.GetEntryData(0, nullptr), 0);
	ASSERT_TRUE(list.OverwriteEntryData(0, &value, sizeof(int)));
	long long wide = 5;
	LogCheckClear();
	// An 8-byte overwrite of a 4-byte entry is refused and the old value stays.
	EXPECT_FALSE(list.OverwriteEntryData(0, &wide, sizeof(wide)));
	EXPECT_TRUE(LogCheckHas("Size not ok"));
	EXPECT_EQ(*(int*)list.GetEntryData(0, nullptr), 1);
	list.AddEntryP(&pointer, sizeof(int));
	// Entry 1 was added by pointer, so the list did not allocate its data and refuses to write
	// into it.
	EXPECT_FALSE(list.OverwriteEntryData(1, &value, sizeof(int)));
	EXPECT_TRUE(LogCheckHas("Did not create the data memory 1"));
	int copy = 0;
	ASSERT_TRUE(list.CopyEntryData(0, 0, &copy));
	EXPECT_EQ(copy, 1);
}

static int CompareInts(const void* a, const void* b)
{
	// The comparator gets sort pointers, not the data; the helper turns each one back into the
	// entry's data.
	int x = *(int*)EngIndexedList_GetDataFromSortPointer(a, 1);
	int y = *(int*)EngIndexedList_GetDataFromSortPointer(b, 1);
	return x - y;
}

TEST(EngIndexedListTest, SearchAndSortByContents)
{
	EngIndexedList list(0);
	const int values[] = { 30, 10, 20, 10 };
	for (int v : values) list.AddEntry(&v, sizeof(v));
	int index = -1, wanted = 10;
	EXPECT_TRUE(list.DoesEntryDataExist(&wanted, sizeof(wanted), &index));
	// Of the two entries holding 10, the first one, index 1, is reported.
	EXPECT_EQ(index, 1);
	char narrow = 10;
	// The same value in 1 byte does not match the 4-byte entries, so the size takes part in the
	// search.
	EXPECT_FALSE(list.DoesEntryDataExist(&narrow, 1, nullptr));
	list.Sort(CompareInts);
	const int sorted[] = { 10, 10, 20, 30 };
	// Both 10s stay after sorting; duplicates are neither merged nor dropped.
	for (int i = 0; i < 4; i++) EXPECT_EQ(*(int*)list.GetEntryDataQuick(i), sorted[i]) << i;
	EngIndexedList empty(0);
	EXPECT_FALSE(empty.DoesEntryDataExist(&wanted, sizeof(wanted), &index));
}
