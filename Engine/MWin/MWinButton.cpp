// MWinButton: construction, identity, state flags, focus and tab stops, and the base input
// handling that the window routes to a control.
#include "Engine/MWin/MWinButton.h"

#include <cstdlib>
#include <cstring>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngMemory.h"
#include "Engine/MWin/MWin.h"
#include "Engine/MWin/MWinCollection.h"
#include "Engine/MWin/MWinFonts.h"
#include "Engine/MWin/MWinGroup.h"
#include "Engine/MWin/MWinTextures.h"
#include "Engine/MWin/MWinWindow.h"

// Counts the controls whose constructor ran to its end. Only those controls are taken off again in
// the destructor, so a control that returned early never moves the count.
int MWinButton::num_live_buttons = 0;

// Negative x, y, w or h ask for defaults. Every kind but basic takes its sizes from the layout
// settings, and a negative position centres the control in its window's original area. An early
// return leaves the object with its ResetFields values plus whatever was set so far, with
// m_created 0 and not counted.
MWinButton::MWinButton(MWin* mw, const char* id, MWinGroup* group, _MWinButtonType type, const char* texbut_id,
                       const char* text, float x, float y, float w, float h)
{
    DebugAssert(mw != nullptr, ENG_FUNC, "No mw");
    // Runs before the first early return, so the destructor of a half-built control finds null
    // pointers and m_created 0.
    ResetFields();
    if (!mw)
        return;
    m_mw = mw;
    // The id is copied before the group check, so even a control that stops there carries its id.
    MWinCopyID(m_id, id);
    DebugAssert(group != nullptr, ENG_FUNC, "No Group");
    if (!group)
        return;
    // The window comes from the group and is only asserted, not required. Later steps test
    // m_window before using it.
    MWinWindow* window = group->GetWindow();
    DebugAssert(window != nullptr, ENG_FUNC, "No Window");
    m_group = group;
    m_window = window;
    m_type = type;
    m_enabled = 1;
    m_shown = 1;
    m_bounce_eligible = 1;
    m_bounce_phase = 0.0f;
    m_bounce_strength = 1.0f;
    // Shrink-to-fit starts from the root's setting; SetShrinkTextToFit changes it for each
    // control.
    m_shrink = m_mw->GetSettings()->shrink_text_to_fit;
    SetBackTexButToTexBut(texbut_id);

    // A basic control keeps whatever sizes it was given, negative ones included. Other kinds swap
    // a negative width or height for the layout's default.
    if (type != MWIN_BUTTON_TYPE_BASIC)
    {
        MWinLayoutSettings* layout = GetLayoutSettings();
        if (!layout)
            return;  // stays uncreated and uncounted
        if (w < 0.0f)
            w = layout->default_button_width;
        if (h < 0.0f)
            h = layout->default_button_height;
    }
    if (m_window)
    {
        // Centring uses the window's original area and the size resolved above. Example: a window
        // 800 wide and a control 200 wide with x -1 give x = 400 - 100 = 300.
        const _Dimension* win = m_window->GetOrigAreaP();
        if (x < 0.0f)
            x = win->w / 2.0f - w / 2.0f;
        if (y < 0.0f)
            y = win->h / 2.0f - h / 2.0f;
    }

    // These repeat the values ResetFields gives, so a change to a default has to be made in both
    // places.
    m_text_scale_relative = 0;
    m_text_scale_x = 1.0f;
    m_text_scale_y = 1.0f;
    m_align = MWIN_TEXT_ALIGN_CENTRE;
    m_tint_mode = 0;
    m_tint_colour = {1.0f, 1.0f, 1.0f, 1.0f};
    m_button_colour_on = 0;
    m_button_colour = {1.0f, 1.0f, 1.0f, 1.0f};
    m_back_colour = {1.0f, 1.0f, 1.0f, 1.0f};
    SetOrigPos(x, y, w, h);
    SetFont(MWIN_FONT_DEFAULT);
    m_text_colour = {0.0f, 0.0f, 0.0f, 1.0f};
    // Reset needs m_type. It makes basic, push and static controls ready and hands the other kinds
    // to their own reset.
    Reset();
    // m_created and the two check words go together: AreWeStillCreatedOk wants m_created 1 and
    // m_check2 equal to m_check1 + 1.
    m_created = 1;
    int r = rand();
    // r % 65533 lies in 0..65532, so m_check1 is 1..65533 and m_check2 is 2..65534. Neither is 0
    // and the + 1 never wraps, so the zeroed words of ResetFields or of the destructor always fail
    // the check. Example: r 65533 gives m_check1 1 and m_check2 2.
    m_check1 = (EngUInt16)(r % 65533 + 1);
    m_check2 = (EngUInt16)(m_check1 + 1);
    // The language flag is cleared before the texts are set, as CopyFromOtherButton also does.
    m_lang_on = 0;
    // Text 0 takes the given text and text 1 starts freed.
    AllocAndSetText(0, text);
    FreeText(1);
    SetTextLanguageToken("");
    // The control is counted last, once every step has passed.
    num_live_buttons++;
}

MWinButton::~MWinButton()
{
    // Messages still queued for this control are dropped only while the root is on and the window
    // has a collection.
    if (m_mw && m_mw->IsOn() && m_window && m_window->GetCollection())
        m_mw->RemoveAnyQueuedMessagesForButton(this, m_window, m_window->GetCollection());
    EngFree(m_scroll_text, 0, ENG_FUNC);
    m_scroll_text = nullptr;
    // Texts are freed only for a created control, since the constructor allocates them only after
    // setting m_created.
    if (m_created)
        FreeTexts();
    EngFree(m_te_buffer, 0, ENG_FUNC);
    m_te_buffer = nullptr;
    PanelFree();
    // Called by its qualified name, so the base version runs; inside a destructor a subclass's
    // override would not be reached anyway.
    MWinButton::DestroyGraphicsObjects();
    // By this point every text allocation should have been returned. A count left over is
    // reported, not corrected.
    if (m_text_alloc_count != 0)
        DebugError(ENG_FUNC, "Text alloc count: %d", m_text_alloc_count);
    // Only a control that was counted at construction leaves the count.
    if (m_created)
        num_live_buttons--;
    // Clearing the creation marks and resetting the fields makes AreWeStillCreatedOk answer 0 for
    // this object from here on.
    m_created = 0;
    m_check1 = 0;
    ResetFields();
    // The pie triangle lists lie outside ResetFields and are destroyed separately, last.
    for (EngTriangleList& list : m_pie_lists)
        list.Destroy();
}

// Puts every plain field back to its empty value without freeing anything. It is only called where
// nothing is held: at the start of the constructor, and at the end of the destructor after the
// frees. The pie triangle lists are left alone.
void MWinButton::ResetFields()
{
    m_created = 0;
    m_check1 = m_check2 = 0;
    // A control is not ready until Reset runs for its kind.
    m_ready = m_active = m_pressed = 0;
    m_enabled = m_shown = m_bounce_eligible = 1;
    m_bounce_phase = 0.0f;
    m_bounce_strength = 1.0f;
    m_on_screen = 1;
    m_editing = 0;

    m_cb = nullptr;
    m_cb_2 = nullptr;
    m_plain_cb = nullptr;
    m_plain_cb_2 = nullptr;
    m_cb_user = nullptr;
    m_mouse_wheel_cb = nullptr;

    m_te_caret_visible = m_te_caret_mode = 0;
    m_te_buffer = nullptr;
    m_te_buffer_size = 0;
    m_te_caret_pos = 0;
    m_te_max_length = MWIN_BUTTON_TEXTEDIT_MAX_LENGTH;
    m_te_type = MWIN_TEXTEDIT_TYPE_TEXT;
    m_te_start_editing_cb = nullptr;
    m_te_clear_on_start = m_te_per_key_cb = m_te_hide_letters = m_te_first_letter_caps = 0;

    m_list_pos = m_list_num = 0;
    m_list_str_cb = nullptr;
    m_list_strings = nullptr;
    m_list_from_token = m_list_open = 0;
    // -1 marks no list entry.
    m_list_first = m_list_end = m_list_highlight = m_list_anchor = -1;
    m_list_body_y = m_list_body_h = m_list_top_cap_y = m_list_top_cap_h = -1.0f;
    m_list_bottom_cap_y = m_list_bottom_cap_h = m_list_highlight_y = -1.0f;
    m_list_more_above = m_list_more_below = 0;
    m_list_up_row_y = m_list_up_row_h = m_list_down_row_y = m_list_down_row_h = -1.0f;
    m_list_scroll = 0;
    m_list_scroll_delay = 400;
    m_list_open_time = 0.0;
    m_list_x = m_list_y = 0.0f;
    m_list_touch_state = 0;

    // m_cb_state is the checkbox's state and has nothing to do with the m_cb callbacks.
    m_cb_state = 0;
    m_cb_text_end_x = 0.0f;

    m_choice_arrows = 0;
    m_choice_sel = m_choice_num = 0;
    m_choice_str_cb = nullptr;
    m_choice_strings = nullptr;
    m_choice_from_token = m_choice_highlight_cbs = 0;
    // -1 means no choice item is highlighted.
    m_choice_highlighted = -1;
    m_choice_double_width = 0;
    m_choice_width_mult = 0.0f;

    m_panel_allow_no_pos = 0;
    m_panel_pos = m_panel_last_pos = 0;
    m_panel_multisel_flags = nullptr;
    m_panel_num = m_panel_per_page = 0;
    m_panel_per_page_mode = m_panel_multisel = m_panel_toggle_mode = 0;
    m_panel_show_sel = 1;
    m_panel_str_cb = nullptr;
    m_panel_strings = nullptr;
    m_panel_from_token = 0;
    m_panel_row_cb = nullptr;
    m_panel_row_cb_user = nullptr;
    m_panel_display_pos = m_panel_row_height = 0.0f;
    m_panel_max_str_len = 0;
    m_panel_sidebar_shown = 0;
    m_panel_text_width = 0.0f;
    m_panel_sidebar_x = m_panel_sidebar_w = m_panel_sidebar_y = m_panel_sidebar_h = 0.0f;
    m_panel_sidebar_right = m_panel_sidebar_bottom = 0.0f;
    m_panel_thumb_x = m_panel_thumb_w = m_panel_thumb_top = m_panel_thumb_bottom = 0.0f;
    m_panel_thumb_length = m_panel_thumb_raw_length = 0.0f;
    m_panel_track_top = m_panel_track_bottom = m_panel_track_length = 0.0f;
    m_panel_entry_colours = nullptr;
    m_panel_touch_y[0] = m_panel_touch_y[1] = 0.0f;
    m_panel_touch_time[0] = m_panel_touch_time[1] = 0.0;
    m_panel_touch_start_display_pos = m_panel_flick_speed = 0.0f;

    m_pic_state = 0;
    m_pic_texture = nullptr;
    m_pic_picture = nullptr;
    m_pic_animate = 0;
    m_pic_rect_flag = 0.0f;
    m_pic_left = m_pic_top = m_pic_right = m_pic_bottom = 0.0f;
    m_pic_borders_flag = 0.0f;
    m_pic_border_left = m_pic_border_top = m_pic_border_right = m_pic_border_bottom = 0.0f;

    m_pie_value = 0.5f;
    m_pie_max = 1.0f;
    for (float& c : m_pie_colours)
        c = 0.0f;

    m_range_min = 0.0f;
    m_range_max = 1.0f;
    // The range starts at 0.25..0.75 inside limits of 0..1, with a minimum span of 0.1.
    m_range_low = 0.25f;
    m_range_high = 0.75f;
    m_range_min_span = 0.1f;
    m_range_auto_text = 0;
    m_range_prefix_len = 0;
    m_range_user_changed = 0;
    m_range_dragged_part = -2;
    m_range_drag_offset = 0.0f;

    // Zeroing the bound variable nulls every pointer and sets its type to MWIN_VAR_NONE, which is
    // 0.
    memset(&m_var, 0, sizeof(m_var));

    m_dragging = 0;
    m_drag_float = m_drag_offset = 0.0f;

    m_custom_back_on = 0;
    // Each state's custom background starts with no textures and an empty filename.
    memset(m_custom_back, 0, sizeof(m_custom_back));

    // -1 means no override; GetRenderState honours only values of 0 or more.
    m_override_render_state = -1;
    m_left_arrow = m_right_arrow = 0;
    m_key_down_cb = nullptr;

    m_text[0] = m_text[1] = nullptr;
    m_text_len[0] = m_text_len[1] = 0;
    m_text_alloc_count = 0;

    m_extra_render_cb = nullptr;
    m_extra_render_value = 0;
    m_extra_render_user = nullptr;
    m_strings_cb_user = nullptr;

    m_text_scale_relative = 0;
    m_scroll_text = nullptr;
    m_scroll_text_len = 0;
    m_scroll_speed = 1.0f;
    m_scroll_offset = 0.0f;

    m_id[0] = 0;
    m_mw = nullptr;
    m_window = nullptr;
    m_group = nullptr;
    m_prev = m_next = nullptr;
    m_orig_area = {0.0f, 0.0f, 0.0f, 0.0f};
    m_actual_area = m_orig_area;
    m_render_area = m_orig_area;
    // -1 is the invalid type, the same value SetType stores on a bad type.
    m_type = (_MWinButtonType)-1;

    m_text_scale_x = m_text_scale_y = 1.0f;
    m_text_colour = {0.0f, 0.0f, 0.0f, 1.0f};
    m_tint_mode = 0;
    m_tint_colour = {1.0f, 1.0f, 1.0f, 1.0f};
    m_button_colour_on = 0;
    m_button_colour = {1.0f, 1.0f, 1.0f, 1.0f};
    m_back_colour = {1.0f, 1.0f, 1.0f, 1.0f};

    m_texbut_id[0] = 0;
    // -1 means no background texture; HasBackTex tests for 0 or more.
    m_texbut_num = -1;
    m_cb_a = m_cb_b = 0;
    m_font_id[0] = 0;
    m_font_num = MWIN_FONT_NUM_STANDARD;
    m_align = MWIN_TEXT_ALIGN_CENTRE;
    m_multiline = 0;
    m_shrink = 0;
    m_text_margin = 0.0f;
    m_lang_on = 0;
    m_lang_token[0] = 0;
    m_lang_token_num = -1;
    m_lang_num_sub_texts = 0;
}

// Without a root there is nothing to ask for a redraw, so it does nothing.
void MWinButton::RedrawNeeded()
{
    if (m_mw)
        m_mw->RenderNeeded();
}

// Always clears the bounce phase. Basic, push and static controls only become ready, and the other
// listed kinds delegate to their own reset. Any other kind, such as frame or script, is left as it
// is, m_ready included.
void MWinButton::Reset()
{
    m_bounce_phase = 0.0f;
    switch (m_type)
    {
    case MWIN_BUTTON_TYPE_BASIC:
    case MWIN_BUTTON_TYPE_PUSH:
    case MWIN_BUTTON_TYPE_STATIC:
        m_ready = 1;
        break;
    case MWIN_BUTTON_TYPE_TEXTEDIT:
        TextEditReset();
        break;
    case MWIN_BUTTON_TYPE_LIST:
        ListReset();
        break;
    case MWIN_BUTTON_TYPE_CHECKBOX:
        CheckboxReset();
        break;
    case MWIN_BUTTON_TYPE_CHOICE:
        ChoiceReset();
        break;
    case MWIN_BUTTON_TYPE_PANEL:
        PanelReset();
        break;
    case MWIN_BUTTON_TYPE_PIE:
        PieReset();
        break;
    case MWIN_BUTTON_TYPE_RANGE:
        RangeReset();
        break;
    default:
        break;
    }
}

// Rejects a type outside 0..MWIN_NUM_BUTTON_TYPES - 1. On failure the type becomes -1 rather than
// keeping its old value, and 0 is returned.
char MWinButton::SetType(_MWinButtonType type)
{
    if ((int)type >= MWIN_NUM_BUTTON_TYPES || (int)type < 0)
    {
        DebugError(ENG_FUNC, "Invalid Type %d", (int)type);
        m_type = (_MWinButtonType)-1;
        return 0;
    }
    m_type = type;
    return 1;
}

char MWinButton::AreWeStillCreatedOk() const
{
    return m_created == 1 && m_check2 == (EngUInt16)(m_check1 + 1);
}

// Copies the other control's id, background, original area, shown and enabled state, type, font,
// multiline flag, language token and text look. A full copy also takes over the other's default
// and escape roles in this control's window, copies both texts and refreshes the font colour and
// scale. Returns 0 only when other is null.
char MWinButton::CopyFromOtherButton(MWinButton* other, char full_copy)
{
    if (!other)
    {
        DebugError(ENG_FUNC, "No button.");
        return 0;
    }
    MWinCopyID(m_id, other->m_id);
    SetBackTexButToTexBut(other->m_texbut_id);
    SetOrigArea(&other->m_orig_area);
    // Showing is a plain flag set without a redraw request. Hiding goes through Hide, so an active
    // control is deactivated first.
    if (other->m_shown)
        m_shown = 1;
    else
        Hide();
    // Enable and Disable do nothing when the state already matches.
    if (other->m_enabled)
        Enable();
    else
        Disable();
    if (full_copy)
    {
        // The roles are set in this control's own window, which may differ from the other
        // control's window.
        if (m_window && other->IsDefaultButtonOfParentWindow())
            m_window->SetDefaultButton(this);
        if (m_window && other->IsEscapeButtonOfParentWindow())
            m_window->SetEscapeButton(this);
        SetType(other->m_type);
        SetFont(other->m_font_id);
        m_lang_on = 0;
        AllocAndSetText(0, other->m_text[0]);
        AllocAndSetText(1, other->m_text[1]);
    }
    else
    {
        SetType(other->m_type);
        SetFont(other->m_font_id);
    }
    m_multiline = other->m_multiline;
    SetTextLanguageToken(other->m_lang_token);
    CopyTextLookFrom(other);
    if (full_copy)
        UpdateTextFontColourAndScale();
    return 1;
}

// The text colour, scale and alignment and the tint, which both copies take over.
void MWinButton::CopyTextLookFrom(const MWinButton* other)
{
    m_text_colour = other->m_text_colour;
    m_text_scale_x = other->m_text_scale_x;
    m_text_scale_y = other->m_text_scale_y;
    m_text_scale_relative = other->m_text_scale_relative;
    m_align = other->m_align;
    // The tint goes through SetColour instead of a plain copy.
    SetColour(&other->m_tint_colour);
}

// Takes the font and text look but not the id, texts or state. Returns 0 only when other is null;
// update_font_now decides whether the font colour and scale are refreshed at once.
char MWinButton::CopyFontFromOtherButton(MWinButton* other, char update_font_now)
{
    if (!other)
    {
        DebugError(ENG_FUNC, "No button.");
        return 0;
    }
    SetFont(other->m_font_id);
    CopyTextLookFrom(other);
    if (update_font_now)
        UpdateTextFontColourAndScale();
    return 1;
}

// ---- State ----

void MWinButton::Enable()
{
    // Moving the pointer over the control can enable controls again.
    static char inside_enable = 0;
    // The guard is a single static shared by every control. While one Enable is inside
    // HandleMouseMove, a nested Enable of any control returns without enabling it.
    if (m_enabled || inside_enable)
        return;
    inside_enable = 1;
    m_enabled = 1;
    // Only when the shown control lies under the pointer does the window redo its mouse-move
    // handling, so the hover state catches up with the re-enabled control.
    if (m_shown && m_mw && m_window && m_mw->IsMouseViewportCursorInArea(&m_actual_area))
        m_window->HandleMouseMove();
    RedrawNeeded();
    inside_enable = 0;
}

void MWinButton::Disable()
{
    // Deactivating first lets a list close, an edit end or a panel drop its state while the
    // control still counts as enabled.
    if (!m_enabled)
        return;
    if (m_active)
        Deactivate();
    m_enabled = 0;
    RedrawNeeded();
}

void MWinButton::Hide()
{
    // Deactivates even an already hidden control. A redraw is asked for only when the shown flag
    // changes.
    if (m_active)
        Deactivate();
    if (m_shown)
    {
        m_shown = 0;
        RedrawNeeded();
    }
}

void MWinButton::SetOverrideRenderState(_MWinTextureState state)
{
    m_override_render_state = (EngInt32)state;
}

_MWinTextureState MWinButton::GetRenderState()
{
    // The first matching state wins, in this order: override, disabled, pressed, active, normal.
    // Example: a disabled control still marked pressed draws as disabled.
    if (m_override_render_state >= 0)
        return (_MWinTextureState)m_override_render_state;
    if (!m_enabled)
        return MWIN_TEXTURE_STATE_DISABLED;
    if (m_pressed)
        return MWIN_TEXTURE_STATE_PRESSED;
    if (m_active)
        return MWIN_TEXTURE_STATE_ACTIVE;
    return MWIN_TEXTURE_STATE_NORMAL;
}

char MWinButton::IsATabStop()
{
    // Tabbing skips hidden or disabled controls, static and frame controls, and push buttons that
    // have neither a screen controller in their window nor any of the four callbacks.
    if (!m_enabled || !m_shown)
        return 0;
    if (m_type == MWIN_BUTTON_TYPE_PUSH)
    {
        char has_controller = m_window && m_window->GetController() != nullptr;
        if (!has_controller && !m_cb && !m_cb_2 && !m_plain_cb && !m_plain_cb_2)
            return 0;
    }
    if (m_type == MWIN_BUTTON_TYPE_STATIC || m_type == MWIN_BUTTON_TYPE_FRAME)
        return 0;
    return 1;
}

// Whether the control sits in a window yet; logs the asking function's name when it does not.
char MWinButton::HasParentWindow(const char* function) const
{
    if (m_window)
        return 1;
    DebugError(function, "No parent");
    return 0;
}

char MWinButton::SetEscapeButtonForParentWindow()
{
    if (!HasParentWindow(ENG_FUNC))
        return 0;
    m_window->SetEscapeButton(this);
    return 1;
}

char MWinButton::SetDefaultButtonForParentWindow()
{
    if (!HasParentWindow(ENG_FUNC))
        return 0;
    m_window->SetDefaultButton(this);
    return 1;
}

char MWinButton::IsEscapeButtonOfParentWindow()
{
    // In each of these four role questions the && stops before m_window is read when it is null.
    // HasParentWindow then logs under the asking function's name.
    return HasParentWindow(ENG_FUNC) && m_window->GetEscapeButton() == this;
}

char MWinButton::IsDefaultButtonOfParentWindow()
{
    return HasParentWindow(ENG_FUNC) && m_window->GetDefaultButton() == this;
}

char MWinButton::IsHideButtonOfParentWindow()
{
    return HasParentWindow(ENG_FUNC) && m_window->GetHideButton() == this;
}

char MWinButton::IsExtraButtonOfParentWindow()
{
    return HasParentWindow(ENG_FUNC) && m_window->GetExtraButton() == this;
}

void MWinButton::MoveCursorToButtonsCenter()
{
    if (!m_mw)
        return;
    // The centre is cut to whole units before the warp. Example: x 10 and w 5 give 12.5, which is
    // cut to 12.
    int x = (int)(m_actual_area.x + m_actual_area.w / 2.0f);
    int y = (int)(m_actual_area.y + m_actual_area.h / 2.0f);
    // The root warps the system cursor and feeds the toolkit the same spot directly.
    m_mw->WarpCursorTo((float)x, (float)y);
}

// ---- Questions the window asks before routing ----

char MWinButton::ShouldTick()
{
    // Matches the guard at the top of Tick.
    return m_ready && m_enabled && m_shown;
}

// Not a pure question. When the control is ready but not active, enabled and shown, it drops any
// press and drag, just as HandleMouseButtonPressed does. The down and last arguments are not read.
char MWinButton::ShouldHandleMouseButtonPressed(char other_button, char, char)
{
    if (!m_ready)
        return 0;
    if (m_active && m_enabled && m_shown)
        return other_button ? 0 : 1;
    m_pressed = 0;
    m_dragging = 0;
    return 0;
}

char MWinButton::ShouldHandleMouseButtonDoubleClicked(char other_button)
{
    return m_ready && m_active && m_shown && m_enabled && !other_button;
}

char MWinButton::ShouldHandleMouseMove()
{
    // Disabled controls still get mouse moves, so drags and hover keep working on them.
    return m_ready && m_shown;
}

char MWinButton::ShouldKeepFocusOnMouseMove()
{
    return m_ready && m_active;
}

char MWinButton::ShouldHandleMouseWheel()
{
    return m_ready && m_active && m_shown;
}

char MWinButton::ShouldHandleKeyDown()
{
    return m_ready && m_active && m_shown && m_enabled;
}

char MWinButton::ShouldHandleKeyDownUChar()
{
    return m_ready && m_active && m_shown && m_enabled;
}

char MWinButton::ShouldHandleKeyUp()
{
    // Can answer yes even though the base HandleKeyUp handles nothing.
    return m_ready && m_active && m_shown;
}

// ---- Virtual operations ----

char MWinButton::CreateGraphicsObjects()
{
    // The result is only that of the custom background; the pie's own result is not checked. The
    // actual area is recomputed last.
    char ok = CreateCustomTexBut();
    if (m_type == MWIN_BUTTON_TYPE_PIE)
        PieCreateGraphicsObjects();
    UpdateActualArea();
    return ok;
}

void MWinButton::DestroyGraphicsObjects()
{
    DestroyCustomTexBut();
    if (m_type == MWIN_BUTTON_TYPE_PIE)
        PieDestroyGraphicsObjects();
}

void MWinButton::PositionUpdated()
{
    if (m_type == MWIN_BUTTON_TYPE_PIE)
        PieUpdatePositions();
    else if (m_type == MWIN_BUTTON_TYPE_PANEL)
        PanelUpdateNumPerPageVar(-99);
    RedrawNeeded();
}

char MWinButton::Tick()
{
    if (!m_ready || !m_enabled || !m_shown)
        return 0;
    switch (m_type)
    {
    case MWIN_BUTTON_TYPE_PANEL:
        return PanelTick();
    case MWIN_BUTTON_TYPE_LIST:
        return ListTick();
    case MWIN_BUTTON_TYPE_TEXTEDIT:
        return TextEditTick();
    default:
        // Every kind without its own tick, including push, static, checkbox, choice, pie and
        // range, runs the picture tick.
        return PictureTick();
    }
}

char MWinButton::HandleMouseButtonPressed(char other_button, char down, char)
{
    if (!m_ready)
        return 0;
    if (!(m_active && m_enabled && m_shown))
    {
        m_pressed = 0;
        m_dragging = 0;
        return 0;
    }
    if (other_button)
        return 0;
    RedrawNeeded();
    // List, checkbox, choice, panel and range controls take both the press and the release
    // themselves. Only choice reports its own result; the others always report handled.
    switch (m_type)
    {
    case MWIN_BUTTON_TYPE_LIST:
        ListHandleMouseButtonPressed(0, down);
        return 1;
    case MWIN_BUTTON_TYPE_CHECKBOX:
        CheckboxHandleMouseButtonPressed(0, down);
        return 1;
    case MWIN_BUTTON_TYPE_CHOICE:
        return ChoiceHandleMouseButtonPressed(0, down);
    case MWIN_BUTTON_TYPE_PANEL:
        PanelHandleMouseButtonPressed(0, down);
        return 1;
    case MWIN_BUTTON_TYPE_RANGE:
        RangeHandleMouseButtonPressed(0, down);
        return 1;
    default:
        break;
    }
    // Other kinds act on the release. A release that ends a drag is not a click and reports
    // unhandled.
    if (!down && m_dragging)
    {
        m_dragging = 0;
        return 0;
    }
    if (down)
    {
        m_pressed = 1;
        return 1;
    }
    // A release with no press before it is still handled but calls nothing.
    if (m_pressed)
    {
        m_pressed = 0;
        if (m_type == MWIN_BUTTON_TYPE_TEXTEDIT)
            TextEditHandleMousePress();
        else
            CallCallback();
    }
    return 1;
}

char MWinButton::HandleMouseButtonDoubleClicked(char other_button)
{
    if (!m_ready || !m_active || !m_shown || other_button || !m_enabled)
        return 0;
    switch (m_type)
    {
    case MWIN_BUTTON_TYPE_PUSH:
    {
        // A double click on a push button is a second click. The release may close the screen,
        // but the press does not call out, so the control is still there for the release.
        HandleMouseButtonPressed(0, 1, 0);
        return HandleMouseButtonPressed(0, 0, 0);
    }
    case MWIN_BUTTON_TYPE_CHECKBOX:
        return CheckboxHandleMouseButtonDoubleClicked(0);
    case MWIN_BUTTON_TYPE_CHOICE:
        return ChoiceHandleMouseButtonDoubleClicked(0);
    case MWIN_BUTTON_TYPE_PANEL:
        return PanelHandleMouseButtonDoubleClicked(0);
    // Other kinds, lists and text fields among them, ignore double clicks.
    default:
        return 0;
    }
}

void MWinButton::HandleMouseButtonPressCanceled()
{
    if (!m_ready)
        return;
    m_pressed = 0;
    m_dragging = 0;
}

void MWinButton::HandleMouseMove()
{
    if (!m_ready || !m_shown)
        return;
    // While a drag is on, range and panel follow the pointer and any other kind simply ends the
    // drag. Otherwise only lists and choices track the pointer.
    if (m_dragging)
    {
        if (m_type == MWIN_BUTTON_TYPE_RANGE)
            RangeHandleDragging();
        else if (m_type == MWIN_BUTTON_TYPE_PANEL)
            PanelHandleDragging();
        else
            m_dragging = 0;
        return;
    }
    if (m_type == MWIN_BUTTON_TYPE_LIST)
        ListHandleMouseMove();
    else if (m_type == MWIN_BUTTON_TYPE_CHOICE)
        ChoiceHandleMouseMove();
}

char MWinButton::HandleMouseWheel(int delta)
{
    if (!m_ready || !m_active || !m_shown)
        return 0;
    // A wheel callback, when set, replaces the kind's own handling, and its answer is returned as
    // is.
    if (m_mouse_wheel_cb)
        return m_mouse_wheel_cb(delta);
    if (m_type == MWIN_BUTTON_TYPE_PANEL)
        return PanelHandleMouseWheel(delta);
    if (m_type == MWIN_BUTTON_TYPE_LIST)
        return ListHandleMouseWheel(delta);
    return 0;
}

char MWinButton::HandleKeyDown(int key)
{
    // The pointer resting on a greyed control gives it the focus, but never the keys: a disabled
    // control takes no press of any kind.
    if (!m_ready || !m_active || !m_shown || !m_enabled)
        return 0;
    // The control is recorded in the shared keys slot before the kind handlers run, since they may
    // call out and free it.
    FillStillExistsCheckInfo(MWIN_EXIST_SLOT_KEYS);
    char handled = 0;
    switch (m_type)
    {
    case MWIN_BUTTON_TYPE_PUSH:
        // Push buttons fire on space or key 13.
        if (key == ' ' || key == 13)
        {
            CallCallback();
            handled = 1;
        }
        break;
    case MWIN_BUTTON_TYPE_TEXTEDIT:
        handled = TextEditHandleKeyDown(key);
        break;
    case MWIN_BUTTON_TYPE_LIST:
        handled = ListHandleKeyDown(key);
        break;
    case MWIN_BUTTON_TYPE_CHOICE:
        handled = ChoiceHandleKeyDown(key);
        break;
    case MWIN_BUTTON_TYPE_PANEL:
        handled = PanelHandleKeyDown(key);
        break;
    case MWIN_BUTTON_TYPE_RANGE:
        handled = RangeHandleKeyDown(key);
        break;
    default:
        break;
    }
    // If the control is gone, the result is returned without touching this, so the key-down
    // callback is skipped.
    if (!DoesButtonStillExist(this, MWIN_EXIST_SLOT_KEYS))
        return handled;
    return PostHandleKeyDown(key, handled);
}

char MWinButton::PostHandleKeyDown(int key, char handled)
{
    // The key-down callback sees only keys the kind did not handle, and its answer becomes the
    // result.
    if (handled)
        return 1;
    if (m_key_down_cb)
        return m_key_down_cb(key, this);
    return 0;
}

char MWinButton::HandleKeyDownUChar(unsigned char c)
{
    // Only text fields take characters.
    if (m_ready && m_active && m_shown && m_enabled && m_type == MWIN_BUTTON_TYPE_TEXTEDIT)
        return TextEditHandleKeyDownUChar(c);
    return 0;
}

char MWinButton::HandleKeyUp(int)
{
    // The base class handles no key releases; subclasses may override this.
    return 0;
}

char MWinButton::KeepFocusOnMouseMove()
{
    if (!m_ready || !m_active)
        return 0;
    // Lists hold the focus while open, panel, script and range controls while dragging, and text
    // fields while editing.
    switch (m_type)
    {
    case MWIN_BUTTON_TYPE_LIST:
        return m_list_open;
    case MWIN_BUTTON_TYPE_PANEL:
    case MWIN_BUTTON_TYPE_SCRIPT:
    case MWIN_BUTTON_TYPE_RANGE:
        return m_dragging;
    case MWIN_BUTTON_TYPE_TEXTEDIT:
        return m_editing;
    default:
        return 0;
    }
}

void MWinButton::Activate()
{
    // A redraw is asked for only when the flag changes.
    if (!m_active)
    {
        m_active = 1;
        RedrawNeeded();
    }
}

void MWinButton::Deactivate()
{
    // A private existence record is used here rather than one of the shared slots.
    _MWinButtonExistCheck check;
    FillExistCheck(&check);
    // Only panels, lists and text fields have their own teardown. A list is closed without
    // choosing, but with its callback.
    if (m_type == MWIN_BUTTON_TYPE_PANEL)
        PanelDeactivate();
    else if (m_type == MWIN_BUTTON_TYPE_LIST)
        ListClose(0, 1);
    else if (m_type == MWIN_BUTTON_TYPE_TEXTEDIT)
        TextEditDeactivate();
    // Closing a list or ending an edit calls back, and the callback may have closed the screen.
    if (!StillExists(&check, this))
        return;
    // Called through the virtual slot, so a subclass's cancel runs too.
    HandleMouseButtonPressCanceled();
    m_dragging = 0;
    if (m_active)
    {
        m_active = 0;
        RedrawNeeded();
    }
}
