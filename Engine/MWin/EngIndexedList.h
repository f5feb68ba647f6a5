// A small growable table of separately allocated entries addressed by index. Each entry is a
// block of bytes the list either copied and owns or only points to (the caller's).
#ifndef ENG_INDEXED_LIST_H
#define ENG_INDEXED_LIST_H

#define ENG_INDEXED_LIST_DEFAULT_STEP 64

struct _EngIndexedListEntry
{
	void* data;
	int size;
	char owned;   // 1 the list allocated the data and frees it, 0 it belongs to the caller
};

class EngIndexedList
{
public:
	explicit EngIndexedList(int growth_step = 0);
	~EngIndexedList();
	EngIndexedList(const EngIndexedList&) = delete;
	EngIndexedList& operator=(const EngIndexedList&) = delete;

	void Exit() { RemoveAllEntries(); }

	// Each returns the new entry's index, or -1.
	int AddEntry(const void* data, int size);   // an owned copy
	int AddEntryP(void** data, int size);       // keeps *data, not copied, not owned
	int AddEmptyEntry(int size);                // an owned block of zero bytes

	char RemoveEntry(int index);
	char RemoveAllEntries();

	int GetNumEntries() const { return slots ? count : 0; }
	int GetNumEntriesQuick() const { return count; }
	void* GetEntryData(int index, int* size);
	void* GetEntryDataQuick(int index) { return slots[index]->data; }
	char CopyEntryData(int index, int unused, void* destination);
	char OverwriteEntryData(int index, void* data, int size);
	char DoesEntryDataExist(void* data, int size, int* index);

	// Sorts the slots; the comparison receives pointers to two slots (see
	// EngIndexedList_GetDataFromSortPointer).
	void Sort(int (*compare)(const void*, const void*));

private:
	_EngIndexedListEntry** slots;   // null while the list never had an entry
	int count;
	int num_slots;
	int growth_step;

	int AddInternal(const void* copy_from, void** pointer, int size, char zero_block);
	char MakeRoom();
	_EngIndexedListEntry* CheckedEntry(int index, const char* function, const char* missing_format);
};

// The entry data behind a slot pointer that Sort's comparison receives; null when the entry has
// no data (reported as "No data" when report is set).
void* EngIndexedList_GetDataFromSortPointer(const void* slot, char report);

#endif
