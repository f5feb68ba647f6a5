// The linked list: every operation checks the links first and reports misuse to the log.
#include "Engine/ALL/EngLinkedList.h"

#include <cstdlib>
#include <cstring>

#include "Engine/ALL/EngDebug.h"

// Starts empty, with no current element and any block size allowed.
EngLinkedList::EngLinkedList()
	: m_num_elements(0), m_head(nullptr), m_tail(nullptr), m_current(nullptr), m_current_pos(0), m_constant_size(0)
{
}

EngLinkedList::~EngLinkedList() { Exit(); }

// ReleaseAll frees the elements and the blocks they own. Exit then also clears the constant size,
// so the object can be reused as if new. It returns 0 in every case.
char EngLinkedList::Exit()
{
	ReleaseAll();
	m_num_elements = 0;
	m_head = m_tail = m_current = nullptr;
	m_current_pos = 0;
	m_constant_size = 0;
	return 0;
}

void EngLinkedList::SetElementConstantSize(EngInt32 size)
{
	// A negative size is logged and stored as 0, which means any size is accepted.
	if (size < 0)
	{
		DebugErrorAlt(__PRETTY_FUNCTION__, "Invalid constant data size %lu", (unsigned long)size);
		size = 0;
	}
	m_constant_size = size;
}

// Checks the count against the head and tail links without walking the list: an empty list has no
// head or tail, one element means head equals tail, and more than one means distinct ends that
// link inward. Operations that follow the links call this first and do nothing when it fails.
char EngLinkedList::IsListOk()
{
	bool ok;
	if (m_num_elements == 0)
		ok = !m_head && !m_tail;
	else
	{
		ok = m_num_elements > 0 && m_head && m_tail && !m_head->prev && !m_tail->next;
		if (ok && m_num_elements == 1)
			ok = m_head == m_tail;
		else if (ok)
			ok = m_head != m_tail && m_head->next && m_tail->prev;
		// A list may be without a current element (after a bad SetCurrentPos); one that has
		// it must have it inside the list.
		if (ok && m_current)
			ok = m_current_pos >= 0 && m_current_pos < m_num_elements;
	}
	if (!ok)
		DebugErrorAlt(__PRETTY_FUNCTION__, "List not ok");
	return ok ? 1 : 0;
}

// Sizes must be at least 1. Once a constant size is set, for example 16, only 16 is accepted.
char EngLinkedList::CheckSize(EngInt32 size, const char *caller)
{
	if (size < 1)
	{
		DebugErrorAlt(caller, "Invalid data size %lu", (unsigned long)size);
		return 0;
	}
	if (m_constant_size && size != m_constant_size)
	{
		DebugErrorAlt(caller, "Data size is not constant data size (%lu != %lu)", (unsigned long)size,
		              (unsigned long)m_constant_size);
		return 0;
	}
	return 1;
}

// Builds one element and appends it at the tail. data is copied into a new block the list owns,
// empty allocates an uninitialised owned block, and block stores the caller's pointer without
// taking ownership. Passing both data and block is rejected.
EngInt32 EngLinkedList::DoAdd(const void *data, void *block, EngInt32 size, char make_current, char empty,
                              const char *caller)
{
	if (!IsListOk() || !CheckSize(size, caller))
		return -1;
	if (data && block)
	{
		DebugErrorAlt(caller, "Parameters not ok");
		return -1;
	}
	_EngLinkedListElement *element = (_EngLinkedListElement *)calloc(1, sizeof(_EngLinkedListElement));
	if (!element)
	{
		DebugErrorAlt(caller, "No memory for m_list entry");
		return -1;
	}
	// If none of data, block or empty is given, the element is still appended, with null data and
	// size 0; the getters then report it as having no data.
	if (data || empty)
	{
		element->data = malloc((size_t)size);
		if (!element->data)
		{
			DebugErrorAlt(caller, "No memory for element data");
			free(element);
			return -1;
		}
		if (data)
			memcpy(element->data, data, (size_t)size);
		element->size = size;
		// Only owned blocks are freed on removal; blocks added through AddP remain the caller's.
		element->owns_data = 1;
	}
	else if (block)
	{
		element->data = block;
		element->size = size;
	}

	element->prev = m_tail;
	if (m_tail)
		m_tail->next = element;
	else
		m_head = element;
	m_tail = element;
	// The position is the count before the increment, so it is the new element's index; for
	// example, adding to a three-element list returns 3.
	EngInt32 position = m_num_elements++;
	// Whenever there is no current element, including after a bad SetCurrentPos, the head becomes
	// current, even when make_current is 0.
	if (!m_current)
	{
		m_current = m_head;
		m_current_pos = 0;
	}
	// SetCurrentPos walks from the head, so making the new tail current costs a full walk.
	if (make_current)
		SetCurrentPos(position);
	return position;
}

EngInt32 EngLinkedList::Add(const void *data, EngInt32 size, char make_current)
{
	return DoAdd(data, nullptr, size, make_current, 0, __PRETTY_FUNCTION__);
}

// The short forms use the constant size and always make the new element current. With no constant
// size set, the size is 0 and CheckSize rejects it.
EngInt32 EngLinkedList::Add(const void *data) { return DoAdd(data, nullptr, m_constant_size, 1, 0, __PRETTY_FUNCTION__); }

EngInt32 EngLinkedList::AddP(void *block, EngInt32 size, char make_current)
{
	return DoAdd(nullptr, block, size, make_current, 0, __PRETTY_FUNCTION__);
}

EngInt32 EngLinkedList::AddP(void *block) { return DoAdd(nullptr, block, m_constant_size, 1, 0, __PRETTY_FUNCTION__); }

EngInt32 EngLinkedList::AddEmpty(EngInt32 size, char make_current)
{
	return DoAdd(nullptr, nullptr, size, make_current, 1, __PRETTY_FUNCTION__);
}

EngInt32 EngLinkedList::AddEmpty(char make_current)
{
	// Unlike the short Add and AddP forms, this one leaves the choice of make_current to the
	// caller.
	return DoAdd(nullptr, nullptr, m_constant_size, make_current, 1, __PRETTY_FUNCTION__);
}

// A negative pos returns the head, and a pos past the tail returns null, so callers range-check
// first.
_EngLinkedListElement *EngLinkedList::WalkTo(EngInt32 pos)
{
	_EngLinkedListElement *element = m_head;
	for (EngInt32 i = 0; i < pos && element; i++)
		element = element->next;
	return element;
}

char EngLinkedList::SetCurrentPos(EngInt32 pos)
{
	if (!IsListOk())
		return 0;
	// An out-of-range position clears the current element and sets the position to -1; IsListOk
	// accepts that state.
	_EngLinkedListElement *element = (pos >= 0 && pos < m_num_elements) ? WalkTo(pos) : nullptr;
	if (!element)
	{
		DebugErrorAlt(__PRETTY_FUNCTION__, "Bad pos [max = %ld]", (long)m_num_elements - 1);
		m_current = nullptr;
		m_current_pos = -1;
		return 0;
	}
	m_current = element;
	m_current_pos = pos;
	return 1;
}

// Also returns 0 when the links fail the check, so a broken list reads as empty.
// GetNumElementsQuick skips the check.
EngInt32 EngLinkedList::GetNumElements() { return IsListOk() ? m_num_elements : 0; }

_EngLinkedListElement *EngLinkedList::GetElement(EngInt32 pos)
{
	if (!IsListOk())
		return nullptr;
	if (pos < 0 || pos >= m_num_elements)
	{
		DebugErrorAlt(__PRETTY_FUNCTION__, "Bad index %ld [max = %ld]", (long)pos, (long)m_num_elements - 1);
		return nullptr;
	}
	// Walks from the head on every call, so the cost grows with pos.
	_EngLinkedListElement *element = m_head;
	for (EngInt32 i = 0; i < pos; i++)
	{
		if (!element)
		{
			DebugErrorAlt(__PRETTY_FUNCTION__, "List problem");
			return nullptr;
		}
		element = element->next;
	}
	if (!element)
		DebugErrorAlt(__PRETTY_FUNCTION__, "No element at index %ld", (long)pos);
	return element;
}

void *EngLinkedList::GetElementData(EngInt32 pos, EngInt32 *size_out)
{
	// Zeroed first so that every failure leaves the reported size at 0.
	if (size_out)
		*size_out = 0;
	_EngLinkedListElement *element = GetElement(pos);
	if (!element)
		return nullptr;
	if (!element->data)
	{
		DebugErrorAlt(__PRETTY_FUNCTION__, "No data at index %ld", (long)pos);
		return nullptr;
	}
	if (size_out)
		*size_out = element->size;
	return element->data;
}

// Requires an exact size match; for example, an element holding 8 bytes requested as 4 returns
// null.
void *EngLinkedList::GetElementData(EngInt32 pos, EngInt32 size)
{
	EngInt32 actual = 0;
	void *data = GetElementData(pos, &actual);
	if (!data)
		return nullptr;
	if (actual != size)
	{
		DebugErrorAlt(__PRETTY_FUNCTION__, "Data size of element %ld is not %ld", (long)pos, (long)size);
		return nullptr;
	}
	return data;
}

char EngLinkedList::CopyElementData(EngInt32 pos, EngInt32 size, void *destination)
{
	if (!destination)
	{
		DebugStandardError(__PRETTY_FUNCTION__, DEBUG_STD_ERR_BAD_PARAMETERS);
		return 0;
	}
	_EngLinkedListElement *element = GetElement(pos);
	if (!element)
		return 0;
	if (!element->data)
	{
		DebugErrorAlt(__PRETTY_FUNCTION__, "No data at index %ld", (long)pos);
		return 0;
	}
	if (element->size != size)
	{
		DebugErrorAlt(__PRETTY_FUNCTION__, "Data size not ok");
		return 0;
	}
	memcpy(destination, element->data, (size_t)size);
	return 1;
}

// Elements with data always have a positive size, so this overload only succeeds once a constant
// size has been set.
char EngLinkedList::CopyElementData(EngInt32 pos, void *destination)
{
	return CopyElementData(pos, m_constant_size, destination);
}

char EngLinkedList::OverwriteData(EngInt32 pos, const void *data, EngInt32 size)
{
	if (!data)
	{
		DebugErrorAlt(__PRETTY_FUNCTION__, "No data passed in");
		return 0;
	}
	_EngLinkedListElement *element = GetElement(pos);
	if (!element)
		return 0;
	if (!element->data)
	{
		DebugErrorAlt(__PRETTY_FUNCTION__, "No data at index %ld", (long)pos);
		return 0;
	}
	if (element->size != size)
	{
		DebugErrorAlt(__PRETTY_FUNCTION__, "Size not ok (can be updated to re-alloc if desired)");
		return 0;
	}
	// memmove allows the source to overlap the element's own block, for example a pointer obtained
	// from GetElementData for the same position.
	memmove(element->data, data, (size_t)size);
	return 1;
}

char EngLinkedList::OverwriteData(EngInt32 pos, const void *data) { return OverwriteData(pos, data, m_constant_size); }

// Linear search by byte comparison that reports the first match. The size must match exactly, and
// elements without data never match.
char EngLinkedList::DoesEntryDataExist(const void *data, EngInt32 size, EngInt32 *pos_out)
{
	if (!IsListOk() || !data)
		return 0;
	EngInt32 pos = 0;
	for (_EngLinkedListElement *element = m_head; element; element = element->next, pos++)
	{
		// Stops a chain that has more links than the count says, so a cycle cannot loop forever.
		if (pos >= m_num_elements)
		{
			DebugErrorAlt(__PRETTY_FUNCTION__, "Checked too many");
			return 0;
		}
		if (element->data && element->size == size && memcmp(element->data, data, (size_t)size) == 0)
		{
			if (pos_out)
				*pos_out = pos;
			return 1;
		}
	}
	return 0;
}

char EngLinkedList::DoesEntryDataExist(const void *data, EngInt32 *pos_out)
{
	return DoesEntryDataExist(data, m_constant_size, pos_out);
}

char EngLinkedList::RemoveItemFromList(EngInt32 pos)
{
	if (!IsListOk())
		return 0;
	if (pos < 0 || pos >= m_num_elements)
	{
		DebugErrorAlt(__PRETTY_FUNCTION__, "Index not valid");
		return 0;
	}
	if (!m_head)
	{
		DebugErrorAlt(__PRETTY_FUNCTION__, "List Corrupted");
		return 0;
	}
	_EngLinkedListElement *element = WalkTo(pos);
	if (!element)
	{
		DebugErrorAlt(__PRETTY_FUNCTION__, "List Corrupted (2)");
		return 0;
	}

	// The current position moves down by one when the removed element is at or before it; for
	// example, current 3 with 1 removed becomes 2. With no current element (-1), or when position
	// 0 is removed while current, the value ends up below 0 and is clamped to 0 below, making the
	// head current.
	EngInt32 new_pos = m_current_pos >= pos ? m_current_pos - 1 : m_current_pos;

	if (element->prev)
		element->prev->next = element->next;
	else
		m_head = element->next;
	if (element->next)
		element->next->prev = element->prev;
	else
		m_tail = element->prev;
	m_num_elements--;

	if (element->owns_data)
		free(element->data);
	element->data = nullptr;
	element->size = 0;
	free(element);

	// Removing the last element leaves the list with no current element and position -1.
	if (m_num_elements == 0)
	{
		m_head = m_tail = m_current = nullptr;
		m_current_pos = -1;
		return 1;
	}
	// Keeps the position inside the shortened list.
	if (new_pos > m_num_elements - 1)
		new_pos = m_num_elements - 1;
	if (new_pos < 0)
		new_pos = 0;
	// Re-walks from the head instead of reusing the removed element's neighbours, because that
	// element has already been freed.
	_EngLinkedListElement *current = m_head;
	for (EngInt32 i = 0; i < new_pos; i++)
	{
		current = current ? current->next : nullptr;
		if (!current)
		{
			DebugErrorAlt(__PRETTY_FUNCTION__, "List Corrupted (3)");
			m_current = nullptr;
			m_current_pos = -1;
			return 1;
		}
	}
	if (!current)
	{
		DebugErrorAlt(__PRETTY_FUNCTION__, "List Corrupted (4)");
		m_current = nullptr;
		m_current_pos = -1;
		return 1;
	}
	m_current = current;
	m_current_pos = new_pos;
	return 1;
}

// Finds the element by pointer identity and then removes it by position, which takes two walks. On
// success the element is freed and the pointer must not be used again.
char EngLinkedList::RemoveElement(_EngLinkedListElement *element)
{
	if (!IsListOk())
		return 0;
	EngInt32 pos = 0;
	for (_EngLinkedListElement *e = m_head; e && pos < m_num_elements; e = e->next, pos++)
		if (e == element)
			return RemoveItemFromList(pos);
	DebugErrorAlt(__PRETTY_FUNCTION__, "Could not find element in list");
	return 0;
}

// Frees each element from the head, along with any block it owns; caller blocks are untouched. The
// counter stops after count + 1 elements. The list is reset to empty either way, and the return
// value tells whether the walk ended normally.
char EngLinkedList::ReleaseAll()
{
	EngInt32 freed = 0;
	char ok = 1;
	_EngLinkedListElement *element = m_head;
	while (element)
	{
		if (++freed > m_num_elements + 1)
		{
			DebugErrorAlt(__PRETTY_FUNCTION__, "Freed too many");
			ok = 0;
			break;
		}
		_EngLinkedListElement *next = element->next;
		if (element->owns_data)
			free(element->data);
		free(element);
		element = next;
	}
	m_num_elements = 0;
	m_head = m_tail = m_current = nullptr;
	m_current_pos = -1;
	return ok;
}
