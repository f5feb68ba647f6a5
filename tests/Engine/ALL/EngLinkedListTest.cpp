// The linked list: adding in its three forms, the constant size, the current element through
// removals, searches, copies and the misuse reports.
#include <gtest/gtest.h>

#include <cstring>

#include "Engine/ALL/EngLinkedList.h"
#include "LogCheck.h"

namespace
{
// Copies the block at pos into v. Because v starts at -1, a failed copy shows up as -1 in the
// comparison.
EngInt32 Value(EngLinkedList &list, int pos)
{
	EngInt32 v = -1;
	list.CopyElementData(pos, sizeof(v), &v);
	return v;
}

// [A, B, C] holding 10, 20, 30.
void FillThree(EngLinkedList &list)
{
	// The third argument 0 leaves the current element unchanged, so only the first add sets it.
	for (EngInt32 v : {10, 20, 30})
		list.Add(&v, sizeof(v), 0);
}
} // namespace

TEST(EngLinkedList, AddsAndReads)
{
	EngLinkedList list;
	EXPECT_EQ(list.IsEmpty(), 1);
	EXPECT_EQ(list.GetNumElements(), 0);
	FillThree(list);
	EXPECT_EQ(list.GetNumElements(), 3);
	EXPECT_EQ(list.GetNumElementsQuick(), 3);
	EXPECT_EQ(list.GetCurrentPos(), 0); // the head becomes current on the first add
	EXPECT_EQ(Value(list, 2), 30);

	EngInt32 size = 0;
	// This overload also reports the block size through the pointer: 4 bytes for one EngInt32.
	EngInt32 *data = (EngInt32 *)list.GetElementData(1, &size);
	ASSERT_NE(data, nullptr);
	EXPECT_EQ(*data, 20);
	EXPECT_EQ(size, 4);

	LogCheckClear();
	// Passing a size by value checks it against the stored size instead. On a mismatch it returns
	// null and logs both the index and the requested size.
	EXPECT_EQ(list.GetElementData(1, (EngInt32)8), nullptr);
	EXPECT_TRUE(LogCheckHas("Data size of element 1 is not 8"));
	EXPECT_NE(list.GetElementData(1, (EngInt32)4), nullptr);

	EXPECT_EQ(list.GetElement(3), nullptr);
	EXPECT_TRUE(LogCheckHas("Bad index 3"));

	EngInt32 v = 40;
	// With the third argument 1 the new element becomes current, and Add returns its index, 3.
	EXPECT_EQ(list.Add(&v, sizeof(v), 1), 3);
	EXPECT_EQ(list.GetCurrentPos(), 3);
	EXPECT_EQ(*(EngInt32 *)list.GetCurrentElement()->data, 40);
	EXPECT_EQ(list.IsListOk(), 1);
}

TEST(EngLinkedList, ConstantSize)
{
	EngLinkedList list;
	list.SetElementConstantSize(8);
	char twelve[12] = {};
	LogCheckClear();
	// With a constant size of 8, any other size is rejected with -1 and a log that names both
	// sizes.
	EXPECT_EQ(list.Add(twelve, 12, 0), -1);
	EXPECT_TRUE(LogCheckHas("Data size is not constant data size (12 != 8)"));
	char eight[8] = {1, 2, 3, 4, 5, 6, 7, 8};
	// The one-argument Add takes its size from the constant size.
	EXPECT_EQ(list.Add(eight), 0);
	// AddEmpty still gets an 8-byte block: overwriting element 1 below succeeds, whereas an
	// element made from a null block reports that it has no data.
	EXPECT_EQ(list.AddEmpty(0), 1);
	char copy[8] = {};
	EXPECT_EQ(list.CopyElementData(0, copy), 1);
	EXPECT_EQ(memcmp(copy, eight, 8), 0);
	EXPECT_EQ(list.OverwriteData(1, eight), 1);
	EngInt32 pos = -1;
	// Both elements now hold the same 8 bytes, and the search reports the lower matching index.
	EXPECT_EQ(list.DoesEntryDataExist(eight, &pos), 1);
	EXPECT_EQ(pos, 0); // the first of two equal blocks

	LogCheckClear();
	// A negative size is refused. The 12-byte add after it succeeds at index 2, so the earlier
	// limit of 8 no longer applies.
	list.SetElementConstantSize(-3);
	EXPECT_TRUE(LogCheckHas("Invalid constant data size"));
	EXPECT_EQ(list.Add(twelve, 12, 0), 2);

	LogCheckClear();
	// A zero size is rejected even when the block is valid.
	EXPECT_EQ(list.Add(twelve, 0, 0), -1);
	EXPECT_TRUE(LogCheckHas("Invalid data size 0"));
}

TEST(EngLinkedList, OwnedCopiesAndCallerBlocks)
{
	EngLinkedList list;
	EngInt32 *mine = new EngInt32(7);
	// Add copies the value into a block the list owns. AddP stores the caller's pointer itself and
	// marks it as not owned.
	list.Add(mine, sizeof(*mine), 0);
	list.AddP(mine, sizeof(*mine), 0);
	EXPECT_NE(list.GetElement(0)->data, (void *)mine);
	EXPECT_EQ(list.GetElement(1)->data, (void *)mine);
	EXPECT_EQ(list.GetElement(0)->owns_data, 1);
	EXPECT_EQ(list.GetElement(1)->owns_data, 0);

	EXPECT_EQ(list.RemoveItemFromList(0), 1); // frees the copy
	EXPECT_EQ(list.RemoveItemFromList(0), 1); // leaves the caller's block
	EXPECT_EQ(*mine, 7);
	delete mine;

	// A null block gives an element without data.
	EXPECT_EQ(list.AddP(nullptr, 4, 0), 0);
	LogCheckClear();
	// This is the size-reporting overload with a null out pointer. The element has no block, so
	// the call logs and returns null.
	EXPECT_EQ(list.GetElementData(0, (EngInt32 *)nullptr), nullptr);
	EXPECT_TRUE(LogCheckHas("No data at index 0"));

	char data[4] = {};
	LogCheckClear();
	EXPECT_EQ(list.CopyElementData(0, 4, nullptr), 0);
	EXPECT_TRUE(LogCheckHas("Bad parameters."));
	// The source pointer is checked before the element's block, so a null source reports "No data
	// passed in" even at an index that has no data.
	EXPECT_EQ(list.OverwriteData(0, nullptr, 4), 0);
	EXPECT_TRUE(LogCheckHas("No data passed in"));
	EXPECT_EQ(list.OverwriteData(0, data, 4), 0);
	EXPECT_TRUE(LogCheckHas("No data at index 0"));
}

TEST(EngLinkedList, CurrentElementThroughRemovals)
{
	EngLinkedList list;
	FillThree(list);
	list.SetCurrentPos(2);
	// Removing an element before the current one shifts the current position down by one, from 2
	// to 1, while C stays current.
	ASSERT_EQ(list.RemoveItemFromList(1), 1); // removing B with C current
	EXPECT_EQ(list.GetCurrentPos(), 1);
	EXPECT_EQ(*(EngInt32 *)list.GetCurrentElement()->data, 30);

	EngLinkedList head;
	FillThree(head);
	head.SetCurrentPos(0);
	// When the current element itself is removed, its successor becomes current at the same
	// position.
	head.RemoveItemFromList(0); // removing A with A current
	EXPECT_EQ(head.GetCurrentPos(), 0);
	EXPECT_EQ(*(EngInt32 *)head.GetCurrentElement()->data, 20);

	// The tail follows the plain rule: the middle element stays current.
	EngLinkedList tail;
	FillThree(tail);
	tail.SetCurrentPos(1);
	tail.RemoveItemFromList(2);
	EXPECT_EQ(tail.GetCurrentPos(), 1);
	EXPECT_EQ(*(EngInt32 *)tail.GetCurrentElement()->data, 20);
	EXPECT_EQ(tail.IsListOk(), 1);

	EngLinkedList only;
	EngInt32 v = 1;
	only.Add(&v, sizeof(v), 1);
	// Removing the last element leaves no current element, shown as position -1.
	only.RemoveItemFromList(0);
	EXPECT_EQ(only.GetCurrentPos(), -1);
	EXPECT_EQ(only.IsEmpty(), 1);
	EXPECT_EQ(only.IsListOk(), 1);

	LogCheckClear();
	// Two elements are left in list, so index 5 fails and nothing changes.
	EXPECT_EQ(list.RemoveItemFromList(5), 0);
	EXPECT_TRUE(LogCheckHas("Index not valid"));
}

TEST(EngLinkedList, BadCurrentPositionLeavesTheListUsable)
{
	EngLinkedList list;
	FillThree(list);
	LogCheckClear();
	// The failed set clears the current element rather than keeping the head. The log gives the
	// highest valid index, which is 3 minus 1.
	EXPECT_EQ(list.SetCurrentPos(7), 0);
	EXPECT_TRUE(LogCheckHas("Bad pos [max = 2]"));
	EXPECT_EQ(list.GetCurrentPos(), -1);
	EXPECT_EQ(list.GetCurrentElement(), nullptr);
	EXPECT_EQ(list.IsListOk(), 1);
	EXPECT_EQ(Value(list, 1), 20);
	EXPECT_EQ(list.SetCurrentPos(1), 1);
}

TEST(EngLinkedList, RemoveByElementAndRelease)
{
	EngLinkedList list;
	FillThree(list);
	_EngLinkedListElement *b = list.GetElement(1);
	// RemoveElement finds the element by its pointer, and the elements after it move down one
	// index.
	EXPECT_EQ(list.RemoveElement(b), 1);
	EXPECT_EQ(Value(list, 1), 30);
	_EngLinkedListElement stranger = {};
	LogCheckClear();
	// A zeroed element that was never added is not found, and nothing is removed.
	EXPECT_EQ(list.RemoveElement(&stranger), 0);
	EXPECT_TRUE(LogCheckHas("Could not find element in list"));

	EngInt32 missing = 99;
	// A null position pointer is accepted when only the yes-or-no answer is wanted.
	EXPECT_EQ(list.DoesEntryDataExist(&missing, sizeof(missing), nullptr), 0);

	EXPECT_EQ(list.ReleaseAll(), 1);
	EXPECT_EQ(list.IsEmpty(), 1);
	EXPECT_EQ(list.GetCurrentPos(), -1);
	// Releasing a list that is already empty still reports success.
	EXPECT_EQ(list.ReleaseAll(), 1);
	EXPECT_EQ(list.Exit(), 0);

	// Blocks given by pointer survive the release.
	char block[4] = "abc";
	list.AddP(block, 4, 1);
	list.ReleaseAll();
	EXPECT_STREQ(block, "abc");
}

TEST(EngLinkedList, BrokenLinksAreReported)
{
	EngLinkedList list;
	FillThree(list);
	_EngLinkedListElement *head = list.GetElement(0);
	_EngLinkedListElement *second = head->next;
	_EngLinkedListElement *third = second->next;

	// The test breaks links by hand through the element pointers and restores each one before the
	// next case, so the list is whole again when it is destroyed.
	head->next = nullptr; // the head no longer leads on
	LogCheckClear();
	// Walking to index 1 runs into the break and reports that the list is not ok.
	EXPECT_EQ(list.GetElement(1), nullptr);
	EXPECT_TRUE(LogCheckHas("List not ok"));
	head->next = second;

	second->next = nullptr; // the chain ends before the count says
	LogCheckClear();
	// The count still says 3 but the chain ends at the second element. Lookup at index 2 and
	// removal at index 2 both fail, each with its own report.
	EXPECT_EQ(list.GetElement(2), nullptr);
	EXPECT_TRUE(LogCheckHas("No element at index 2"));
	EXPECT_EQ(list.RemoveItemFromList(2), 0);
	EXPECT_TRUE(LogCheckHas("List Corrupted (2)"));
	second->next = third;
	EXPECT_EQ(list.IsListOk(), 1);
}
