// Adding the controls that are subclasses of MWinButton (scrollbars, colour picker, tab panel,
// graph, formatted text, frame button).
#include "Engine/MWin/MWinColour.h"
#include "Engine/MWin/MWinFrameButton.h"
#include "Engine/MWin/MWinGraph.h"
#include "Engine/MWin/MWinGroup.h"
#include "Engine/MWin/MWinScriptButton.h"
#include "Engine/MWin/MWinScrollbar.h"
#include "Engine/MWin/MWinTabPanel.h"

// Each method here follows AddButton's two steps: PreAddButton with the control's own kind, which
// fails only when the group has no window, then construction of the subclass and
// CompleteAddButton, which appends it at the tail and tells the window.
MWinButton* MWinGroup::AddHorzScrollbar(const char* id, const char* texbut, const char* text, float x, float y, float w,
                                        float h)
{
	// On failure nothing is constructed and null comes back.
	if (!PreAddButton(id, MWIN_BUTTON_TYPE_HORZ_SCROLLBAR, nullptr))
		return nullptr;
	// The new control gets this group as owner at construction; CompleteAddButton sets m_group
	// again and links it.
	return CompleteAddButton(new MWinHorzScrollbar(m_mwin, id, this, texbut, text, x, y, w, h));
}

MWinButton* MWinGroup::AddVertScrollbar(const char* id, const char* texbut, const char* text, float x, float y, float w,
                                        float h)
{
	if (!PreAddButton(id, MWIN_BUTTON_TYPE_VERT_SCROLLBAR, nullptr))
		return nullptr;
	return CompleteAddButton(new MWinVertScrollbar(m_mwin, id, this, texbut, text, x, y, w, h));
}

// Tab panels take no text argument, unlike the scrollbars.
MWinButton* MWinGroup::AddTabPanel(const char* id, const char* texbut, float x, float y, float w, float h)
{
	if (!PreAddButton(id, MWIN_BUTTON_TYPE_TABPANEL, nullptr))
		return nullptr;
	return CompleteAddButton(new MWinTabPanel(m_mwin, id, this, texbut, x, y, w, h));
}

// Script buttons likewise take no text.
MWinButton* MWinGroup::AddScriptButton(const char* id, const char* texbut, float x, float y, float w, float h)
{
	if (!PreAddButton(id, MWIN_BUTTON_TYPE_SCRIPT, nullptr))
		return nullptr;
	return CompleteAddButton(new MWinScriptButton(m_mwin, id, this, texbut, x, y, w, h));
}

MWinButton* MWinGroup::AddColour(const char* id, const char* texbut, const char* text, float x, float y, float w,
                                 float h)
{
	if (!PreAddButton(id, MWIN_BUTTON_TYPE_COLOUR, nullptr))
		return nullptr;
	return CompleteAddButton(new MWinColour(m_mwin, id, this, texbut, text, x, y, w, h));
}

// Graphs take no text; this is one of the kinds AddButton reports as needing its own method.
MWinButton* MWinGroup::AddGraph(const char* id, const char* texbut, float x, float y, float w, float h)
{
	if (!PreAddButton(id, MWIN_BUTTON_TYPE_GRAPH, nullptr))
		return nullptr;
	return CompleteAddButton(new MWinGraph(m_mwin, id, this, texbut, x, y, w, h));
}

// Frame buttons take text, like the scrollbars and the colour picker.
MWinButton* MWinGroup::AddFrameButton(const char* id, const char* texbut, const char* text, float x, float y, float w,
                                      float h)
{
	if (!PreAddButton(id, MWIN_BUTTON_TYPE_FRAME, nullptr))
		return nullptr;
	return CompleteAddButton(new MWinFrameButton(m_mwin, id, this, texbut, text, x, y, w, h));
}
