// The engine's doubly linked list of data blocks: owned copies, owned empty blocks or the
// caller's blocks by pointer, with an optional constant block size and a current element.
// One thread at a time.
#ifndef ENG_LINKED_LIST_H
#define ENG_LINKED_LIST_H

#include "Engine/ALL/EngTypes.h"

struct _EngLinkedListElement
{
	_EngLinkedListElement *prev;
	_EngLinkedListElement *next;
	void *data;
	EngInt32 size;
	char owns_data; // 1 when the list allocated the block
};

class EngLinkedList
{
public:
	EngLinkedList();
	~EngLinkedList();
	char Exit();

	void SetElementConstantSize(EngInt32 size);

	// Each returns the new element's position, or -1.
	EngInt32 Add(const void *data, EngInt32 size, char make_current);
	EngInt32 Add(const void *data);
	EngInt32 AddP(void *block, EngInt32 size, char make_current);
	EngInt32 AddP(void *block);
	EngInt32 AddEmpty(EngInt32 size, char make_current);
	EngInt32 AddEmpty(char make_current);

	char CheckSize(EngInt32 size, const char *caller);
	char SetCurrentPos(EngInt32 pos);
	EngInt32 GetCurrentPos() const { return m_current_pos; }
	_EngLinkedListElement *GetCurrentElement() const { return m_current; }

	EngInt32 GetNumElements();
	EngInt32 GetNumElementsQuick() const { return m_num_elements; }
	char IsEmpty() const { return m_num_elements < 1 ? 1 : 0; }

	_EngLinkedListElement *GetElement(EngInt32 pos);
	void *GetElementData(EngInt32 pos, EngInt32 *size_out);
	void *GetElementData(EngInt32 pos, EngInt32 size);
	char CopyElementData(EngInt32 pos, EngInt32 size, void *destination);
	char CopyElementData(EngInt32 pos, void *destination);
	char OverwriteData(EngInt32 pos, const void *data, EngInt32 size);
	char OverwriteData(EngInt32 pos, const void *data);
	char DoesEntryDataExist(const void *data, EngInt32 size, EngInt32 *pos_out);
	char DoesEntryDataExist(const void *data, EngInt32 *pos_out);

	char RemoveItemFromList(EngInt32 pos);
	char RemoveElement(_EngLinkedListElement *element);
	char ReleaseAll();
	char IsListOk();

private:
	EngLinkedList(const EngLinkedList &) = delete;
	EngLinkedList &operator=(const EngLinkedList &) = delete;

	EngInt32 DoAdd(const void *data, void *block, EngInt32 size, char make_current, char empty, const char *caller);
	_EngLinkedListElement *WalkTo(EngInt32 pos);

	EngInt32 m_num_elements;
	_EngLinkedListElement *m_head;
	_EngLinkedListElement *m_tail;
	_EngLinkedListElement *m_current;
	EngInt32 m_current_pos; // -1 for none
	EngInt32 m_constant_size; // 0: any size
};

#endif
