// MWinButton panel (kind 10): a list box showing a page of rows with a scroll sidebar when the
// entries do not fit; clicks select, double clicks and Enter confirm, the wheel, the sidebar and
// the keys scroll, typed first letters jump; optionally several rows can be selected at once.
#include <cstring>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngDevice.h"
#include "Engine/ALL/EngFont.h"
#include "Engine/ALL/EngMemory.h"
#include "Engine/ALL/EngWindow.h"
#include "Engine/MWin/MWin.h"
#include "Engine/MWin/MWinButton.h"
#include "Engine/MWin/MWinTextures.h"

// Returns 1 only when the key's entry in eng_key_down is exactly 2, and 0 for any other value.
static char KeyHeld(int key)
{
    return eng_key_down[key] == 2;
}

// The upper bound is applied before the lower one, so if low exceeds high the result is low.
static float ClampFloat(float v, float low, float high)
{
    if (v > high)
        v = high;
    if (v < low)
        v = low;
    return v;
}

// The highest display position: the last page starts there.
static float LastPageStart(int num, int per_page)
{
    // Example: 30 entries with 8 per page gives 22; 5 entries with 8 per page gives a negative
    // difference, so 0, and the list cannot scroll.
    int last = num - per_page;
    return last > 0 ? (float)last : 0.0f;
}

// Every text lookup in the panel comes through here, passing the current source fields (array,
// callback, token flag) and the entry count to GetItemText.
const char* MWinButton::PanelEntryText(int entry)
{
    return GetItemText(m_panel_str_cb, m_panel_strings, m_panel_from_token, m_panel_num, entry);
}

// Puts the panel back to an empty single-selection list and frees its arrays first. It stays not
// ready until entries are set; the -1 derives the rows per page from the layout's default button
// height.
void MWinButton::PanelReset()
{
    PanelFree();
    m_panel_allow_no_pos = 0;
    m_panel_pos = 0;
    m_panel_last_pos = 0;
    m_panel_num = 0;
    m_panel_multisel = 0;
    m_panel_toggle_mode = 0;
    m_panel_show_sel = 1;
    m_panel_str_cb = nullptr;
    m_panel_strings = nullptr;
    m_panel_from_token = 0;
    m_panel_row_cb = nullptr;
    m_panel_row_cb_user = nullptr;
    m_panel_display_pos = 0.0f;
    m_panel_max_str_len = 0;
    m_panel_flick_speed = 0.0f;
    m_type = MWIN_BUTTON_TYPE_PANEL;
    m_ready = 0;
    PanelUpdateNumPerPageVar(-1);
    PanelGetSidebarDimensions();
}

// Each pointer is nulled after freeing, so later checks see no array.
void MWinButton::PanelFree()
{
    EngFree(m_panel_multisel_flags, 0, ENG_FUNC);
    m_panel_multisel_flags = nullptr;
    EngFree(m_panel_entry_colours, 0, ENG_FUNC);
    m_panel_entry_colours = nullptr;
}

// A positive value fixes the row count and clears the mode. Zero or a negative value -m stores
// mode m and derives the count from the area height. -99 re-runs the stored mode, for example
// after the area changes, and does nothing when the count was fixed.
void MWinButton::PanelUpdateNumPerPageVar(int per_page)
{
    if (per_page == -99)
    {
        if (m_panel_per_page_mode == 0)
            return;
        per_page = -m_panel_per_page_mode;
    }
    if (per_page > 0)
    {
        m_panel_per_page = per_page;
        m_panel_per_page_mode = 0;
        PanelGetSidebarDimensions();
        return;
    }
    MWinLayoutSettings* layout = GetLayoutSettings();
    // Without a positive default height the division below is skipped, and the previous count and
    // mode remain.
    if (!layout || layout->default_button_height <= 0.0f)
    {
        DebugError(ENG_FUNC, "No default button height");
        return;
    }
    m_panel_per_page_mode = (char)-per_page;
    float row = layout->default_button_height;
    if (m_panel_per_page_mode == 2)
        row *= 0.66f;
    // Example: area height 300 and default height 30 give 10 rows in mode 1; mode 2 uses rows of
    // 19.8, giving 15.
    m_panel_per_page = (int)(m_actual_area.h / row);
    PanelGetSidebarDimensions();
}

// What every way of setting the entries does once the source is stored.
void MWinButton::PanelEntriesSet(int num, int per_page)
{
    m_panel_pos = m_panel_allow_no_pos ? -1 : 0;
    m_panel_last_pos = m_panel_pos;
    m_panel_num = num;
    PanelUpdateNumPerPageVar(per_page);
    // PanelAllocateMultiPos frees the entry colour array through PanelFree, so per-entry colours
    // must be set after the entries.
    PanelAllocateMultiPos();
    m_panel_display_pos = 0.0f;
    PanelGetSidebarDimensions();
    m_ready = 1;
}

// Keeps the caller's array pointer as the entry source. Zero entries are accepted.
void MWinButton::PanelSetStrings(int num, int per_page, const char** strings)
{
    // Freeing happens before validation, so a rejected call still drops flags and colours but
    // leaves the old source and count in place.
    PanelFree();
    if (num < 0)
    {
        DebugError(ENG_FUNC, "invalid num entries %d (ID: %s)", num, MWinDisplayID(m_id));
        return;
    }
    if (!strings)
    {
        DebugError(ENG_FUNC, "Null strings (ID: %s)", MWinDisplayID(m_id));
        return;
    }
    m_panel_strings = strings;
    m_panel_str_cb = nullptr;
    m_panel_from_token = 0;
    SetTextLanguageToken("");
    PanelEntriesSet(num, per_page);
}

// A null user leaves the previously stored callback user data unchanged.
void MWinButton::PanelSetStringsCallback(int num, int per_page, MWIN_STR_CB cb, void* user)
{
    if (user)
        m_strings_cb_user = user;
    PanelFree();
    if (num < 0)
    {
        DebugError(ENG_FUNC, "invalid num entries %d (ID: %s)", num, MWinDisplayID(m_id));
        return;
    }
    m_panel_strings = nullptr;
    m_panel_str_cb = cb;
    m_panel_from_token = 0;
    SetTextLanguageToken("");
    PanelEntriesSet(num, per_page);
}

// This source needs at least one entry and a non-empty token; the token is handed to
// SetTextLanguageToken.
void MWinButton::PanelSetStringsLanguageToken(int num, int per_page, const char* token)
{
    PanelFree();
    if (num < 1)
    {
        DebugError(ENG_FUNC, "invalid num entries %d (ID: %s)", num, MWinDisplayID(m_id));
        return;
    }
    if (!token || !token[0])
    {
        DebugError(ENG_FUNC, "Null token (ID: %s)", MWinDisplayID(m_id));
        return;
    }
    m_panel_strings = nullptr;
    m_panel_str_cb = nullptr;
    m_panel_from_token = 1;
    SetTextLanguageToken(token);
    PanelEntriesSet(num, per_page);
}

// Clears the entries but keeps the multiselect, toggle, show-selection and allow-no-position
// settings, the token flag and m_ready as they were.
void MWinButton::PanelEmpty()
{
    PanelFree();
    m_panel_pos = 0;
    m_panel_last_pos = 0;
    m_panel_num = 0;
    m_panel_display_pos = 0.0f;
    m_panel_flick_speed = 0.0f;
    m_panel_strings = nullptr;
    m_panel_str_cb = nullptr;
    PanelGetSidebarDimensions();
}

// Re-allocates the flag array, so changing either setting discards every current selection.
void MWinButton::PanelAllowMultisel(char multisel, char toggle_mode)
{
    m_panel_multisel = multisel;
    m_panel_toggle_mode = toggle_mode;
    PanelAllocateMultiPos();
}

// Allocates one flag byte per entry plus one spare, and only for multiselect panels with at least
// one entry. If allocation fails, the whole panel is reset to empty.
void MWinButton::PanelAllocateMultiPos()
{
    PanelFree();
    if (!m_panel_multisel || m_panel_num < 1)
        return;
    m_panel_multisel_flags = (char*)EngMalloc((size_t)m_panel_num + 1, "PanelAllocateMultiPos", 1);
    if (!m_panel_multisel_flags)
    {
        DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_OUT_OF_MEMORY);
        // PanelReset calls PanelFree, not this function, so the failure path does not recurse.
        PanelReset();
    }
}

// ---- Position and selection ----

void MWinButton::PanelSetPos(int pos, char call_back, char mode)
{
    if (m_type != MWIN_BUTTON_TYPE_PANEL)
    {
        DebugError(ENG_FUNC, "Button is not a panel");
        return;
    }
    int n = m_panel_num;
    if (n == 0)
        return;
    // With no position allowed, anything negative becomes -1; otherwise the range is 0 to n-1.
    // Example: n=5 and pos=9 give 4.
    if (m_panel_allow_no_pos)
    {
        if (pos < 0)
            pos = -1;
        if (pos >= n)
            pos = n - 1;
    }
    else
    {
        if (pos > n - 1)
            pos = n - 1;
        if (pos < 0)
            pos = 0;
    }

    // Flags are touched only for a real position; -1 leaves them unchanged.
    if (m_panel_multisel && m_panel_multisel_flags && pos >= 0 && pos <= n)
    {
        char* flags = m_panel_multisel_flags;
        // Toggle mode or a held command key flips just this entry.
        if (mode != 2 && (m_panel_toggle_mode || KeyHeld(ENG_KEY_COMMAND)))
        {
            flags[pos] = !flags[pos];
        }
        else if (KeyHeld(ENG_KEY_SHIFT))
        {
            // Shift selects the inclusive run between the previous and the new position. Example:
            // last 2 and pos 5 set flags 2 to 5; a repeat on the same row changes nothing.
            if (pos != m_panel_last_pos)
            {
                if (mode != 2)
                    memset(flags, 0, (size_t)n + 1);
                int last = m_panel_last_pos;
                if (last >= 0 && last <= n)
                {
                    int from = last < pos ? last : pos;
                    int to = last < pos ? pos : last;
                    for (int i = from; i <= to; i++)
                        flags[i] = 1;
                }
            }
        }
        else
        {
            // A plain selection makes this row the only selected one.
            memset(flags, 0, (size_t)n + 1);
            flags[pos] = 1;
        }
    }

    // The previous position is the anchor for the next shift range.
    m_panel_last_pos = pos;
    m_panel_pos = pos;
    // Scrolls by the minimum amount: a row below the page becomes the bottom line, a row above it
    // becomes the top line. Example: 8 per page, display 0 and pos 10 give display 3, showing rows
    // 3 to 10.
    if ((float)pos >= m_panel_display_pos + (float)m_panel_per_page)
        m_panel_display_pos = (float)(pos + 1 - m_panel_per_page);
    else if (m_panel_display_pos > (float)pos)
        m_panel_display_pos = pos < 0 ? 0.0f : (float)pos;
    PanelGetSidebarDimensions();
    RedrawNeeded();

    // The position is written back to a registered variable of any of these integer kinds, so a
    // bound variable follows the panel.
    WriteRegisteredVariableInt(pos, MWIN_VAR_BIT(MWIN_VAR_CHAR) | MWIN_VAR_BIT(MWIN_VAR_UNSIGNED_CHAR) |
                                        MWIN_VAR_BIT(MWIN_VAR_INT8) | MWIN_VAR_BIT(MWIN_VAR_UINT8) |
                                        MWIN_VAR_BIT(MWIN_VAR_INT) | MWIN_VAR_BIT(MWIN_VAR_INT16) |
                                        MWIN_VAR_BIT(MWIN_VAR_UINT16));
    // The event is call_back minus one: 1 sends event 0 (clicks, arrow keys, first letters) and 2
    // sends event 1 (double clicks and Return).
    if (call_back && HasCallback())
    {
        _MWinButtonCallbackInfo info;
        FillCallbackInfo(&info);
        info.panel_event = call_back - 1;
        info.panel_pos = pos;
        info.panel_sel_mode = mode;
        CallCallback(&info);
    }
}

// Clears every flag, including the spare byte; does nothing when no flag array exists.
void MWinButton::PanelClearAllSelectedItems()
{
    if (m_panel_multisel_flags)
        memset(m_panel_multisel_flags, 0, (size_t)m_panel_num + 1);
}

// Ignored for non-multiselect panels and for out-of-range entries.
void MWinButton::PanelSelectItem(int entry, char selected)
{
    if (m_panel_multisel && m_panel_multisel_flags && entry >= 0 && entry < m_panel_num)
        m_panel_multisel_flags[entry] = selected ? 1 : 0;
}

// Reads 0 for non-multiselect panels and for out-of-range entries.
char MWinButton::PanelIsItemSelected(int entry)
{
    if (!m_panel_multisel || !m_panel_multisel_flags || entry < 0 || entry >= m_panel_num)
        return 0;
    return m_panel_multisel_flags[entry];
}

// Counts by scanning every entry, so the cost grows with the entry count.
int MWinButton::PanelGetNumSelectedItems()
{
    int count = 0;
    for (int i = 0; i < m_panel_num; i++)
        count += PanelIsItemSelected(i) ? 1 : 0;
    return count;
}

// n counts from zero among the selected entries. Example: with flags at 1, 4 and 7, n=1 returns 4;
// -1 means fewer than n+1 are selected.
int MWinButton::PanelGetNthSelectedItemNum(int n)
{
    for (int i = 0; i < m_panel_num; i++)
    {
        if (PanelIsItemSelected(i) && n-- == 0)
            return i;
    }
    return -1;
}

// Targets outside 0 to num-1 are ignored, not clamped; accepted values are then limited to the
// last page start. Example: 30 entries, 8 per page and pos 25 give 22.
void MWinButton::PanelSetDisplayPos(float pos)
{
    if (m_panel_num <= 0 || pos < 0.0f || pos >= (float)m_panel_num)
        return;
    m_panel_display_pos = ClampFloat(pos, 0.0f, LastPageStart(m_panel_num, m_panel_per_page));
    PanelGetSidebarDimensions();
    RedrawNeeded();
}

// Start is the whole part of the display position and end is start plus one page, each limited to
// 0..num. Example: display 3.6, 8 per page and 10 entries give 3 and 10. Returns 0 only when no
// positive page size is set.
char MWinButton::PanelGetStartAndEndDisplayPos(int* start, int* end)
{
    if (m_panel_per_page < 1)
        return 0;
    int raw = (int)m_panel_display_pos;
    int s = raw;
    if (s > m_panel_num)
        s = m_panel_num;
    if (s < 0)
        s = 0;
    int e = raw + m_panel_per_page;
    if (e > m_panel_num)
        e = m_panel_num;
    if (e < 0)
        e = 0;
    if (start)
        *start = s;
    if (end)
        *end = e;
    return 1;
}

int MWinButton::PanelGetNumDisplayedItems()
{
    int start = 0, end = 0;
    if (!PanelGetStartAndEndDisplayPos(&start, &end))
        return 0;
    return end - start;
}

// Returns the first displayed entry number plus n, or -1 when no page size is set.
int MWinButton::PanelGetNthDisplayedItemsItemNumber(int n)
{
    int start = 0;
    if (!PanelGetStartAndEndDisplayPos(&start, nullptr))
        return -1;
    return start + n;
}

// Turns an entry number into its offset on the page and defers to the displayed-row version.
char MWinButton::PanelGetNthItemsDimension(int entry, _Dimension* area)
{
    int start = 0, end = 0;
    if (!PanelGetStartAndEndDisplayPos(&start, &end) || entry < start || entry > end)
        return 0;
    return PanelGetNthDisplayedItemsDimension(entry - start, area);
}

// The y value subtracts the fractional part of the display position, so rows slide while
// scrolling. Example: display 3.25, row height 20 and n=1 give area.y + 15. The width is the text
// column without the sidebar.
char MWinButton::PanelGetNthDisplayedItemsDimension(int n, _Dimension* area)
{
    int start = 0;
    if (!area || !PanelGetStartAndEndDisplayPos(&start, nullptr) || n < 0 || n > m_panel_per_page)
        return 0;
    area->x = m_actual_area.x;
    area->y = ((float)n - (m_panel_display_pos - (float)start)) * m_panel_row_height + m_actual_area.y;
    area->w = m_panel_text_width;
    area->h = m_panel_row_height;
    return 1;
}

const char* MWinButton::PanelGetSelString()
{
    return PanelGetStringAtPos(m_panel_pos);
}

// A null lookup becomes an empty string, so callers always get a string.
const char* MWinButton::PanelGetStringAtPos(int pos)
{
    const char* text = PanelEntryText(pos);
    return text ? text : "";
}

// Selects the first entry whose text matches exactly and fires event 0. Returns 0 when nothing
// matches or text is null.
char MWinButton::PanelSetPosToString(const char* text)
{
    if (!text)
        return 0;
    for (int i = 0; i < m_panel_num; i++)
    {
        const char* entry = PanelEntryText(i);
        if (entry && !strcmp(entry, text))
        {
            PanelSetPos(i, 1, 0);
            return 1;
        }
    }
    return 0;
}

// Puts the position mid-page where the list allows. Example: 30 entries and 8 per page put pos 20
// at 16, while pos 28 would give 24 and is limited to 22. Position -1 is treated as entry 0.
void MWinButton::PanelCenterToPosIfPossible()
{
    int pos = m_panel_pos > 0 ? m_panel_pos : 0;
    float display = (float)(pos - m_panel_per_page / 2);
    float last = (float)(m_panel_num - m_panel_per_page);
    if (display > last)
        display = last;
    if (display < 0.0f)
        display = 0.0f;
    m_panel_display_pos = display;
    PanelGetSidebarDimensions();
    RedrawNeeded();
}

// Scrolls by the distance the position lies outside the page; the DebugInfo line logs the
// position, display value and range on each call.
void MWinButton::PanelEnsurePosIsVisible()
{
    if (m_panel_per_page < 1 || m_panel_pos < 0)
        return;
    int start = 0, end = 0;
    PanelGetStartAndEndDisplayPos(&start, &end);
    DebugInfo("%d %.1f [%d %d]", m_panel_pos, m_panel_display_pos, start, end);
    if (m_panel_pos < start)
        PanelSetDisplayPos(m_panel_display_pos - (float)(start - m_panel_pos));
    else if (m_panel_pos >= end)
        PanelSetDisplayPos(m_panel_display_pos + (float)(m_panel_pos - end + 1));
}

// On first use the colour array is sized to the current entry count and filled with the text
// colour. A negative channel in colour leaves that channel unchanged, so alpha can be set alone. A
// null colour with no array does nothing.
void MWinButton::PanelSetEntryColour(int entry, _ColourRGBA* colour)
{
    if (!colour && !m_panel_entry_colours)
        return;
    if (entry < 0 || entry >= m_panel_num)
    {
        DebugError(ENG_FUNC, "Invalid entry num %d (%d)", entry, m_panel_num);
        return;
    }
    if (!m_panel_entry_colours)
    {
        m_panel_entry_colours = (_ColourRGBA*)EngMalloc(sizeof(_ColourRGBA) * (size_t)m_panel_num, ENG_FUNC, 0);
        if (!m_panel_entry_colours)
        {
            DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_OUT_OF_MEMORY);
            return;
        }
        for (int i = 0; i < m_panel_num; i++)
            m_panel_entry_colours[i] = m_text_colour;
    }
    if (!colour)
        return;
    _ColourRGBA* c = &m_panel_entry_colours[entry];
    if (colour->r >= 0.0f)
        c->r = colour->r;
    if (colour->g >= 0.0f)
        c->g = colour->g;
    if (colour->b >= 0.0f)
        c->b = colour->b;
    if (colour->a >= 0.0f)
        c->a = colour->a;
}

// The callback runs in PanelRenderBack after each row's texture, with the row's area, state and
// number.
void MWinButton::PanelSetPanelItemRenderCB(MWIN_BUTTON_RENDER_CB cb, void* user)
{
    m_panel_row_cb = cb;
    m_panel_row_cb_user = user;
}

// Registers the variable and moves the panel to its value at once; PanelSetPos writes the clamped
// value back.
char MWinButton::PanelRegisterIntVariable(int* var, char call_back)
{
    if (m_type != MWIN_BUTTON_TYPE_PANEL)
        return 0;
    char ok = RegisterIntVariable(var, 1);
    if (ok && var)
        PanelSetPos(*var, call_back, 0);
    return ok;
}

char MWinButton::PanelRegisterInt16Variable(short* var, char call_back)
{
    if (m_type != MWIN_BUTTON_TYPE_PANEL)
        return 0;
    char ok = RegisterInt16Variable(var, 1);
    if (ok && var)
        PanelSetPos(*var, call_back, 0);
    return ok;
}

char MWinButton::PanelRegisterInt8Variable(signed char* var, char call_back)
{
    if (m_type != MWIN_BUTTON_TYPE_PANEL)
        return 0;
    char ok = RegisterInt8Variable(var);
    if (ok && var)
        PanelSetPos(*var, call_back, 0);
    return ok;
}

char MWinButton::PanelRegisterCharVariable(char* var, char call_back)
{
    if (m_type != MWIN_BUTTON_TYPE_PANEL)
        return 0;
    char ok = RegisterCharVariable(var);
    if (ok && var)
        PanelSetPos(*var, call_back, 0);
    return ok;
}

// Accepts variable types whose enum values lie between MWIN_VAR_CHAR and MWIN_VAR_UINT8 inclusive;
// other kinds are left alone.
void MWinButton::PanelUpdateFromRegisteredVariable(char call_back)
{
    if (m_var.type < MWIN_VAR_CHAR || m_var.type > MWIN_VAR_UINT8)
        return;
    char found = 0;
    int value = ReadRegisteredVariableInt(&found);
    if (found)
        PanelSetPos(value, call_back, 0);
}

// Each bound pointer that is set moves the panel in this order and fires event 0, so if several
// are set the last one decides.
void MWinButton::PanelRefresh()
{
    if (m_var.int_p)
        PanelSetPos(*m_var.int_p, 1, 0);
    if (m_var.int16_p)
        PanelSetPos(*m_var.int16_p, 1, 0);
    if (m_var.uint16_p)
        PanelSetPos(*m_var.uint16_p, 1, 0);
    if (m_var.int8_p)
        PanelSetPos(*m_var.int8_p, 1, 0);
    if (m_var.uint8_p)
        PanelSetPos(*m_var.uint8_p, 1, 0);
    if (m_var.char_p)
        PanelSetPos(*m_var.char_p, 1, 0);
    if (m_var.uchar_p)
        PanelSetPos(*m_var.uchar_p, 1, 0);
}

// ---- Sidebar ----

void MWinButton::PanelGetSidebarDimensions()
{
    const _Dimension& a = m_actual_area;
    int n = m_panel_num, pp = m_panel_per_page;
    m_panel_row_height = pp > 0 ? a.h / (float)pp : a.h;
    MWinLayoutSettings* layout = GetLayoutSettings();
    m_panel_sidebar_shown = layout && n > pp && n >= 2;
    if (!m_panel_sidebar_shown)
    {
        m_panel_text_width = a.w;
        return;
    }
    float sw = layout->sidebar_width;
    m_panel_sidebar_x = a.x + a.w - sw;
    m_panel_sidebar_w = sw;
    m_panel_sidebar_y = a.y;
    m_panel_sidebar_h = a.h;
    m_panel_sidebar_right = a.x + a.w;
    m_panel_sidebar_bottom = a.y + a.h;
    m_panel_text_width = a.w - sw;
    m_panel_thumb_w = layout->vbar_thickness;
    m_panel_thumb_x = m_panel_sidebar_x + (sw - m_panel_thumb_w) / 2.0f;
    m_panel_track_top = a.y + layout->vbar_track_margin;
    m_panel_track_bottom = a.y + a.h - layout->vbar_track_margin;
    m_panel_track_length = m_panel_track_bottom - m_panel_track_top;
    // Example: a 200-long track with 8 per page and 40 entries gives a thumb of 40.
    m_panel_thumb_raw_length = (float)pp * m_panel_track_length / (float)n;
    float extra = 0.0f;
    m_panel_thumb_length = m_panel_thumb_raw_length;
    // When the thumb is lengthened, the extra is taken off the track used for placement so the
    // thumb stays inside it. Example: raw 6 and a minimum of 16 give an extra of 10.
    if (m_panel_thumb_length < layout->sidebar_margin)
    {
        extra = layout->sidebar_margin - m_panel_thumb_length;
        m_panel_thumb_length = layout->sidebar_margin;
    }
    float d = ClampFloat(m_panel_display_pos, 0.0f, LastPageStart(n, pp));
    // Example: track 200, no extra, 40 entries and display 32 (the last page) put the top at track
    // top + 160, so a 40-long thumb ends at the track end.
    m_panel_thumb_top = m_panel_track_top + (m_panel_track_length - extra) * d / (float)n;
    m_panel_thumb_bottom = m_panel_thumb_top + m_panel_thumb_length;
}

// Maps the display position to a thumb top over n-pp+1 steps of the free track, for drag offsets.
// Example: top 0, track 200, thumb 40, n 40, pp 8 and display 16 give 160*16/33, about 77.6.
// Returns 0 when n < pp.
float MWinButton::PanelGetScreenYPos()
{
    int n = m_panel_num, pp = m_panel_per_page;
    if (n < pp)
        return 0.0f;
    float d = ClampFloat(m_panel_display_pos, 0.0f, LastPageStart(n, pp));
    return m_panel_track_top + (m_panel_track_length - m_panel_thumb_length) * d / (float)(n - pp + 1);
}

// Inverse of PanelGetScreenYPos, with y taken as the thumb centre. Example: y 97.6 with the
// figures above gives 33*77.6/160, about 16. A thumb that fills the track returns 0 and avoids
// dividing by zero.
float MWinButton::PanelGetYPosFromScreen(float y)
{
    if (m_panel_track_length == m_panel_thumb_length)
        return 0.0f;
    int n = m_panel_num, pp = m_panel_per_page;
    float value = (float)(n - pp + 1) * (y - m_panel_thumb_length / 2.0f - m_panel_track_top) /
                  (m_panel_track_length - m_panel_thumb_length);
    return ClampFloat(value, 0.0f, LastPageStart(n, pp));
}

// ---- Input ----

char MWinButton::PanelHandleMouseButtonPressed(char, char down)
{
    if (!m_mw)
        return 0;
    float px = m_mw->GetViewportMouseX(), py = m_mw->GetViewportMouseY();
    const _Dimension& a = m_actual_area;
    char inside = px >= a.x && px < a.x + a.w && py >= a.y && py < a.y + a.h;
    if (!inside || m_panel_per_page <= 0 || m_panel_row_height <= 0.0f)
    {
        m_dragging = 0;
        return 1;
    }
    if (m_panel_sidebar_shown && px >= m_panel_sidebar_x)
    {
        if (!down)
        {
            m_dragging = 0;
            return 1;
        }
        if (py >= m_panel_thumb_top && py <= m_panel_thumb_bottom)
        {
            // The offset is taken from the thumb centre, as PanelGetYPosFromScreen expects, so the
            // thumb does not jump when the drag starts.
            m_drag_offset = py - PanelGetScreenYPos() - m_panel_thumb_length / 2.0f;
            m_dragging = 1;
        }
        else
        {
            float step = (float)m_panel_per_page;
            float display = py < m_panel_thumb_top ? m_panel_display_pos - step : m_panel_display_pos + step;
            m_panel_display_pos = ClampFloat(display, 0.0f, LastPageStart(m_panel_num, m_panel_per_page));
            PanelGetSidebarDimensions();
        }
        m_mw->PlaySound(MWIN_SOUND_CLICK);
        RedrawNeeded();
        return 1;
    }
    if (down)
    {
        m_dragging = 0;
        return 1;
    }
    if (m_dragging)
    {
        m_dragging = 0;
        return 1;
    }
    // Example: area.y 100, row height 20, display 3.5 and py 145 give 2.25 + 3.5 = 5.75, so row 5.
    int row = (int)((py - a.y) / m_panel_row_height + m_panel_display_pos);
    if (row >= 0 && row < m_panel_num)
    {
        m_mw->PlaySound(MWIN_SOUND_CLICK);
        PanelSetPos(row, 1, 1);
    }
    return 1;
}

// Fires event 1 in mode 2 on the current position. The callback may remove this button, so the
// existence check is prepared and the window pointer copied first, and the click sounds only if
// the button survived.
char MWinButton::PanelHandleMouseButtonDoubleClicked(char)
{
    PanelGetSidebarDimensions();
    MWin* mw = m_mw;
    FillStillExistsCheckInfo(MWIN_EXIST_SLOT_PANEL);
    PanelSetPos(m_panel_pos, 2, 2);
    if (DoesButtonStillExist(this, MWIN_EXIST_SLOT_PANEL) && mw)
        mw->PlaySound(MWIN_SOUND_CLICK);
    return 1;
}

// A drag is cancelled once the sidebar is hidden; otherwise the drag offset keeps the grab point
// under the pointer.
void MWinButton::PanelHandleDragging()
{
    if (m_dragging == 1 && !m_panel_sidebar_shown)
    {
        m_dragging = 0;
        return;
    }
    if (!m_mw)
        return;
    m_panel_display_pos = PanelGetYPosFromScreen(m_mw->GetViewportMouseY() - m_drag_offset);
    PanelGetSidebarDimensions();
    RedrawNeeded();
}

// A positive delta scrolls toward the start by delta rows. Example: display 5 and delta 3 give 2.
char MWinButton::PanelHandleMouseWheel(int delta)
{
    m_panel_display_pos =
        ClampFloat(m_panel_display_pos - (float)delta, 0.0f, LastPageStart(m_panel_num, m_panel_per_page));
    PanelGetSidebarDimensions();
    RedrawNeeded();
    return 1;
}

// Arrow and page keys move by one row or one page through PanelSetPos, which clamps, and Return
// fires event 1. Each of these keys returns 1 and clicks even when it could not move, unless the
// callback removed the button, in which case 0 is returned without touching it.
char MWinButton::PanelHandleKeyDown(int key)
{
    MWin* mw = m_mw;
    FillStillExistsCheckInfo(MWIN_EXIST_SLOT_PANEL);
    int pos = m_panel_pos, n = m_panel_num;
    char moved = 1;
    switch (key)
    {
    case ENG_KEY_UP:
        if (pos >= 1)
            PanelSetPos(pos - 1, 1, 2);
        break;
    case ENG_KEY_DOWN:
        if (pos < n - 1)
            PanelSetPos(pos + 1, 1, 2);
        break;
    case ENG_KEY_PAGE_UP:
        // Example: pos 3 with 8 per page asks for -5, which PanelSetPos clamps to 0, or to -1 when
        // no position is allowed.
        if (pos >= 1)
            PanelSetPos(pos - m_panel_per_page, 1, 2);
        break;
    case ENG_KEY_PAGE_DOWN:
        if (pos < n - 1)
            PanelSetPos(pos + m_panel_per_page, 1, 2);
        break;
    case ENG_KEY_RETURN:
        PanelSetPos(pos, 2, 0);
        break;
    default:
        moved = 0;
        break;
    }
    if (moved)
    {
        if (!DoesButtonStillExist(this, MWIN_EXIST_SLOT_PANEL))
            return 0;
        if (mw)
            mw->PlaySound(MWIN_SOUND_CLICK);
        return 1;
    }
    // Multiselect panels skip the first-letter search and report the key as unhandled.
    if (m_panel_multisel)
        return 0;

    // A first letter: the next entry after the position that begins with it, wrapping round.
    int found = -1;
    // The key code is compared with the first byte directly, with no case folding. Example: Apple,
    // Bear, Avocado with pos 2 and key 'A' find nothing after 2, so the wrap finds 0. With pos 0
    // or -1 this first loop already covers every other entry.
    for (int i = pos + 1; i < n && found < 0; i++)
    {
        const char* text = PanelEntryText(i);
        if (text && (unsigned char)text[0] == (unsigned)key)
            found = i;
    }
    if (found < 0 && pos >= 1)
    {
        for (int i = 0; i <= pos && i < n && found < 0; i++)
        {
            const char* text = PanelEntryText(i);
            if (text && (unsigned char)text[0] == (unsigned)key)
                found = i;
        }
    }
    if (found < 0)
        return 0;
    PanelSetPos(found, 1, 0);
    // PanelSetPos may have removed the button through its callback, so centring and the sound run
    // only if it still exists; 1 is returned either way.
    if (DoesButtonStillExist(this, MWIN_EXIST_SLOT_PANEL))
    {
        PanelCenterToPosIfPossible();
        if (mw)
            mw->PlaySound(MWIN_SOUND_CLICK);
    }
    return 1;
}

// Cancels any drag in progress.
void MWinButton::PanelDeactivate()
{
    m_dragging = 0;
}

char MWinButton::PanelTick()
{
    // Flicks and springs belong to touch screens; the desktop has nothing to animate.
    return 0;
}

void MWinButton::PanelCheckAcceleration()
{
}

// ---- Drawing ----

// The draw state of one row, -1 for none.
int MWinButton::PanelRowState(int row, char before_end)
{
    const char* defaults = m_mw->GetSettings()->panel_defaults;
    char selected = (m_panel_multisel && m_panel_multisel_flags && row >= 0 && row <= m_panel_num)
                        ? m_panel_multisel_flags[row]
                        : row == m_panel_pos;
    if (m_active && defaults[0])
    {
        if (m_panel_show_sel)
            return before_end ? (selected ? 2 : 1) : 0;
        return 1;
    }
    if (m_panel_show_sel)
    {
        if (!before_end)
            return defaults[1] ? -1 : 3;
        if (!m_enabled && row != m_panel_pos)
            return 3;
        return selected ? 1 : 0;
    }
    return 0;
}

// Draws the optional background, then one texture per row from the first displayed row through
// first plus a page. That covers per_page+1 rows, so a part-scrolled page shows its extra row. The
// sidebar track and thumb come last.
void MWinButton::PanelRenderBack(_MWinTextureState state)
{
    if (!m_mw || !m_mw->GetTextures())
        return;
    const char* defaults = m_mw->GetSettings()->panel_defaults;
    if (defaults[1])
    {
        _MWinTextureState back = state;
        if (!defaults[0])
            back = defaults[2] ? MWIN_TEXTURE_STATE_ACTIVE
                               : (m_enabled ? MWIN_TEXTURE_STATE_NORMAL : MWIN_TEXTURE_STATE_DISABLED);
        RenderNormalBack(back);
    }
    if (m_panel_per_page < 1)
    {
        DebugError(ENG_FUNC, "%s: NUM PER PAGE <= 0", MWinDisplayID(m_id));
        return;
    }
    MWinTextures* textures = m_mw->GetTextures();
    const _ColourRGBA* tint = m_tint_mode != 0 ? &m_tint_colour : nullptr;
    int first = (int)m_panel_display_pos;
    if (first < 0)
        first = 0;
    int last = first + m_panel_per_page;
    // Example: 10 entries with rows 3 to 11 make rows 10 and 11 past the end, so they follow the
    // empty-row rules.
    int end = last + 1 < m_panel_num ? last + 1 : m_panel_num;
    for (int row = first; row <= last; row++)
    {
        char before_end = row < end;
        int row_state = PanelRowState(row, before_end);
        if (row_state < 0)
            continue;
        // In-range rows draw only when the panel is enabled or has no background; rows past the
        // end draw only when there is a background and the panel is enabled.
        if (before_end ? !(m_enabled || !defaults[1]) : !(defaults[1] && m_enabled))
            continue;
        _Dimension area = {m_actual_area.x,
                           m_actual_area.y + ((float)(row - first) - (m_panel_display_pos - (float)first)) *
                                                 m_panel_row_height,
                           m_panel_text_width, m_panel_row_height};
        textures->DrawTextureButton(m_texbut_num, (_MWinTextureState)row_state, &area, tint);
        if (m_panel_row_cb)
            m_panel_row_cb(this, &area, (_MWinTextureState)row_state, row, m_panel_row_cb_user);
    }
    if (m_panel_sidebar_shown)
    {
        textures->DrawTextureButton(textures->GetStandardTexButNum(MWIN_STD_TEXBUT_VSCROLL_BACK), state,
                                    m_panel_sidebar_x, m_panel_sidebar_y, m_panel_sidebar_w, m_panel_sidebar_h, tint);
        textures->DrawTextureButton(textures->GetStandardTexButNum(MWIN_STD_TEXBUT_VSCROLL_BUTTON),
                                    MWIN_TEXTURE_STATE_NORMAL, m_panel_thumb_x, m_panel_thumb_top, m_panel_thumb_w,
                                    m_panel_thumb_length, tint);
    }
}

// Draws the text of each visible row, the partly shown extra row included. Per-entry colours are
// used when set, and a disabled panel scales their alpha by the settings multiplier; the font
// colour is restored after the loop.
void MWinButton::PanelRenderText()
{
    if (m_panel_per_page < 1)
    {
        DebugError(ENG_FUNC, "%s: NUM PER PAGE <= 0", MWinDisplayID(m_id));
        return;
    }
    MWinLayoutSettings* layout = GetLayoutSettings();
    EngFont* font = GetTextFont();
    if (!m_mw || !layout || m_panel_row_height <= 0.0f)
        return;
    float margin = layout->row_text_margin;
    float text_width = m_panel_text_width - 2.0f * margin;
    float left = 0.0f;
    GetTextXLimits(&left, nullptr, margin);

    // Keep the texts off the sidebar: crop to the text column while drawing them.
    char cropped = eng_main_device && eng_main_device->IsCropOn();
    // The render area is saved so the narrowed crop can be undone; both steps run only while
    // cropping is on.
    _Dimension saved_render = m_render_area;
    if (cropped)
    {
        m_render_area.x = left;
        m_render_area.w = text_width;
        CropRenderAreaToButtonNew2();
    }

    int first = (int)m_panel_display_pos;
    if (first < 0)
        first = 0;
    float multiplier = m_mw->GetSettings()->text_colour_multiplier;
    // Stops at num as well, so a short list draws no text for empty rows.
    for (int row = first; row <= first + m_panel_per_page && row < m_panel_num; row++)
    {
        const char* text = PanelEntryText(row);
        if (!text)
            continue;
        if (m_panel_entry_colours && font)
        {
            _ColourRGBA colour = m_panel_entry_colours[row];
            if (!m_enabled)
                colour.a *= multiplier;
            font->SetColour(&colour);
        }
        float y = m_actual_area.y + ((float)(row - first) - (m_panel_display_pos - (float)first)) * m_panel_row_height;
        m_mw->RenderTextPart(m_font_num, m_align, margin, m_actual_area.x, y, m_panel_text_width, m_panel_row_height,
                             nullptr, text, m_panel_max_str_len, 0, 1, m_shrink);
    }
    if (m_panel_entry_colours && font)
        UpdateTextFontColour(font, nullptr);

    if (cropped)
    {
        m_render_area = saved_render;
        CropRenderAreaToButtonNew2();
    }
}
