// A window's controls: adding through the first group, groups, walking and finding controls.
#include <vector>

#include "Engine/ALL/EngDebug.h"
#include "Engine/MWin/MWin.h"
#include "Engine/MWin/MWinButton.h"
#include "Engine/MWin/MWinCollection.h"
#include "Engine/MWin/MWinGroup.h"
#include "Engine/MWin/MWinWindow.h"

// Body for the forwarding methods. Without a first group it logs an error and returns 0, which
// becomes a null pointer in the methods that return pointers. Otherwise it returns the first
// group's result. The do/while(0) wrapper makes it a single statement. These methods never place
// controls in later groups.
#define FORWARD_TO_FIRST_GROUP(call)                                    \
	do                                                                  \
	{                                                                   \
		if (!m_first_group)                                             \
		{                                                               \
			DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_NOT_SETUP);      \
			return 0;                                                   \
		}                                                               \
		return m_first_group->call;                                     \
	} while (0)

char MWinWindow::PreAddButton(const char* id, _MWinButtonType kind, float* unused)
{
	FORWARD_TO_FIRST_GROUP(PreAddButton(id, kind, unused));
}

MWinButton* MWinWindow::AddButton(const char* id, _MWinButtonType kind, const char* texbut, const char* text, float x,
                                  float y, float w, float h)
{
	FORWARD_TO_FIRST_GROUP(AddButton(id, kind, texbut, text, x, y, w, h));
}

MWinButton* MWinWindow::AddButton(const char* id, _MWinButtonType kind, const char* texbut, const char* text, float x,
                                  float y, float w, float h, MWIN_BUTTON_CB cb, int a, int b)
{
	FORWARD_TO_FIRST_GROUP(AddButton(id, kind, texbut, text, x, y, w, h, cb, a, b));
}

MWinButton* MWinWindow::AddButton(const char* id, _MWinButtonType kind, const char* texbut, const char* text, float x,
                                  float y, float w, float h, MWIN_BUTTON_PLAIN_CB cb)
{
	FORWARD_TO_FIRST_GROUP(AddButton(id, kind, texbut, text, x, y, w, h, cb));
}

MWinButton* MWinWindow::AddHorzScrollbar(const char* id, const char* texbut, const char* text, float x, float y,
                                         float w, float h)
{
	FORWARD_TO_FIRST_GROUP(AddHorzScrollbar(id, texbut, text, x, y, w, h));
}

MWinButton* MWinWindow::AddVertScrollbar(const char* id, const char* texbut, const char* text, float x, float y,
                                         float w, float h)
{
	FORWARD_TO_FIRST_GROUP(AddVertScrollbar(id, texbut, text, x, y, w, h));
}

MWinButton* MWinWindow::AddColour(const char* id, const char* texbut, const char* text, float x, float y, float w,
                                  float h)
{
	FORWARD_TO_FIRST_GROUP(AddColour(id, texbut, text, x, y, w, h));
}

MWinButton* MWinWindow::AddTabPanel(const char* id, const char* texbut, float x, float y, float w, float h)
{
	FORWARD_TO_FIRST_GROUP(AddTabPanel(id, texbut, x, y, w, h));
}

MWinButton* MWinWindow::AddGraph(const char* id, const char* texbut, float x, float y, float w, float h)
{
	FORWARD_TO_FIRST_GROUP(AddGraph(id, texbut, x, y, w, h));
}

MWinButton* MWinWindow::AddScriptButton(const char* id, const char* texbut, float x, float y, float w, float h)
{
	FORWARD_TO_FIRST_GROUP(AddScriptButton(id, texbut, x, y, w, h));
}

MWinButton* MWinWindow::AddFrameButton(const char* id, const char* texbut, const char* text, float x, float y,
                                       float w, float h)
{
	FORWARD_TO_FIRST_GROUP(AddFrameButton(id, texbut, text, x, y, w, h));
}

MWinButton* MWinWindow::CompleteAddButton(MWinButton* button)
{
	FORWARD_TO_FIRST_GROUP(CompleteAddButton(button));
}

// The same check as FORWARD_TO_FIRST_GROUP, written out because the macro's return 0 cannot
// compile in a void method. Only the first group's controls are restyled.
void MWinWindow::UpdateButtonsTextStylesFromFontStyleID(const char* id)
{
	if (!m_first_group)
	{
		DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_NOT_SETUP);
		return;
	}
	m_first_group->UpdateButtonsTextStylesFromFontStyleID(id);
}

int MWinWindow::CreateNewGroup()
{
	// Refuses to append when m_last_group has a successor, since linking after it would cut that
	// part of the chain off.
	if (m_last_group && m_last_group->GetNext())
	{
		DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_INTERNAL);
		return -1;
	}
	MWinGroup* group = new MWinGroup(m_mwin, this);
	group->SetPrev(m_last_group);
	if (m_last_group)
		m_last_group->SetNext(group);
	else
		m_first_group = group;
	m_last_group = group;
	// The index is the count minus one. The first call, on an empty chain, sets both ends to the
	// new group and returns 0.
	return GetNumGroups() - 1;
}

int MWinWindow::GetNumGroups()
{
	int n = 0;
	for (MWinGroup* g = m_first_group; g; g = g->GetNext())
		n++;
	return n;
}

MWinGroup* MWinWindow::GetNthGroup(int n)
{
	MWinGroup* g = m_first_group;
	// Walks at most n steps. With two groups, for example, n = 2 runs off the end and g becomes
	// null. A negative n skips the loop, so the n < 0 test is what rejects it.
	for (int i = 0; g && i < n; i++)
		g = g->GetNext();
	if (!g || n < 0)
	{
		DebugError(ENG_FUNC, "Group %d not found.", n);
		return nullptr;
	}
	return g;
}

MWinButton* MWinWindow::GetFirstButton()
{
	// Looks only at the first group. If that group is empty the result is null, even when later
	// groups hold controls.
	if (!m_first_group)
	{
		DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_NOT_SETUP);
		return nullptr;
	}
	return m_first_group->GetFirstButton();
}

MWinButton* MWinWindow::GetLastButton()
{
	// Like GetFirstButton, but only the last group is asked.
	if (!m_last_group)
	{
		DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_NOT_SETUP);
		return nullptr;
	}
	return m_last_group->GetLastButton();
}

// The control after (or before) one, across to the neighbouring groups; null at the ends.
static MWinButton* StepAcrossGroups(MWinButton* button, char forwards)
{
	if (!button)
	{
		DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_BAD_PARAMETERS);
		return nullptr;
	}
	if (!button->GetGroup())
	{
		DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_INTERNAL);
		return nullptr;
	}
	// Inside the group, the control's own links are used. The search moves on to other groups only
	// at the group's end.
	MWinButton* step = forwards ? button->m_next : button->m_prev;
	if (step)
		return step;
	// Empty groups are passed over. With groups A (a1), B (empty) and C (c1), the control after a1
	// is c1, reached once B gives no first control.
	for (MWinGroup* g = forwards ? button->GetGroup()->GetNext() : button->GetGroup()->GetPrev(); g;
	     g = forwards ? g->GetNext() : g->GetPrev())
		if (MWinButton* end = forwards ? g->GetFirstButton() : g->GetLastButton())
			return end;
	return nullptr;
}

MWinButton* MWinWindow::GetNextButton(MWinButton* button)
{
	return StepAcrossGroups(button, 1);
}

MWinButton* MWinWindow::GetPrevButton(MWinButton* button)
{
	return StepAcrossGroups(button, 0);
}

int MWinWindow::GetNumButtons()
{
	// Walks the groups only, so this counts exactly what GetNthButton can index.
	int n = 0;
	for (MWinGroup* g = m_first_group; g; g = g->GetNext())
		for (MWinButton* b = g->GetFirstButton(); b; b = b->m_next)
			n++;
	return n;
}

MWinButton* MWinWindow::GetNthButton(int n)
{
	int i = 0;
	if (n >= 0)
		for (MWinGroup* g = m_first_group; g; g = g->GetNext())
			for (MWinButton* b = g->GetFirstButton(); b; b = b->m_next)
				if (i++ == n)
					return b;
	// Reached for a negative n, or for one not below GetNumButtons().
	DebugError(ENG_FUNC, "Button %d not found.", n);
	return nullptr;
}

MWinButton* MWinWindow::GetButtonFromID(const char* id, char log)
{
	// An empty ID finds nothing, rather than matching a control whose ID is also empty.
	if (MWinIsIDEmpty(id))
	{
		if (log)
			DebugError(ENG_FUNC, "No Button ID");
		return nullptr;
	}
	// The hide, extra and Escape buttons are checked first, so one of them wins over a group
	// control with the same ID. Null entries are skipped.
	MWinButton* special[] = {m_hide_button, m_extra_button, m_escape_button};
	for (MWinButton* b : special)
		if (b && MWinAreIDsTheSame(b->GetID(), id))
			return b;
	for (MWinGroup* g = m_first_group; g; g = g->GetNext())
		for (MWinButton* b = g->GetFirstButton(); b; b = b->m_next)
			if (MWinAreIDsTheSame(b->GetID(), id))
				return b;
	if (log)
		DebugError(ENG_FUNC, "Button <%s> not found in window <%s> of collection <%s>", id, m_id,
		           m_collection ? m_collection->GetID() : "");
	return nullptr;
}

char MWinWindow::SetButtonCallback(const char* id, MWIN_BUTTON_CB cb, int a, int b)
{
	MWinButton* button = GetButtonFromID(id, 1);
	// A missing control is logged by GetButtonFromID and gives 0. The trailing 1 is passed through
	// to SetCallback.
	return button ? button->SetCallback(cb, a, b, 1) : 0;
}

char MWinWindow::RemoveButton(MWinButton* button)
{
	// A null or groupless control gives 0 without a message.
	if (!button || !button->GetGroup())
		return 0;
	return button->GetGroup()->RemoveButton(button);
}

char MWinWindow::RemoveAllButtonsAfterButton(MWinButton* button)
{
	if (!button || !button->GetGroup())
		return 0;
	return button->GetGroup()->RemoveAllButtonsAfterButton(button);
}

void MWinWindow::RemoveAllButtons()
{
	// Cleared first because both may point at controls that are about to be removed.
	m_escape_button = m_default_button = nullptr;
	for (MWinGroup* g = m_first_group; g; g = g->GetNext())
		g->RemoveAllButtons();
	// Deletes groups from the back until only the first is left, so later adds still have a group.
	// Each step cuts the new last group's next link, so the chain never points at a deleted group.
	while (m_last_group && m_last_group != m_first_group)
	{
		MWinGroup* prev = m_last_group->GetPrev();
		delete m_last_group;
		m_last_group = prev;
		if (m_last_group)
			m_last_group->SetNext(nullptr);
	}
}

// Every control of every group, in order, followed by a null entry that marks the end of the
// MWinButton** list passed on.
static std::vector<MWinButton*> AllButtons(MWinGroup* first)
{
	std::vector<MWinButton*> list;
	for (MWinGroup* g = first; g; g = g->GetNext())
		for (MWinButton* b = g->GetFirstButton(); b; b = b->m_next)
			list.push_back(b);
	list.push_back(nullptr);
	return list;
}

void MWinWindow::CenterAllShownButtons(char horizontally, char vertically)
{
	std::vector<MWinButton*> list = AllButtons(m_first_group);
	// Every control goes in, whether shown or not. The last argument is 0 here and 1 in
	// CenterGroupOfButtons.
	MWinCenterButtons(this, list.data(), horizontally, vertically, 0);
}

void MWinWindow::CenterGroupOfButtons(MWinButton** buttons, char horizontally, char vertically)
{
	// The array must end with a null entry. Only a null array is checked for here.
	if (!buttons)
	{
		DebugError(ENG_FUNC, "No buttons");
		return;
	}
	MWinCenterButtons(this, buttons, horizontally, vertically, 1);
}

void MWinWindow::CenterGroupOfButtons(const std::vector<MWinButton*>& buttons, char horizontally, char vertically)
{
	// Works on a copy, so the caller's vector is left unchanged when the end marker is added.
	std::vector<MWinButton*> list(buttons);
	list.push_back(nullptr);
	CenterGroupOfButtons(list.data(), horizontally, vertically);
}

void MWinWindow::SpaceAllShownButtons(char horizontally, char vertically)
{
	std::vector<MWinButton*> list = AllButtons(m_first_group);
	MWinSpaceButtons(list.data(), horizontally, vertically);
}

void MWinWindow::SpaceGroupOfButtons(MWinButton** buttons, char horizontally, char vertically)
{
	if (!buttons)
	{
		DebugError(ENG_FUNC, "No buttons");
		return;
	}
	MWinSpaceButtons(buttons, horizontally, vertically);
}

void MWinWindow::SpaceGroupOfButtons(const std::vector<MWinButton*>& buttons, char horizontally, char vertically)
{
	std::vector<MWinButton*> list(buttons);
	list.push_back(nullptr);
	SpaceGroupOfButtons(list.data(), horizontally, vertically);
}

void MWinWindow::UpdateButtonsActualAreas()
{
	// Group controls are updated group by group. The hide and extra buttons are then updated
	// through their own fields.
	for (MWinGroup* g = m_first_group; g; g = g->GetNext())
		g->UpdateButtonsActualAreas();
	if (m_hide_button)
		m_hide_button->UpdateActualArea();
	if (m_extra_button)
		m_extra_button->UpdateActualArea();
}
