// The platform-neutral half of the small native dialog: the window's rectangle, the controls'
// records and placement, and the dispatch of their callbacks.
#include "Engine/MWin/SWin.h"

#include <glib.h>
#include <string.h>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngFile.h"
#include "Engine/ALL/EngString.h"
#include "Engine/MWin/SWin_LNX_Gtk/SWin_LNX.h"

// Used for both width and height when either requested size is zero or negative.
#define SWIN_DEFAULT_SIZE 200
// Taken off the requested height to give the stored client height.
#define SWIN_TITLE_BAR_HEIGHT 30

// m_scale starts at 1, and only values above 1 scale anything in this class.
SWin::SWin()
    : m_created(0), m_x(0), m_y(0), m_width(0), m_height(0), m_scale(1.0f), m_quit(0), m_num_buttons(0),
      m_context(NULL), m_menu_cb(NULL), m_window(NULL), m_session(0)
{
}

SWin::~SWin()
{
	// DestroyMainWindow reports an error when nothing was created, so it is only called for a
	// created window.
	if (m_created)
		DestroyMainWindow();
}

char SWin::CreateMainWindow(SWinCreateInfo *info)
{
	if (!DebugCheckOk(info != NULL, ENG_FUNC, "No info specified"))
		return 0;
	if (!DebugCheckOk(!m_created, ENG_FUNC, "Window already created"))
		return 0;
	// m_session is cleared only by DestroyMainWindow and QuitWindowLoop; while it is set, creation
	// is refused.
	if (m_session)
	{
		DbgErrorForCocoa("|%s|Session already active.", ENG_FUNC);
		return 0;
	}
	// The defaults are passed in and remain the desktop size unless SWinGetDesktopSize_LNX
	// overwrites them.
	int desktop_w = SWIN_DEFAULT_DESKTOP_WIDTH, desktop_h = SWIN_DEFAULT_DESKTOP_HEIGHT;
	SWinGetDesktopSize_LNX(&desktop_w, &desktop_h);

	int width = info->width, height = info->height;
	// One bad side resets both, so a request of 0x150 becomes 200x200.
	if (width <= 0 || height <= 0)
		width = height = SWIN_DEFAULT_SIZE;
	// For example, 400x300 at scale 1.5 gives w 600 and h (300 - 30) * 1.5 = 405.
	float w = (float)width, h = (float)(height - SWIN_TITLE_BAR_HEIGHT);
	if (m_scale > 1.0f)
	{
		w *= m_scale;
		h *= m_scale;
	}
	if (w > desktop_w)
		w = (float)desktop_w;
	if (h > desktop_h)
		h = (float)desktop_h;
	float x = (float)info->x, y = (float)info->y;
	// Positions scale about the desktop centre. On a desktop 1920 wide, x 800 at scale 1.5 becomes
	// 960 + (800 - 960) * 1.5 = 720. A value of -1 is left for centring below.
	if (m_scale > 1.0f)
	{
		if (info->x != -1)
			x = desktop_w / 2.0f + (x - desktop_w / 2.0f) * m_scale;
		if (info->y != -1)
			y = desktop_h / 2.0f + (y - desktop_h / 2.0f) * m_scale;
	}
	// Centring uses the scaled and clipped size.
	if (info->x == -1)
		x = (desktop_w - w) / 2.0f;
	if (info->y == -1)
		y = (desktop_h - h) / 2.0f;
	// Only the right and bottom edges are pulled back onto the desktop; a position left of it or
	// above it is kept.
	if (x + w > desktop_w)
		x = desktop_w - w;
	if (y + h > desktop_h)
		y = desktop_h - h;
	m_x = x;
	m_y = y;
	m_width = w;
	m_height = h;

	char title[SWIN_TITLE_SIZE];
	EngSafeStrcpy(title, info->title, sizeof(title));
	// The native window receives the requested width and height, not the scaled and clipped
	// m_width and m_height.
	m_window = SWinCreateWindow_LNX(this, title, width, height);
	if (!m_window)
		return 0;
	// State is set only after the native window exists, so a failure leaves the object uncreated.
	m_session = 1;
	m_created = 1;
	m_buttons.clear();
	m_num_buttons = 0;
	m_quit = 0;
	return 1;
}

void SWin::DestroyMainWindow()
{
	if (!DebugCheckOk(m_created, ENG_FUNC, "No window"))
		return;
	// Members are cleared before the native window is torn down. Any button callback arriving
	// during teardown then fails IsValidIndex and is ignored.
	m_session = 0;
	void *window = m_window;
	m_window = NULL;
	m_created = 0;
	m_buttons.clear();
	m_num_buttons = 0;
	SWinDestroyWindow_LNX(window);
}

char SWin::ProcessAnyWindowsMessages()
{
	if (!m_created || m_quit)
		return 0;
	// A zero from the platform pump also ends the loop.
	if (!SWinPumpEvents_LNX(m_window))
		return 0;
	// m_quit is read again because a callback run inside the pump may have called QuitWindowLoop.
	return m_quit ? 0 : 1;
}

void SWin::QuitWindowLoop()
{
	m_quit = 1;
	m_session = 0;
}

char SWin::RunWindowLoop()
{
	DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_NOT_IMPLEMENTED);
	return 1;
}

void SWin::GetSize(int *width, int *height)
{
	// The float size is truncated to whole pixels.
	if (width)
		*width = (int)m_width;
	if (height)
		*height = (int)m_height;
}

char SWin::IsValidIndex(int index)
{
	// Indexes are positions in m_buttons in the order controls were added; m_num_buttons keeps the
	// count.
	return m_created && index >= 0 && index < m_num_buttons;
}

int SWin::AddButtonToWindow(SWinButtonType type, int x, int y, int width, int height, const char *text)
{
	if (!DebugCheckOk(m_created, ENG_FUNC, "No window"))
		return -1;
	// Negative coordinates mean centre, so they are not scaled.
	if (m_scale > 1.0f)
	{
		if (x >= 0)
			x = (int)(x * m_scale);
		if (y >= 0)
			y = (int)(y * m_scale);
		width = (int)(width * m_scale);
		height = (int)(height * m_scale);
	}
	int win_w = (int)m_width, win_h = (int)m_height;
	// The size is clipped to the window, then floored at zero, before the position is worked out.
	if (width > win_w)
		width = win_w;
	if (height > win_h)
		height = win_h;
	if (width < 0)
		width = 0;
	if (height < 0)
		height = 0;
	// Centring: in a window 300 wide, a control 100 wide with x -1 gets x 100.
	if (x < 0)
		x = (win_w - width) / 2;
	if (y < 0)
		y = (win_h - height) / 2;
	// A control overflowing the right or bottom edge is moved in, not shrunk.
	if (x + width > win_w)
		x = win_w - width;
	if (y + height > win_h)
		y = win_h - height;

	// The new index is the count before adding and is handed to the native control along with this
	// object.
	int index = m_num_buttons;
	void *control = SWinAddControl_LNX(this, m_window, type, index, x, y, width, height, text);
	// Nothing is recorded on failure, so indexes stay contiguous.
	if (!control)
	{
		DbgErrorForCocoa("|%s|Type %d not implemented yet.", ENG_FUNC, (int)type);
		return -1;
	}
	SWinButton button;
	// Zeroing leaves callbacks, bound variables and the selection null or 0 until they are set.
	memset(&button, 0, sizeof(button));
	button.type = type;
	button.x = x;
	button.y = y;
	button.width = width;
	button.height = height;
	button.control = control;
	m_buttons.push_back(button);
	m_num_buttons++;
	return index;
}

int SWin::AddGroupFrameToWindow(int x, int y, int width, int height, const char *text)
{
	return AddButtonToWindow(SWIN_BUTTON_TYPE_GROUP_FRAME, x, y, width, height, text);
}

int SWin::AddTextButtonToWindow(int x, int y, int width, int height, const char *text, SWinTextAlign align)
{
	int index = AddButtonToWindow(SWIN_BUTTON_TYPE_TEXT, x, y, width, height, text);
	// The alignment is applied only when the control was actually added.
	if (index >= 0)
		SetButtonTextAlign(index, align);
	return index;
}

int SWin::AddTextButtonToWindow(const _IDimension *dim, const char *text, SWinTextAlign align)
{
	// A null dimension gives -1, the same as a failed add.
	return dim ? AddTextButtonToWindow(dim->x, dim->y, dim->w, dim->h, text, align) : -1;
}

int SWin::AddEditTextButtonToWindow(int x, int y, int width, int height, const char *text)
{
	return AddButtonToWindow(SWIN_BUTTON_TYPE_EDIT_TEXT, x, y, width, height, text);
}

int SWin::AddEditTextButtonToWindow(const _IDimension *dim, const char *text)
{
	return dim ? AddEditTextButtonToWindow(dim->x, dim->y, dim->w, dim->h, text) : -1;
}

int SWin::AddPushButtonToWindow(int x, int y, int width, int height, const char *text, SWinPushCallback callback)
{
	int index = AddButtonToWindow(SWIN_BUTTON_TYPE_PUSH, x, y, width, height, text);
	if (index >= 0)
		PushButtonSetCallback(index, callback);
	return index;
}

int SWin::AddPushButtonToWindow(const _IDimension *dim, const char *text, SWinPushCallback callback)
{
	return dim ? AddPushButtonToWindow(dim->x, dim->y, dim->w, dim->h, text, callback) : -1;
}

char SWin::SetButtonText(int index, const char *text)
{
	if (!IsValidIndex(index))
		return 0;
	SWinButton &button = m_buttons[index];
	// Only text and edit-text controls accept text here.
	if (button.type != SWIN_BUTTON_TYPE_TEXT && button.type != SWIN_BUTTON_TYPE_EDIT_TEXT)
	{
		DbgErrorForCocoa("|%s|Type %d not implemented yet.", ENG_FUNC, (int)button.type);
		return 0;
	}
	SWinSetControlText_LNX(button.control, button.type, text);
	return 1;
}

char SWin::GetButtonText(int index, char *buffer, int size)
{
	if (!IsValidIndex(index) || !buffer || size < 1)
		return 0;
	SWinButton &button = m_buttons[index];
	if (button.type != SWIN_BUTTON_TYPE_TEXT && button.type != SWIN_BUTTON_TYPE_EDIT_TEXT)
	{
		DbgErrorForCocoa("|%s|Type %d not implemented yet.", ENG_FUNC, (int)button.type);
		return 0;
	}
	// The native string is copied, truncated to size, and then released with g_free. A null result
	// copies as an empty string.
	char *text = SWinGetControlText_LNX(button.control, button.type);
	EngSafeStrcpy(buffer, text ? text : "", (size_t)size);
	g_free(text);
	return 1;
}

char SWin::SetButtonTextAlign(int index, SWinTextAlign align)
{
	if (!IsValidIndex(index))
		return 0;
	SWinButton &button = m_buttons[index];
	// Push buttons can be aligned here, although they cannot take text through SetButtonText.
	if (button.type != SWIN_BUTTON_TYPE_TEXT && button.type != SWIN_BUTTON_TYPE_PUSH &&
	    button.type != SWIN_BUTTON_TYPE_EDIT_TEXT)
		return 0;
	SWinSetControlAlign_LNX(button.control, button.type, align);
	return 1;
}

char SWin::PushButtonSetCallback(int index, SWinPushCallback callback)
{
	if (!IsValidIndex(index))
		return 0;
	if (!DebugCheckOk(m_buttons[index].type == SWIN_BUTTON_TYPE_PUSH, ENG_FUNC, "Not a push button"))
		return 0;
	// A null callback is accepted and makes presses do nothing in HandleButtonCallback.
	m_buttons[index].push_cb = callback;
	return 1;
}

char SWin::GetButtonPos(int index, int *x, int *y, int *width, int *height)
{
	if (!IsValidIndex(index))
		return 0;
	// These are the stored values after the scaling and clamping done when the control was added.
	const SWinButton &button = m_buttons[index];
	if (x)
		*x = button.x;
	if (y)
		*y = button.y;
	if (width)
		*width = button.width;
	if (height)
		*height = button.height;
	return 1;
}

char SWin::MoveButton(int index, int x, int y, int width, int height)
{
	if (!IsValidIndex(index))
		return 0;
	SWinButton &button = m_buttons[index];
	if (x >= 0)
		button.x = x;
	if (y >= 0)
		button.y = y;
	if (width >= 0)
		button.width = width;
	if (height >= 0)
		button.height = height;
	DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_NOT_IMPLEMENTED);
	return 1;
}

char SWin::EnableButton(int index, char)
{
	if (!IsValidIndex(index))
		return 0;
	DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_NOT_IMPLEMENTED);
	return 1;
}

char SWin::Show(int index, char)
{
	if (!IsValidIndex(index))
		return 0;
	DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_NOT_IMPLEMENTED);
	return 1;
}

char SWin::SetDefaultPushButton(int index)
{
	if (!IsValidIndex(index))
		return 0;
	if (!DebugCheckOk(m_buttons[index].type == SWIN_BUTTON_TYPE_PUSH, ENG_FUNC, "Not a push button"))
		return 0;
	DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_NOT_IMPLEMENTED);
	return 1;
}

int SWin::AddMenuColumn(const char *name)
{
	// Menus must be built before CreateMainWindow. The returned index is the column's position.
	if (!DebugCheckOk(!m_created, ENG_FUNC, "Call before creating window."))
		return -1;
	if (!name || !name[0])
	{
		DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_BAD_PARAMETERS);
		return -1;
	}
	SWinMenuCol column;
	column.name = name;
	m_menu.push_back(column);
	return (int)m_menu.size() - 1;
}

int SWin::AddMenuRow(int column, const char *name, int command)
{
	if (!DebugCheckOk(!m_created, ENG_FUNC, "Call before creating window."))
		return -1;
	// Row names may be empty but not null, while column names may be neither.
	if (column < 0 || column >= (int)m_menu.size() || !name)
	{
		DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_BAD_PARAMETERS);
		return -1;
	}
	SWinMenuRow row;
	row.name = name;
	row.command = command;
	m_menu[column].rows.push_back(row);
	// Row indexes count within their own column.
	return (int)m_menu[column].rows.size() - 1;
}

void SWin::HandleButtonCallback(int index)
{
	if (!IsValidIndex(index))
		return;
	// A copy is used so that callbacks that add controls or change this record do not alter what
	// this dispatch reads.
	SWinButton button = m_buttons[index];
	if (button.type == SWIN_BUTTON_TYPE_PUSH)
	{
		if (button.push_cb)
			button.push_cb(this, m_context);
	}
	else if (button.type == SWIN_BUTTON_TYPE_LIST)
	{
		DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_NOT_IMPLEMENTED);
		// Bound variables are written before the callbacks run, so callbacks see the new value.
		// The char copy keeps only the low byte.
		if (button.bound_int)
			*button.bound_int = button.selection;
		if (button.bound_char)
			*button.bound_char = (char)button.selection;
		if (button.list_cb)
			button.list_cb(this, button.selection, m_context);
		if (button.choice_cb)
			button.choice_cb(this, (char)button.selection, m_context);
	}
}

int SWin::AddChoiceButtonToWindow(int x, int y, int width, int height, int count, const SWinEntry *strings,
                                  SWinChoiceCallback callback)
{
	int index = AddButtonToWindow(SWIN_BUTTON_TYPE_CHOICE, x, y, width, height, "");
	if (index >= 0)
	{
		ChoiceSetStrs(index, count, strings);
		ChoiceSetCallback(index, callback);
	}
	return index;
}

int SWin::AddListButtonToWindow(int x, int y, int width, int height, int count, const SWinEntry *strings,
                                SWinListCallback callback)
{
	int index = AddButtonToWindow(SWIN_BUTTON_TYPE_LIST, x, y, width, height, "");
	if (index >= 0)
	{
		ListSetStrs(index, count, strings);
		ListSetCallback(index, callback);
	}
	return index;
}

int SWin::AddListButtonToWindow(const _IDimension *dim, int count, const SWinEntry *strings,
                                SWinListCallback callback)
{
	return dim ? AddListButtonToWindow(dim->x, dim->y, dim->w, dim->h, count, strings, callback) : -1;
}

int SWin::AddPictureButtonToWindow(int x, int y, int width, int height, const char *file)
{
	int index = AddButtonToWindow(SWIN_BUTTON_TYPE_PICTURE, x, y, width, height, "");
	if (index >= 0)
		PictureSetFromFile(index, file);
	return index;
}

char SWin::IsListButton(int index)
{
	if (!IsValidIndex(index))
		return 0;
	// A valid index that is not a list is logged by DebugCheckOk and gives 0.
	return DebugCheckOk(m_buttons[index].type == SWIN_BUTTON_TYPE_LIST, ENG_FUNC, "Not a list button");
}

char SWin::ListSetStrs(int index, int count, const SWinEntry *strings)
{
	if (!IsListButton(index))
		return 0;
	if (!DebugCheckOk(count >= 1, ENG_FUNC, "No entries") || !DebugCheckOk(strings != NULL, ENG_FUNC, "No strings"))
		return 0;
	DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_NOT_IMPLEMENTED);
	return 1;
}

char SWin::ListSetStrsCallback(int index, int count, SWinListStrsCallback callback)
{
	if (!IsListButton(index))
		return 0;
	if (!DebugCheckOk(count >= 1, ENG_FUNC, "No entries") ||
	    !DebugCheckOk(callback != NULL, ENG_FUNC, "No strings callback"))
		return 0;
	DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_NOT_IMPLEMENTED);
	return 1;
}

char SWin::ListSetCallback(int index, SWinListCallback callback)
{
	if (!IsListButton(index))
		return 0;
	m_buttons[index].list_cb = callback;
	return 1;
}

char SWin::ListSetCharCallback(int index, SWinChoiceCallback callback)
{
	if (!IsListButton(index))
		return 0;
	m_buttons[index].choice_cb = callback;
	return 1;
}

char SWin::ListSetSel(int index, int selection)
{
	if (!IsListButton(index))
		return 0;
	// The selection is stored and then both callbacks fire. The char callback gets only the low
	// byte: 300 arrives as 44.
	m_buttons[index].selection = selection;
	DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_NOT_IMPLEMENTED);
	SWinButton button = m_buttons[index];
	if (button.list_cb)
		button.list_cb(this, selection, m_context);
	if (button.choice_cb)
		button.choice_cb(this, (char)(selection & 0xff), m_context);
	return 1;
}

int SWin::ListGetSel(int index)
{
	if (!IsListButton(index))
		return -1;
	return m_buttons[index].selection;
}

char SWin::ListRegisterIntVariable(int index, int *variable)
{
	if (!IsListButton(index) || !variable)
		return 0;
	m_buttons[index].bound_int = variable;
	// Registering applies the variable's current value as the selection, so the list callbacks
	// fire at once.
	return ListSetSel(index, *variable);
}

char SWin::ListRegisterCharVariable(int index, char *variable)
{
	if (!IsListButton(index) || !variable)
		return 0;
	m_buttons[index].bound_char = variable;
	return ListSetSel(index, *variable);
}

char SWin::PictureSetFromFile(int index, const char *file)
{
	if (!IsValidIndex(index))
		return 0;
	if (!DebugCheckOk(m_buttons[index].type == SWIN_BUTTON_TYPE_PICTURE, ENG_FUNC, "Not a picture button"))
		return 0;
	// The picture file must be non-empty and must exist on disk.
	if (!file || !file[0])
	{
		DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_BAD_PARAMETERS);
		return 0;
	}
	if (!EngFileExists(file, 0))
	{
		DebugErrorAlt(ENG_FUNC, "File <%s> does not exist", file);
		return 0;
	}
	DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_NOT_IMPLEMENTED);
	return 1;
}

void SWin::AdjustSizeForFontScale(const char *, _Dimension *dim, int desktop_width, int desktop_height,
                                  char in_window)
{
	// Nothing changes at a scale of 1 or below.
	if (!dim || m_scale <= 1.0f)
		return;
	dim->w *= m_scale;
	dim->h *= m_scale;
	// Inside a window, positions scale from the window origin. Negative positions are kept because
	// they mean centre.
	if (in_window)
	{
		if (dim->x >= 0)
			dim->x *= m_scale;
		if (dim->y >= 0)
			dim->y *= m_scale;
		return;
	}
	// On the desktop, positions scale about its centre: on a desktop 1000 wide, x 400 at scale 2
	// becomes 500 + (400 - 500) * 2 = 300.
	if (dim->x >= 0)
		dim->x = desktop_width / 2.0f + (dim->x - desktop_width / 2.0f) * m_scale;
	if (dim->y >= 0)
		dim->y = desktop_height / 2.0f + (dim->y - desktop_height / 2.0f) * m_scale;
}

void *SWin::GetButtonControl(int index)
{
	// Invalid indexes give NULL, including every index once the window has been destroyed.
	return IsValidIndex(index) ? m_buttons[index].control : NULL;
}
