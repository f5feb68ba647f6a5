// Adding the controls that are subclasses of MWinButton (scrollbars, colour picker, tab panel,
// graph, formatted text, frame button). While a subclass is still missing from the build the
// adder reports it and adds nothing (the build defines MWIN_BUILD_... for the ones it has).
#include "Engine/ALL/EngDebug.h"
#include "Engine/MWin/MWinButton.h"
#include "Engine/MWin/MWinGroup.h"
#ifdef MWIN_BUILD_SCROLLBAR
#include "Engine/MWin/MWinScrollbar.h"
#endif
#ifdef MWIN_BUILD_TAB_PANEL
#include "Engine/MWin/MWinTabPanel.h"
#endif
#ifdef MWIN_BUILD_SCRIPT_BUTTON
#include "Engine/MWin/MWinScriptButton.h"
#endif
#ifdef MWIN_BUILD_COLOUR
#include "Engine/MWin/MWinColour.h"
#endif
#ifdef MWIN_BUILD_GRAPH
#include "Engine/MWin/MWinGraph.h"
#endif
#ifdef MWIN_BUILD_FRAME_BUTTON
#include "Engine/MWin/MWinFrameButton.h"
#endif

template <typename... Unused>
[[maybe_unused]] static MWinButton* Missing(const char* function, const Unused&...)
{
	DebugStandardError(function, DEBUG_STD_ERR_NOT_IMPLEMENTED);
	return nullptr;
}

MWinButton* MWinGroup::AddHorzScrollbar(const char* id, const char* texbut, const char* text, float x, float y, float w,
                                        float h)
{
#ifdef MWIN_BUILD_SCROLLBAR
	if (!PreAddButton(id, MWIN_BUTTON_TYPE_HORZ_SCROLLBAR, nullptr))
		return nullptr;
	return CompleteAddButton(new MWinHorzScrollbar(m_mwin, id, this, texbut, text, x, y, w, h));
#else
	return Missing(ENG_FUNC, id, texbut, text, x, y, w, h);
#endif
}

MWinButton* MWinGroup::AddVertScrollbar(const char* id, const char* texbut, const char* text, float x, float y, float w,
                                        float h)
{
#ifdef MWIN_BUILD_SCROLLBAR
	if (!PreAddButton(id, MWIN_BUTTON_TYPE_VERT_SCROLLBAR, nullptr))
		return nullptr;
	return CompleteAddButton(new MWinVertScrollbar(m_mwin, id, this, texbut, text, x, y, w, h));
#else
	return Missing(ENG_FUNC, id, texbut, text, x, y, w, h);
#endif
}

MWinButton* MWinGroup::AddTabPanel(const char* id, const char* texbut, float x, float y, float w, float h)
{
#ifdef MWIN_BUILD_TAB_PANEL
	if (!PreAddButton(id, MWIN_BUTTON_TYPE_TABPANEL, nullptr))
		return nullptr;
	return CompleteAddButton(new MWinTabPanel(m_mwin, id, this, texbut, x, y, w, h));
#else
	return Missing(ENG_FUNC, id, texbut, x, y, w, h);
#endif
}

MWinButton* MWinGroup::AddScriptButton(const char* id, const char* texbut, float x, float y, float w, float h)
{
#ifdef MWIN_BUILD_SCRIPT_BUTTON
	if (!PreAddButton(id, MWIN_BUTTON_TYPE_SCRIPT, nullptr))
		return nullptr;
	return CompleteAddButton(new MWinScriptButton(m_mwin, id, this, texbut, x, y, w, h));
#else
	return Missing(ENG_FUNC, id, texbut, x, y, w, h);
#endif
}

MWinButton* MWinGroup::AddColour(const char* id, const char* texbut, const char* text, float x, float y, float w,
                                 float h)
{
#ifdef MWIN_BUILD_COLOUR
	if (!PreAddButton(id, MWIN_BUTTON_TYPE_COLOUR, nullptr))
		return nullptr;
	return CompleteAddButton(new MWinColour(m_mwin, id, this, texbut, text, x, y, w, h));
#else
	return Missing(ENG_FUNC, id, texbut, text, x, y, w, h);
#endif
}

MWinButton* MWinGroup::AddGraph(const char* id, const char* texbut, float x, float y, float w, float h)
{
#ifdef MWIN_BUILD_GRAPH
	if (!PreAddButton(id, MWIN_BUTTON_TYPE_GRAPH, nullptr))
		return nullptr;
	return CompleteAddButton(new MWinGraph(m_mwin, id, this, texbut, x, y, w, h));
#else
	return Missing(ENG_FUNC, id, texbut, x, y, w, h);
#endif
}

MWinButton* MWinGroup::AddFrameButton(const char* id, const char* texbut, const char* text, float x, float y, float w,
                                      float h)
{
#ifdef MWIN_BUILD_FRAME_BUTTON
	if (!PreAddButton(id, MWIN_BUTTON_TYPE_FRAME, nullptr))
		return nullptr;
	return CompleteAddButton(new MWinFrameButton(m_mwin, id, this, texbut, text, x, y, w, h));
#else
	return Missing(ENG_FUNC, id, texbut, text, x, y, w, h);
#endif
}
