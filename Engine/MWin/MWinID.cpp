// Identifier copies and comparisons, area helpers and the small control helpers.
#include "Engine/MWin/MWinID.h"

#include <string.h>

#include "Engine/ALL/EngDebug.h"
#include "Engine/MWin/MWinButton.h"

// A null dest or source is refused with an error and nothing is written.
char MWinCopyID(char* dest, const char* source)
{
	if (!dest)
	{
		DebugError(ENG_FUNC, "No Dest ID");
		return 0;
	}
	if (!source)
	{
		DebugError(ENG_FUNC, "No Source ID");
		return 0;
	}
	// Bounded scan: never read past what a full id could hold.
	size_t len = strnlen(source, MWIN_ID_SIZE);
	// len equals MWIN_ID_SIZE only when no zero came within the first 32 characters; the message
	// prints just those 32.
	if (len >= MWIN_ID_SIZE)
	{
		DebugError(ENG_FUNC, "Source string Too Long <%.*s>", MWIN_ID_SIZE, source);
		return 0;
	}
	// len + 1 bytes carry the terminator; memmove allows dest and source to overlap.
	memmove(dest, source, len + 1);
	return 1;
}

char MWinIsIDEmpty(const char* id)
{
	return (!id || !id[0]) ? 1 : 0;
}

char MWinAreIDsTheSame(const char* a, const char* b)
{
	if (MWinIsIDEmpty(a) || MWinIsIDEmpty(b))
		return 0;
	// Only the first MWIN_ID_SIZE characters are compared.
	return strncmp(a, b, MWIN_ID_SIZE) == 0 ? 1 : 0;
}

const char* MWinDisplayID(const char* id)
{
	// The returned pointer is either the argument itself or a string literal, never a copy.
	return MWinIsIDEmpty(id) ? "(empty id)" : id;
}

_Dimension* MWinCopyArea(_Dimension* dest, const _Dimension* source)
{
	if (!dest || !source)
	{
		DebugError(ENG_FUNC, "Parameter Error");
		return nullptr;
	}
	*dest = *source;
	return dest;
}

_Dimension* MWinSetArea(_Dimension* area, float x, float y, float w, float h)
{
	if (!area)
	{
		DebugError(ENG_FUNC, "Parameter Error");
		return nullptr;
	}
	area->x = x;
	area->y = y;
	area->w = w;
	area->h = h;
	return area;
}

// From B in A, B, C, two steps forward run off the tail and give null with an error; a negative n
// is refused before any step.
static MWinButton* StepButtons(MWinButton* button, int n, char forwards)
{
	if (!button)
	{
		DebugError(ENG_FUNC, "No button");
		return nullptr;
	}
	if (n < 0)
	{
		DebugError(ENG_FUNC, "Bad num ahead number");
		return nullptr;
	}
	for (int i = 0; i < n && button; i++)
		button = forwards ? button->m_next : button->m_prev;
	if (!button)
		DebugError(ENG_FUNC, forwards ? "Next button not found" : "Prev button not found");
	return button;
}

MWinButton* MWinGetNextButton(MWinButton* button, int n)
{
	return StepButtons(button, n, 1);
}

MWinButton* MWinGetPrevButton(MWinButton* button, int n)
{
	return StepButtons(button, n, 0);
}

void MWinShowButton(MWinButton* button, char show)
{
	if (!button)
		return;
	// Hiding goes through Hide(), while showing only sets m_shown.
	if (!show)
		button->Hide();
	else
		button->m_shown = 1;
}

void MWinHideButton(MWinButton* button)
{
	if (button)
		button->Hide();
}

void MWinEnableButton(MWinButton* button, char enable)
{
	// A null control is ignored.
	if (!button)
		return;
	if (enable)
		button->Enable();
	else
		button->Disable();
}

void MWinDisableButton(MWinButton* button)
{
	if (button)
		button->Disable();
}
