// MWinButton drop-down list (kind 7): closed it shows the selected entry; open it shows a column
// of entries over everything else, placed so that the selected entry sits where the control is,
// clipped to the screen, with scroll rows at the ends when more entries lie beyond.
#include <cmath>
#include <cstring>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngDevice.h"
#include "Engine/ALL/EngLanguages.h"
#include "Engine/ALL/EngProgram.h"
#include "Engine/ALL/EngWindow.h"
#include "Engine/LNX/EngClock_LNX.h"
#include "Engine/MWin/MWin.h"
#include "Engine/MWin/MWinButton.h"
#include "Engine/MWin/MWinTextures.h"

// The open list is fitted into 0 to 480 in the same units as the actual area; rows beyond either
// end are clipped.
#define LIST_SCREEN_HEIGHT 480.0f
// This is the starting wait between automatic scroll steps; ListTick shortens it on each step.
#define LIST_SCROLL_DELAY_MS 400

char MWinButton::ListIsKind(const char* function)
{
    // Every list-only call checks the kind here and logs the caller's function name on a mismatch.
    if (m_type == MWIN_BUTTON_TYPE_LIST)
        return 1;
    DebugError(function, "button %s not a list", MWinDisplayID(m_id));
    return 0;
}

const char* MWinButton::ListEntryText(int entry)
{
    // All three sources are passed; the setters clear every source except the one in use.
    return GetItemText(m_list_str_cb, m_list_strings, m_list_from_token, m_list_num, entry);
}

void MWinButton::ListReset()
{
    // Returns every list field to closed and empty. A value of -1 marks a row or height as unset,
    // and the renderer draws a part only when its value is 0 or more.
    m_list_pos = 0;
    m_list_num = 0;
    m_list_str_cb = nullptr;
    m_list_strings = nullptr;
    m_list_from_token = 0;
    m_list_open = 0;
    m_list_first = m_list_end = m_list_highlight = m_list_anchor = -1;
    m_list_body_y = m_list_body_h = m_list_top_cap_y = m_list_top_cap_h = -1.0f;
    m_list_bottom_cap_y = m_list_bottom_cap_h = m_list_highlight_y = -1.0f;
    m_list_more_above = m_list_more_below = 0;
    m_list_up_row_y = m_list_up_row_h = m_list_down_row_y = m_list_down_row_h = -1.0f;
    m_list_scroll = 0;
    m_list_scroll_delay = LIST_SCROLL_DELAY_MS;
    m_list_touch_state = 0;
}

// What every way of setting the entries does once the source is stored.
void MWinButton::ListEntriesSet(int num)
{
    // The position goes back to the first entry, any open list is closed, the arrow flags are
    // cleared and the control is marked ready.
    m_list_pos = 0;
    m_list_num = num;
    m_list_open = 0;
    m_left_arrow = 0;
    m_right_arrow = 0;
    m_ready = 1;
}

void MWinButton::ListSetStrings(int num, const char** strings)
{
    if (!ListIsKind(ENG_FUNC))
        return;
    if (num < 1)
    {
        DebugError(ENG_FUNC, "invalid num %d (ID: %s)", num, MWinDisplayID(m_id));
        return;
    }
    if (!strings)
    {
        DebugError(ENG_FUNC, "Null strings (ID: %s)", MWinDisplayID(m_id));
        return;
    }
    m_list_strings = strings;
    m_list_str_cb = nullptr;
    m_list_from_token = 0;
    // The token is cleared so entry texts come from the array.
    SetTextLanguageToken("");
    ListEntriesSet(num);
}

void MWinButton::ListSetStrings(const char** strings)
{
    // Counts entries up to the first null. A null array gives 0, which the next call rejects with
    // an error.
    int num = 0;
    while (strings && strings[num])
        num++;
    ListSetStrings(num, strings);
}

void MWinButton::ListSetStringsCallback(int num, MWIN_STR_CB cb, void* user)
{
    if (!ListIsKind(ENG_FUNC))
        return;
    // The user pointer is kept only when non-null, so passing null leaves a previous one in place.
    // It is stored even when the call then fails.
    if (user)
        m_strings_cb_user = user;
    // Unlike the other sources, callback lists may be empty; with 0 entries no text is set.
    if (num < 0)
    {
        DebugError(ENG_FUNC, "invalid num entries %d (ID: %s)", num, MWinDisplayID(m_id));
        return;
    }
    if (!cb)
    {
        DebugError(ENG_FUNC, "Null callback entry (ID: %s)", MWinDisplayID(m_id));
        return;
    }
    m_list_strings = nullptr;
    m_list_str_cb = cb;
    m_list_from_token = 0;
    SetTextLanguageToken("");
    ListEntriesSet(num);
    // Entry 0 is shown at once because the position was just reset to 0.
    if (num >= 1)
        SetText(ListEntryText(0));
}

void MWinButton::ListSetStringsLanguageToken(int num, const char* token)
{
    if (!ListIsKind(ENG_FUNC))
        return;
    if (num < 1)
    {
        DebugError(ENG_FUNC, "invalid num %d (ID: %s)", num, MWinDisplayID(m_id));
        return;
    }
    if (!token || !token[0])
    {
        DebugError(ENG_FUNC, "Null token (ID: %s)", MWinDisplayID(m_id));
        return;
    }
    m_list_strings = nullptr;
    m_list_str_cb = nullptr;
    m_list_from_token = 1;
    SetTextLanguageToken(token);
    ListEntriesSet(num);
    // Sets text 1 after the token, which keeps the token for the entries' texts.
    AllocAndSetText(0, EngLanguagesGetString(token));
}

void MWinButton::ListSetPos(int pos)
{
    ListSetPos(pos, 0);
}

void MWinButton::ListSetPos(int pos, char call_back)
{
    if (!ListIsKind(ENG_FUNC))
        return;
    // The valid range is 0 to num-1, so with no entries every position fails. A bad position
    // leaves the position and text unchanged.
    if (pos < 0 || pos > m_list_num - 1)
    {
        DebugError(ENG_FUNC, "invalid pos : %d (id: %s, entries = %d)", pos, MWinDisplayID(m_id), m_list_num);
        return;
    }
    m_list_pos = pos;
    SetText(ListEntryText(pos));
    // The new position is written back to a registered variable of any of these types.
    WriteRegisteredVariableInt(pos, MWIN_VAR_BIT(MWIN_VAR_CHAR) | MWIN_VAR_BIT(MWIN_VAR_UNSIGNED_CHAR) |
                                        MWIN_VAR_BIT(MWIN_VAR_INT8) | MWIN_VAR_BIT(MWIN_VAR_INT) |
                                        MWIN_VAR_BIT(MWIN_VAR_LONG));
    if (call_back && HasCallback())
    {
        _MWinButtonCallbackInfo info;
        FillCallbackInfo(&info);
        // list_event is 1 when this runs while the list is open and ready, else 0; list_pos is the
        // new position.
        info.list_event = m_ready ? m_list_open : 0;
        info.list_pos = pos;
        CallCallback(&info);
    }
}

int MWinButton::ListGetPos()
{
    return ListIsKind(ENG_FUNC) ? m_list_pos : -1;
}

int MWinButton::ListGetNumEntries()
{
    return ListIsKind(ENG_FUNC) ? m_list_num : 0;
}

char MWinButton::ListIsOpen()
{
    // Unlike the other getters, this one logs nothing for a control that is not a list.
    return m_ready && m_type == MWIN_BUTTON_TYPE_LIST && m_list_open;
}

int MWinButton::ListGetOpenPos()
{
    if (m_type != MWIN_BUTTON_TYPE_LIST || !m_list_open)
        return -1;
    // While open this is the highlighted row, which may be the entry under a scroll row.
    return m_list_highlight;
}

const char* MWinButton::ListGetString()
{
    if (!ListIsKind(ENG_FUNC))
        return nullptr;
    return ListEntryText(m_list_pos);
}

const char* MWinButton::ListGetOpenString()
{
    if (!ListIsKind(ENG_FUNC))
        return nullptr;
    if (!m_list_open)
    {
        // The open string exists only while the list is open.
        DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_NOT_VALID);
        return nullptr;
    }
    return ListEntryText(m_list_highlight);
}

const char* MWinButton::ListGetStringAtPos(int pos)
{
    if (!ListIsKind(ENG_FUNC))
        return nullptr;
    if (pos < 0 || pos > m_list_num - 1)
    {
        DebugError(ENG_FUNC, "Bad pos %d (%d)", pos, m_list_num);
        return nullptr;
    }
    return ListEntryText(pos);
}

char MWinButton::ListSetPosToString(const char* text, char call_back)
{
    if (!ListIsKind(ENG_FUNC))
        return 0;
    int pos = ListGetFirstPosWithString(text);
    if (pos < 0)
        return 0;
    ListSetPos(pos, call_back);
    return 1;
}

int MWinButton::ListGetFirstPosWithString(const char* text)
{
    if (!ListIsKind(ENG_FUNC))
        return -1;
    if (!text)
    {
        DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_BAD_PARAMETERS);
        return -1;
    }
    // A linear, exact, case-sensitive search; for duplicates the first match wins.
    for (int i = 0; i < m_list_num; i++)
    {
        const char* entry = ListEntryText(i);
        if (entry && !strcmp(entry, text))
            return i;
    }
    return -1;
}

char MWinButton::ListRegisterIntVariable(int* var)
{
    if (m_type != MWIN_BUTTON_TYPE_LIST)
        return 0;
    // After registering, the current value is pulled in without a callback. An out-of-range value
    // only logs and leaves the position unchanged.
    RegisterIntVariable(var, 1);
    if (var)
        ListSetPos(*var, 0);
    return 1;
}

char MWinButton::ListRegisterLongVariable(int* var)
{
    if (m_type != MWIN_BUTTON_TYPE_LIST)
        return 0;
    RegisterLongVariable(var, 1);
    if (var)
        ListSetPos(*var, 0);
    return 1;
}

char MWinButton::ListRegisterCharVariable(char* var)
{
    if (!ListIsKind(ENG_FUNC))
        return 0;
    RegisterCharVariable(var);
    if (var)
        ListSetPos(*var, 0);
    return 1;
}

char MWinButton::ListRegisterInt8Variable(signed char* var)
{
    if (!ListIsKind(ENG_FUNC))
        return 0;
    RegisterInt8Variable(var);
    if (var)
        ListSetPos(*var, 0);
    return 1;
}

void MWinButton::ListUpdateFromRegisteredVariable(char call_back)
{
    if (m_type != MWIN_BUTTON_TYPE_LIST)
        return;
    // Dispatches on the registered type; other types do nothing.
    switch (m_var.type)
    {
    case MWIN_VAR_CHAR:
        ListSetPos(*m_var.char_p, call_back);
        break;
    case MWIN_VAR_UNSIGNED_CHAR:
        ListSetPos(*m_var.uchar_p, call_back);
        break;
    case MWIN_VAR_INT:
        ListSetPos(*m_var.int_p, call_back);
        break;
    case MWIN_VAR_INT8:
        ListSetPos(*m_var.int8_p, call_back);
        break;
    case MWIN_VAR_LONG:
        ListSetPos(*m_var.long_p, call_back);
        break;
    default:
        break;
    }
}

void MWinButton::ListRefresh()
{
    if (m_var.char_p)
        ListSetPos(*m_var.char_p, 0);
    if (m_var.uchar_p)
        ListSetPos(*m_var.uchar_p, 0);
    if (m_var.int_p)
        ListSetPos(*m_var.int_p, 0);
    if (m_var.long_p)
        ListSetPos(*m_var.long_p, 0);
}

// ---- Opening, layout and closing ----

void MWinButton::ListOpen()
{
    // Opening anchors the layout on the selection: the selected entry sits at the control's own
    // position and the highlight starts there.
    m_list_open = 1;
    m_list_x = m_actual_area.x;
    m_list_y = m_actual_area.y;
    m_list_highlight = m_list_pos;
    m_list_anchor = m_list_pos;
    m_list_first = m_list_end = -1;
    m_list_scroll = 0;
    m_list_scroll_delay = LIST_SCROLL_DELAY_MS;
    // The open time lets ListTick hold off automatic scrolling for the first 0.1 s.
    m_list_open_time = eng_main_current_time;
    ListCalcOpenListVariables();
    // If the layout leaves no entry rows, it is retried one control height lower when first
    // reached the entry count, or one height higher when end is 0 or less.
    if (m_list_first >= m_list_num)
    {
        m_list_y += m_actual_area.h;
        ListCalcOpenListVariables();
    }
    else if (m_list_end <= 0)
    {
        m_list_y -= m_actual_area.h;
        ListCalcOpenListVariables();
    }
}

char MWinButton::ListCalcOpenListVariables()
{
    // Every output is reset first, so an early return leaves -1 values and the renderer skips all
    // those parts.
    m_list_body_y = m_list_body_h = m_list_top_cap_y = m_list_top_cap_h = -1.0f;
    m_list_bottom_cap_y = m_list_bottom_cap_h = m_list_highlight_y = -1.0f;
    m_list_up_row_y = m_list_up_row_h = m_list_down_row_y = m_list_down_row_h = -1.0f;
    m_list_more_above = m_list_more_below = 0;
    if (!m_list_open)
        return 0;
    if (m_list_num == 0)
    {
        // An open list with no entries closes itself without choosing.
        ListClose(0, 1);
        return 0;
    }
    if (m_type != MWIN_BUTTON_TYPE_LIST)
    {
        DebugError(ENG_FUNC, "Open List ID %s is not a list", MWinDisplayID(m_id));
        return 0;
    }
    float h = m_actual_area.h;
    if (h <= 0.0f)
        return 0;
    float y = m_list_y;
    // b is the entry drawn at m_list_y, the anchor moved by the scroll count.
    int b = m_list_anchor + m_list_scroll;
    // Whole rows that fit above and below the anchor row. Example: h=20 and y=100 give 5 rows
    // above and 18 below. With anchor 3 of 10 entries and no scroll, above=3 and after=7, so
    // first=0, end=10, body_y=40, body_h=200, with no scroll rows.
    int rows_above = (int)(y / h);
    int rows_below = (int)((LIST_SCREEN_HEIGHT - y - h) / h);
    // above is capped by the entries before b. after counts b itself plus the rows below, capped
    // by the entries left.
    int above = b < rows_above ? b : rows_above;
    int after = rows_below + b + 1 > m_list_num ? m_list_num - b : rows_below + 1;

    m_list_first = b - above;
    if (m_list_first >= 1)
        m_list_more_above = 1;
    else if (m_list_first < 0)
        DebugError(ENG_FUNC, "Internal Error 1");
    m_list_end = b + after;
    if (m_list_end < m_list_num)
        m_list_more_below = 1;
    else if (m_list_end > m_list_num)
        DebugError(ENG_FUNC, "Internal Error 2");

    // The body starts 'above' rows over y and is clipped to the 0 to 480 screen.
    m_list_body_y = y - (float)above * h;
    m_list_body_h = (float)(m_list_end - m_list_first) * h;
    if (m_list_body_y < 0.0f)
    {
        m_list_body_h += m_list_body_y;
        m_list_body_y = 0.0f;
    }
    if (m_list_body_y + m_list_body_h > LIST_SCREEN_HEIGHT)
        m_list_body_h = LIST_SCREEN_HEIGHT - m_list_body_y;

    // Half-row caps that overlap the body by a quarter row are drawn only at ends with nothing
    // more to show. With body_y 40 and h 20, the top cap sits at 35 with height 10.
    if (!m_list_more_above)
    {
        m_list_top_cap_h = h / 2.0f;
        m_list_top_cap_y = fmaxf(0.0f, m_list_body_y - h / 4.0f);
    }
    if (!m_list_more_below)
    {
        m_list_bottom_cap_h = h / 2.0f;
        m_list_bottom_cap_y = fminf(LIST_SCREEN_HEIGHT - h / 2.0f, m_list_body_y + m_list_body_h - h / 4.0f);
    }
    // The highlight gets a y only when it lies in the laid-out rows. This is tested before the
    // scroll rows are removed, so the highlight can sit on a scroll row.
    if (m_list_highlight >= m_list_first && m_list_highlight <= m_list_end - 1)
        m_list_highlight_y = y + (float)(m_list_highlight - m_list_anchor - m_list_scroll) * h;

    // The scroll rows take the body's end rows.
    if (m_list_more_above)
    {
        m_list_up_row_y = m_list_body_y;
        m_list_up_row_h = h;
        m_list_body_y += h;
        m_list_body_h -= h;
        // first and end move inward so entry text is drawn only in the remaining body rows.
        m_list_first++;
    }
    if (m_list_more_below)
    {
        m_list_down_row_y = m_list_body_y + m_list_body_h - h;
        m_list_down_row_h = h;
        m_list_body_h -= h;
        m_list_end--;
    }
    return 1;
}

char MWinButton::ListSelectNewOpenPos(int entry, char move_anchor)
{
    // The entry is clamped to valid entries. It returns 0 when nothing changed, so callers skip
    // sound and relayout.
    if (entry > m_list_num - 1)
        entry = m_list_num - 1;
    if (entry < 0)
        entry = 0;
    if (entry == m_list_highlight)
        return 0;
    m_list_highlight = entry;
    // Moving the anchor, as letter search does, re-centres the layout on the new entry; mouse and
    // key stepping leave it in place.
    if (move_anchor)
        m_list_anchor = entry;
    ListCalcOpenListVariables();
    if (HasCallback())
    {
        _MWinButtonCallbackInfo info;
        FillCallbackInfo(&info);
        // This preview callback carries the committed position, not the highlight; ListGetOpenPos
        // gives the highlight.
        info.list_event = 0;
        info.list_pos = m_list_pos;
        CallCallback(&info);
    }
    return 1;
}

// The highlight may rest on a scroll row (first - 1 or end), never beyond.
int MWinButton::ListLimitToShown(int entry)
{
    // For example, with first 4 and end 12, entry 2 becomes 3 and entry 15 becomes 12.
    if (entry < m_list_first - 1)
        entry = m_list_first - 1;
    if (entry > m_list_end)
        entry = m_list_end;
    return entry;
}

void MWinButton::ListTraverse(int step)
{
    // Steps are clamped to the shown rows, so a page step stops on a scroll row and ListTick
    // scrolls on from there.
    ListSelectNewOpenPos(ListLimitToShown(m_list_highlight + step), 0);
}

void MWinButton::ListClose(char choose, char call_back)
{
    if (!m_list_open)
        return;
    // The list is marked closed before any callback, so callbacks see it closed.
    m_list_open = 0;
    RedrawNeeded();
    if (choose)
    {
        // Choosing commits the highlight without ListSetPos's own callback, then reports event 1
        // once.
        ListSetPos(m_list_highlight, 0);
        if (call_back && HasCallback())
        {
            _MWinButtonCallbackInfo info;
            FillCallbackInfo(&info);
            info.list_event = 1;
            info.list_pos = m_list_pos;
            CallCallback(&info);
        }
        return;
    }
    // A caller that previewed the highlight can undo it.
    if (call_back && HasCallback() && m_list_highlight != m_list_pos)
    {
        _MWinButtonCallbackInfo info;
        FillCallbackInfo(&info);
        // Event 2 reports a cancel with the committed position, and is sent only when the
        // highlight had moved off it.
        info.list_event = 2;
        info.list_pos = m_list_pos;
        CallCallback(&info);
    }
}

char MWinButton::ListTick()
{
    // This is shared by every list control: the time of the last automatic scroll step.
    static double last_scroll = -1000.0;
    if (!m_list_open || !eng_main_device)
        return 0;
    // Asks the program loop to run its timer action on the next tick, so ticks keep arriving while
    // the list is open.
    if (eng_main_program)
        eng_main_program->EventDrivenLoopDoTimerActionOnNextTick();
    int direction = 0;
    // Scrolling runs only while the highlight rests on a scroll row: first-1 is the up row and end
    // is the down row.
    if (m_list_more_above && m_list_highlight == m_list_first - 1)
        direction = -1;
    else if (m_list_more_below && m_list_highlight == m_list_end)
        direction = 1;
    if (direction == 0)
    {
        // Leaving the scroll rows restores the starting delay.
        m_list_scroll_delay = LIST_SCROLL_DELAY_MS;
        return 1;
    }
    double now = eng_main_current_time;
    // Each step waits for the current delay and for 0.1 s after opening. Each step then cuts the
    // delay by 70 ms, down to a floor of 5: 330, 260, 190, 120, 50, 5.
    if (now - last_scroll < m_list_scroll_delay / 1000.0 || now - m_list_open_time < 0.1)
        return 1;
    last_scroll = now;
    m_list_scroll_delay = m_list_scroll_delay - 70 > 4 ? m_list_scroll_delay - 70 : 5;
    m_list_scroll += direction;
    // The manager pointer and an existence check are taken first, because the callback inside
    // ListSelectNewOpenPos may destroy this control. Members are touched afterwards only if the
    // control still exists.
    MWin* mw = m_mw;
    _MWinButtonExistCheck check;
    FillExistCheck(&check);
    ListSelectNewOpenPos(m_list_highlight + direction, 0);
    if (mw)
        mw->PlaySound(MWIN_SOUND_CLICK);
    if (!StillExists(&check, this))
        return 0;
    ListCalcOpenListVariables();
    return 1;
}

char MWinButton::ListHandleEscape()
{
    if (!ListIsOpen())
        return 0;
    ListClose(0, 1);
    return 1;
}

// ---- Input ----

char MWinButton::ListHandleMouseButtonPressed(char other_button, char down)
{
    // Only presses of the primary button count: the first press opens the list and the next one
    // closes it.
    if (other_button || !down || !m_mw)
        return 0;
    if (!m_list_open)
    {
        ListOpen();
        return 1;
    }
    ListCalcOpenListVariables();
    float px = m_mw->GetViewportMouseX(), py = m_mw->GetViewportMouseY();
    // A press inside the list column and the body chooses the highlight. Anywhere else, including
    // the scroll rows and caps, cancels.
    char inside = px >= m_list_x && px <= m_list_x + m_actual_area.w && py >= m_list_body_y &&
                  py <= m_list_body_y + m_list_body_h;
    ListClose(inside ? 1 : 0, 1);
    return 1;
}

void MWinButton::ListHandleMouseMove()
{
    if (!m_list_open || !m_mw)
        return;
    float px = m_mw->GetViewportMouseX(), py = m_mw->GetViewportMouseY();
    float h = m_actual_area.h;
    // Moving sideways out of the list column cancels the list.
    if (px < m_list_x || px > m_list_x + m_actual_area.w)
    {
        ListClose(0, 1);
        return;
    }
    if (h <= 0.0f)
        return;
    // The row is the pointer's offset from the anchor row's centre, in rows, rounded. For example,
    // h=20, m_list_y=100 and py=135 give 1.25, which rounds to 1.
    int row = m_list_anchor + m_list_scroll + (int)lroundf((py - (m_list_y + h / 2.0f)) / h);
    MWin* mw = m_mw;
    _MWinButtonExistCheck check;
    FillExistCheck(&check);
    // Sound and relayout happen only on a change, and only if the control survived the callback.
    if (ListSelectNewOpenPos(row, 0))
    {
        if (!StillExists(&check, this))
            return;
        ListCalcOpenListVariables();
        mw->PlaySound(MWIN_SOUND_CLICK);
    }
}

char MWinButton::ListHandleMouseWheel(int delta)
{
    static char inside_wheel = 0;
    if (m_list_open)
    {
        // While open, a positive delta moves the highlight up.
        ListTraverse(-delta);
        return 1;
    }
    // While closed, a turn past the end it points to is consumed with no change.
    if (delta == 0 || (delta < 0 && m_list_pos >= m_list_num - 1) || (delta > 0 && m_list_pos <= 0))
        return 1;
    // While closed, the wheel opens the list, steps and commits in one go. The static flag stops
    // the nested call from repeating this if the list did not stay open.
    if (inside_wheel)
        return 1;
    inside_wheel = 1;
    _MWinButtonExistCheck check;
    FillExistCheck(&check);
    ListOpen();
    ListHandleMouseWheel(delta);
    if (StillExists(&check, this))
        ListClose(1, 1);
    inside_wheel = 0;
    return 1;
}

char MWinButton::ListHandleKeyDown(int key)
{
    static char inside_key = 0;
    if (!m_list_open || !m_ready)
    {
        // While closed, Return only opens the list. Arrow and page keys open, step and commit at
        // once, behind the same re-entry guard as the wheel.
        if (key == ENG_KEY_RETURN)
        {
            ListOpen();
            return 1;
        }
        if (key == ENG_KEY_UP || key == ENG_KEY_DOWN || key == ENG_KEY_PAGE_UP || key == ENG_KEY_PAGE_DOWN)
        {
            if (inside_key)
                return 1;
            inside_key = 1;
            _MWinButtonExistCheck check;
            FillExistCheck(&check);
            ListOpen();
            ListHandleKeyDown(key);
            if (StillExists(&check, this))
                ListClose(1, 1);
            inside_key = 0;
            return 1;
        }
        return 0;
    }
    switch (key)
    {
    case ENG_KEY_UP:
        ListTraverse(-1);
        return 1;
    case ENG_KEY_DOWN:
        ListTraverse(1);
        return 1;
    case ENG_KEY_PAGE_UP:
        ListTraverse(-10);
        return 1;
    case ENG_KEY_PAGE_DOWN:
        ListTraverse(10);
        return 1;
    case ENG_KEY_RETURN:
        ListClose(1, 1);
        return 1;
    case ENG_KEY_ESCAPE:
        ListClose(0, 1);
        return 1;
    default:
        break;
    }
    // A first letter: letter keys give the capital's code, so they find capitals only.
    for (int step = 1; step <= m_list_num; step++)
    {
        // The search starts after the highlight and wraps, so repeated presses cycle through
        // entries with the same first character.
        int entry = (m_list_highlight + step) % m_list_num;
        if (entry < 0)
            entry += m_list_num;
        const char* text = ListEntryText(entry);
        if (text && (unsigned char)text[0] == (unsigned)key)
        {
            ListSelectNewOpenPos(entry, 1);
            return 1;
        }
    }
    return 0;
}

// ---- Drawing ----

void MWinButton::ListRenderBackPart(_MWinTextureState state, int std_slot, float x, float y, float w, float h)
{
    if (!m_mw || !m_mw->GetTextures())
        return;
    MWinTextures* textures = m_mw->GetTextures();
    textures->DrawTextureButton(textures->GetStandardTexButNum(std_slot), state, x, y, w, h, nullptr);
}

void MWinButton::ListRenderBack(_MWinTextureState state)
{
    if (m_list_open)
        return;
    RenderNormalBack(state);
    MWinLayoutSettings* layout = GetLayoutSettings();
    if (!layout || !m_mw || !m_mw->GetTextures())
        return;
    MWinTextures* textures = m_mw->GetTextures();
    const _Dimension& a = m_actual_area;
    // The up and down arrows share one column on the right, each half the arrow height, meeting at
    // the vertical centre.
    float x = a.x + a.w - layout->list_arrow_width - layout->list_arrow_margin;
    float cy = a.y + a.h / 2.0f;
    float half = layout->list_arrow_height / 2.0f;
    const _ColourRGBA* colour = m_tint_mode != 0 ? &m_tint_colour : nullptr;
    textures->DrawTextureButton(textures->GetStandardTexButNum(MWIN_STD_TEXBUT_UP_ARROW), state, x, cy - half,
                                layout->list_arrow_width, half, colour);
    textures->DrawTextureButton(textures->GetStandardTexButNum(MWIN_STD_TEXBUT_DOWN_ARROW), state, x, cy,
                                layout->list_arrow_width, half, colour);
}

void MWinButton::ListRenderText()
{
    MWinLayoutSettings* layout = GetLayoutSettings();
    if (m_list_open || !layout || !m_mw)
        return;
    _Dimension saved = m_actual_area;
    // The text area is narrowed by the arrow column so text does not run under the arrows, and it
    // is restored afterwards.
    m_actual_area.w -= layout->list_arrow_width + layout->list_arrow_margin;
    // Token lists draw the entry text with the layout margin. Other lists use the normal text
    // path, which shows the text ListSetPos set.
    const char* token_text = m_list_from_token ? ListEntryText(m_list_pos) : nullptr;
    if (token_text)
        m_mw->RenderText(m_font_num, m_align, layout->text_margin_x, &m_actual_area, nullptr, token_text, 0, 1,
                         m_shrink);
    else
        RenderNormalText();
    m_actual_area = saved;
}

void MWinButton::ListRenderOnTopOfOtherButtons(_MWinTextureState state)
{
    MWinLayoutSettings* layout = GetLayoutSettings();
    if (!m_list_open || !layout || !m_mw)
        return;
    // The open list draws the active state as normal, reserving active for the highlighted row.
    _MWinTextureState s = state == MWIN_TEXTURE_STATE_ACTIVE ? MWIN_TEXTURE_STATE_NORMAL : state;
    float x = m_list_x, w = m_actual_area.w, h = m_actual_area.h;
    if (m_list_body_y >= 0.0f && m_list_body_h > 0.0f)
        ListRenderBackPart(s, MWIN_STD_TEXBUT_LIST_OPEN_MAIN, x, m_list_body_y, w, m_list_body_h);
    if (m_list_top_cap_y >= 0.0f)
        ListRenderBackPart(s, MWIN_STD_TEXBUT_LIST_OPEN_TOP, x, m_list_top_cap_y, w, m_list_top_cap_h);
    if (m_list_bottom_cap_y >= 0.0f)
        ListRenderBackPart(s, MWIN_STD_TEXBUT_LIST_OPEN_BOT, x, m_list_bottom_cap_y, w, m_list_bottom_cap_h);
    if (m_list_up_row_y >= 0.0f)
        ListRenderBackPart(s, MWIN_STD_TEXBUT_LIST_OPEN_MAIN, x, m_list_up_row_y, w, m_list_up_row_h);
    if (m_list_down_row_y >= 0.0f)
        ListRenderBackPart(s, MWIN_STD_TEXBUT_LIST_OPEN_MAIN, x, m_list_down_row_y, w, m_list_down_row_h);
    char highlight_drawn = 0;
    if (m_list_highlight_y >= 0.0f && m_list_highlight >= m_list_first - 1 && m_list_highlight <= m_list_end)
    {
        ListRenderBackPart(s == MWIN_TEXTURE_STATE_NORMAL ? MWIN_TEXTURE_STATE_ACTIVE : s,
                           MWIN_STD_TEXBUT_LIST_OPEN_SEL, x, m_list_highlight_y, w, h);
        highlight_drawn = 1;
    }
    // The arrows turn active too when a highlight row was drawn in the normal state.
    _MWinTextureState arrow_state =
        (highlight_drawn && s == MWIN_TEXTURE_STATE_NORMAL) ? MWIN_TEXTURE_STATE_ACTIVE : s;
    float aw = layout->list_arrow_width, ah = layout->list_arrow_height;
    if (m_list_up_row_y >= 0.0f)
        ListRenderBackPart(arrow_state, MWIN_STD_TEXBUT_UP_ARROW, x + w / 2.0f - aw / 2.0f,
                           m_list_up_row_y + m_list_up_row_h / 2.0f - ah / 2.0f, aw, ah);
    if (m_list_down_row_y >= 0.0f)
        ListRenderBackPart(arrow_state, MWIN_STD_TEXBUT_DOWN_ARROW, x + w / 2.0f - aw / 2.0f,
                           m_list_down_row_y + m_list_down_row_h / 2.0f - ah / 2.0f, aw, ah);

    UpdateTextFontColourAndScale();
    // Only rows from first up to end get text, never the scroll rows.
    for (int entry = m_list_first; entry < m_list_end; entry++)
    {
        const char* text = ListEntryText(entry);
        if (!text)
            continue;
        // Each row's centre follows from the anchor row at m_list_y; for example, with anchor 3
        // and no scroll, entry 5 is two rows below.
        float centre = m_list_y + h / 2.0f + (float)(entry - m_list_anchor - m_list_scroll) * h;
        m_mw->RenderText(m_font_num, m_align, layout->text_margin_x, x, centre - h / 2.0f, w, h, nullptr, text, 0, 1,
                         m_shrink);
    }
}
