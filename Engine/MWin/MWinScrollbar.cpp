// Scrollbars: set-up, the value and its snapping, the value text and bound variables.
#include "Engine/MWin/MWinScrollbar.h"

#include <stdio.h>
#include <string.h>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngMath.h"
#include "Engine/ALL/EngMemory.h"

MWinScrollbar::MWinScrollbar(MWin* mw, const char* id, MWinGroup* group, _MWinButtonType type,
                             const char* texbut_id, const char* text, float x, float y, float w, float h)
    : MWinButton(mw, id, group, type, texbut_id, text, x, y, w, h), m_own_kind(type)
{
	Reset();
}

MWinScrollbar::~MWinScrollbar()
{
}

MWinVertScrollbar::MWinVertScrollbar(MWin* mw, const char* id, MWinGroup* group, const char* texbut_id,
                                     const char* text, float x, float y, float w, float h)
    : MWinScrollbar(mw, id, group, MWIN_BUTTON_TYPE_VERT_SCROLLBAR, texbut_id, text, x, y, w, h)
{
}

MWinHorzScrollbar::MWinHorzScrollbar(MWin* mw, const char* id, MWinGroup* group, const char* texbut_id,
                                     const char* text, float x, float y, float w, float h)
    : MWinScrollbar(mw, id, group, MWIN_BUTTON_TYPE_HORZ_SCROLLBAR, texbut_id, text, x, y, w, h)
{
}

const char* MWinScrollbar::Label(const char* horizontal, const char* vertical) const
{
	// Picks the function name for the bar's orientation, for use in error reports.
	return IsHorizontal() ? horizontal : vertical;
}

void MWinScrollbar::Reset()
{
	m_value = 0;
	m_min = 0;
	m_max = 100;
	m_page = 10;
	m_step = 1;
	m_log_scale = 0;
	m_log_base = 1;
	m_auto_text = 0;
	m_prefix_len = 0;
	m_text_mult = 1;
	m_snap = 0;
	m_brackets = 0;
	m_dragged = 0;
}

void MWinScrollbar::TurnOnArrows(char on)
{
	m_left_arrow = on;
	m_right_arrow = on;
}

void MWinScrollbar::StoreValues(double min, double max, double page, double step)
{
	// Every set-up moves the value back to the minimum.
	m_value = min;
	m_min = min;
	m_max = max;
	m_page = page;
	m_step = step;
	m_ready = 1;
}

// A minimum above the maximum leaves the bar as it was; each form fills in a missing page (a
// tenth of the range) and step (a hundredth) in its own arithmetic.
void MWinScrollbar::SetValues(int min, int max, int page, int step)
{
	// Missing means below 1, and the fill is done in double: SetValues(0, 50, 0, 0) gives page 5
	// and step 0.5.
	if (min <= max)
		StoreValues(min, max, page < 1 ? ((double)max - min) / 10.0 : page, step < 1 ? ((double)max - min) / 100.0 : step);
}

void MWinScrollbar::SetValuesDouble(double min, double max, double page, double step)
{
	DoSetValuesDouble(min, max, page, step);
}

void MWinScrollbar::DoSetValuesDouble(double min, double max, double page, double step)
{
	if (min <= max)
		StoreValues(min, max, page <= 0 ? (max - min) / 10.0 : page, step <= 0 ? (max - min) / 100.0 : step);
}

void MWinScrollbar::SetValuesFloat(float min, float max, float page, float step)
{
	// The text control calls this form with -0.1, the number of lines past the first page, the
	// lines per page and 1.
	if (min <= max)
		StoreValues(min, max, page <= 0 ? (max - min) / 10.0f : page, step <= 0 ? (max - min) / 100.0f : step);
}

void MWinScrollbar::SetValuesLong(int min, int max, int page, int step)
{
	// Missing means exactly 0, and the fill uses integer division: a range of 0 to 50 gives step
	// 0.
	if (min <= max)
		StoreValues(min, max, page == 0 ? (max - min) / 10 : page, step == 0 ? (max - min) / 100 : step);
}

char MWinScrollbar::CallBack(char dragging, double value)
{
	// Returns whether the button still exists after its callback; a caller that gets 0 must stop
	// using this object.
	if (!HasCallback())
		return 1;
	_MWinButtonCallbackInfo info;
	FillCallbackInfo(&info);
	info.scrollbar_dragging = dragging;
	info.scrollbar_value = value;
	CallCallback(&info);
	return DoesButtonStillExist(this, MWIN_EXIST_SLOT_CALLBACK);
}

void MWinScrollbar::SetPosDouble(double value, char dragging, char always, char call_back)
{
	DoSetPos(value, dragging, always, call_back);
}

char MWinScrollbar::DoSetPos(double value, char dragging, char always, char call_back)
{
	// A button that is not a scrollbar only gets an error, and the call returns 1.
	if (!IsOwnKind())
	{
		DebugErrorAlt(Label("void MWinHorzScrollbar::SetPosDouble(double, char, char, char)",
		                    "void MWinVertScrollbar::SetPosDouble(double, char, char, char)"),
		              "Not a scrollbar [%s]", m_id);
		return 1;
	}
	// The value is clamped first: with a range of 0 to 100, 130 becomes 100. The unchanged check
	// compares the clamped value before snapping.
	double v = value;
	if (v < m_min)
		v = m_min;
	if (v > m_max)
		v = m_max;
	if (!always && v == m_value)
		return call_back ? CallBack(dragging, v) : 1;

	m_value = ApplySnap(v);
	UpdateText();
	_MWinButtonVariable* var = &m_var;
	switch (var->type)
	{
	case MWIN_VAR_CHAR:
		if (var->char_p)
		{
			// The value is rounded and clamped to -127 to 127 before it is stored as a char.
			int r = EngMathRoundDouble(m_value);
			*var->char_p = (char)(r < -127 ? -127 : (r > 127 ? 127 : r));
		}
		break;
	case MWIN_VAR_UNSIGNED_CHAR:
		if (var->uchar_p)
		{
			int r = EngMathRoundDouble(m_value);
			*var->uchar_p = (unsigned char)(r < 0 ? 0 : (r > 255 ? 255 : r));
		}
		break;
	case MWIN_VAR_INT:
		// The bound variable stores the value divided by its multiplier, and a multiplier of 0
		// skips the write.
		if (var->int_p && var->int_mult)
			*var->int_p = EngMathRoundDouble(m_value / var->int_mult);
		break;
	case MWIN_VAR_LONG:
		if (var->long_p && var->long_mult)
			*var->long_p = EngMathRoundDouble(m_value / var->long_mult);
		break;
	case MWIN_VAR_UNSIGNED_LONG:
		if (var->ulong_p && var->ulong_mult)
			*var->ulong_p = (unsigned int)EngMathRoundDouble(m_value / var->ulong_mult);
		break;
	case MWIN_VAR_FLOAT:
		// A float multiplier of 0 or less writes the raw value.
		if (var->float_p)
			*var->float_p = (float)(var->float_mult > 0 ? m_value / var->float_mult : m_value);
		break;
	default:
		break;
	}
	if (dragging)
		m_dragged = 1;
	return call_back ? CallBack(dragging, m_value) : 1;
}

void MWinScrollbar::SetPos(int value, char call_back)
{
	SetPosDouble(value, 0, 0, call_back);
}

void MWinScrollbar::SetPosFloat(float value, char call_back)
{
	SetPosDouble(value, 0, 0, call_back);
}

void MWinScrollbar::SetPosLong(int value, char call_back)
{
	SetPosDouble(value, 0, 0, call_back);
}

void MWinScrollbar::SetPosUnsignedLong(unsigned int value, char call_back)
{
	SetPosDouble(value, 0, 0, call_back);
}

double MWinScrollbar::GetPosDouble()
{
	// A button of the wrong kind gives -1.
	return IsOwnKind() ? m_value : -1;
}

float MWinScrollbar::GetPosFloat()
{
	return (float)GetPosDouble();
}

int MWinScrollbar::GetPos()
{
	// Truncates rather than rounds: 2.7 gives 2.
	return IsOwnKind() ? (int)m_value : -1;
}

int MWinScrollbar::GetPosLong()
{
	return GetPos();
}

// Only the listed steps are supported, and 0.0001 and 10 only on a horizontal bar; any other step
// is reported and switched off. With a snap of 0.1, 2.34 becomes 23.4, rounded to 23, which gives
// 2.3.
double MWinScrollbar::ApplySnap(double value)
{
	if (m_snap <= 0)
		return value;
	if (m_snap == 1.0f)
		return EngMathRoundDouble(value);
	if (m_snap == 0.1f)
		return EngMathRoundLong(value * 10) * 0.1;
	if (m_snap == 0.01f)
		return EngMathRoundLong(value * 100) * 0.01;
	if (m_snap == 0.001f)
		return EngMathRoundLong(value * 1000) * 0.001;
	if (IsHorizontal() && m_snap == 0.0001f)
		return EngMathRoundLong(value * 10000) * 0.0001;
	if (IsHorizontal() && m_snap == 10.0f)
		return EngMathRoundLong(value / 10) * 10.0;
	DebugErrorAlt(Label("double MWinHorzScrollbar::ApplySnap(double)", "double MWinVertScrollbar::ApplySnap(double)"),
	              "Unsupported snap value %f", m_snap);
	m_snap = 0;
	return value;
}

void MWinScrollbar::KeepTextPrefix(char keep_prefix)
{
	// The prefix is the whole current label, so a label of "Volume" stays and the number goes
	// after it.
	m_prefix_len = (keep_prefix && HasText()) ? (int)strlen(GetTextP()) : 0;
}

void MWinVertScrollbar::SetAutoTextFloat(char on, char decimals, char keep_prefix, float mult)
{
	KeepTextPrefix(keep_prefix);
	// Too many decimals only gets a report; the format then falls back to "%.0f" in UpdateText.
	if (decimals >= 4)
		DebugErrorAlt("void MWinVertScrollbar::SetAutoTextFloat(char, char, char, float)",
		              "Decimal places=%d not supported", decimals);
	if (!on)
	{
		m_auto_text = 0;
		return;
	}
	// Decimals plus one selects the format: 2 decimals gives mode 3, "%.2f".
	m_auto_text = (char)(decimals + 1);
	m_text_mult = (mult == 0) ? 1 : mult;
	UpdateText();
}

void MWinHorzScrollbar::SetAutoTextFloat(char on, char decimals, char keep_prefix, float mult, char brackets)
{
	KeepTextPrefix(keep_prefix);
	if (decimals >= 5)
		DebugErrorAlt("void MWinHorzScrollbar::SetAutoTextFloat(char, char, char, float, char)",
		              "Decimal places=%d not supported", decimals);
	m_brackets = brackets;
	if (!on)
	{
		m_auto_text = 0;
		return;
	}
	m_auto_text = (char)(decimals + 1);
	m_text_mult = (mult == 0) ? 1 : mult;
	UpdateText();
}

void MWinHorzScrollbar::SetAutoText(int on, char keep_prefix, char brackets)
{
	KeepTextPrefix(keep_prefix);
	if (!on)
	{
		m_auto_text = 0;
		return;
	}
	// 'd' marks whole-number text, which UpdateText checks only on a horizontal bar.
	m_auto_text = 'd';
	m_brackets = brackets;
	UpdateText();
}

void MWinHorzScrollbar::UseLogScale(char on, float base)
{
	m_log_scale = on;
	m_log_base = base;
	// Only the natural scale exists; another base is kept but changes nothing.
	if (base != 1)
		DebugStandardError("void MWinHorzScrollbar::UseLogScale(char, float)", DEBUG_STD_ERR_NOT_IMPLEMENTED);
}

// Rebuilds the label as the kept prefix plus the number. On a vertical bar with the prefix
// "Volume", value 0.5, multiplier 100 and 0 decimals, this gives "Volume [50]". m_prefix_len stays
// fixed, so each update replaces only the number.
void MWinScrollbar::UpdateText()
{
	if (m_auto_text == 0)
		return;
	const char* old = HasText() ? GetTextP() : nullptr;
	int old_len = old ? (int)strlen(old) : 0;
	int size = old_len + 32;
	char* buffer = (char*)EngMalloc((size_t)size, "MWinScrollbar::UpdateText", 0);
	if (!buffer)
		return;
	// The prefix is capped at the current label's length.
	int prefix = m_prefix_len < old_len ? m_prefix_len : old_len;
	if (prefix > 0)
		memcpy(buffer, old, (size_t)prefix);
	buffer[prefix] = 0;

	char number[32];
	if (m_auto_text == 'd' && IsHorizontal())
		snprintf(number, sizeof(number), "%d", (int)m_value);
	else
	{
		// A vertical bar does the multiplication in float.
		double n = IsHorizontal() ? m_value * m_text_mult : (double)((float)m_value * m_text_mult);
		static const char* const formats[] = {"%.0f", "%.0f", "%.1f", "%.2f", "%.3f", "%.4f"};
		int mode = m_auto_text;
		int last = IsHorizontal() ? 5 : 4;
		snprintf(number, sizeof(number), formats[(mode >= 1 && mode <= last) ? mode : 0], n);
	}
	// A vertical bar always puts the number in brackets after a prefix.
	char brackets = IsHorizontal() ? m_brackets : 1;
	if (prefix > 0)
		snprintf(buffer + prefix, (size_t)(size - prefix), brackets ? " [%s]" : " %s", number);
	else
		snprintf(buffer, (size_t)size, "%s", number);
	SetText(buffer);
	EngFree(buffer, 0, "MWinScrollbar::UpdateText");
}

// Every form registers with the control and, when that took a variable, takes the value from it.
char MWinScrollbar::TakeRegisteredValue(char registered, const void* var, double value, char call_back)
{
	// When the control refuses the variable, this returns 0 and the bar keeps its position.
	if (!registered)
		return 0;
	// A null variable only unbinds: there is nothing to read.
	if (var)
		DoSetPos(value, 0, 0, call_back);
	return 1;
}

char MWinScrollbar::RegisterCharVariable(char* var, char call_back)
{
	// A button of the wrong kind does not register at all. The bar's value is the variable times
	// its multiplier, the reverse of DoSetPos: an int of 5 with a multiplier of 10 puts the bar at
	// 50.
	return IsOwnKind() && TakeRegisteredValue(MWinButton::RegisterCharVariable(var), var, var ? *var : 0, call_back);
}

char MWinScrollbar::RegisterUnsignedCharVariable(unsigned char* var, char call_back)
{
	return IsOwnKind() &&
	       TakeRegisteredValue(MWinButton::RegisterUnsignedCharVariable(var), var, var ? *var : 0, call_back);
}

char MWinScrollbar::RegisterIntVariable(int* var, int mult, char call_back)
{
	return IsOwnKind() &&
	       TakeRegisteredValue(MWinButton::RegisterIntVariable(var, mult), var, var ? (double)*var * mult : 0, call_back);
}

char MWinScrollbar::RegisterLongVariable(int* var, int mult, char call_back)
{
	return IsOwnKind() &&
	       TakeRegisteredValue(MWinButton::RegisterLongVariable(var, mult), var, var ? (double)*var * mult : 0, call_back);
}

char MWinScrollbar::RegisterUnsignedLongVariable(unsigned int* var, unsigned int mult, char call_back)
{
	return IsOwnKind() && TakeRegisteredValue(MWinButton::RegisterUnsignedLongVariable(var, mult), var,
	                                          var ? (double)*var * mult : 0, call_back);
}

char MWinScrollbar::RegisterFloatVariable(float* var, float mult, char call_back)
{
	return IsOwnKind() && TakeRegisteredValue(MWinButton::RegisterFloatVariable(var, mult), var,
	                                          var ? (double)*var * mult : 0, call_back);
}

// Reads the bound variable back into the bar. DoSetPos then clamps and snaps the value and writes
// the result back into the variable, unless it equals the bar's current value.
void MWinScrollbar::UpdateFromRegisteredVariable(char call_back)
{
	const _MWinButtonVariable* var = &m_var;
	switch (var->type)
	{
	case MWIN_VAR_CHAR:
		if (var->char_p)
			DoSetPos(*var->char_p, 0, 0, call_back);
		break;
	case MWIN_VAR_UNSIGNED_CHAR:
		if (var->uchar_p)
			DoSetPos(*var->uchar_p, 0, 0, call_back);
		break;
	case MWIN_VAR_INT:
		if (var->int_p)
			DoSetPos((double)*var->int_p * var->int_mult, 0, 0, call_back);
		break;
	case MWIN_VAR_LONG:
		if (var->long_p)
			DoSetPos((double)*var->long_p * var->long_mult, 0, 0, call_back);
		break;
	case MWIN_VAR_UNSIGNED_LONG:
		if (var->ulong_p)
			DoSetPos((double)*var->ulong_p * var->ulong_mult, 0, 0, call_back);
		break;
	case MWIN_VAR_FLOAT:
		if (var->float_p)
			DoSetPos((double)*var->float_p * var->float_mult, 0, 0, call_back);
		break;
	default:
		break;
	}
}
