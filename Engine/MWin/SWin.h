// A small modal native window with simple controls (texts and push buttons), independent of the
// game's OpenGL interface, so that it can run before the game window exists. This half keeps the
// controls' records, places them and dispatches their callbacks; the platform half
// (SWin_LNX_Gtk/) builds the window and the controls.
#ifndef SWIN_H
#define SWIN_H

#include <string>
#include <vector>

#include "Engine/ALL/EngTypes.h"

class SWin;

typedef void (*SWinPushCallback)(SWin *win, void *context);
typedef void (*SWinListCallback)(SWin *win, int selection, void *context);
typedef void (*SWinChoiceCallback)(SWin *win, char selection, void *context);
typedef void (*SWinMenuCommandCallback)(SWin *win, int command, void *context);
// The text of a list entry, asked for when the list is filled from a callback.
typedef const char *(*SWinListStrsCallback)(SWin *win, int entry, void *context);

#define SWIN_ENTRY_SIZE 256
typedef char SWinEntry[SWIN_ENTRY_SIZE];

#define SWIN_TITLE_SIZE 255
#define SWIN_DEFAULT_DESKTOP_WIDTH 1280
#define SWIN_DEFAULT_DESKTOP_HEIGHT 1024

struct SWinCreateInfo
{
	char unused[2];
	char title[SWIN_TITLE_SIZE];
	EngInt32 unused_field;
	int x, y; // -1 centres
	int width, height;
	float r, g, b;
};

typedef EngInt32 SWinButtonType;
#define SWIN_BUTTON_TYPE_GROUP_FRAME 0
#define SWIN_BUTTON_TYPE_TEXT 1
#define SWIN_BUTTON_TYPE_PUSH 2
#define SWIN_BUTTON_TYPE_EDIT_TEXT 3
#define SWIN_BUTTON_TYPE_CHOICE 4
#define SWIN_BUTTON_TYPE_LIST 6
#define SWIN_BUTTON_TYPE_PICTURE 7

typedef EngInt32 SWinTextAlign;
#define SWIN_TEXT_ALIGN_LEFT 0
#define SWIN_TEXT_ALIGN_CENTRE 1
#define SWIN_TEXT_ALIGN_RIGHT 2

struct SWinButton
{
	SWinButtonType type;
	int x, y, width, height;
	SWinPushCallback push_cb;
	SWinListCallback list_cb;
	SWinChoiceCallback choice_cb;
	int selection;
	int *bound_int;
	char *bound_char;
	void *control; // the platform's control
};

struct SWinMenuRow
{
	std::string name;
	int command;
};

struct SWinMenuCol
{
	std::string name;
	std::vector<SWinMenuRow> rows;
};

class SWin
{
public:
	SWin();
	~SWin();

	char CreateMainWindow(SWinCreateInfo *info);
	void DestroyMainWindow();
	char ProcessAnyWindowsMessages();
	void QuitWindowLoop();
	char RunWindowLoop();
	void GetSize(int *width, int *height);
	void SetContextsForAllCallbacks(void *context) { m_context = context; }
	char IsCreated() const { return m_created; }
	char IsQuitting() const { return m_quit; }
	void SetScaleFactor(float scale) { m_scale = scale; }

	int AddButtonToWindow(SWinButtonType type, int x, int y, int width, int height, const char *text);
	int AddGroupFrameToWindow(int x, int y, int width, int height, const char *text);
	int AddTextButtonToWindow(int x, int y, int width, int height, const char *text, SWinTextAlign align);
	int AddTextButtonToWindow(const _IDimension *dim, const char *text, SWinTextAlign align);
	int AddEditTextButtonToWindow(int x, int y, int width, int height, const char *text);
	int AddEditTextButtonToWindow(const _IDimension *dim, const char *text);
	int AddPushButtonToWindow(int x, int y, int width, int height, const char *text, SWinPushCallback callback);
	int AddPushButtonToWindow(const _IDimension *dim, const char *text, SWinPushCallback callback);

	char SetButtonText(int index, const char *text);
	char GetButtonText(int index, char *buffer, int size);
	char SetButtonTextAlign(int index, SWinTextAlign align);
	char PushButtonSetCallback(int index, SWinPushCallback callback);
	char GetButtonPos(int index, int *x, int *y, int *width, int *height);
	char MoveButton(int index, int x, int y, int width, int height);
	char EnableButton(int index, char enable);
	char EnableButton(int index) { return EnableButton(index, 1); }
	char DisableButton(int index) { return EnableButton(index, 0); }
	char Show(int index, char show);
	char Show(int index) { return Show(index, 1); }
	char HideButton(int index) { return Show(index, 0); }
	char SetDefaultPushButton(int index);

	// Lists, choices and pictures: this platform builds none of them (their add operations
	// answer -1); the operations check their control and keep the selection and callbacks.
	int AddChoiceButtonToWindow(int x, int y, int width, int height, int count, const SWinEntry *strings,
	                            SWinChoiceCallback callback);
	int AddListButtonToWindow(int x, int y, int width, int height, int count, const SWinEntry *strings,
	                          SWinListCallback callback);
	int AddListButtonToWindow(const _IDimension *dim, int count, const SWinEntry *strings, SWinListCallback callback);
	int AddPictureButtonToWindow(int x, int y, int width, int height, const char *file);
	char ListSetStrs(int index, int count, const SWinEntry *strings);
	char ListSetStrsCallback(int index, int count, SWinListStrsCallback callback);
	char ListSetCallback(int index, SWinListCallback callback);
	char ListSetCharCallback(int index, SWinChoiceCallback callback);
	char ListSetSel(int index, int selection);
	int ListGetSel(int index);
	char ListRegisterIntVariable(int index, int *variable);
	char ListRegisterCharVariable(int index, char *variable);
	char ChoiceSetStrs(int index, int count, const SWinEntry *strings) { return ListSetStrs(index, count, strings); }
	char ChoiceSetCallback(int index, SWinChoiceCallback callback) { return ListSetCharCallback(index, callback); }
	char ChoiceSetSel(int index, char selection) { return ListSetSel(index, selection); }
	int ChoiceGetSel(int index) { return ListGetSel(index); }
	char ChoiceRegisterCharVariable(int index, char *variable) { return ListRegisterCharVariable(index, variable); }
	char ChoiceCleanup(int) { return 1; }
	char PictureSetFromFile(int index, const char *file);
	// With a scale factor above 1, enlarges the rectangle and moves its position by the factor
	// (inside the window: multiplied; on the desktop: away from its centre).
	void AdjustSizeForFontScale(const char *text, _Dimension *dim, int desktop_width, int desktop_height,
	                            char in_window);

	int AddMenuColumn(const char *name);
	int AddMenuRow(int column, const char *name, int command);
	void SetMenuCommandCallback(SWinMenuCommandCallback callback) { m_menu_cb = callback; }

	// Called by the platform half when a control is pressed.
	void HandleButtonCallback(int index);
	int GetNumButtons() const { return m_num_buttons; }
	// The platform control of a control (a GtkWidget*), for tests that press it.
	void *GetButtonControl(int index);

private:
	SWin(const SWin &) = delete;
	SWin &operator=(const SWin &) = delete;

	char IsValidIndex(int index);
	char IsListButton(int index);

	char m_created;
	float m_x, m_y, m_width, m_height;
	float m_scale;
	char m_quit;
	int m_num_buttons;
	std::vector<SWinButton> m_buttons;
	void *m_context;
	std::vector<SWinMenuCol> m_menu;
	SWinMenuCommandCallback m_menu_cb;
	void *m_window; // the platform's window
	char m_session; // the modal run is active
};

#endif
