// The indexed list: entries fill slots 0 to count - 1 without gaps; the slot table grows by the
// growth step when full.
#include "Engine/MWin/EngIndexedList.h"

#include <stdlib.h>
#include <string.h>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngMemory.h"

// Keeps a gap-free table of pointers to separately allocated entries: slots 0 to count - 1 each
// hold one entry, and MakeRoom grows the table before AddInternal fills slot count. The three add
// methods differ only in what they pass to AddInternal (a source to copy, a caller's pointer to
// keep, or a request for zeroed bytes), and each entry's owned flag decides whether removal frees
// its data. Reads go through CheckedEntry for range and data checks. Sort reorders the slot
// pointers themselves, so indices change after it. A growth step of zero or less falls back to the
// default.
EngIndexedList::EngIndexedList(int growth_step_in)
	: slots(nullptr), count(0), num_slots(0),
	  growth_step(growth_step_in > 0 ? growth_step_in : ENG_INDEXED_LIST_DEFAULT_STEP)
{
}

EngIndexedList::~EngIndexedList()
{
	RemoveAllEntries();
}

// Returns 1 once slot count can be written. The first call allocates growth_step slots; later
// calls grow only when full, e.g. with step 64 and 64 entries the pointers are copied into a
// 128-slot table and the old one freed. On failure the old table is kept and 0 returned.
char EngIndexedList::MakeRoom()
{
	if (!slots)
	{
		slots = (_EngIndexedListEntry**)EngMalloc(sizeof(*slots) * (size_t)growth_step, ENG_FUNC, 1);
		if (!slots)
		{
			DebugErrorAlt(ENG_FUNC, "No memory(1)");
			return 0;
		}
		num_slots = growth_step;
		return 1;
	}
	if (count < num_slots) return 1;
	int grown = num_slots + growth_step;
	_EngIndexedListEntry** table = (_EngIndexedListEntry**)EngMalloc(sizeof(*slots) * (size_t)grown, ENG_FUNC, 1);
	if (!table)
	{
		DebugErrorAlt(ENG_FUNC, "No memory(2)");
		return 0;
	}
	memcpy(table, slots, sizeof(*slots) * (size_t)num_slots);
	EngFree(slots, 0, ENG_FUNC);
	slots = table;
	num_slots = grown;
	return 1;
}

int EngIndexedList::AddInternal(const void* copy_from, void** pointer, int size, char zero_block)
{
	// A caller's null pointer is kept as an entry without data.
	char null_pointer = pointer && !*pointer;
	// A size of zero or less is accepted only for a null caller pointer, which is stored with size
	// 0.
	if (size <= 0 && !null_pointer)
	{
		DebugErrorAlt(ENG_FUNC, "Data size not ok");
		return -1;
	}
	// Copying and keeping a pointer exclude each other; AddEmptyEntry passes neither.
	if (copy_from && pointer)
	{
		DebugErrorAlt(ENG_FUNC, "Parameters not ok");
		return -1;
	}
	if (!MakeRoom()) return -1;
	// Slot count must be empty; an entry already there means count and the table disagree.
	if (slots[count])
	{
		DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_INTERNAL);
		return -1;
	}
	_EngIndexedListEntry* entry = (_EngIndexedListEntry*)EngMalloc(sizeof(_EngIndexedListEntry), ENG_FUNC, 1);
	if (!entry)
	{
		DebugErrorAlt(ENG_FUNC, "No memory for element");
		return -1;
	}
	// Borrowed data: the list records the caller's pointer and never frees it.
	if (pointer)
	{
		entry->data = *pointer;
		entry->size = null_pointer ? 0 : size;
		entry->owned = 0;
	}
	else
	{
		// Owned data: zero_block is set only by AddEmptyEntry. On failure the entry record is
		// freed too.
		entry->data = EngMalloc((size_t)size, ENG_FUNC, zero_block);
		if (!entry->data)
		{
			DebugErrorAlt(ENG_FUNC, "No memory for element data");
			EngFree(entry, 0, ENG_FUNC);
			return -1;
		}
		if (copy_from) memcpy(entry->data, copy_from, (size_t)size);
		entry->size = size;
		entry->owned = 1;
	}
	slots[count] = entry;
	// Returns the slot just filled, then counts it, so the first entry gets index 0.
	return count++;
}

int EngIndexedList::AddEntry(const void* data, int size)
{
	if (!data)
	{
		DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_BAD_PARAMETERS);
		return -1;
	}
	return AddInternal(data, nullptr, size, 0);
}

int EngIndexedList::AddEntryP(void** data, int size)
{
	void* none = nullptr;
	return AddInternal(nullptr, data ? data : &none, size, 0);
}

int EngIndexedList::AddEmptyEntry(int size)
{
	return AddInternal(nullptr, nullptr, size, 1);
}

char EngIndexedList::RemoveEntry(int index)
{
	if (!slots)
	{
		DebugErrorAlt(ENG_FUNC, "No list.");
		return 0;
	}
	if (index < 0 || index >= count)
	{
		DebugErrorAlt(ENG_FUNC, "Bad num %d (%d).", index, count);
		return 0;
	}
	// Moving entries down keeps each slot's record, so every entry must be of one kind.
	char any_owned = 0, any_borrowed = 0;
	for (int i = 0; i < count; i++)
	{
		if (!slots[i]) continue;
		if (slots[i]->owned) any_owned = 1;
		else any_borrowed = 1;
	}
	if (any_owned && any_borrowed)
	{
		DebugErrorAlt(ENG_FUNC, "Not implemented for mixed type lists.");
		return 0;
	}
	// A single entry is removed by clearing the whole list, which also frees the slot table, so
	// the next add allocates a fresh one.
	if (count == 1) return RemoveAllEntries();
	if (slots[index]->owned) EngFree(slots[index]->data, 0, ENG_FUNC);
	// Later entries shift down by copying records, e.g. removing 1 of 4 copies 2 into 1 and 3 into
	// 2; the last record is then a duplicate, so only that record, not its data, is freed.
	for (int i = index; i < count - 1; i++) *slots[i] = *slots[i + 1];
	EngFree(slots[count - 1], 0, ENG_FUNC);
	slots[count - 1] = nullptr;
	count--;
	return 1;
}

char EngIndexedList::RemoveAllEntries()
{
	if (slots)
	{
		// Walks every slot, not just count, skipping empty ones; an owned value other than 0 or 1
		// is reported and its data left alone.
		for (int i = 0; i < num_slots; i++)
		{
			_EngIndexedListEntry* entry = slots[i];
			if (!entry) continue;
			if (entry->data)
			{
				if (entry->owned == 1) EngFree(entry->data, 0, ENG_FUNC);
				else if (entry->owned != 0) DebugErrorAlt(ENG_FUNC, "Problem in element data.");
			}
			EngFree(entry, 0, ENG_FUNC);
		}
		EngFree(slots, 0, ENG_FUNC);
	}
	slots = nullptr;
	num_slots = 0;
	count = 0;
	return 1;
}

// Returns null with a report for an index outside 0 to count - 1, an empty slot, or an entry
// without data, so an entry added from a null pointer can't be read through these methods.
_EngIndexedListEntry* EngIndexedList::CheckedEntry(int index, const char* function, const char* missing_format)
{
	if (!slots || index < 0 || index >= count)
	{
		DebugErrorAlt(function, missing_format, (long)index, (long)count);
		return nullptr;
	}
	_EngIndexedListEntry* entry = slots[index];
	if (!entry)
	{
		DebugErrorAlt(function, "No element at index %ld", (long)index);
		return nullptr;
	}
	if (!entry->data)
	{
		DebugErrorAlt(function, "No data at index %ld", (long)index);
		return nullptr;
	}
	return entry;
}

void* EngIndexedList::GetEntryData(int index, int* size)
{
	if (size) *size = 0;
	_EngIndexedListEntry* entry = CheckedEntry(index, ENG_FUNC, "Entry does not exist (%ld, %ld)");
	if (!entry) return nullptr;
	if (size) *size = entry->size;
	return entry->data;
}

char EngIndexedList::CopyEntryData(int index, int, void* destination)
{
	if (!destination)
	{
		DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_BAD_PARAMETERS);
		return 0;
	}
	_EngIndexedListEntry* entry = CheckedEntry(index, ENG_FUNC, "Entry does not exits (%ld, %ld)");
	if (!entry) return 0;
	// Copies the stored size; the second argument is not used, so the destination must hold
	// entry->size bytes.
	memcpy(destination, entry->data, (size_t)entry->size);
	return 1;
}

char EngIndexedList::OverwriteEntryData(int index, void* data, int size)
{
	if (!data)
	{
		DebugErrorAlt(ENG_FUNC, "No data passed in");
		return 0;
	}
	_EngIndexedListEntry* entry = CheckedEntry(index, ENG_FUNC, "Entry does not exits (%ld, %ld)");
	if (!entry) return 0;
	// Only owned blocks are overwritten, and only with the same size, so the block is never
	// reallocated.
	if (!entry->owned)
	{
		DebugErrorAlt(ENG_FUNC, "Did not create the data memory %ld", (long)index);
		return 0;
	}
	if (entry->size != size)
	{
		DebugErrorAlt(ENG_FUNC, "Size not ok (can be updated to re-alloc if desired)");
		return 0;
	}
	memcpy(entry->data, data, (size_t)size);
	return 1;
}

// Linear search for the first entry of the same size and equal bytes; gives 1 and its index, or 0.
char EngIndexedList::DoesEntryDataExist(void* data, int size, int* index)
{
	if (!data || !slots) return 0;
	for (int i = 0; i < count; i++)
	{
		_EngIndexedListEntry* entry = slots[i];
		if (entry && entry->data && entry->size == size && memcmp(entry->data, data, (size_t)size) == 0)
		{
			if (index) *index = i;
			return 1;
		}
	}
	return 0;
}

void EngIndexedList::Sort(int (*compare)(const void*, const void*))
{
	if (!slots || count < 2 || !compare) return;
	// qsort moves the slot pointers, so compare receives pointers to entry pointers.
	qsort(slots, (size_t)count, sizeof(*slots), compare);
}

void* EngIndexedList_GetDataFromSortPointer(const void* slot, char report)
{
	// The slot holds an entry pointer, dereferenced once; an entry of size 0 counts as having no
	// data.
	const _EngIndexedListEntry* entry = slot ? *(_EngIndexedListEntry* const*)slot : nullptr;
	if (!entry || !entry->data || entry->size <= 0)
	{
		if (report) DebugErrorAlt(ENG_FUNC, "No data");
		return nullptr;
	}
	return entry->data;
}
