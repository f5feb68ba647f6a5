// A rectangle of a collection holding controls in button groups, with an optional title bar
// (title text, hide and extra buttons), a background texture button, Escape and Enter buttons,
// an optional screen controller, scrollable extra content and dragging.
#ifndef MWIN_WINDOW_H
#define MWIN_WINDOW_H

#include <vector>

#include "Engine/ALL/EngTexture.h"
#include "Engine/MWin/EngScroller.h"
#include "Engine/MWin/MWinID.h"
#include "Engine/MWin/MWinSettings.h"

#define MWIN_WINDOW_TITLE_SIZE 256
#define MWIN_WINDOW_BUTTON_TEXT_SIZE 32
#define MWIN_WINDOW_TOKEN_SIZE 64
#define MWIN_WINDOW_CENTRE -9999.0f // an x or y that centres the window in the virtual screen

// Fixed to EngInt32 so the field has a set width inside _MWinWindowCreateInfo; SetType can change
// the kind after the window is created.
enum _MWinWindowType : EngInt32
{
	MWIN_WINDOW_TYPE_NORMAL = 0,
	MWIN_WINDOW_TYPE_MODAL = 1,
};

// How a pointer drag moves the window: not at all, only when it is grabbed by the title bar, or
// from any point in it. The create record keeps this as a plain EngInt32 in drag_mode.
enum _MWinWindowDragMode : EngInt32
{
	MWIN_WINDOW_DRAG_NONE = 0,
	MWIN_WINDOW_DRAG_TITLE_BAR = 1,
	MWIN_WINDOW_DRAG_ANYWHERE = 2,
};

// What a window is created from; copied into the window whole.
struct _MWinWindowCreateInfo
{
	_MWinWindowType type;
	float x, y, width, height; // the title bar lies above this area
	EngInt32 drag_mode;        // _MWinWindowDragMode
	// Each of these three flags is tested as zero or nonzero. HasTitleBar returns has_title_bar as
	// it is stored in the window's copy.
	char has_hide_button;
	char has_extra_button;
	char has_title_bar;
	// GetTitleText returns a pointer straight into this array in the window's own copy, so it
	// reads the title in place rather than copying it.
	char title[MWIN_WINDOW_TITLE_SIZE];
	// The title and background texture buttons and the title font are named by MWinID here.
	// GetTitleTexButNum, GetBackTexButNum and GetTitleFontNum report numbers that are kept in
	// separate fields.
	MWinID title_texbut;
	MWinID back_texbut;
	MWinID title_font;
	char hide_button_text[MWIN_WINDOW_BUTTON_TEXT_SIZE];
	MWinID hide_button_texbut;
	char extra_button_text[MWIN_WINDOW_BUTTON_TEXT_SIZE];
	MWinID extra_button_texbut;
	// Language tokens for the title and the two title-bar buttons, kept beside the plain texts
	// above. SetTitleLangToken is the run-time way to set the title's token.
	char title_token[MWIN_WINDOW_TOKEN_SIZE];
	char hide_button_token[MWIN_WINDOW_TOKEN_SIZE];
	char extra_button_token[MWIN_WINDOW_TOKEN_SIZE];
};

// Fills a record with the values a window gets without one.
void MWinSetDefaultWindowCreateInfo(_MWinWindowCreateInfo* info);

// A custom background of one texture state.
struct MWinWindowCustomBack
{
	// with_alpha, alpha_type and third come from the SetBackTexButToCustom overloads. The shorter
	// overloads supply only some of them.
	char with_alpha;
	char alpha_type;
	char third;
	char file[MWIN_BG_IMAGE_FILE_SIZE];
	EngTexture* texture;     // loaded from the file, owned
	EngTexture* texture_ptr; // the caller's, not owned
	// The rectangle and colour given to the long SetBackTexButToCustom and
	// SetBackTexButToCustomTexP overloads. whole_texture is a separate flag beside them.
	float left, top, right, bottom;
	char whole_texture;
	float colour[4];
};

// One axis of the built-in content scrolling (0 horizontal, 1 vertical).
struct MWinWindowScrollAxis
{
	float fraction[2];
	float track_space[2];
	// The rectangles of this axis's bar and of its thumb.
	_Dimension bar;
	_Dimension thumb;
	char dragging;
	signed char page_direction; // -1, 0 or +1
	// The position and the pointer coordinate, recorded together when a thumb drag starts, so
	// later moves can be measured from that start.
	float drag_start_pos;
	float drag_start_pointer;
	float pos; // 0 .. extra size of the axis
};

// A callback that gets only the caller's user pointer. The hide and extra buttons each keep one
// such callback with its pointer, side by side.
typedef void (*MWIN_WINDOW_PLAIN_CB)(void* user);

class MWinWindow
{
public:
	// Copies the create record into m_info. mwin and collection are stored as given.
	MWinWindow(MWin* mwin, const char* id, MWinCollection* collection, const _MWinWindowCreateInfo* info);
	~MWinWindow();
	// Copying is deleted because a window is linked into its collection's list through m_prev and
	// m_next and holds its own chain of groups. A copy would share those pointers;
	// CopyFromOtherWindow is the explicit way to copy.
	MWinWindow(const MWinWindow&) = delete;
	MWinWindow& operator=(const MWinWindow&) = delete;

	// Shape and place.
	void SetOrigPos(float x, float y, float w, float h);
	void SetOrigArea(_Dimension area) { SetOrigPos(area.x, area.y, area.w, area.h); }
	void SetOrigArea(const _Dimension* area);
	void SetOrigPos(float x, float y);
	void SetOrigPos();
	void GetOrigPos(float* x, float* y, float* w, float* h);
	_Dimension GetOrigArea() const { return m_set_area; }
	const _Dimension* GetOrigAreaP() const { return &m_set_area; }
	_Dimension GetActualArea() const { return m_actual_area; }
	const _Dimension* GetActualAreaP() const { return &m_actual_area; }
	void GetActualPos(float* x, float* y, float* w, float* h);
	void GetVirtualPos(float* x, float* y); // the content offset
	float GetContentOffsetX() const { return m_content_offset_x; }
	float GetContentOffsetY() const { return m_content_offset_y; }
	void GetVirtualSize(float* w, float* h);
	float GetAutoResizeScaleX();
	float GetAutoResizeScaleY();
	char GetAutoResizeFlag() const { return m_auto_resize; }
	char EnsureOnScreen();
	void UpdateAutoResizeFlag();
	// These return pointers into the window itself, so they stay valid while the window lives and
	// show later layout changes in place.
	const _Dimension* GetTitleBarArea() const { return &m_title_bar_area; }
	const _Dimension* GetTitleTextArea() const { return &m_title_text_area; }
	const _Dimension* GetClientArea() const { return &m_client_area; }
	MWinLayoutSettings* GetLayoutSettings();

	// Type and visibility.
	_MWinWindowType GetType() const { return m_type; }
	void SetType(_MWinWindowType type);
	void Show(char show);
	void Hide() { Show(0); }
	char IsShown() const { return m_shown; }
	void Activate();
	void ActivateButtonUnderMouse();
	// Only clears m_active, inline. No active control is changed here.
	void Deactivate() { m_active = 0; }
	char IsActive() const { return m_active; }
	char IsCreated() const { return m_created; }
	char IsDragging() const { return m_dragging; }
	char HasTitleBar() const { return m_info.has_title_bar; }

	// Title.
	void SetTitleText(const char* text);
	char SetTitleLangToken(const char* token);
	const char* GetTitleText() const { return m_info.title; }
	void SetTitleTextColour(float r, float g, float b, float a);
	void SetTitleTextColour(const _ColourRGBA* colour);
	void SetTitleTextScale(float x, float y);
	void SetTitleTextAlign(_MWinTextAlign align);
	// There are three ways to set the title texture button: by the ID of a texture button, back to
	// the default, or to none. The same three setters exist for the background, hide and extra
	// buttons.
	char SetTitleTexButToTexBut(const char* id);
	char SetTitleTexButToDefault();
	char SetTitleTexButToNone();
	char SetTitleFontFromFontID(const char* id, char store);
	void UpdateTitleBar(char no_button_update = 0);
	void UpdateTitleFontColourAndScale();

	// Background.
	char SetBackTexButToTexBut(const char* id);
	char SetBackTexButToDefault();
	char SetBackTexButToNone();
	// The custom background is kept per texture state in m_custom_back, so each overload that
	// takes a state sets that state's entry. The short SetBackTexButToCustomTexP(texture) takes no
	// state.
	char SetBackTexButToCustom(_MWinTextureState state, const char* file, char with_alpha, char alpha_type, char third,
	                           float left, float top, float right, float bottom, float r, float g, float b, float a);
	char SetBackTexButToCustom(_MWinTextureState state, const char* file, char with_alpha, char alpha_type, char third);
	char SetBackTexButToCustom(_MWinTextureState state, const char* file);
	// The texture given here goes into texture_ptr, which is not owned. The caller must keep it
	// alive while the background uses it.
	char SetBackTexButToCustomTexP(_MWinTextureState state, EngTexture* texture, char third, float left, float top,
	                               float right, float bottom, float r, float g, float b, float a);
	char SetBackTexButToCustomTexP(EngTexture* texture);
	const char* GetBackCustomTexButFilename();
	int GetBackTexButNum() const { return m_back_texbut_num; }
	int GetTitleTexButNum() const { return m_title_texbut_num; }
	int GetTitleFontNum() const { return m_title_font_num; }

	// Title-bar buttons.
	char SetHideTexButToTexBut(const char* id);
	char SetHideTexButToDefault();
	char SetHideTexButToNone();
	char SetExtraTexButToTexBut(const char* id);
	char SetExtraTexButToDefault();
	char SetExtraTexButToNone();
	void RemoveHideButton();
	void RemoveExtraButton();
	char MakeExtraButtonSmaller(char step);
	// The user pointer is stored beside the callback and passed back to it.
	void SetHideButtonPlainCallback(MWIN_WINDOW_PLAIN_CB cb, void* user);
	void SetExtraButtonPlainCallback(MWIN_WINDOW_PLAIN_CB cb, void* user);
	MWinButton* GetHideButton() { return m_hide_button; }
	MWinButton* GetExtraButton() { return m_extra_button; }
	void UpdateHideAndExtraButtons(char recreate_hide, char recreate_extra);

	// Keys and callbacks.
	void SetEscapeButton(MWinButton* button);
	MWinButton* GetEscapeButton() { return m_escape_button; }
	// Stored as given, with no check that the control belongs to this window.
	void SetDefaultButton(MWinButton* button) { m_default_button = button; }
	MWinButton* GetDefaultButton() { return m_default_button; }
	void SetController(MWinCollectionController* controller);
	// Clears m_use_controller but leaves m_controller set, so the controller pointer stays stored
	// while callbacks are used instead.
	void UseCallbacks() { m_use_controller = 0; }
	MWinCollectionController* GetController(char assert_present = 0);
	void SetKeyDownCB(MWIN_WINDOW_KEY_DOWN_CB cb) { m_key_down_cb = cb; }
	void SetEmptyPressCB(MWIN_WINDOW_EMPTY_PRESS_CB cb, void* user);
	char SendButtonCallCallbackMessage(MWinButton* button, char log = 1);

	// Controls (through the first group).
	char PreAddButton(const char* id, _MWinButtonType kind, float* unused);
	MWinButton* AddButton(const char* id, _MWinButtonType kind, const char* texbut, const char* text, float x, float y,
	                      float w, float h);
	MWinButton* AddButton(const char* id, _MWinButtonType kind, const char* texbut, const char* text, float x, float y,
	                      float w, float h, MWIN_BUTTON_CB cb, int a, int b);
	MWinButton* AddButton(const char* id, _MWinButtonType kind, const char* texbut, const char* text, float x, float y,
	                      float w, float h, MWIN_BUTTON_PLAIN_CB cb);
	MWinButton* AddHorzScrollbar(const char* id, const char* texbut, const char* text, float x, float y, float w,
	                             float h);
	MWinButton* AddVertScrollbar(const char* id, const char* texbut, const char* text, float x, float y, float w,
	                             float h);
	MWinButton* AddColour(const char* id, const char* texbut, const char* text, float x, float y, float w, float h);
	MWinButton* AddTabPanel(const char* id, const char* texbut, float x, float y, float w, float h);
	MWinButton* AddGraph(const char* id, const char* texbut, float x, float y, float w, float h);
	MWinButton* AddScriptButton(const char* id, const char* texbut, float x, float y, float w, float h);
	MWinButton* AddFrameButton(const char* id, const char* texbut, const char* text, float x, float y, float w,
	                           float h);
	MWinButton* CompleteAddButton(MWinButton* button);
	void UpdateButtonsTextStylesFromFontStyleID(const char* id);
	// Appends a group and returns its zero-based index. Returns -1 when the last group is not
	// really at the end of the chain.
	int CreateNewGroup();
	int GetNumGroups();
	// Groups are numbered from 0 in list order. An n that is negative or too large logs an error
	// and gives null.
	MWinGroup* GetNthGroup(int n);
	MWinGroup* GetFirstGroup() { return m_first_group; }
	MWinGroup* GetLastGroup() { return m_last_group; }
	// The first control of the first group only, and the last control of the last group only. An
	// empty end group gives null.
	MWinButton* GetFirstButton();
	MWinButton* GetLastButton();
	// These step across group boundaries and skip empty groups.
	MWinButton* GetNextButton(MWinButton* button);
	MWinButton* GetPrevButton(MWinButton* button);
	int GetNumButtons();
	MWinButton* GetNthButton(int n);
	// Also finds the hide, extra and Escape buttons, which are searched before the groups. log = 0
	// silences the not-found messages.
	MWinButton* GetButtonFromID(const char* id, char log = 1);
	char SetButtonCallback(const char* id, MWIN_BUTTON_CB cb, int a, int b);
	// Removal happens in the control's own group. A null or groupless control gives 0.
	char RemoveButton(MWinButton* button);
	char RemoveAllButtonsAfterButton(MWinButton* button);
	void RemoveAllButtons();
	// The vector overloads add the null end marker themselves. The MWinButton** overloads need the
	// marker already in the array.
	void CenterAllShownButtons(char horizontally, char vertically);
	void CenterGroupOfButtons(MWinButton** buttons, char horizontally, char vertically);
	void CenterGroupOfButtons(const std::vector<MWinButton*>& buttons, char horizontally, char vertically);
	void SpaceAllShownButtons(char horizontally, char vertically);
	void SpaceGroupOfButtons(MWinButton** buttons, char horizontally, char vertically);
	void SpaceGroupOfButtons(const std::vector<MWinButton*>& buttons, char horizontally, char vertically);
	void UpdateButtonsActualAreas(); // every control of every group

	// Other.
	void SetColour(float r, float g, float b, float a);
	void SetColour(const _ColourRGBA* colour);
	void SetColour(const _ColourRGB* colour);
	void SetTransparency(float alpha);
	const _ColourRGBA* GetColour();
	float GetTransparency();
	char IsColourSet() const { return m_colour_set; }
	void UseWindowMarginsForCroppingButtons(char on);
	char UsesWindowMarginsForCroppingButtons() const { return m_crop_to_margins; }
	void NewLanguageSet();
	void ButtonsChanged();
	char CopyFromOtherWindow(MWinWindow* other, char unused);
	char CreateGraphicsObjects();
	void DestroyGraphicsObjects();
	char CreateCustomTexBut();
	void DestroyCustomTexBut();

	char Tick();
	void Render();
	char BounceButtons();

	// Input (the route).
	char HandleMouseMove();
	char HandleButtonPressed(char button, char pressed, char third, char fourth);
	char HandleMouseButtonDoubleClicked(char button);
	char HandleMouseWheel(int delta);
	char HandleKeyDown(int key);
	char HandleKeyDownUChar(unsigned char c);
	char HandleKeyUp(int key);
	char KeepFocusOnMouseMove();
	MWinButton* GetActiveButton();
	char IsMouseCursorInWindow();
	void HandleMouseButtonPressCanceled();

	// Built-in content scrolling.
	void SetExtraSize(float w, float h);
	void GetExtraSize(float* w, float* h);
	char HasExtraSize() const { return m_extra_size_on; }
	void ScrollToBottom();
	void UpdateExtraSizeInfo();
	void UpdateExtraPos(int axis, char sync_scroller);
	// There is no range check, so axis must be 0 or 1.
	const MWinWindowScrollAxis* GetScrollAxis(int axis) const { return &m_scroll[axis]; }
	char ExtraSizeScrollbarsHandleButtonPressed(char button, char pressed, char third, char fourth);
	char ExtraSizeScrollbarsHandleMouseMove();
	char ExtraSizeScrollbarsHandleMouseWheel(int delta);
	EngScroller* GetScroller() { return &m_scroller; }

	const char* GetID() const { return m_id; }
	MWin* GetMWin() { return m_mwin; }
	MWinCollection* GetCollection() { return m_collection; }
	MWinWindow* GetNext() { return m_next; }
	MWinWindow* GetPrev() { return m_prev; }
	const _MWinWindowCreateInfo* GetCreateInfo() const { return &m_info; }

	// Whether it was active when a popup opened (restored when the popup closes).
	char m_popup_was_active;

private:
	// MWinCollection can reach the private fields and helpers, including the m_prev and m_next
	// links.
	friend class MWinCollection;
	void SetupFromInfo(const _MWinWindowCreateInfo* info);
	char SetTexButNum(int* num, char* stored_id, const char* id);
	void PlaceTitleBarButton(MWinButton* button, float x, float y, float w, float h, float text_scale);
	void ApplyDrag();
	char TabToNextButton(char backwards);
	char StillExists(const char* collection_id, const char* window_id, MWinDesktop* desktop);
	char HandleTitleBarButtonRelease(MWinButton* button, char is_hide);
	char WalkControlsForPress(char button, char pressed, char third);
	MWinButton* FindShownButtonUnderPointer();

	MWin* m_mwin;
	_MWinWindowType m_type;
	char m_created;
	MWinButton* m_hide_button;
	MWinButton* m_extra_button;
	char m_extra_size_step;
	char m_active;
	char m_shown;
	EngInt32 m_title_token_num;
	char m_dragging;
	// The pointer position and the window position, saved together when a drag begins.
	float m_drag_pointer_x, m_drag_pointer_y, m_drag_window_x, m_drag_window_y;
	char m_custom_back_on;
	// One entry per texture state.
	MWinWindowCustomBack m_custom_back[MWIN_NUM_TEXTURE_STATES];
	MWIN_WINDOW_KEY_DOWN_CB m_key_down_cb;
	MWinWindowScrollAxis m_scroll[2];
	float m_content_offset_x, m_content_offset_y;
	MWIN_WINDOW_PLAIN_CB m_hide_plain_cb;
	void* m_hide_plain_user;
	MWIN_WINDOW_PLAIN_CB m_extra_plain_cb;
	void* m_extra_plain_user;
	MWIN_WINDOW_EMPTY_PRESS_CB m_empty_press_cb;
	void* m_empty_press_user;
	MWinCollectionController* m_controller;
	char m_use_controller;
	EngScroller m_scroller;
	char m_scroller_engaged;
	MWinButton* m_bounce_button;
	float m_bounce_progress;
	MWinID m_id;
	MWinCollection* m_collection;
	// The chain of groups, linked through each group's GetNext and GetPrev. Controls added through
	// the window go to m_first_group, and RemoveAllButtons deletes every group except that one.
	MWinGroup* m_first_group;
	MWinGroup* m_last_group;
	// The window's neighbours in its collection's list.
	MWinWindow* m_prev;
	MWinWindow* m_next;
	// The window's own copy of the create record. The title, the flags and the tokens are read
	// from here.
	_MWinWindowCreateInfo m_info;
	_Dimension m_set_area;
	_Dimension m_actual_area;
	_Dimension m_title_bar_area;  // relative to the actual position
	_Dimension m_title_text_area; // relative to the actual position
	_Dimension m_client_area;
	char m_auto_resize;
	// These point at controls that are looked up like any other. RemoveAllButtons clears both.
	MWinButton* m_escape_button;
	MWinButton* m_default_button;
	EngInt32 m_title_font_num; // -1 standard, -2 none
	// Numbers for the texture buttons. GetTitleTexButNum and GetBackTexButNum return two of them.
	EngInt32 m_title_texbut_num, m_hide_texbut_num, m_extra_texbut_num, m_back_texbut_num;
	_ColourRGBA m_title_colour;
	float m_title_scale_x, m_title_scale_y;
	_MWinTextAlign m_title_align;
	char m_colour_set;
	_ColourRGBA m_colour;
	// The extra content size set by SetExtraSize. m_extra_size_on says whether it applies.
	float m_extra_w, m_extra_h;
	char m_extra_size_on;
	char m_crop_to_margins;
	double m_next_extra_pos_log;
};

#endif
