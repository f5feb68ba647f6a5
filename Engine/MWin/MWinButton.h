// MWinButton: the toolkit's one control class. Push buttons, labels, pictures, text fields,
// checkboxes, choices, drop-down lists, list boxes (panels), pies and range sliders are all
// MWinButtons; the kind (_MWinButtonType) selects the behaviour and each kind's code lives in its
// own MWinButton<Kind>.cpp. Scrollbars, the colour picker, the graph, the script text, the tab
// panel and the frame button are subclasses that override the virtual operations.
//
// A control belongs to one group of one window, which owns it. It reports user actions to its
// window's screen controller or to its own callback and may be bound to a program variable.
// Because a callback may close the control's own screen, every caller re-finds the control by its
// ids afterwards (DoesButtonStillExist) before touching it again.
#ifndef MWIN_BUTTON_H
#define MWIN_BUTTON_H

#include "Engine/ALL/EngTriangleList.h"
#include "Engine/ALL/EngTypes.h"
#include "Engine/MWin/MWinButtonTypes.h"
#include "Engine/MWin/MWinID.h"
#include "Engine/MWin/MWinTypes.h"

// These forward declarations keep this header free of the window, group, texture and font headers,
// which MWinButton.cpp includes itself.
class MWin;
class MWinWindow;
class MWinGroup;
class MWinButton;
class EngTexture;
class EngPicture;
class EngFont;
struct MWinLayoutSettings;

enum
{
    MWIN_BUTTON_TEXT_LIMIT = 512,          // a longer text is kept but reported
    MWIN_BUTTON_PRINT_BUFFER_SIZE = 611,   // the shared print buffer of SetTextPrintf
    MWIN_BUTTON_PRINT_TEXT_LIMIT = 510,    // where a printed text is cut
    // Size of each custom background's filename buffer.
    MWIN_BUTTON_CUSTOM_FILENAME_SIZE = 256,
    // Size of m_lang_token.
    MWIN_BUTTON_TOKEN_SIZE = 64,
    // The text field's default maximum length, given to m_te_max_length by ResetFields.
    MWIN_BUTTON_TEXTEDIT_MAX_LENGTH = 511,
    // The number of existence slots; the MWIN_EXIST_SLOT_* values below run from 0 to 3.
    MWIN_BUTTON_NUM_EXIST_SLOTS = 4,
    MWIN_PIE_NUM_TRIANGLES = 64,
};

// Existence-table slots: who records a control before a call-out that may delete it.
enum
{
    // HandleKeyDown records the control here before handing a key to its kind.
    MWIN_EXIST_SLOT_KEYS = 0,
    MWIN_EXIST_SLOT_PANEL = 1,
    MWIN_EXIST_SLOT_CALLBACK = 2,
    MWIN_EXIST_SLOT_SPARE = 3,
};

// What a control hands to its callback or to its window's screen controller. Zeroed and filled
// by FillCallbackInfo; each kind then sets its own result fields.
struct _MWinButtonCallbackInfo
{
    // The ids name the control and its window. The button pointer is only good until a call-out
    // frees the control.
    MWinID button_id;
    MWinID window_id;
    MWinButton* button;
    signed char textedit_result;   // 1 accepted, 0 cancelled, -1 changed by a key
    char scrollbar_dragging;
    double scrollbar_value;
    char list_event;               // 0 highlight moved, 1 chosen, 2 closed after a preview
    int list_pos;
    char checkbox_state;
    int choice_item;
    char choice_highlight;         // 1 the pointer moved onto the item, 0 chosen
    int panel_event;               // 0 selection set, 1 selection confirmed
    int panel_pos;
    char panel_sel_mode;
    char colour_dragging;
    int tabpanel_row;
    char tabpanel_row_selected;
    char tabpanel_sort;
    char tabpanel_how;
    char range_by_user;
};
typedef _MWinButtonCallbackInfo MWinButtonCallbackInfo;

// The callback forms. At most one of the four main forms is set at a time.
// MWIN_BUTTON_CB, MWIN_BUTTON_CB_2, MWIN_BUTTON_PLAIN_CB and MWIN_BUTTON_PLAIN_CB_2 are in
// MWinTypes.h; these are the controls' own.
typedef char (*MWIN_BUTTON_MOUSE_WHEEL_CB)(int delta);
// PostHandleKeyDown calls it only for keys the kind left unhandled, and its answer becomes
// HandleKeyDown's result.
typedef char (*MWIN_BUTTON_KEY_DOWN_CB)(int key, MWinButton* button);
// Taken by SetExtraRenderCB, with a value and a user pointer stored beside it, and by
// PanelSetPanelItemRenderCB.
typedef void (*MWIN_BUTTON_RENDER_CB)(MWinButton* button, _Dimension* area, _MWinTextureState state, int value,
                                      void* user);
// Takes no arguments, so it cannot tell which field started editing.
typedef void (*MWIN_BUTTON_START_EDITING_CB)();
// The item text of a choice, list or panel entry.
typedef const char* (*MWIN_STR_CB)(int index, MWinButton* button, void* user);

// The kinds of bound variable (see the Register... operations).
enum _MWinButtonVariableType
{
    // NONE is 0, so a zeroed variable record is unbound.
    MWIN_VAR_NONE = 0,
    MWIN_VAR_CHAR = 1,
    MWIN_VAR_UNSIGNED_CHAR = 2,
    MWIN_VAR_INT = 3,
    MWIN_VAR_INT16 = 4,
    MWIN_VAR_UINT16 = 5,
    MWIN_VAR_INT8 = 6,
    MWIN_VAR_UINT8 = 7,
    MWIN_VAR_LONG = 8,
    MWIN_VAR_UNSIGNED_LONG = 9,
    MWIN_VAR_FLOAT = 10,
    MWIN_VAR_TWO_FLOATS = 11,
    MWIN_VAR_COLOUR_RGB = 12,
    MWIN_VAR_STRING = 13,
};

// Gives one bit per kind for the mask of WriteRegisteredVariableInt. Example:
// MWIN_VAR_BIT(MWIN_VAR_INT) | MWIN_VAR_BIT(MWIN_VAR_CHAR) is 8 | 2 = 10. The kinds 0..13 fit in
// the 32-bit mask.
#define MWIN_VAR_BIT(kind) (1u << (kind))

// A control's bound variable. A new registration changes the kind and its own pointer; the
// pointers of other types from earlier registrations stay.
struct _MWinButtonVariable
{
    // Holds an _MWinButtonVariableType value as a fixed-size integer.
    EngInt32 type;  // _MWinButtonVariableType
    // Only the pointer matching type is current; the others may still hold earlier registrations.
    char* char_p;
    unsigned char* uchar_p;
    int* int_p;
    // The multipliers are given at registration. The char and 8-bit kinds take none.
    int int_mult;
    short* int16_p;
    short int16_mult;
    unsigned short* uint16_p;
    unsigned short uint16_mult;
    signed char* int8_p;
    unsigned char* uint8_p;
    // The long kinds point at int and unsigned int, which is what RegisterLongVariable and
    // RegisterUnsignedLongVariable take.
    int* long_p;
    int long_mult;
    unsigned int* ulong_p;
    unsigned int ulong_mult;
    float* float_p;
    float float_mult;  // shared by kinds 10, 11 and 12
    // The two ends bound by RegisterTwoFloatVariables.
    float* float_low_p;
    float* float_high_p;
    _ColourRGB* colour_p;
    char* string_p;
    int string_size;  // the string buffer's size, so that writing back stays inside it
};

// Where a control lived (collection, window and control ids and the toolkit), so that after a
// call-out it can be looked up again instead of trusting a pointer that may dangle.
struct _MWinButtonExistCheck
{
    // A record can be checked only with all three ids; see StillExists.
    MWinID collection_id;
    MWinID window_id;
    MWinID button_id;
    MWin* mw;
};

// One draw state's custom background picture.
struct _MWinButtonCustomBack
{
    // with_alpha and alpha_type are kept as they were passed to SetBackTexButToCustom.
    char with_alpha;
    char alpha_type;  // _EngTgaAlphaType
    char third_flag;  // kept, not read
    char filename[MWIN_BUTTON_CUSTOM_FILENAME_SIZE];
    // The picture's edges and colour, as passed to the custom-background setters.
    float left, top, right, bottom;
    float r, g, b, a;
    EngTexture* texture;         // loaded from filename, owned ("MWinButton - Custom")
    EngTexture* caller_texture;  // the caller's, not owned
};

class MWinButton
{
public:
    // ---- Construction and identity (base) ----
    MWinButton(MWin* mw, const char* id, MWinGroup* group, _MWinButtonType type, const char* texbut_id,
               const char* text, float x, float y, float w, float h);
    // Copying is deleted: a control frees its own texts, buffers and graphics objects in its
    // destructor and is tied to one window and group. CopyFromOtherButton copies settings between
    // two existing controls instead.
    MWinButton(const MWinButton&) = delete;
    MWinButton& operator=(const MWinButton&) = delete;

    // Virtual operations, in their fixed slot order.
    virtual ~MWinButton();
    // Returns the custom background's result; pies also build their triangle lists.
    virtual char CreateGraphicsObjects();
    // Also called from the base destructor, where the base version runs.
    virtual void DestroyGraphicsObjects();
    // Pies reposition their triangles and panels redo their page size; a redraw is then asked for.
    virtual void PositionUpdated();
    // Returns 0 for a control that is not ready, enabled and shown; otherwise it returns the
    // kind's tick result.
    virtual char Tick();
    virtual void Render();
    // The base class does not read the third argument.
    virtual char HandleMouseButtonPressed(char other_button, char down, char unused);
    // A push button treats a double click as a press and a release. Checkbox, choice and panel
    // have their own handling; other kinds answer 0.
    virtual char HandleMouseButtonDoubleClicked(char other_button);
    // Drops the press and drag state; does nothing before the control is ready.
    virtual void HandleMouseButtonPressCanceled();
    virtual void HandleMouseMove();
    virtual char HandleMouseWheel(int delta);
    // May free the control through a callback; the result is still returned.
    virtual char HandleKeyDown(int key);
    virtual char HandleKeyDownUChar(unsigned char c);
    virtual char HandleKeyUp(int key);
    // True while a list is open, while a panel, script or range is dragging, or while a text field
    // is editing.
    virtual char KeepFocusOnMouseMove();
    virtual void Activate();
    // Can call out through list and edit endings, and touches the control afterwards only if it
    // still exists.
    virtual void Deactivate();

    // Needs m_type set. It readies basic, push and static controls and delegates the other kinds.
    void Reset();
    // Returns 0 and stores -1 for an out-of-range type.
    char SetType(_MWinButtonType type);
    _MWinButtonType GetType() const { return m_type; }
    // Returns 1 only while m_created is 1 and m_check2 is m_check1 + 1.
    char AreWeStillCreatedOk() const;
    // full_copy adds the window roles and both texts.
    char CopyFromOtherButton(MWinButton* other, char full_copy);
    char CopyFontFromOtherButton(MWinButton* other, char update_font_now);
    // The number of controls that finished construction, less those destroyed.
    static int GetNumLiveButtons() { return num_live_buttons; }

    const char* GetID() const { return m_id; }
    MWin* GetMWin() const { return m_mw; }
    MWinWindow* GetWindow() const { return m_window; }
    MWinGroup* GetGroup() const { return m_group; }
    MWinButton* GetPrev() const { return m_prev; }
    MWinButton* GetNext() const { return m_next; }

    // ---- Geometry ----
    void SetOrigPos(float x, float y, float w, float h);
    void SetOrigPos(float x, float y);
    void SetOrigPos();
    void SetOrigXPos(float x);
    void SetOrigYPos(float y);
    void SetOrigWidth(float w);
    void SetOrigHeight(float h);
    void SetOrigArea(_Dimension area);
    void SetOrigArea(const _Dimension* area);
    void SetOrigPosNoBoundsCheck(float x, float y, float w, float h);
    void SetOrigPosNoBoundsCheck(_Dimension* area);
    void SetOrigBoundingBox(int left, int top, int right, int bottom);
    void GetOrigBoundingBox(int* left, int* top, int* right, int* bottom);
    void GetOrigPos(float* x, float* y, float* w, float* h);
    void GetOrigPos(int* x, int* y, int* w, int* h);
    void GetActualPos(float* x, float* y, float* w, float* h);
    void GetActualPos(int* x, int* y, int* w, int* h);
    char GetOrigArea(_Dimension* area);
    char GetActualArea(_Dimension* area);
    // These return pointers into the control, valid while it lives.
    _Dimension* GetOrigArea() { return &m_orig_area; }
    _Dimension* GetActualArea() { return &m_actual_area; }
    _Dimension* GetRenderArea() { return &m_render_area; }
    // Called from CreateGraphicsObjects after the background is made.
    void UpdateActualArea();
    // The constructor returns early when this is null for a non-basic kind.
    MWinLayoutSettings* GetLayoutSettings();
    float GetAutoResizeScaleX();
    float GetAutoResizeScaleY();

    // ---- State ----
    void Enable();
    void Disable();
    void Hide();
    char IsReady() const { return m_ready; }
    char IsActive() const { return m_active; }
    char IsPressed() const { return m_pressed; }
    char IsEnabled() const { return m_enabled; }
    char IsShown() const { return m_shown; }
    // Starts at 1 after ResetFields.
    char IsOnScreen() const { return m_on_screen; }
    // Returns m_editing, which is separate from the caret mode that TextEditIsTextBeingEdited
    // returns.
    char IsTextBeingEditing() const { return m_editing; }
    // GetRenderState returns this state for as long as the stored value is 0 or more.
    void SetOverrideRenderState(_MWinTextureState state);
    _MWinTextureState GetRenderState();
    // Leaves out static and frame controls, hidden or disabled ones, and push buttons that nothing
    // would answer.
    char IsATabStop();
    // This and the role questions below return 0 and log when the control has no window.
    char SetEscapeButtonForParentWindow();
    char SetDefaultButtonForParentWindow();
    char IsEscapeButtonOfParentWindow();
    char IsDefaultButtonOfParentWindow();
    char IsHideButtonOfParentWindow();
    char IsExtraButtonOfParentWindow();
    // Works from the actual area and needs the root.
    void MoveCursorToButtonsCenter();

    // The window asks these before routing.
    char ShouldTick();
    // As a side effect, clears press and drag when the control cannot take the press.
    char ShouldHandleMouseButtonPressed(char other_button, char down, char unused);
    char ShouldHandleMouseButtonDoubleClicked(char other_button);
    char ShouldHandleMouseMove();
    char ShouldKeepFocusOnMouseMove();
    char ShouldHandleMouseWheel();
    char ShouldHandleKeyDown();
    char ShouldHandleKeyDownUChar();
    char ShouldHandleKeyUp();
    // Returns 1 for a handled key; otherwise the key-down callback's answer, or 0 when there is no
    // callback.
    char PostHandleKeyDown(int key, char handled);

    // ---- Callbacks and the existence table ----
    char SetCallback(MWIN_BUTTON_CB cb, int a, int b, char check);
    char SetCallback(MWIN_BUTTON_CB_2 cb, int a, int b, void* user, char check);
    char SetPlainCallback(MWIN_BUTTON_PLAIN_CB cb);
    char SetPlainCallback(MWIN_BUTTON_PLAIN_CB_2 cb, void* user);
    char RemoveAllCallbacks();
    void SetMouseWheelCallback(MWIN_BUTTON_MOUSE_WHEEL_CB cb) { m_mouse_wheel_cb = cb; }
    void SetKeyDownCB(MWIN_BUTTON_KEY_DOWN_CB cb) { m_key_down_cb = cb; }
    char HasCallback();
    int GetCallbackA() const { return m_cb_a; }
    int GetCallbackB() const { return m_cb_b; }
    // Zeroes the info and fills in the ids and pointer; each kind then adds its own fields.
    void FillCallbackInfo(_MWinButtonCallbackInfo* info);
    char CallCallback(_MWinButtonCallbackInfo* info);
    // Calls out, and the control may be gone afterwards.
    char CallCallback();
    // Records this control in one of the MWIN_EXIST_SLOT_* slots, which every control shares.
    void FillStillExistsCheckInfo(char slot);
    char DoWeStillExist(char slot);
    // The same for a control a call-out may have freed: takes the pointer as a value, so no
    // member of a freed control is touched (not even its type, which a member call checks).
    static char DoesButtonStillExist(const MWinButton* button, char slot);

    // ---- Bound variables ----
    char RegisterCharVariable(char* var);
    char RegisterUnsignedCharVariable(unsigned char* var);
    char RegisterIntVariable(int* var, int mult);
    char RegisterInt16Variable(short* var, short mult);
    char RegisterUInt16Variable(unsigned short* var, unsigned short mult);
    char RegisterInt8Variable(signed char* var);
    char RegisterUInt8Variable(unsigned char* var);
    char RegisterLongVariable(int* var, int mult);
    char RegisterUnsignedLongVariable(unsigned int* var, unsigned int mult);
    char RegisterFloatVariable(float* var, float mult);
    char RegisterTwoFloatVariables(float* low, float* high, float mult);
    char RegisterColourRGBVariable(_ColourRGB* var);
    // Points into the control and is valid while it lives.
    _MWinButtonVariable* GetRegisteredVariable() { return &m_var; }

    // ---- Background ----
    char SetBackTexButToTexBut(const char* texbut_id);
    void SetBackTexButToDefault();
    void SetBackTexButToNone();
    // A negative number, as ResetFields leaves it, means no background.
    char HasBackTex() const { return m_texbut_num >= 0; }
    int GetTexButNum() const { return m_texbut_num; }
    const char* GetTexButID() const { return m_texbut_id; }
    char SetBackTexButToCustom(_MWinTextureState state, const char* file, char with_alpha, char alpha_type,
                               char third_flag, float left, float top, float right, float bottom, float r, float g,
                               float b, float a);
    char SetBackTexButToCustom(const char* file, char with_alpha, char alpha_type, char third_flag, float left,
                               float top, float right, float bottom);
    char SetBackTexButToCustom(const char* file, char with_alpha, char alpha_type, char third_flag);
    char SetBackTexButToCustom(const char* file);
    char SetBackTexButToCustomTexP(_MWinTextureState state, EngTexture* texture, char third_flag, float left,
                                   float top, float right, float bottom, float r, float g, float b, float a);
    char SetBackTexButToCustomTexP(EngTexture* texture);
    char CreateCustomTexBut();
    void DestroyCustomTexBut();
    const char* GetBackCustomTexButFilename();

    // ---- Texts ----
    char AllocAndSetText(int num, const char* text);
    void FreeText(int num);
    void FreeTexts();
    void SetText(const char* text);
    void SetText2(const char* text);
    void SetTexts(const char* text1, const char* text2);
    char DoSetText(int num, const char* text);
    // In format(printf, 2, 3) the hidden this counts as argument 1, so the format is argument 2
    // and the values start at 3.
    void SetTextPrintf(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void SetMultilineTextPrintf(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void SetMultilineText(const char* text);
    void SetTextToMultiline(char on);
    char IsMultiline() const { return m_multiline; }
    char HasText(int num);
    char HasText();
    char HasText2();
    const char* GetTextP(int num);
    const char* GetTextP();
    const char* GetTextP2();
    // Any num other than 0 reads text 1.
    int GetTextLength(int num) const { return num == 0 ? m_text_len[0] : m_text_len[1]; }
    // The destructor reports this count when it is not 0 after the texts are freed.
    int GetTextAllocCount() const { return m_text_alloc_count; }
    char SetTextLanguageToken(const char* token);
    // Answers m_lang_on, which the constructor and a full copy clear before setting texts.
    char HasLanguageToken() const { return m_lang_on; }
    const char* GetLanguageToken() const { return m_lang_token; }
    void NewLanguageSet();
    void SetScrollingText(const char* text, float speed, char start_at_right);
    void ScrollingTextTick();
    float GetTextWidth();
    char CalcMultilineTextBoxSize(float* width, float* height);
    void GetTextXLimits(float* left, float* right, float margin);

    // ---- Font and text look ----
    char SetFont(const char* font_id);
    int GetFontNum() const { return m_font_num; }
    const char* GetFontID() const { return m_font_id; }
    EngFont* GetTextFont();
    void UpdateButtonsTextStylesFromFontStyleID(const char* style_id);
    void SetTextScale(float x, float y);
    void SetTextScale(const _Vector2d* scale);
    void SetTextScaleRelative(char on, char check);
    void GetTextScaleNoOrientation(float* x, float* y);
    void GetTextScaleIncludingOrientation(float* x, float* y);
    void SetTextAlign(_MWinTextAlign align);
    _MWinTextAlign GetTextAlign() const { return m_align; }
    // The value starts from the root's shrink setting at construction.
    void SetShrinkTextToFit(char on) { m_shrink = on; }
    float GetTextMargin() const { return m_text_margin; }
    void SetTextColour(float r, float g, float b, float a);
    void SetTextColour(float r, float g, float b);
    void SetTextColour(const _ColourRGBA* colour);
    void SetTextColour(const _ColourRGB* colour);
    void SetTextTransparency(float a);
    void GetTextColour(_ColourRGBA* colour);
    // Answers from m_tint_mode as it stands.
    char HasTextColour() const { return m_tint_mode; }
    void SetColour(const _ColourRGBA* colour);
    void SetColour(float r, float g, float b, float a);
    void SetColour(_ColourRGB* colour);
    void SetTransparency(float a);
    void GetColour(_ColourRGBA* colour);
    const _ColourRGBA* GetColour();
    float GetTransparency();
    void SetButtonColour(_ColourRGBA* colour);
    void SetButtonColour(float r, float g, float b, float a);
    void SetExtraRenderCB(MWIN_BUTTON_RENDER_CB cb, int value, void* user);
    // Bounce starts eligible, with phase 0 and strength 1; Reset zeroes the phase.
    void SetBounceEligible(char on) { m_bounce_eligible = on; }
    char IsBounceEligible() const { return m_bounce_eligible; }
    void SetBouncePhase(float phase) { m_bounce_phase = phase; }
    float GetBouncePhase() const { return m_bounce_phase; }
    void SetBounceStrength(float strength) { m_bounce_strength = strength; }
    void SetStringsCallbackUser(void* user) { m_strings_cb_user = user; }

    // ---- Drawing ----
    void RenderNoPrepare();
    char RenderOnTopOfOtherButtons();
    char PrepareForRender();
    char CropRenderAreaToButtonNew2();
    void RestoreAfterRender();
    void RestoreAfterRenderAreaCrop();
    char CropRenderAreaToWindow();
    char CropRenderAreaToArea(_Dimension* area);
    char CropRenderAreaToArea(float x, float y, float w, float h);
    void RenderBack(_MWinTextureState state);
    void RenderText(_MWinTextureState state);
    void RenderNormalBack(_MWinTextureState state);
    void RenderNormalBack(_MWinTextureState state, const _Dimension* area);
    void RenderNormalBack(_MWinTextureState state, float x, float y, float w, float h);
    void RenderNormalOrMultilineText();
    void RenderNormalText();
    void RenderMultilineText();
    void RenderScrollingText();
    void UpdateTextFontColourAndScale();
    void UpdateTextFontColour(EngFont* font, _ColourRGBA* override_colour);

    // ---- Text field (kind 3) ----
    void TextEditReset();
    void TextEditSetup(int max_length);
    void TextEditSetLength(int max_length);
    void TextEditSetText(const char* text);
    void TextEditSetNumber(int number);
    void TextEditSetIpAddress(const char* text);
    void TextEditSetEmail(const char* text, int max_length);
    void TextEditSetType(_MWinButtonTextEditType type) { m_te_type = type; }
    _MWinButtonTextEditType TextEditGetType() const { return m_te_type; }
    // These inline setters only turn their flag on; ResetFields turns them off.
    void TextEditCallCallbackForEachKeyPress() { m_te_per_key_cb = 1; }
    void TextEditHideLetters() { m_te_hide_letters = 1; }
    void TextEditFirstLetterCaps() { m_te_first_letter_caps = 1; }
    void TextEditClearTextWhatEditingStarts() { m_te_clear_on_start = 1; }
    void TextEditSetStartEditingCB(MWIN_BUTTON_START_EDITING_CB cb) { m_te_start_editing_cb = cb; }
    char TextEditRegisterStringVariable(char* buffer, int size);
    char TextEditRegisterIntVariable(int* var, int num_chars_plus_one);
    char TextEditRegisterInt16Variable(short* var, int num_chars_plus_one);
    char TextEditRegisterUInt16Variable(unsigned short* var, int num_chars_plus_one);
    char TextEditHasText();
    const char* TextEditGetText();
    const char* TextEditGetTextP();
    char TextEditGetText2(char* dest, int size);
    int TextEditGetNumber();
    int TextEditGetMaxLength() const { return m_te_max_length; }
    int TextEditGetCursorPos() const { return m_te_caret_pos; }
    // Answers m_te_caret_mode, not m_editing.
    char TextEditIsTextBeingEdited() const { return m_te_caret_mode; }
    void TextEditTurnOnEditing(char caret_mode);
    void TextEditMoveCursorToButtonAndTurnOnEditing();
    void TextEditTurnOffEditing(char accept);
    void TextEditSetCurrentlyBeingEditedText(const char* text);
    void TextEditUpdateCursor();
    void TextEditDeactivate();
    void TextEditDoneCB(char result);
    static void TextEditDoneCB_Static(MWin* mw, char result, void* user);
    void TextEditPlayKeySound();
    void TextEditHandleMousePress();
    char TextEditHandleKeyDown(int key);
    char TextEditHandleKeyDownUChar(unsigned char c);
    char TextEditTick();
    void TextEditRenderText();
    float TextEditRenderHiddenLetters();

    // ---- Checkbox (kind 8) ----
    void CheckboxReset();
    void CheckboxSet(char state, char call_back);
    // Returns m_cb_state, the checkbox's own state.
    char CheckboxGet() const { return m_cb_state; }
    char CheckboxRegisterIntVariable(int* var, char call_back);
    char CheckboxRegisterCharVariable(char* var, char call_back);
    char CheckboxHandleMouseButtonPressed(char other_button, char down);
    char CheckboxHandleMouseButtonDoubleClicked(char other_button);
    char CheckboxHandleKeyPress(int key);
    void CheckboxRenderButton(_MWinTextureState state);
    void CheckboxRenderText(_MWinTextureState state);

    // ---- Choice (kind 9) ----
    void ChoiceReset();
    void ChoiceUseArrows(char arrows, char unused);
    char ChoiceIsUsingArrows();
    void ChoiceSetStrings(int num, const char** strings);
    void ChoiceSetStringsCallback(int num, MWIN_STR_CB cb, void* user);
    void ChoiceSetStringsLanguageToken(int num, const char* token);
    void ChoiceSetNumItems(int num);
    int ChoiceGetNumItems() const { return m_choice_num; }
    int ChoiceGetSel() const { return m_choice_sel; }
    void ChoiceSetSel(int sel, char call_back_mode);
    void ChoiceSetSel(int sel);
    const char* ChoiceGetItemString(int item);
    char ChoiceRegisterCharVariable(char* var, char call_back_mode);
    char ChoiceRegisterCharVariable(signed char* var, char call_back_mode);
    char ChoiceRegisterIntVariable(int* var, char call_back_mode);
    char ChoiceRegisterInt16Variable(short* var, char call_back_mode);
    char ChoiceRegisterInt8Variable(signed char* var, char call_back_mode);
    char ChoiceRegisterLongVariable(int* var, char call_back_mode);
    // Decides whether moving onto an item also calls back, with choice_highlight set to 1.
    void ChoiceWantHighlightCallbacks(char on) { m_choice_highlight_cbs = on; }
    void ChoiceSetSelectionExtraWidthMultiplier(float mult);
    void ChoiceUpdateArrows();
    float ChoiceGetItemWidth(int item);
    int ChoiceGetItemFromMousePos(char clamp);
    char ChoiceHandleMouseButtonPressed(char other_button, char down);
    char ChoiceHandleMouseButtonDoubleClicked(char other_button);
    char ChoiceBoxesHandleMousePress();
    char ChoiceArrowsHandleMousePress();
    void ChoiceHandleMouseMove();
    char ChoiceHandleKeyDown(int key);
    void ChoiceRenderBacks(_MWinTextureState state);
    void ChoiceRenderText(_MWinTextureState state);
    void ChoiceBoxesDraw(_MWinTextureState state);
    void ChoiceArrowsDraw(_MWinTextureState state);
    void ChoiceBoxesDrawTexts(_MWinTextureState state);
    void ChoiceArrowsDrawTexts(_MWinTextureState state);

    // ---- Drop-down list (kind 7) ----
    void ListReset();
    void ListSetStrings(int num, const char** strings);
    void ListSetStrings(const char** strings);
    void ListSetStringsCallback(int num, MWIN_STR_CB cb, void* user);
    void ListSetStringsLanguageToken(int num, const char* token);
    void ListSetPos(int pos, char call_back);
    void ListSetPos(int pos);
    int ListGetPos();
    int ListGetNumEntries();
    char ListIsOpen();
    int ListGetOpenPos();
    const char* ListGetString();
    const char* ListGetOpenString();
    const char* ListGetStringAtPos(int pos);
    char ListSetPosToString(const char* text, char call_back);
    int ListGetFirstPosWithString(const char* text);
    char ListRegisterIntVariable(int* var);
    char ListRegisterLongVariable(int* var);
    char ListRegisterCharVariable(char* var);
    char ListRegisterInt8Variable(signed char* var);
    void ListUpdateFromRegisteredVariable(char call_back);
    void ListRefresh();
    void ListOpen();
    // Deactivate calls this with choose 0 and call_back 1.
    void ListClose(char choose, char call_back);
    char ListCalcOpenListVariables();
    char ListSelectNewOpenPos(int entry, char move_anchor);
    void ListTraverse(int step);
    char ListTick();
    char ListHandleEscape();
    char ListHandleMouseButtonPressed(char other_button, char down);
    void ListHandleMouseMove();
    char ListHandleMouseWheel(int delta);
    char ListHandleKeyDown(int key);
    void ListRenderBack(_MWinTextureState state);
    void ListRenderText();
    void ListRenderOnTopOfOtherButtons(_MWinTextureState state);
    void ListRenderBackPart(_MWinTextureState state, int std_slot, float x, float y, float w, float h);

    // ---- Panel / list box (kind 10) ----
    void PanelReset();
    // Also run by the destructor.
    void PanelFree();
    // PositionUpdated passes -99.
    void PanelUpdateNumPerPageVar(int per_page);
    void PanelSetStrings(int num, int per_page, const char** strings);
    void PanelSetStringsCallback(int num, int per_page, MWIN_STR_CB cb, void* user);
    void PanelSetStringsLanguageToken(int num, int per_page, const char* token);
    void PanelEmpty();
    // Only turns the flag on.
    void PanelAllowNoPos() { m_panel_allow_no_pos = 1; }
    void PanelAllowMultisel(char multisel, char toggle_mode);
    void PanelAllocateMultiPos();
    void PanelSetPos(int pos, char call_back, char mode);
    int PanelGetPos() const { return m_panel_pos; }
    int PanelGetNumEntries() const { return m_panel_num; }
    int PanelGetNumEntriesPerPage() const { return m_panel_per_page; }
    float PanelGetDisplayPos() const { return m_panel_display_pos; }
    void PanelClearAllSelectedItems();
    void PanelSelectItem(int entry, char selected);
    char PanelIsItemSelected(int entry);
    int PanelGetNumSelectedItems();
    int PanelGetNthSelectedItemNum(int n);
    void PanelSetDisplayPos(float pos);
    char PanelGetStartAndEndDisplayPos(int* start, int* end);
    int PanelGetNumDisplayedItems();
    int PanelGetNthDisplayedItemsItemNumber(int n);
    char PanelGetNthItemsDimension(int entry, _Dimension* area);
    char PanelGetNthDisplayedItemsDimension(int n, _Dimension* area);
    const char* PanelGetSelString();
    const char* PanelGetStringAtPos(int pos);
    char PanelSetPosToString(const char* text);
    // The selection is shown by default after ResetFields.
    void PanelShowSel(char on) { m_panel_show_sel = on; }
    void PanelCenterToPosIfPossible();
    void PanelEnsurePosIsVisible();
    void PanelSetEntryColour(int entry, _ColourRGBA* colour);
    void PanelSetMaxStringLength(int length) { m_panel_max_str_len = length; }
    void PanelSetPanelItemRenderCB(MWIN_BUTTON_RENDER_CB cb, void* user);
    char PanelRegisterIntVariable(int* var, char call_back);
    char PanelRegisterInt16Variable(short* var, char call_back);
    char PanelRegisterInt8Variable(signed char* var, char call_back);
    char PanelRegisterCharVariable(char* var, char call_back);
    void PanelUpdateFromRegisteredVariable(char call_back);
    void PanelRefresh();
    float PanelGetScreenYPos();
    float PanelGetYPosFromScreen(float y);
    char PanelHandleMouseButtonPressed(char other_button, char down);
    char PanelHandleMouseButtonDoubleClicked(char other_button);
    void PanelHandleDragging();
    char PanelHandleMouseWheel(int delta);
    char PanelHandleKeyDown(int key);
    void PanelDeactivate();
    char PanelTick();
    void PanelCheckAcceleration();
    void PanelRenderBack(_MWinTextureState state);
    void PanelRenderText();
    void PanelGetSidebarDimensions();

    // ---- Picture (any kind that draws a normal background) ----
    void PictureReset();
    void PictureAttachTextureToButton(EngTexture* texture, char blend_type);
    char PictureAttachPictureToButton(EngPicture* picture, char animate);
    void PictureSetBlendType(char blend_type);
    void PictureSetTextureCoordinates(float left, float top, float right, float bottom);
    void PictureSetTextureCoordinates(_TexCoords* coords);
    void PictureSetBorders(float left, float top, float right, float bottom);
    void PictureSetBorders(float horizontal, float vertical);
    void PictureSetBorders(float all);
    void PictureRemoveTextureFromButton();
    // Returns the signed picture state as stored.
    signed char PictureExists() const { return m_pic_state; }
    char PictureTick();
    void PictureDraw();

    // ---- Pie (kind 12) ----
    void PieReset();
    void PieSetColours(float r1, float g1, float b1, float r2, float g2, float b2, float r3, float g3, float b3);
    void PieSetValuesFloat(float value, float max);
    float PieGetValue() const { return m_pie_value; }
    float PieGetMax() const { return m_pie_max; }
    char PieRegisterFloatVariable(float* var, float mult);
    void PieUpdateFromRegisteredVariable(char call_back);
    // Run from CreateGraphicsObjects and DestroyGraphicsObjects for pies; the destructor also
    // destroys the triangle lists directly.
    char PieCreateGraphicsObjects();
    void PieDestroyGraphicsObjects();
    // Run from PositionUpdated for pies.
    void PieUpdatePositions();
    void PieRenderButton(_MWinTextureState state);

    // ---- Range slider (kind 16; MWinButtonRange.cpp) ----
    void RangeReset();
    void RangeSetLimits(float min, float max, float min_span);
    void RangeSetRange(float low, float high, char by_user, char call_back);
    char RangeGetRange(float* low, float* high);
    char RangeGetAcualRangeValues(float* low, float* high);
    void RangeSetAutoText(char on, char decimal_places, char keep_text_as_prefix);
    void RangeUpdateText();
    char RangeRegisterTwoFloatVariables(float* low, float* high, float mult, char call_back);
    void RangeUpdateFromRegisteredVariables(char call_back);
    void RangeGetScreenXPos(float* low_x, float* high_x);
    float RangeGetXPosFromScreen(float x, signed char* zone);
    char RangeHandleMouseButtonPressed(char other_button, char down);
    // Run by HandleMouseMove while a range slider is dragging.
    void RangeHandleDragging();
    void RangeDraggingOver();
    char RangeHandleKeyDown(int key);
    void RangeRenderButton(_MWinTextureState state);
    void RangeRenderText();

    // ---- Fields, in their fixed order ----
    char m_created;
    // While created, a random non-zero pair with m_check2 = m_check1 + 1; both are 0 otherwise.
    EngUInt16 m_check1;
    EngUInt16 m_check2;
    // Set by Reset for the basic, push and static kinds. Every Should question, and every handler
    // but HandleKeyUp, returns early without it.
    char m_ready;
    // Set by Activate and cleared by Deactivate, which Disable and Hide both call.
    char m_active;
    // Set on a press; cleared on the release, on a cancel, or when the control cannot take the
    // press.
    char m_pressed;
    char m_enabled;
    char m_shown;
    char m_bounce_eligible;
    // Reset zeroes the phase.
    float m_bounce_phase;
    float m_bounce_strength;
    char m_on_screen;
    char m_editing;

    // Callbacks.
    MWIN_BUTTON_CB m_cb;
    MWIN_BUTTON_CB_2 m_cb_2;
    MWIN_BUTTON_PLAIN_CB m_plain_cb;
    MWIN_BUTTON_PLAIN_CB_2 m_plain_cb_2;
    void* m_cb_user;
    // Takes precedence over the panel's and list's wheel handling.
    MWIN_BUTTON_MOUSE_WHEEL_CB m_mouse_wheel_cb;

    // Text field.
    char m_te_caret_visible;
    char m_te_caret_mode;
    // Freed by the destructor.
    char* m_te_buffer;
    int m_te_buffer_size;  // bytes allocated; the maximum length may change while editing
    int m_te_caret_pos;
    int m_te_max_length;
    _MWinButtonTextEditType m_te_type;
    MWIN_BUTTON_START_EDITING_CB m_te_start_editing_cb;
    char m_te_clear_on_start;
    char m_te_per_key_cb;
    char m_te_hide_letters;
    char m_te_first_letter_caps;

    // Drop-down list.
    int m_list_pos;
    int m_list_num;
    MWIN_STR_CB m_list_str_cb;
    const char** m_list_strings;
    char m_list_from_token;
    char m_list_open;
    // These entry indexes start at -1, meaning none.
    int m_list_first;
    int m_list_end;
    int m_list_highlight;
    int m_list_anchor;
    // The open list's geometry, which stays -1 until it is set.
    float m_list_body_y, m_list_body_h;
    float m_list_top_cap_y, m_list_top_cap_h;
    float m_list_bottom_cap_y, m_list_bottom_cap_h;
    float m_list_highlight_y;
    char m_list_more_above;
    char m_list_more_below;
    float m_list_up_row_y, m_list_up_row_h;
    float m_list_down_row_y, m_list_down_row_h;
    int m_list_scroll;
    // Starts at 400 after ResetFields.
    int m_list_scroll_delay;
    double m_list_open_time;
    float m_list_x, m_list_y;
    char m_list_touch_state;

    // Checkbox.
    char m_cb_state;
    float m_cb_text_end_x;

    // Choice.
    char m_choice_arrows;
    int m_choice_sel;
    int m_choice_num;
    MWIN_STR_CB m_choice_str_cb;
    const char** m_choice_strings;
    char m_choice_from_token;
    char m_choice_highlight_cbs;
    // -1 when no item is highlighted.
    int m_choice_highlighted;
    char m_choice_double_width;
    float m_choice_width_mult;

    // Panel.
    char m_panel_allow_no_pos;
    int m_panel_pos;
    int m_panel_last_pos;
    char* m_panel_multisel_flags;
    int m_panel_num;
    int m_panel_per_page;
    char m_panel_per_page_mode;
    char m_panel_multisel;
    char m_panel_toggle_mode;
    char m_panel_show_sel;
    MWIN_STR_CB m_panel_str_cb;
    const char** m_panel_strings;
    char m_panel_from_token;
    MWIN_BUTTON_RENDER_CB m_panel_row_cb;
    void* m_panel_row_cb_user;
    float m_panel_display_pos;
    float m_panel_row_height;
    int m_panel_max_str_len;
    char m_panel_sidebar_shown;
    float m_panel_text_width;
    float m_panel_sidebar_x, m_panel_sidebar_w, m_panel_sidebar_y, m_panel_sidebar_h;
    float m_panel_sidebar_right, m_panel_sidebar_bottom;
    float m_panel_thumb_x, m_panel_thumb_w, m_panel_thumb_top, m_panel_thumb_bottom;
    float m_panel_thumb_length, m_panel_thumb_raw_length;
    float m_panel_track_top, m_panel_track_bottom, m_panel_track_length;
    _ColourRGBA* m_panel_entry_colours;
    // Two touch samples, with positions and times side by side.
    float m_panel_touch_y[2];
    double m_panel_touch_time[2];
    float m_panel_touch_start_display_pos;
    float m_panel_flick_speed;

    // Picture.
    signed char m_pic_state;
    EngTexture* m_pic_texture;
    EngPicture* m_pic_picture;
    char m_pic_animate;
    float m_pic_rect_flag;
    float m_pic_left, m_pic_top, m_pic_right, m_pic_bottom;
    float m_pic_borders_flag;
    float m_pic_border_left, m_pic_border_top, m_pic_border_right, m_pic_border_bottom;

    // Pie.
    float m_pie_value;
    float m_pie_max;
    float m_pie_colours[9];  // wedge, disk, rim: r, g, b each
    // ResetFields does not touch these lists; the destructor destroys them at its very end.
    EngTriangleList m_pie_lists[3];

    // Range.
    float m_range_min, m_range_max;
    float m_range_low, m_range_high;
    float m_range_min_span;
    char m_range_auto_text;
    int m_range_prefix_len;
    char m_range_user_changed;
    // Starts at -2 after ResetFields.
    signed char m_range_dragged_part;
    float m_range_drag_offset;

    // Bound variable.
    _MWinButtonVariable m_var;

    // Dragging, shared by the kinds that drag.
    char m_dragging;
    float m_drag_float;
    float m_drag_offset;

    // Custom background.
    char m_custom_back_on;
    // One record per draw state, zeroed by ResetFields.
    _MWinButtonCustomBack m_custom_back[MWIN_NUM_TEXTURE_STATES];

    // Read by GetRenderState; the -1 that ResetFields sets means no override.
    EngInt32 m_override_render_state;
    char m_left_arrow;
    char m_right_arrow;
    // PostHandleKeyDown consults this callback.
    MWIN_BUTTON_KEY_DOWN_CB m_key_down_cb;

    // Texts.
    char* m_text[2];
    int m_text_len[2];
    // Should be 0 once the texts are freed; the destructor reports it otherwise.
    int m_text_alloc_count;

    MWIN_BUTTON_RENDER_CB m_extra_render_cb;
    int m_extra_render_value;
    void* m_extra_render_user;
    void* m_strings_cb_user;

    char m_text_scale_relative;
    // Freed by the destructor.
    char* m_scroll_text;
    int m_scroll_text_len;
    float m_scroll_speed;
    float m_scroll_offset;

    // Copied with MWinCopyID. CopyFromOtherButton gives two controls the same id.
    MWinID m_id;
    MWin* m_mw;
    // May be null, so the methods that need it check first.
    MWinWindow* m_window;
    MWinGroup* m_group;
    MWinButton* m_prev;
    MWinButton* m_next;
    // The original area is in the window's original coordinates. The actual area is what the
    // pointer test in Enable and the cursor warp use.
    _Dimension m_orig_area;
    _Dimension m_actual_area;
    _Dimension m_render_area;
    // -1 after ResetFields or after a failed SetType.
    _MWinButtonType m_type;

    // Text look.
    float m_text_scale_x, m_text_scale_y;
    _ColourRGBA m_text_colour;
    char m_tint_mode;
    _ColourRGBA m_tint_colour;
    char m_button_colour_on;
    _ColourRGBA m_button_colour;
    _ColourRGBA m_back_colour;

    MWinID m_texbut_id;
    // -1 means no background texture.
    int m_texbut_num;
    // Returned by GetCallbackA and GetCallbackB.
    int m_cb_a;
    int m_cb_b;
    MWinID m_font_id;
    int m_font_num;
    _MWinTextAlign m_align;
    char m_multiline;
    char m_shrink;
    float m_text_margin;
    // Cleared before the texts are set, both in the constructor and in a full copy.
    char m_lang_on;
    char m_lang_token[MWIN_BUTTON_TOKEN_SIZE];
    int m_lang_token_num;
    int m_lang_num_sub_texts;

    // A private existence record, for call-outs that must not share the static slots. StillExists
    // never reads the control itself; a record without a full set of ids cannot be checked and
    // answers 1.
    void FillExistCheck(_MWinButtonExistCheck* check);
    // Static, so it can be asked about a control whose storage may already be gone.
    static char StillExists(const _MWinButtonExistCheck* check, const MWinButton* button);

protected:
    _Dimension PictureArea();
    const char* PanelEntryText(int entry);
    void PanelEntriesSet(int num, int per_page);
    int PanelRowState(int row, char before_end);
    char ListIsKind(const char* function);
    const char* ListEntryText(int entry);
    void ListEntriesSet(int num);
    int ListLimitToShown(int entry);
    int TextEditRoom();
    char TextEditRegisterNumber(int value, int num_chars_plus_one);
    void TextEditPerKeyCallback();
    // Frees nothing, so it is only for a control that holds no allocations.
    void ResetFields();
    // Asks the root for a redraw, and does nothing without a root.
    void RedrawNeeded();
    void RecomputeBackColour();
    const char* GetItemText(MWIN_STR_CB cb, const char** strings, char from_token, int num, int item);
    // Writes a position or state into the bound variable when its kind is among the given bits
    // (MWIN_VAR_BIT); reads it back for the kinds 1 to 8.
    void WriteRegisteredVariableInt(int value, EngUInt32 kinds);
    int ReadRegisteredVariableInt(char* found);

private:
    // Returns 1 when a window is set; otherwise logs under the given function name and returns 0.
    char HasParentWindow(const char* function) const;
    // Shared by both copy operations.
    void CopyTextLookFrom(const MWinButton* other);
    char FinishCustomBack(_MWinButtonCustomBack* rec, float left, float top, float right, float bottom, float r,
                          float g, float b, float a);
    // Changed only by the constructor's last step and by the destructor of a created control.
    static int num_live_buttons;
};

// x and w of a control scaled from a window's original size to its actual size.
void MWinButton_CalcActualXPosAndWidth(float x, float w, float orig_total, float origin, float actual_total,
                                       float offset, float* out_x, float* out_w);

#endif
