// The on-screen keyboard that replaces the text-entry popup on handheld and tablet devices.
#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngWhichDevice.h"
#include "Engine/MWin/MWinPopupBuild.h"

void MWin::PopupGetTextSetType_Mobile(EngInt32 edit_type, char hide_text, char first_letter_caps)
{
	m_popup.next_keyboard_edit_type = edit_type;
	m_popup.next_keyboard_hide_text = hide_text;
	m_popup.next_keyboard_first_capitals = first_letter_caps;
}

char MWin::PopupGetText_Mobile(const char*, const char*, MWinCharArray*, int, MWIN_POPUP_CALLBACK, void*)
{
	if (!IS_MOBILE())
	{
		DebugErrorAlt(ENG_FUNC, "Not mobile.");
		return 0;
	}
	return 0;
}

char MWin::PopupRenderFullScreenTextEntryMobile(char)
{
	return 0;
}
