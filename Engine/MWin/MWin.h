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
	// Lays every window and control out again for the window's present shape (a live resize or a
	// full-screen switch), keeping the screen, its state and any popup as they are.
	void FollowWindowSize();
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

	// Showing a popup: 1 when it shows, 0 when it was not built (the callback is then not called).
	// Title and text may be null or empty; the callback may be null.
	char PopupMessage(const char* title, const char* text, MWIN_POPUP_CALLBACK cb, void* user);
	char PopupMessage(const char* title, const char* text);
	char PopupMessage(const char* text);
	char PopupMessagePrintf(MWIN_POPUP_CALLBACK cb, void* user, const char* title, const char* format, ...)
	    __attribute__((format(printf, 5, 6)));
	char PopupErrorMessage(const char* title, const char* text, MWIN_POPUP_CALLBACK cb, void* user);
	char PopupErrorMessage(const char* title, const char* text);
	char PopupErrorMessage(const char* text);
	char PopupOkCancel(const char* title, const char* text, MWIN_POPUP_CALLBACK cb, void* user);
	char PopupYesNo(const char* title, const char* text, MWIN_POPUP_CALLBACK cb, void* user);
	char PopupYesNoCancel(const char* title, const char* text, MWIN_POPUP_CALLBACK cb, void* user);
	char PopupYesNoCancelExtra(const char* title, const char* text, MWIN_POPUP_CALLBACK cb, void* user);
	char PopupGetText(const char* title, const char* text, MWinCharArray* buffer, int max_length,
	                  MWIN_POPUP_CALLBACK cb, void* user);
	char PopupPanel(const char* title, const char* text, int entries, int entries_per_page, float w, float h,
	                MWIN_STR_CB strings, char ok_kind, MWIN_POPUP_INT_P* selection, MWIN_POPUP_SEL_CB sel_cb,
	                MWIN_POPUP_CALLBACK cb, void* user);
	char PopupScript(const char* title, const char* text, char* script_text, const char* texbut, float w, float h,
	                 char ok_kind, char cancel_kind, char no_button, MWIN_POPUP_CALLBACK cb, void* user);
	char PopupNotice(const char* title, const char* text);
	// Blocking notices: they draw and present frames themselves.
	void PopupNoticeForTime(const char* title, const char* text, double seconds, char fade);
	void PopupNoticeShowItAndRemoveIt(const char* title, const char* text);

	// Closing and the open popup.
	char PopupTurnOffAndCallOkCB();
	char PopupTurnOffAndCallCancelOrNoCB();
	void PopupRemoveMessageAfterTime(double seconds);
	void PopupSetTransparency(float alpha);
	void PopupSetWindowYPos(float y);

	// The popups' look: an empty id keeps the current one, a float below 0 keeps its value.
	void PopupSetupTexturesAndFonts(const char* window_texbut, const char* title_texbut, const char* title_font,
	                                const char* button_texbut, const char* button_font, float button_r,
	                                float button_b, float button_g, float button_a, float button_scale_x,
	                                float button_scale_y, float title_r, float title_b, float title_g, float title_a,
	                                float title_scale_x, float title_scale_y, EngInt32 title_align);
	void PopupSetupTexturesAndFonts(const char* window_texbut, const char* title_texbut, const char* title_font,
	                                const char* button_texbut, const char* button_font);
	void PopupSetupTexturesAndFonts(const char* window_texbut, const char* texbut, const char* font);

	// Box and button sizes: a value above 0 is set, -2 restores the device class's standard.
	void PopupSetupButtonSizesDesktop(float base_width, float min_width, float button_width, float button_height);
	void PopupSetupButtonWidthsDesktop(float button_width);
	void PopupSetupButtonSizesMobile(float portrait_base, float portrait_min, float landscape_base,
	                                 float landscape_min, float portrait_button_width, float portrait_button_height,
	                                 float landscape_button_width, float landscape_button_height);
	void PopupSetupButtonWidthsMobile(float portrait_width, float landscape_width);
	void PopupSetupButtonWidths(float desktop_width, float portrait_width, float landscape_width);
	void PopupMakeButtonsWide();
	void PopupMakeButtonsExtraWide();
	void PopupRestoreButtonWidths();
	void PopupSetDefaultBoxAndButtonSizesDesktop(float base, float min, float button_width, float button_height);
	void PopupSetDefaultBoxAndButtonSizesMobile(const float sizes[16]);

	// For the next popup only.
	void PopupSetSizeOfBoxForNextPopup(float w, float h);
	void PopupSetGoodColoursForNextPopup();
	void PopupSetErrorColoursForNextPopup();
	void PopupDontLetNextPopupDarkenScreen();
	void PopupChangeButtonTextsForNextPopup(const char* ok, const char* cancel);
	void PopupChangeButtonTextsForNextPopup(const char* ok, const char* no, const char* cancel);
	void PopupChangeButtonTextsForNextPopup(const char* ok, const char* no, const char* cancel, const char* extra);

	// The on-screen keyboard that replaces the text-entry popup on handheld and tablet devices.
	void PopupGetTextSetType_Mobile(EngInt32 edit_type, char hide_text, char first_letter_caps);
	char PopupGetText_Mobile(const char* title, const char* text, MWinCharArray* buffer, int max_length,
	                         MWIN_POPUP_CALLBACK cb, void* user);
	char PopupRenderFullScreenTextEntryMobile(char only_asking);

	// The colour pickers' shared textures and hue table, made and dropped with the graphics objects.
	void ColourCreateGraphics();
	void ColourDestroyGraphics();
	// The colour picker's hue table (filled with the graphics objects).
	float m_hue_table[256][3];

private:
	char DoMoveMouse(float x, float y);
	char IsClickOnWhatTheLastClickOpened();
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
	// The desktop's collections count at the last press taken, and whether the release of a
	// dropped press is still to come.
	unsigned int m_press_collections_added;
	char m_drop_release;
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
