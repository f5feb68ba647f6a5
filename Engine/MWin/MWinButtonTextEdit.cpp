// MWinButton text field (kind 3): an edit buffer with a blinking caret, typed characters filtered
// by the field's type (text, number, IP address, e-mail), clipboard copy and paste, and writing
// the text back into a bound variable when editing ends.
#include <cstdio>
#include <cstring>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngDevice.h"
#include "Engine/ALL/EngFont.h"
#include "Engine/ALL/EngMemory.h"
#include "Engine/ALL/EngProgram.h"
#include "Engine/ALL/EngWindow.h"
#include "Engine/LNX/EngClock_LNX.h"
#include "Engine/MWin/MWin.h"
#include "Engine/MWin/MWinButton.h"
#include "Engine/MWin/MWinCollection.h"
#include "Engine/MWin/MWinWindow.h"
#include "Multi_Engine/Misc/Various.h"

// Lengths at or above MWIN_BUTTON_TEXT_LIMIT are logged and replaced by
// MWIN_BUTTON_TEXTEDIT_MAX_LENGTH. Smaller values, negatives included, pass through unchanged.
static int CappedLength(const char* function, int length)
{
    if (length >= MWIN_BUTTON_TEXT_LIMIT)
    {
        DebugError(function, "Length too long: %d", length);
        return MWIN_BUTTON_TEXTEDIT_MAX_LENGTH;
    }
    return length;
}

static char KeyHeld(int key)
{
    // Only the value 2 in eng_key_down counts as held.
    return eng_key_down[key] == 2;
}

// The most characters the edit buffer can hold now.
int MWinButton::TextEditRoom()
{
    // This is the smaller of the max length and the buffer size minus 3. TextEditTurnOnEditing
    // allocates max length + 3, so with max 20 and a 23-byte buffer the room is 20.
    int limit = m_te_max_length;
    if (m_te_buffer && m_te_buffer_size - 3 < limit)
        limit = m_te_buffer_size - 3;
    return limit;
}

// ---- Set-up ----

void MWinButton::TextEditReset()
{
    // Reset clears the caret, type, callbacks and options, frees the edit buffer and marks the
    // button as a text field. It leaves m_editing and any bound variable untouched.
    m_te_caret_visible = 0;
    m_te_caret_mode = 0;
    m_te_caret_pos = 0;
    m_te_max_length = MWIN_BUTTON_TEXTEDIT_MAX_LENGTH;
    m_te_type = MWIN_TEXTEDIT_TYPE_TEXT;
    m_te_start_editing_cb = nullptr;
    m_te_clear_on_start = m_te_per_key_cb = m_te_hide_letters = m_te_first_letter_caps = 0;
    EngFree(m_te_buffer, 0, ENG_FUNC);
    m_te_buffer = nullptr;
    m_te_buffer_size = 0;
    m_type = MWIN_BUTTON_TYPE_TEXTEDIT;
}

void MWinButton::TextEditSetup(int max_length)
{
    TextEditSetLength(max_length);
}

void MWinButton::TextEditSetLength(int max_length)
{
    m_te_max_length = CappedLength(ENG_FUNC, max_length);
    // m_ready is set only once a length has been given.
    m_ready = 1;
}

void MWinButton::TextEditSetText(const char* text)
{
    if (!text)
    {
        SetText(nullptr);
    }
    else
    {
        // "%.*s" takes at most m_te_max_length characters, and snprintf also stops at the copy's
        // size. A negative max length is treated as 0, which gives empty text.
        char copy[MWIN_BUTTON_TEXT_LIMIT];
        int length = m_te_max_length < 0 ? 0 : m_te_max_length;
        snprintf(copy, sizeof(copy), "%.*s", length, text);
        SetText(copy);
    }
    // The caret is clamped to 0..max-1. The lower bound is checked last, so a max length of 0
    // leaves the caret at 0.
    if (m_te_caret_pos > m_te_max_length - 1)
        m_te_caret_pos = m_te_max_length - 1;
    if (m_te_caret_pos < 0)
        m_te_caret_pos = 0;
}

void MWinButton::TextEditSetNumber(int number)
{
    // The static buffer is only used as input to SetText, which copies it.
    static char number_text[32];
    snprintf(number_text, sizeof(number_text), "%d", number);
    TextEditSetText(number_text);
    // The type is set after the text because TextEditSetText ignores the type.
    m_te_type = MWIN_TEXTEDIT_TYPE_NUMBER;
}

void MWinButton::TextEditSetIpAddress(const char* text)
{
    m_te_max_length = 63;
    m_ready = 1;
    TextEditSetText(text);
    m_te_type = MWIN_TEXTEDIT_TYPE_IP_ADDRESS;
}

void MWinButton::TextEditSetEmail(const char* text, int max_length)
{
    m_te_max_length = CappedLength(ENG_FUNC, max_length);
    m_ready = 1;
    TextEditSetText(text);
    m_te_type = MWIN_TEXTEDIT_TYPE_EMAIL;
}

char MWinButton::TextEditRegisterStringVariable(char* buffer, int size)
{
    if (!buffer)
        return 0;
    // The size includes the terminator, so a char[33] binds a field of 32 characters.
    m_var.type = MWIN_VAR_STRING;
    m_var.string_p = buffer;
    m_var.string_size = size;
    m_te_max_length = CappedLength(ENG_FUNC, size - 1);
    m_ready = 1;
    // The field starts with the buffer's current contents, so the buffer must already be
    // terminated.
    TextEditSetText(buffer);
    return 1;
}

// The number forms share everything but the variable they bind.
char MWinButton::TextEditRegisterNumber(int value, int num_chars_plus_one)
{
    // The count includes one extra slot. A value of 6 allows 5 characters, a minus sign included.
    m_te_max_length = CappedLength(ENG_FUNC, num_chars_plus_one - 1);
    m_ready = 1;
    // The value is shown in decimal, and the type becomes number.
    TextEditSetNumber(value);
    return 1;
}

char MWinButton::TextEditRegisterIntVariable(int* var, int num_chars_plus_one)
{
    if (!var)
        return 0;
    m_var.type = MWIN_VAR_INT;
    m_var.int_p = var;
    // int_mult is set to 1, and nothing in this file reads it.
    m_var.int_mult = 1;
    return TextEditRegisterNumber(*var, num_chars_plus_one);
}

char MWinButton::TextEditRegisterInt16Variable(short* var, int num_chars_plus_one)
{
    if (!var)
        return 0;
    m_var.type = MWIN_VAR_INT16;
    m_var.int16_p = var;
    m_var.int16_mult = 1;
    return TextEditRegisterNumber(*var, num_chars_plus_one);
}

char MWinButton::TextEditRegisterUInt16Variable(unsigned short* var, int num_chars_plus_one)
{
    if (!var)
        return 0;
    m_var.type = MWIN_VAR_UINT16;
    m_var.uint16_p = var;
    m_var.uint16_mult = 1;
    return TextEditRegisterNumber(*var, num_chars_plus_one);
}

// ---- Reading ----

char MWinButton::TextEditHasText()
{
    // While editing, a buffer counts as text even when it is empty.
    if (m_editing)
        return m_te_buffer != nullptr;
    return m_text[0] && m_text[0][0];
}

const char* MWinButton::TextEditGetText()
{
    if (TextEditHasText())
    {
        const char* text = TextEditGetTextP();
        if (text)
            return text;
    }
    // An empty literal is returned when there is no text, so callers always get a string.
    return "";
}

const char* MWinButton::TextEditGetTextP()
{
    // While editing, this is the live buffer, which the next key can change.
    if (m_editing)
    {
        if (!m_te_buffer)
            DebugError(ENG_FUNC, "No text");
        return m_te_buffer;
    }
    return GetTextP(0);
}

char MWinButton::TextEditGetText2(char* dest, int size)
{
    if (!dest || size < 1)
        return 0;
    dest[0] = 0;
    // The copy is refused when dest is shorter than the max length, and dest is left empty. For
    // example, max 20 with size 16 returns 0.
    if (m_te_max_length > size)
        return 0;
    const char* source;
    if (m_editing)
    {
        source = m_te_buffer;
        if (!source)
        {
            DebugError(ENG_FUNC, "No text");
            return 0;
        }
    }
    else
    {
        source = m_text[0];
        if (!source)
            return 0;
    }
    // snprintf truncates to size-1 characters plus the terminator.
    snprintf(dest, (size_t)size, "%s", source);
    return 1;
}

int MWinButton::TextEditGetNumber()
{
    const char* text = m_editing ? m_te_buffer : m_text[0];
    int value = 0;
    // Missing or non-numeric text gives 0. sscanf reads a leading number, so "12ab" gives 12 and
    // "-" gives 0.
    if (!text || sscanf(text, "%d", &value) != 1)
        return 0;
    return value;
}

// ---- Editing ----

void MWinButton::TextEditTurnOnEditing(char caret_mode)
{
    // A second call while editing is ignored, and the start callback does not run again.
    if (m_editing)
        return;
    // The start callback runs before clear-on-start and before the buffer is set up.
    if (m_te_start_editing_cb)
        m_te_start_editing_cb();
    m_te_caret_mode = caret_mode;
    // With clear-on-start, the stored text is dropped so editing begins empty.
    if (m_te_clear_on_start)
        FreeText(0);
    EngFree(m_te_buffer, 0, ENG_FUNC);
    m_te_buffer = nullptr;
    m_te_buffer_size = 0;
    // Without a length, caret mode is reset and editing never starts.
    if (m_te_max_length < 1)
    {
        DebugError(ENG_FUNC, "Length not set");
        m_te_caret_mode = 0;
        return;
    }
    int size = m_te_max_length + 3;
    m_te_buffer = (char*)EngMalloc((size_t)size, ENG_FUNC, 1);
    if (!m_te_buffer)
    {
        DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_OUT_OF_MEMORY);
        m_te_caret_mode = 0;
        return;
    }
    m_te_buffer_size = size;
    // The stored text is copied only when it is shorter than the max length.
    if (m_text[0] && (int)strlen(m_text[0]) < m_te_max_length)
        strcpy(m_te_buffer, m_text[0]);
    // The caret starts at the end of whatever the buffer holds.
    m_te_caret_pos = (int)strlen(m_te_buffer);
    m_editing = 1;
    if (m_mw)
        m_mw->PlaySound(MWIN_SOUND_CLICK);
    // The collection, then the window, then this button are activated, so focus ends on the field.
    if (m_window)
    {
        if (m_window->GetCollection())
            m_window->GetCollection()->Activate();
        m_window->Activate();
    }
    Activate();
    RedrawNeeded();
}

void MWinButton::TextEditMoveCursorToButtonAndTurnOnEditing()
{
    if (!eng_main_window)
    {
        DebugError(ENG_FUNC, "No window.");
        return;
    }
    MoveCursorToButtonsCenter();
    // Caret mode 1 is the same mode a mouse press or Return starts.
    TextEditTurnOnEditing(1);
}

void MWinButton::TextEditTurnOffEditing(char accept)
{
    if (!m_editing)
        return;
    if (!m_te_buffer)
    {
        DebugError(ENG_FUNC, "No text");
        return;
    }
    // The buffer is cut to the current room before it becomes the button text.
    int room = TextEditRoom();
    if ((int)strlen(m_te_buffer) > room)
        m_te_buffer[room] = 0;
    // SetText copies the buffer and turns language-token mode off.
    SetText(m_te_buffer);
    m_te_caret_mode = 0;
    m_te_caret_pos = 0;
    m_pressed = 0;
    // m_editing is cleared first, so TextEditGetNumber below reads m_text[0], which now holds the
    // edited text.
    m_editing = 0;

    // A cancelled edit writes the variable too: the text-entry popup ends an edit that way.
    if (m_var.string_p)
    {
        // Only the first non-null binding is written, checked in the order string, int, int16,
        // uint16.
        if (m_var.string_size > 0)
            snprintf(m_var.string_p, (size_t)m_var.string_size, "%s", m_text[0] ? m_text[0] : "");
    }
    else if (m_var.int_p)
    {
        *m_var.int_p = TextEditGetNumber();
    }
    else if (m_var.int16_p)
    {
        *m_var.int16_p = (short)TextEditGetNumber();
    }
    else if (m_var.uint16_p)
    {
        *m_var.uint16_p = (unsigned short)TextEditGetNumber();
    }

    // m_mw is kept in a local because the callback may destroy this button. After that, only the
    // local may be used.
    MWin* mw = m_mw;
    if (accept && mw)
        mw->PlaySound(MWIN_SOUND_CLICK);
    if (HasCallback() && m_shown)
    {
        // The exist check is filled before the callback and tested after it. If the button is
        // gone, only mw is touched.
        _MWinButtonExistCheck check;
        FillExistCheck(&check);
        _MWinButtonCallbackInfo info;
        FillCallbackInfo(&info);
        // The result is 1 for accept and 0 for cancel; per-key callbacks use -1.
        info.textedit_result = accept ? 1 : 0;
        CallCallback(&info);
        if (!StillExists(&check, this))
        {
            if (mw)
                mw->ButtonsChanged();
            return;
        }
    }
    RedrawNeeded();
    if (mw)
        mw->ButtonsChanged();
}

void MWinButton::TextEditSetCurrentlyBeingEditedText(const char* text)
{
    // This needs an allocated buffer, which exists only after editing has started.
    if (!m_te_buffer || m_te_max_length <= 0)
    {
        DebugError(ENG_FUNC, "No text");
        return;
    }
    if (!text || !text[0])
        m_te_buffer[0] = 0;
    else
        snprintf(m_te_buffer, (size_t)m_te_buffer_size, "%.*s", TextEditRoom() - 1, text);
    // The caret stays where it was unless the new text is shorter.
    int length = (int)strlen(m_te_buffer);
    if (m_te_caret_pos > length)
        m_te_caret_pos = length;
}

void MWinButton::TextEditUpdateCursor()
{
    if (!m_editing)
        return;
    if (!m_te_buffer)
    {
        DebugError(ENG_FUNC, "No text");
        return;
    }
    // Each caret or text change copies the buffer into the button text, so drawing shows the live
    // edit.
    SetText(m_te_buffer);
    RedrawNeeded();
}

void MWinButton::TextEditDeactivate()
{
    // Deactivating a field cancels the edit rather than accepting it.
    if (m_editing)
        TextEditTurnOffEditing(0);
}

void MWinButton::TextEditDoneCB(char)
{
    // The result argument is ignored, and the edit is always accepted. TextEditTurnOffEditing does
    // not free m_te_buffer, so it can still be read here. TextEditSetText then cuts it to the max
    // length and clamps the caret.
    TextEditTurnOffEditing(1);
    TextEditSetText(m_te_buffer);
}

void MWinButton::TextEditDoneCB_Static(MWin*, char result, void* user)
{
    // user is cast back to the button, and a null user is ignored.
    if (user)
        ((MWinButton*)user)->TextEditDoneCB(result);
}

void MWinButton::TextEditPlayKeySound()
{
    if (m_mw)
        m_mw->PlaySound(MWIN_SOUND_KEY);
}

// Calls back with result -1 after a key changed the text, when the owner asked for it.
void MWinButton::TextEditPerKeyCallback()
{
    // The callback needs the per-key option, a registered callback and a shown button.
    if (!m_te_per_key_cb || !HasCallback() || !m_shown)
        return;
    _MWinButtonCallbackInfo info;
    FillCallbackInfo(&info);
    info.textedit_result = -1;
    CallCallback(&info);
}

// ---- Input ----

void MWinButton::TextEditHandleMousePress()
{
    // A press while the caret is off starts editing instead of placing the caret.
    if (m_te_caret_mode == 0)
    {
        TextEditTurnOnEditing(1);
        return;
    }
    if (!m_editing || !m_mw)
        return;
    float mouse_x = m_mw->GetMouseX();
    float mouse_y = m_mw->GetMouseY();
    const _Dimension& a = m_actual_area;
    // A press outside the field's area cancels the edit.
    if (!(mouse_x >= a.x && mouse_x < a.x + a.w && mouse_y >= a.y && mouse_y < a.y + a.h))
    {
        TextEditTurnOffEditing(0);
        return;
    }
    if (!m_te_buffer)
        return;
    MWinLayoutSettings* layout = GetLayoutSettings();
    float margin = layout ? layout->text_margin_x : 0.0f;
    EngFont* font = GetTextFont();
    int length = (int)strlen(m_te_buffer);
    int caret = length;
    if (font)
    {
        UpdateTextFontColourAndScale();
        char prefix[MWIN_BUTTON_TEXT_LIMIT + 4];
        // The caret goes to the first prefix length whose width, added to x and the margin,
        // reaches the mouse. For "abc" with 10-wide letters, x=0, margin 4 and a click at 15: i=1
        // gives 14, i=2 gives 24, so the caret is 2. A click past the end leaves the caret at the
        // text length.
        for (int i = 0; i < length; i++)
        {
            snprintf(prefix, sizeof(prefix), "%.*s", i, m_te_buffer);
            if (a.x + margin + font->GetStringWidth(prefix) >= mouse_x)
            {
                caret = i;
                break;
            }
        }
    }
    // The caret is clamped to 0..max-1, the same range TextEditSetText uses.
    if (caret > m_te_max_length - 1)
        caret = m_te_max_length - 1;
    if (caret < 0)
        caret = 0;
    m_te_caret_pos = caret;
    TextEditUpdateCursor();
}

char MWinButton::TextEditHandleKeyDown(int key)
{
    if (!m_editing)
    {
        // When not editing, only Return is handled, and it starts editing.
        if (key == ENG_KEY_RETURN)
        {
            TextEditTurnOnEditing(1);
            return 1;
        }
        return 0;
    }
    if (!m_te_buffer)
    {
        DebugError(ENG_FUNC, "No text");
        return 0;
    }
    // Escape cancels the edit and Return accepts it; both end editing.
    if (key == ENG_KEY_ESCAPE)
    {
        TextEditTurnOffEditing(0);
        return 1;
    }
    if (key == ENG_KEY_RETURN)
    {
        TextEditTurnOffEditing(1);
        return 1;
    }
    int length = (int)strlen(m_te_buffer);
    if (key == ENG_KEY_DELETE || key == ENG_KEY_BACKSPACE)
    {
        // The caret is clamped to the text before deleting.
        if (m_te_caret_pos > length)
            m_te_caret_pos = length;
        int remove_at;
        if (key == ENG_KEY_DELETE)
        {
            if (m_te_caret_pos >= length)
                return 1;
            remove_at = m_te_caret_pos;
        }
        else
        {
            if (m_te_caret_pos <= 0)
                return 1;
            remove_at = m_te_caret_pos - 1;
            m_te_caret_pos--;
        }
        // The move covers length-remove_at bytes, the terminator included. For "abc" with the
        // caret at 2, Backspace removes index 1 and gives "ac".
        memmove(m_te_buffer + remove_at, m_te_buffer + remove_at + 1, (size_t)(length - remove_at));
        // mw is kept in a local before the per-key callback runs.
        MWin* mw = m_mw;
        TextEditUpdateCursor();
        TextEditPerKeyCallback();
        if (mw)
            mw->PlaySound(MWIN_SOUND_KEY);
        return 1;
    }
    // Codes below ENG_KEY_LEFT return 0 so they go on to TextEditHandleKeyDownUChar. Control+V
    // here only logs; pasting happens there with the command key.
    if (key < ENG_KEY_LEFT)
    {
        if (key == 'V' && KeyHeld(ENG_KEY_CONTROL))
        {
            DebugInfo("PASTE");
            return 1;
        }
        return 0;
    }
    switch (key)
    {
    case ENG_KEY_LEFT:
        if (m_te_caret_pos > 0)
            m_te_caret_pos--;
        break;
    case ENG_KEY_RIGHT:
        if (m_te_caret_pos < length)
            m_te_caret_pos++;
        break;
    case ENG_KEY_HOME:
        m_te_caret_pos = 0;
        break;
    case ENG_KEY_END:
        m_te_caret_pos = length;
        break;
    case ENG_KEY_UP:
    case ENG_KEY_DOWN:
        return 1;  // keeps the window from moving the focus
    default:
        return 0;
    }
    // Every handled movement key refreshes the text and plays the key sound.
    TextEditUpdateCursor();
    TextEditPlayKeySound();
    return 1;
}

// Whether the field's font draws the character: a field takes only what it can show, so the text
// typed is the text seen. Without a font ready, the printable ASCII characters, which every font of
// the game draws.
static char TextEditFontDraws(EngFont* font, unsigned char c)
{
    // Control codes below 32 are never accepted.
    if (c < 32)
        return 0;
    // Without a created font, codes 32 to 126 are accepted.
    if (!font || !font->IsCreated())
        return c < 127;
    const _EngFontLetterInfo* letter = font->GetLetterInfo(c);
    // The font must report letter info for the character and mark it as present.
    return letter && letter->present;
}

// Whether a typed character may go onto the end of the text under the field's type rules.
static char TextEditTypeAllows(_MWinButtonTextEditType type, const char* text, unsigned char c)
{
    // The rules look at the whole current text and its last characters, not at the caret position.
    int length = (int)strlen(text);
    char is_digit = c >= '0' && c <= '9';
    switch (type)
    {
    case MWIN_TEXTEDIT_TYPE_EMAIL:
        // E-mail fields refuse only tab and space.
        return c != '\t' && c != ' ';
    case MWIN_TEXTEDIT_TYPE_NUMBER:
        if (is_digit)
            return 1;
        // Digits are always allowed, and '.' or '-' only while the text has no '.'. A '-' is
        // allowed only as the first character, so "12." refuses both.
        if (c != '-' && c != '.')
            return 0;
        if (strchr(text, '.'))
            return 0;
        if (c == '-' && length > 0)
            return 0;
        return 1;
    case MWIN_TEXTEDIT_TYPE_IP_ADDRESS:
        // A '.' is allowed only after a character that is not '.', so "1." refuses a second dot.
        if (c == '.')
            return length > 0 && text[length - 1] != '.';
        if (!is_digit)
            return 0;
        // A digit is refused when none of the last three characters is a dot, which caps each
        // group at three digits. "192" refuses '1', while "19.2" accepts '5'.
        if (length >= 3 && text[length - 1] != '.' && text[length - 2] != '.' && text[length - 3] != '.')
            return 0;
        return 1;
    default:
        return 1;
    }
}

char MWinButton::TextEditHandleKeyDownUChar(unsigned char c)
{
    if (!m_editing)
        return 0;
    if (!m_te_buffer)
    {
        DebugError(ENG_FUNC, "No text");
        return 0;
    }
    if (m_te_max_length < 1)
    {
        DebugError(ENG_FUNC, "No text length");
        return 0;
    }
    // The shortcuts need the command key alone, without control or shift.
    char command_only = KeyHeld(ENG_KEY_COMMAND) && !KeyHeld(ENG_KEY_CONTROL) && !KeyHeld(ENG_KEY_SHIFT);
    if (c == 'c' && command_only)
    {
        // The whole buffer is copied, not a selection.
        VariousCopyClipboardFromString(m_te_buffer);
        return 1;
    }
    if (c == 127)
        return 0;
    if (c == 'v' && command_only)
    {
        // The next 'v' is a letter again until the shortcut key is pressed anew.
        eng_key_down[ENG_KEY_COMMAND] = 0;
        // The room is counted from the caret. With room 20 and the caret at 5, up to 15 characters
        // are pasted.
        int room = TextEditRoom() - m_te_caret_pos;
        if (room > 0)
        {
            char* pasted = (char*)EngMalloc((size_t)room + 1, "TextEditHandleKeyDownUChar", 1);
            if (pasted)
            {
                if (VariousPasteClipboardToString(pasted, room + 1))
                {
                    // The paste is terminated at the room limit in case the clipboard filled the
                    // whole buffer.
                    pasted[room] = 0;
                    // Each pasted character goes back through this method, so the same filters,
                    // caret insertion and per-key callbacks apply. The command key was cleared, so
                    // a pasted 'c' or 'v' is an ordinary letter.
                    for (int i = 0; pasted[i]; i++)
                        TextEditHandleKeyDownUChar((unsigned char)pasted[i]);
                }
                EngFree(pasted, 0, "TextEditHandleKeyDownUChar");
            }
        }
        MWin* mw = m_mw;
        TextEditPerKeyCallback();
        if (mw)
            mw->PlaySound(MWIN_SOUND_KEY);
        return 1;
    }
    // These codes return 0 without a sound or any change to the buffer.
    if (c == '\t' || c == 13 || c == 27 || c == 250 || c == 251)
        return 0;

    // The key sound plays before the length and filter checks, so a refused character still
    // clicks.
    TextEditPlayKeySound();
    int length = (int)strlen(m_te_buffer);
    // When the buffer is full, the key is reported as handled even though nothing is inserted.
    if (length >= TextEditRoom())
        return 1;
    if (!TextEditTypeAllows(m_te_type, m_te_buffer, c) || !TextEditFontDraws(GetTextFont(), c))
        return 0;
    if (m_te_caret_pos > length)
        m_te_caret_pos = length;
    if (m_te_caret_pos < 0)
        m_te_caret_pos = 0;
    // The move shifts length-caret+1 bytes, terminator included, one place right. With "ac", the
    // caret at 1 and 'b' typed, the result is "abc".
    memmove(m_te_buffer + m_te_caret_pos + 1, m_te_buffer + m_te_caret_pos, (size_t)(length - m_te_caret_pos + 1));
    m_te_buffer[m_te_caret_pos] = (char)c;
    m_te_caret_pos++;
    TextEditUpdateCursor();
    TextEditPerKeyCallback();
    return 1;
}

// ---- Blink and drawing ----

char MWinButton::TextEditTick()
{
    // last_blink is a single static shared by every text field.
    static double last_blink = 0.0;
    if (m_te_caret_mode == 0)
    {
        // When the caret is off, a visible caret is hidden once and a redraw is requested.
        if (m_te_caret_visible)
        {
            m_te_caret_visible = 0;
            RedrawNeeded();
        }
        return 0;
    }
    // While the caret is on, the field is kept marked as pressed.
    if (!m_pressed)
    {
        m_pressed = 1;
        RedrawNeeded();
    }
    // The caret flips when eng_main_current_time has moved on by 0.3 or more since the last flip.
    if (eng_main_device && eng_main_current_time - last_blink >= 0.3)
    {
        last_blink = eng_main_current_time;
        m_te_caret_visible = !m_te_caret_visible;
        TextEditUpdateCursor();
    }
    return 1;
}

float MWinButton::TextEditRenderHiddenLetters()
{
    EngFont* font = GetTextFont();
    if (!m_mw || !font || !m_text[0] || !m_text[0][0])
        return 0.0f;
    MWinLayoutSettings* layout = GetLayoutSettings();
    float margin = layout ? layout->text_margin_x : 0.0f;
    // Each star is drawn in its own area shifted by one star width. With a star width of 8, the
    // stars go at x, x+8 and so on.
    float star = font->GetStringWidth("*");
    int count = (int)strlen(m_text[0]);
    for (int i = 0; i < count; i++)
    {
        _Dimension area = m_actual_area;
        area.x += (float)i * star;
        m_mw->RenderText(m_font_num, m_align, margin, &area, nullptr, "*", 0, 1, m_shrink);
    }
    // The end lies half a star past the last star, capped at the right edge. TextEditRenderText
    // uses it as the caret's x.
    float end = m_actual_area.x + (float)count * star + star / 2.0f;
    float right = m_actual_area.x + m_actual_area.w;
    return end < right ? end : right;
}

void MWinButton::TextEditRenderText()
{
    MWinLayoutSettings* layout = GetLayoutSettings();
    if (!m_mw || !layout)
        return;
    EngFont* font = GetTextFont();
    // Without a visible caret while editing, the text is drawn plainly or as stars, and the method
    // returns.
    if (!(m_editing && m_te_caret_visible && font))
    {
        if (m_te_hide_letters)
            TextEditRenderHiddenLetters();
        else
            RenderNormalText();
        return;
    }

    // The caret index is handed to the font before drawing. The x that RecordNextTextXPos(-1)
    // returns afterwards is used as the caret position.
    font->RecordNextTextXPos(m_te_caret_pos);
    float hidden_end = 0.0f;
    // Empty text is drawn as a single space so the font still draws something before the caret's x
    // is read.
    if (!m_text[0] || !m_text[0][0])
        m_mw->RenderText(m_font_num, m_align, layout->text_margin_x, &m_actual_area, nullptr, " ", 0, 1, m_shrink);
    else if (m_te_hide_letters)
        hidden_end = TextEditRenderHiddenLetters();
    else
        RenderNormalText();
    // Hidden letters supply their own end position instead of the font's recorded x.
    float caret_x = hidden_end > 0.0f ? hidden_end : font->RecordNextTextXPos(-1);

    _ColourRGBA saved_colour;
    float saved_x, saved_y;
    // The font is shared, so its colour and scale are saved here and restored after the caret is
    // drawn.
    font->GetColour(&saved_colour);
    font->GetScale(&saved_x, &saved_y);
    _ColourRGBA caret_colour = m_text_colour;
    // The caret uses the text colour at 60% of its alpha.
    caret_colour.a *= 0.6f;
    float sx = m_text_scale_x * GetAutoResizeScaleX();
    float sy = m_text_scale_y * GetAutoResizeScaleY();
    if (layout->text_scale_x > 0.0f && layout->text_scale_y > 0.0f)
    {
        sx *= layout->text_scale_x;
        // With a positive layout scale, the caret is drawn 1.5 times taller than the text scale.
        sy *= layout->text_scale_y * 1.5f;
    }
    font->SetColour(&caret_colour);
    font->SetScale(sx, sy);
    // The caret is an "I" drawn at the recorded x and centred vertically in the area.
    font->DrawStringAlign(caret_x, m_actual_area.y + m_actual_area.h / 2.0f, 1, 1, "I", 1);
    font->SetColour(&saved_colour);
    font->SetScale(saved_x, saved_y);
    if (eng_main_program)
        eng_main_program->EventDrivenLoopDoTimerActionOnNextTick();
}
