// MWinButton callbacks: the four callback forms, reporting to the window's screen controller,
// the existence table that tells a caller whether a callback deleted the control, and the
// registration of bound variables.
#include <cstring>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngProgram.h"
#include "Engine/ALL/EngWindow.h"
#include "Engine/MWin/MWin.h"
#include "Engine/MWin/MWinButton.h"
#include "Engine/MWin/MWinCollection.h"
#include "Engine/MWin/MWinCollectionController.h"
#include "Engine/MWin/MWinWindow.h"

// The colour picker's link between its scrollbars and itself; it reports to the controller
// first and then runs as the control's own callback.
void MWinColour_ScrollbarsCallback(MWin* mw, _MWinButtonCallbackInfo* info, int a, int b, void* user);

// A table shared by every button. Each slot holds the record from the latest fill by any button,
// and a check compares against that record.
static _MWinButtonExistCheck exist_slots[MWIN_BUTTON_NUM_EXIST_SLOTS];

// ---- Setting callbacks ----

char MWinButton::SetCallback(MWIN_BUTTON_CB cb, int a, int b, char check)
{
    // A non-null callback is refused, with a logged error, only when check is set and the window
    // has a controller; clearing with null is always allowed. Storing one form clears the other
    // three, so at most one is set. a and b are passed back to the callback.
    if (cb && check && m_window && m_window->GetController())
    {
        DebugError(ENG_FUNC, "Use controller");
        return 0;
    }
    m_cb = cb;
    m_cb_2 = nullptr;
    m_plain_cb = nullptr;
    m_plain_cb_2 = nullptr;
    m_cb_user = nullptr;
    m_cb_a = a;
    m_cb_b = b;
    return 1;
}

// Same rules as the other form, but the user pointer is stored and passed back as the callback's
// last argument.
char MWinButton::SetCallback(MWIN_BUTTON_CB_2 cb, int a, int b, void* user, char check)
{
    if (cb && check && m_window && m_window->GetController())
    {
        DebugError(ENG_FUNC, "Use controller");
        return 0;
    }
    m_cb = nullptr;
    m_cb_2 = cb;
    m_plain_cb = nullptr;
    m_plain_cb_2 = nullptr;
    m_cb_user = user;
    m_cb_a = a;
    m_cb_b = b;
    return 1;
}

// The plain forms have no check flag, so they are refused whenever the window has a controller.
char MWinButton::SetPlainCallback(MWIN_BUTTON_PLAIN_CB cb)
{
    if (cb && m_window && m_window->GetController())
    {
        DebugError(ENG_FUNC, "Use controller");
        return 0;
    }
    m_cb = nullptr;
    m_cb_2 = nullptr;
    m_plain_cb = cb;
    m_plain_cb_2 = nullptr;
    m_cb_user = nullptr;
    m_cb_a = 0;
    m_cb_b = 0;
    return 1;
}

// The user pointer is the only argument this callback form receives.
char MWinButton::SetPlainCallback(MWIN_BUTTON_PLAIN_CB_2 cb, void* user)
{
    if (cb && m_window && m_window->GetController())
    {
        DebugError(ENG_FUNC, "Use controller");
        return 0;
    }
    m_cb = nullptr;
    m_cb_2 = nullptr;
    m_plain_cb = nullptr;
    m_plain_cb_2 = cb;
    m_cb_user = user;
    m_cb_a = 0;
    return 1;
}

// Clears every form and its arguments, and reports 0.
char MWinButton::RemoveAllCallbacks()
{
    m_cb = nullptr;
    m_cb_2 = nullptr;
    m_plain_cb = nullptr;
    m_plain_cb_2 = nullptr;
    m_cb_user = nullptr;
    m_cb_a = 0;
    m_cb_b = 0;
    return 0;
}

// A window controller counts as a callback even when no form is stored. Callers that test
// HasCallback before CallCallback therefore still reach the controller.
char MWinButton::HasCallback()
{
    if (m_window && m_window->GetController())
        return 1;
    return m_cb || m_cb_2 || m_plain_cb || m_plain_cb_2;
}

// ---- Calling back ----

void MWinButton::FillCallbackInfo(_MWinButtonCallbackInfo* info)
{
    if (!info)
        return;
    // Zeroing leaves fields this method does not set, such as the checkbox state or choice item,
    // at 0. The window ID stays empty for a button outside any window.
    memset(info, 0, sizeof(*info));
    MWinCopyID(info->button_id, m_id);
    if (m_window)
        MWinCopyID(info->window_id, m_window->GetID());
    info->button = this;
}

char MWinButton::CallCallback()
{
    return CallCallback(nullptr);
}

// Returns 1 once the event has been delivered and the button still exists, and 0 otherwise. Under
// a controller, the controller alone receives the event, except for the colour picker's scrollbar
// link, which goes on to its own callback. Without a controller, the first stored form runs, tried
// in the order below, and no stored form gives 0.
char MWinButton::CallCallback(_MWinButtonCallbackInfo* info)
{
    _MWinButtonCallbackInfo fresh;
    if (!info)
    {
        FillCallbackInfo(&fresh);
        info = &fresh;
    }

    MWinCollectionController* controller = m_window ? m_window->GetController() : nullptr;
    if (controller)
    {
        // The colour link is recognised by the stored two-pointer callback being
        // MWinColour_ScrollbarsCallback.
        char colour_link = m_cb_2 != nullptr && m_cb_2 == MWinColour_ScrollbarsCallback;
        if (!colour_link)
            FillStillExistsCheckInfo(MWIN_EXIST_SLOT_CALLBACK);
        char handled = controller->ButtonsCallback(this, info);
        if (!colour_link)
        {
            // The controller may have switched screens and deleted this control.
            if (!DoesButtonStillExist(this, MWIN_EXIST_SLOT_CALLBACK))
                return 0;
            // The press sound plays only when the controller reports that it handled the event.
            if (handled && m_type == MWIN_BUTTON_TYPE_PUSH)
                m_mw->PlaySound(MWIN_SOUND_PRESS);
            RedrawNeeded();
            return 1;
        }
        // The colour link checks only that this button is still created before it runs its own
        // callback.
        if (!AreWeStillCreatedOk())
            return 0;
    }

    // Filled immediately before the user callback, so the check after it compares against this
    // button's own IDs.
    FillStillExistsCheckInfo(MWIN_EXIST_SLOT_CALLBACK);
    if (m_cb)
        m_cb(m_mw, info, m_cb_a, m_cb_b);
    else if (m_plain_cb)
        m_plain_cb();
    else if (m_plain_cb_2)
        m_plain_cb_2(m_cb_user);
    else if (m_cb_2)
        m_cb_2(m_mw, info, m_cb_a, m_cb_b, m_cb_user);
    else
        return 0;

    // After a callback, no member is read until the lookup confirms that this same button still
    // exists.
    if (!DoesButtonStillExist(this, MWIN_EXIST_SLOT_CALLBACK))
        return 0;
    if (m_type == MWIN_BUTTON_TYPE_PUSH && m_mw)
        m_mw->PlaySound(MWIN_SOUND_PRESS);
    RedrawNeeded();
    return 1;
}

// ---- Existence ----

void MWinButton::FillExistCheck(_MWinButtonExistCheck* check)
{
    // A missing window or collection leaves its ID empty. StillExists then answers 1, and
    // DoesButtonStillExist answers 0 with an error.
    memset(check, 0, sizeof(*check));
    check->mw = m_mw;
    MWinCopyID(check->button_id, m_id);
    if (m_window)
    {
        MWinCopyID(check->window_id, m_window->GetID());
        if (m_window->GetCollection())
            MWinCopyID(check->collection_id, m_window->GetCollection()->GetID());
    }
}

// An incomplete record cannot be checked and counts as existing. Otherwise the IDs are looked up
// again, and only the same address still created counts. A different control at another address
// under the same IDs counts as gone.
char MWinButton::StillExists(const _MWinButtonExistCheck* check, const MWinButton* button)
{
    if (!check->mw || MWinIsIDEmpty(check->collection_id) || MWinIsIDEmpty(check->window_id) ||
        MWinIsIDEmpty(check->button_id))
        return 1;
    if (!check->mw->IsOn())
        return 0;
    MWinButton* found = check->mw->GetButtonFromIDs(check->collection_id, check->window_id, check->button_id, 0);
    return found == button && found->AreWeStillCreatedOk();
}

// An out-of-range slot is logged and nothing is recorded.
void MWinButton::FillStillExistsCheckInfo(char slot)
{
    if (slot < 0 || slot >= MWIN_BUTTON_NUM_EXIST_SLOTS)
    {
        DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_INTERNAL);
        return;
    }
    FillExistCheck(&exist_slots[(int)slot]);
}

char MWinButton::DoWeStillExist(char slot)
{
    return DoesButtonStillExist(this, slot);
}

// Unlike StillExists, an incomplete record here counts as gone and is logged. It also answers 0
// when the main program or main window is absent or the owning MWin is off.
char MWinButton::DoesButtonStillExist(const MWinButton* button, char slot)
{
    if (slot < 0 || slot >= MWIN_BUTTON_NUM_EXIST_SLOTS)
    {
        DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_INTERNAL);
        return 0;
    }
    if (!eng_main_program || !eng_main_window)
        return 0;
    // Only the slot is read until the lookup has found this very control alive.
    const _MWinButtonExistCheck* check = &exist_slots[(int)slot];
    if (!check->mw || MWinIsIDEmpty(check->collection_id) || MWinIsIDEmpty(check->window_id) ||
        MWinIsIDEmpty(check->button_id))
    {
        DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_NOT_SETUP);
        return 0;
    }
    if (!check->mw->IsOn())
        return 0;
    MWinButton* found = check->mw->GetButtonFromIDs(check->collection_id, check->window_id, check->button_id, 0);
    return found == button && found->AreWeStillCreatedOk();
}

// ---- Bound variables ----

char MWinButton::RegisterCharVariable(char* var)
{
    // Every Register call binds one variable, replacing the previous binding. A null pointer sets
    // the type to none, which unbinds the variable.
    m_var.char_p = var;
    m_var.type = var ? MWIN_VAR_CHAR : MWIN_VAR_NONE;
    return 1;
}

char MWinButton::RegisterUnsignedCharVariable(unsigned char* var)
{
    m_var.uchar_p = var;
    m_var.type = var ? MWIN_VAR_UNSIGNED_CHAR : MWIN_VAR_NONE;
    return 1;
}

// Reports a refused zero multiplier; 1 when the multiplier may be used.
static char MultiplierOk(const char* function, const char* id, char is_zero)
{
    if (!is_zero)
        return 1;
    DebugError(function, "ID: %s - 0 val passed as mult", MWinDisplayID(id));
    return 0;
}

// A zero multiplier is refused before anything changes, so the previous binding stays in place.
char MWinButton::RegisterIntVariable(int* var, int mult)
{
    if (!MultiplierOk(ENG_FUNC, m_id, mult == 0))
        return 0;
    m_var.int_p = var;
    m_var.int_mult = mult;
    m_var.type = var ? MWIN_VAR_INT : MWIN_VAR_NONE;
    return 1;
}

char MWinButton::RegisterInt16Variable(short* var, short mult)
{
    if (!MultiplierOk(ENG_FUNC, m_id, mult == 0))
        return 0;
    m_var.int16_p = var;
    m_var.int16_mult = mult;
    m_var.type = var ? MWIN_VAR_INT16 : MWIN_VAR_NONE;
    return 1;
}

char MWinButton::RegisterUInt16Variable(unsigned short* var, unsigned short mult)
{
    if (!MultiplierOk(ENG_FUNC, m_id, mult == 0))
        return 0;
    m_var.uint16_p = var;
    m_var.uint16_mult = mult;
    m_var.type = var ? MWIN_VAR_UINT16 : MWIN_VAR_NONE;
    return 1;
}

char MWinButton::RegisterInt8Variable(signed char* var)
{
    m_var.int8_p = var;
    m_var.type = var ? MWIN_VAR_INT8 : MWIN_VAR_NONE;
    return 1;
}

char MWinButton::RegisterUInt8Variable(unsigned char* var)
{
    m_var.uint8_p = var;
    m_var.type = var ? MWIN_VAR_UINT8 : MWIN_VAR_NONE;
    return 1;
}

char MWinButton::RegisterLongVariable(int* var, int mult)
{
    if (!MultiplierOk(ENG_FUNC, m_id, mult == 0))
        return 0;
    m_var.long_p = var;
    m_var.long_mult = mult;
    m_var.type = var ? MWIN_VAR_LONG : MWIN_VAR_NONE;
    return 1;
}

char MWinButton::RegisterUnsignedLongVariable(unsigned int* var, unsigned int mult)
{
    if (!MultiplierOk(ENG_FUNC, m_id, mult == 0))
        return 0;
    m_var.ulong_p = var;
    m_var.ulong_mult = mult;
    m_var.type = var ? MWIN_VAR_UNSIGNED_LONG : MWIN_VAR_NONE;
    return 1;
}

// Unlike the two-float form, this form accepts a zero multiplier.
char MWinButton::RegisterFloatVariable(float* var, float mult)
{
    m_var.float_p = var;
    m_var.float_mult = mult;
    m_var.type = var ? MWIN_VAR_FLOAT : MWIN_VAR_NONE;
    return 1;
}

// Both pointers are needed. If either is null, the binding is cleared and 1 is still returned. A
// new pair immediately refreshes the range from the variables.
char MWinButton::RegisterTwoFloatVariables(float* low, float* high, float mult)
{
    if (!MultiplierOk(ENG_FUNC, m_id, mult == 0.0f))
        return 0;
    if (!low || !high)
    {
        m_var.float_low_p = nullptr;
        m_var.float_high_p = nullptr;
        m_var.type = MWIN_VAR_NONE;
        return 1;
    }
    m_var.float_low_p = low;
    m_var.float_high_p = high;
    m_var.float_mult = mult;
    m_var.type = MWIN_VAR_TWO_FLOATS;
    RangeUpdateFromRegisteredVariables(0);
    return 1;
}

char MWinButton::RegisterColourRGBVariable(_ColourRGB* var)
{
    m_var.colour_p = var;
    m_var.float_mult = 1.0f;
    m_var.type = var ? MWIN_VAR_COLOUR_RGB : MWIN_VAR_NONE;
    return 1;
}

// found must be non-null. It is set to 0, with 0 returned, for no binding, a null pointer or a
// non-integer kind such as float or colour.
int MWinButton::ReadRegisteredVariableInt(char* found)
{
    *found = 1;
    switch (m_var.type)
    {
    case MWIN_VAR_CHAR:
        return m_var.char_p ? *m_var.char_p : (*found = 0);
    case MWIN_VAR_UNSIGNED_CHAR:
        return m_var.uchar_p ? *m_var.uchar_p : (*found = 0);
    case MWIN_VAR_INT:
        return m_var.int_p ? *m_var.int_p : (*found = 0);
    case MWIN_VAR_INT16:
        return m_var.int16_p ? *m_var.int16_p : (*found = 0);
    case MWIN_VAR_UINT16:
        return m_var.uint16_p ? *m_var.uint16_p : (*found = 0);
    case MWIN_VAR_INT8:
        return m_var.int8_p ? *m_var.int8_p : (*found = 0);
    case MWIN_VAR_UINT8:
        return m_var.uint8_p ? *m_var.uint8_p : (*found = 0);
    case MWIN_VAR_LONG:
        return m_var.long_p ? *m_var.long_p : (*found = 0);
    default:
        *found = 0;
        return 0;
    }
}

// kinds holds one bit per variable type, 1 << type, and a bound type outside it is left untouched.
// The write goes through the pointer unchecked; every Register call sets the type to none for a
// null pointer. Narrowing casts wrap, so 300 written to an unsigned char stores 44.
void MWinButton::WriteRegisteredVariableInt(int value, EngUInt32 kinds)
{
    if (!(kinds & (1u << m_var.type)))
        return;
    switch (m_var.type)
    {
    case MWIN_VAR_CHAR:
        *m_var.char_p = (char)value;
        break;
    case MWIN_VAR_UNSIGNED_CHAR:
        *m_var.uchar_p = (unsigned char)value;
        break;
    case MWIN_VAR_INT:
        *m_var.int_p = value;
        break;
    case MWIN_VAR_INT16:
        *m_var.int16_p = (short)value;
        break;
    case MWIN_VAR_UINT16:
        *m_var.uint16_p = (unsigned short)value;
        break;
    case MWIN_VAR_INT8:
        *m_var.int8_p = (signed char)value;
        break;
    case MWIN_VAR_UINT8:
        *m_var.uint8_p = (unsigned char)value;
        break;
    case MWIN_VAR_LONG:
        *m_var.long_p = value;
        break;
    default:
        break;
    }
}
