// The root of the interface toolkit: one per game. Owns the desktop with its collections, the
// texture and font registries, the toolkit settings, the pointer, the one-slot message queue,
// the sound and cursor hooks and the popup state. Input enters through ProcessInput.
#ifndef MWIN_H
#define MWIN_H

#include "Engine/ALL/EngDeviceTypes.h"
#include "Engine/ALL/EngLayouts.h"
#include "Engine/ALL/EngProgram.h"
#include "Engine/ALL/EngTexture.h"
#include "Engine/MWin/MWinID.h"
#include "Engine/MWin/MWinPopupState.h"
#include "Engine/MWin/MWinSettings.h"
#include "Engine/MWin/MWinTypes.h"

#define MWIN_VIRTUAL_WIDTH 640.0f
#define MWIN_VIRTUAL_HEIGHT 480.0f

class MWin
{
public:
	explicit MWin(Game* game);
	~MWin();
	MWin(const MWin&) = delete;
	MWin& operator=(const MWin&) = delete;

	// Life cycle.
	char Startup();
	char Shutdown();
	char IsOn();
	char AreScreensOn();
	char CreateGraphicsObjects();
	void DestroyGraphicsObjects();

	// Settings.
	void SetupStandardSettings(char full);
	void SetStandardButtonsWidthAndHeightAndMargins(float w, float h, float m, float m2);
	void GetSettings(_MWinSettings* out);
	_MWinSettings* GetSettings() { return &m_settings; }
	void SetSettings(const _MWinSettings* in);
	MWinLayoutSettings* GetLayoutSettings();
	MWinLayoutSettings* GetLayoutSettings(_EngLayout layout); // working record; null when invalid
	void SetControlledFromMainSettings(char a, char b, char c, char d);
	char SetClearMethod(_MWinClearMethod method, const char* file);
	char CreateBgClearImage();
	void SetSoundPlayCallback(MWIN_SOUND_CB cb, void* user);
	void PlaySound(_MWinSoundEvent event);
	void SetGetCursorPosCB(MWIN_CURSOR_POS_CB cb, void* user1, void* user2);
	void AllowInput(char on);
	void AllowKeyboardInput(char on) { m_keyboard_on = on; }
	void BounceButtons(char on) { m_bounce_buttons = on; }
	char AreButtonsBouncing() const { return m_bounce_buttons; }
	void SetAutoResize(char on) { m_auto_resize = on; }
	char IsAutoResizeOn() const { return m_auto_resize; }
	void SetScreens(MWinScreens* screens);
	MWinScreens* GetScreens();
	MWinScreens* GetScreensIfAny() { return m_screens; }
	EngUInt32 GetCurrentScreen();
	EngUInt32 GetPreviousScreen();
	EngUInt32 GetFromScreen();
	Game* GetGame(char allow_null = 0);
	MWinDesktop* GetDesktop() { return m_desktop; }
	MWinTextures* GetTextures() { return m_textures; }
	MWinFonts* GetFonts() { return m_fonts; }
	float GetStdButtonWidth() const { return m_std_button_width; }
	float GetStdButtonHeight() const { return m_std_button_height; }
	float GetStdMargin() const { return m_std_margin; }
	float GetStdMargin2() const { return m_std_margin_2; }

	// Layout.
	void SetScreenLayout(_EngLayout layout);
	_EngLayout GetScreenLayout() const { return m_layout; }
	void UpdateOrientation();
	void UpdateLayoutSettings();
	void WindowResized();
	void AdjustAllButtonsTextScalesForOrientation();
	void AdjustWindowButtonsTextScalesForOrientation(MWinWindow* window);
	// The virtual screen of a layout (640 x 480) in which windows are centred, dragged and kept.
	float GetVirtualWidth(_EngLayout layout) const;
	float GetVirtualHeight(_EngLayout layout) const;

	// Pointer.
	char MoveMouse(int x, int y);
	char MoveMouse(float x, float y);
	char GetMousePos(float* x, float* y);
	float GetMouseX() const { return m_mouse_x; }
	float GetMouseY() const { return m_mouse_y; }
	float GetViewportMouseX() const { return m_viewport_mouse_x; }
	float GetViewportMouseY() const { return m_viewport_mouse_y; }
	void SetCurrentActiveViewport(const _EngDeviceViewport* viewport);
	void UpdateViewportMousePos();
	char IsMouseViewportCursorInArea(const _Dimension* area, const _Dimension* offset = nullptr);
	char IsMouseScreenCursorInArea(const _Dimension* area, const _Dimension* offset = nullptr);
	char IsMouseCursorInViewport(const _EngDeviceViewport* viewport);
	void ButtonsChanged();
	void CancelMouseButtonDown();
	void WindowDeactivated() { CancelMouseButtonDown(); }
	// Keyboard focus moved: warp the system cursor there and feed the same spot to the toolkit
	// directly, so focus does not depend on the display server echoing a motion event.
	void WarpCursorTo(float x, float y);

	// Input (the route through desktop, collections, windows and controls).
	char ProcessInput(_EngDesktopInputType type, EngInputParm1 parm1, EngInputParm2 parm2);
	char ButtonPressed(char button, char pressed, char third);
	char ButtonDoubleClicked(char button);
	char MouseWheelMoved(int delta);
	char KeyDown(int key);
	char KeyUp(int key);
	char KeyDownUChar(unsigned char c);

	// Lookups and the message queue.
	MWinCollection* GetCollectionFromID(const char* collection, char log = 1);
	MWinWindow* GetWindowFromIDs(const char* collection, const char* window, char log = 1);
	MWinButton* GetButtonFromIDs(const char* collection, const char* window, const char* button, char log = 1);
	char SetButtonCallback(const char* collection, const char* window, const char* button, MWIN_BUTTON_CB cb, int a,
	                       int b);
	char AddMessageToQueue(const char* collection, const char* window, const char* button, _MWinMessageNum num);
	char ProcessQueueMessages();
	void RemoveAnyQueuedMessagesForButton(MWinButton* button, MWinWindow* window, MWinCollection* collection);
	int GetNumQueuedMessages() const { return m_num_messages; }
	char IsTextBeingEdited();
	void NewLanguageSet();

	// Drawing.
	char Tick2();
	void RenderMain();
	char RenderPopups();
	void RenderNeeded();
	void RenderText(int font, _MWinTextAlign align, float margin, const _Dimension* area, const _Dimension* offset,
	                const ENG_CHAR* text, char unused, char orient, char shrink);
	void RenderText(int font, _MWinTextAlign align, float margin, float x, float y, float w, float h,
	                const _Dimension* offset, const ENG_CHAR* text, char unused, char orient, char shrink);
	void RenderTextPart(int font, _MWinTextAlign align, float margin, float x, float y, float w, float h,
	                    const _Dimension* offset, const ENG_CHAR* text, int count, char unused, char orient,
	                    char shrink);
	void RenderMultilineText(int font, _MWinTextAlign align, float margin, const _Dimension* area,
	                         const _Dimension* offset, const ENG_CHAR* text, char unused, char orient, char unused2);
	char SetupDefaultFont();
	char SetupDefaultTextures(const char* file);

	// Popups (built by the popup code; the root calls these from its life cycle and tick).
	void PopupInit();
	char PopupTick();
	char PopupIsOn();
	char PopupTurnOff();
	void PopupInitButtonSizes();
	MWinWindow* PopupGetWindow();
	MWinCollection* PopupGetCollection() { return m_popup.collection; }
	_MWinPopupState* GetPopupState() { return &m_popup; }

	// The colour picker's hue table (filled with the graphics objects).
	float m_hue_table[256][3];

private:
	char DoMoveMouse(float x, float y);
	void ClearQueue();
	void SetupLayoutRecord(_EngLayout layout, char full);

	Game* m_game;

	// The one-slot message queue.
	MWinID m_msg_collection;
	MWinID m_msg_window;
	MWinID m_msg_button;
	_MWinMessageNum m_msg_num;
	EngInt32 m_num_messages;

	char m_input_on;
	char m_keyboard_on;
	_EngLayout m_layout;
	MWIN_SOUND_CB m_sound_cb;
	void* m_sound_cb_user;
	char m_bounce_buttons;
	MWinScreens* m_screens;
	_MWinPopupState m_popup;
	_MWinSettings m_settings;
	MWinLayoutSettings m_layout_settings[ENG_NUM_LAYOUTS]; // working records, widescreen-scaled
	char m_is_on;
	MWinDesktop* m_desktop;
	MWinTextures* m_textures;
	MWinFonts* m_fonts;
	EngTexture m_bg_texture;
	char m_bg_texture_file[MWIN_BG_IMAGE_FILE_SIZE]; // the file m_bg_texture was loaded from

	// The pointer, in the 640 x 480 space and relative to the active viewport.
	float m_mouse_x, m_mouse_y;
	float m_viewport_mouse_x, m_viewport_mouse_y;
	char m_viewport_on;
	_EngDeviceViewport m_viewport;

	float m_std_button_width, m_std_button_height, m_std_margin, m_std_margin_2;
	float m_virtual_size[ENG_NUM_LAYOUTS][2];
	char m_auto_resize;
	MWIN_CURSOR_POS_CB m_cursor_pos_cb;
	void* m_cursor_pos_user1;
	void* m_cursor_pos_user2;
};

float MWinApplyWidescreenRatioToXPos(float x, float w);
float MWinUnapplyWidescreenRatioToXPos(float x, float w);
float MWinApplyNarrowscreenRatioToYPos(float y, float h);
char MWinCloseProgramCB(char result, void* user);

#endif
