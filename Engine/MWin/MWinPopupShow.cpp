// Popups: the kinds of popup callers show (messages, questions, text entry, lists, formatted
// text, notices) and the blocking timed notices.
#include <stdarg.h>
#include <stdio.h>
#include <string.h>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngLanguages.h"
#include "Engine/ALL/EngMain.h"
#include "Engine/ALL/EngMiscSystem.h"
#include "Engine/ALL/EngProgram.h"
#include "Engine/ALL/EngWhichDevice.h"
#include "Engine/MWin/MWinButton.h"
#include "Engine/MWin/MWinDesktop.h"
#include "Engine/MWin/MWinPopupBuild.h"
#include "Engine/MWin/MWinScriptButton.h"
#include "Engine/MWin/MWinWindow.h"

namespace
{
// Builds popup requests and hands them to MWinPopupShow, with one public method per popup kind.
// Each method fills an MWinPopupRequest through Request and then sets the fields its kind needs:
// button kinds, the separate No or Extra button, and extra size. Text entry, list and
// formatted-text popups point the request's data at a struct on their own stack and set
// add_controls to a helper that adds their control to the popup window. Those helpers store the
// control in the popup state from GetPopupState, and the field and list callbacks queue OK. The
// timed notices block while they show a notice, render or fade it, and sleep, before they turn the
// popup off.
MWinPopupRequest Request(const char* title, const char* text, char ok_kind, char cancel_kind,
                         MWIN_POPUP_CALLBACK cb, void* user)
{
	MWinPopupRequest r;
	// Zeroing the whole struct leaves every field the caller does not set at zero or null,
	// including no_button, extra_button, the extra sizes, add_controls and data.
	memset(&r, 0, sizeof(r));
	r.title = title;
	r.text = text;
	r.ok_kind = ok_kind;
	r.cancel_kind = cancel_kind;
	r.cb = cb;
	r.user = user;
	return r;
}

// Text entry: the field hands an accepted edit on to OK, which is pressed on the next tick.
void TextFieldCB(MWin* mw, _MWinButtonCallbackInfo* info, int, int)
{
	// Only a result of 1 queues OK; any other result leaves the popup waiting.
	if (info && info->textedit_result == 1)
		MWinPopupQueueOk(mw);
}

// Reaches AddTextField through the request's data pointer; the buffer must hold max_length
// characters plus the terminating zero.
struct TextEntryData
{
	MWinCharArray* buffer;
	int max_length;
};

char AddTextField(MWin* mw, MWinWindow* window, const MWinPopupLayout* layout, const MWinPopupRequest* r)
{
	_MWinPopupState* p = mw->GetPopupState();
	const TextEntryData* data = (const TextEntryData*)r->data;
	// The field leaves 20 units on each side and is centred, so a 300-wide window gives w = 260
	// and x = 150 - 130 = 20.
	float w = window->GetOrigArea().w - 40;
	// With a message and no title and a button height of 30, y = 20 + 30 - 10 = 40; with neither,
	// y = 10.
	float y = 20 + (layout->has_message ? layout->button_h : 0) - (layout->has_title ? 0 : 10);
	MWinButton* field = window->AddButton("TEXTEDIT", MWIN_BUTTON_TYPE_TEXTEDIT, p->button_texbut, "",
	                                      window->GetOrigArea().w / 2 - w / 2, y, w, layout->button_h);
	// Returning 0 tells the builder the control could not be added.
	if (!field)
		return 0;
	field->SetFont(p->button_font);
	field->SetTextColour(&p->button_text_colour);
	field->SetTextScale(p->button_text_scale_x, p->button_text_scale_y);
	// The buffer holds the maximum length and its terminating zero.
	field->TextEditRegisterStringVariable(data->buffer, data->max_length + 1);
	field->SetCallback(TextFieldCB, 0, 0, 0);
	// Kept in the shared popup state so other popup code can reach the field.
	p->text_edit = field;
	// Editing starts at once, so typing goes into the field without a click first.
	field->TextEditMoveCursorToButtonAndTurnOnEditing();
	return 1;
}

// List: a selection goes to the caller's selection callback, a confirmation presses OK.
struct ListData
{
	int entries;
	int per_page;
	float w, h;
	MWIN_STR_CB strings;
	MWIN_POPUP_INT_P selection;
	MWIN_POPUP_SEL_CB sel_cb;
};

void ListCB(MWin* mw, _MWinButtonCallbackInfo* info, int, int)
{
	_MWinPopupState* p = mw->GetPopupState();
	if (!info || !p->list)
		return;
	// A panel event of 1 confirms the list: OK is queued and the selection callback is skipped.
	if (info->panel_event == 1)
	{
		MWinPopupQueueOk(mw);
		return;
	}
	// Only an entry of the list is handed on.
	if (p->sel_cb && info->panel_pos >= 0 && info->panel_pos < p->list->PanelGetNumEntries())
		p->sel_cb(mw, info->panel_pos, p->user);
}

char AddList(MWin* mw, MWinWindow* window, const MWinPopupLayout*, const MWinPopupRequest* r)
{
	_MWinPopupState* p = mw->GetPopupState();
	const ListData* data = (const ListData*)r->data;
	// The list is centred at y = 10 with the caller's width and height.
	MWinButton* list = window->AddButton("PANEL", MWIN_BUTTON_TYPE_PANEL, p->button_texbut, "",
	                                     window->GetOrigArea().w / 2 - data->w / 2, 10, data->w, data->h);
	if (!list)
		return 0;
	list->SetBackTexButToDefault();
	p->list = list;
	p->sel_cb = data->sel_cb;
	// The request's user pointer goes to the strings callback as its user argument.
	list->PanelSetStringsCallback(data->entries, data->per_page, data->strings, r->user);
	// The list writes its selection into the caller's int.
	list->PanelRegisterIntVariable(data->selection, 0);
	list->SetCallback(ListCB, 0, 0, 0);
	return 1;
}

struct ScriptData
{
	char* text;
	const char* texbut;
	float w, h;
};

char AddScript(MWin* mw, MWinWindow* window, const MWinPopupLayout* layout, const MWinPopupRequest* r)
{
	_MWinPopupState* p = mw->GetPopupState();
	const ScriptData* data = (const ScriptData*)r->data;
	float y = layout->has_message ? layout->message_bottom + 5 : 10;
	MWinButton* b = window->AddScriptButton("SCRIPT", data->texbut, window->GetOrigArea().w / 2 - data->w / 2, y,
	                                        data->w, data->h);
	// The returned button is checked for the script type before the cast below, and any other type
	// counts as failure.
	if (!b || b->GetType() != MWIN_BUTTON_TYPE_SCRIPT)
		return 0;
	p->script = b;
	((MWinScriptButton*)b)->SetTextPointer(data->text);
	return 1;
}
} // namespace

char MWin::PopupMessage(const char* title, const char* text, MWIN_POPUP_CALLBACK cb, void* user)
{
	MWinPopupRequest r = Request(title, text, 1, 0, cb, user);
	return MWinPopupShow(this, &r);
}

char MWin::PopupMessage(const char* title, const char* text)
{
	return PopupMessage(title, text, nullptr, nullptr);
}

char MWin::PopupMessage(const char* text)
{
	return PopupMessage(nullptr, text, nullptr, nullptr);
}

char MWin::PopupMessagePrintf(MWIN_POPUP_CALLBACK cb, void* user, const char* title, const char* format, ...)
{
	char text[MWIN_POPUP_MESSAGE_PRINTF_SIZE];
	va_list args;
	va_start(args, format);
	// A null format prints as an empty string, and vsnprintf cuts the text to
	// MWIN_POPUP_MESSAGE_PRINTF_SIZE - 1 characters and keeps the terminating zero.
	vsnprintf(text, sizeof(text), format ? format : "", args);
	va_end(args);
	return PopupMessage(title, text, cb, user);
}

char MWin::PopupErrorMessage(const char* title, const char* text, MWIN_POPUP_CALLBACK cb, void* user)
{
	// With no title, the translated Common_Error string is used when languages are set up and the
	// token exists; otherwise the literal "Error" is used.
	if (!title)
		title = (EngLanguagesIsSetup() && EngLangTokenExists("Common_Error")) ? EngLanguagesGetString("Common_Error")
		                                                                      : "Error";
	// The error colours must be set before the popup is shown, because they apply to the next
	// popup.
	PopupSetErrorColoursForNextPopup();
	char shown = PopupMessage(title, text, cb, user);
	if (!shown)
		m_popup.next_colour_mode = 0;  // a refused popup does not pass its colours on
	return shown;
}

char MWin::PopupErrorMessage(const char* title, const char* text)
{
	return PopupErrorMessage(title, text, nullptr, nullptr);
}

char MWin::PopupErrorMessage(const char* text)
{
	return PopupErrorMessage(nullptr, text, nullptr, nullptr);
}

char MWin::PopupOkCancel(const char* title, const char* text, MWIN_POPUP_CALLBACK cb, void* user)
{
	MWinPopupRequest r = Request(title, text, 1, 1, cb, user);
	return MWinPopupShow(this, &r);
}

char MWin::PopupYesNo(const char* title, const char* text, MWIN_POPUP_CALLBACK cb, void* user)
{
	MWinPopupRequest r = Request(title, text, 2, 2, cb, user);
	return MWinPopupShow(this, &r);
}

char MWin::PopupYesNoCancel(const char* title, const char* text, MWIN_POPUP_CALLBACK cb, void* user)
{
	MWinPopupRequest r = Request(title, text, 2, 1, cb, user);
	// Adds the separate No button, whose result is MWIN_POPUP_RESULT_NO.
	r.no_button = 1;
	return MWinPopupShow(this, &r);
}

char MWin::PopupYesNoCancelExtra(const char* title, const char* text, MWIN_POPUP_CALLBACK cb, void* user)
{
	MWinPopupRequest r = Request(title, text, 2, 1, cb, user);
	r.no_button = 1;
	// A fourth button reports MWIN_POPUP_RESULT_EXTRA.
	r.extra_button = 1;
	return MWinPopupShow(this, &r);
}

char MWin::PopupGetText(const char* title, const char* text, MWinCharArray* buffer, int max_length,
                        MWIN_POPUP_CALLBACK cb, void* user)
{
	// Both checks run before the mobile branch, so both paths get a buffer and a positive length.
	if (!buffer)
	{
		DebugErrorAlt(ENG_FUNC, "No text var.");
		return 0;
	}
	if (max_length <= 0)
	{
		DebugErrorAlt(ENG_FUNC, "No max len.");
		return 0;
	}
	if (IS_MOBILE())
		return PopupGetText_Mobile(title, text, buffer, max_length, cb, user);
	// The struct lives on this stack frame and ends when the method returns.
	TextEntryData data = {buffer, max_length};
	MWinPopupRequest r = Request(title, text, 1, 1, cb, user);
	// Room for two button heights, taken from the current orientation's pair (portrait,
	// landscape).
	r.extra_height = 2 * m_popup.button_height[MWinPopupOrientation(this)];
	r.add_controls = AddTextField;
	r.data = &data;
	return MWinPopupShow(this, &r);
}

char MWin::PopupPanel(const char* title, const char* text, int entries, int entries_per_page, float w, float h,
                      MWIN_STR_CB strings, char ok_kind, MWIN_POPUP_INT_P* selection, MWIN_POPUP_SEL_CB sel_cb,
                      MWIN_POPUP_CALLBACK cb, void* user)
{
	// Both the pointer and the int pointer it holds must be non-null; only the inner pointer is
	// copied into the data.
	if (!selection || !*selection)
	{
		DebugErrorAlt(ENG_FUNC, "No panel sel val");
		return 0;
	}
	ListData data = {entries, entries_per_page, w, h, strings, *selection, sel_cb};
	MWinPopupRequest r = Request(title, text, ok_kind, 1, cb, user);
	// The box gets 10 units of margin around the list, so a 200 x 150 list asks for base width 210
	// and extra height 160.
	r.base_width = w + 10;
	r.extra_height = h + 10;
	r.add_controls = AddList;
	r.data = &data;
	return MWinPopupShow(this, &r);
}

char MWin::PopupScript(const char* title, const char* text, char* script_text, const char* texbut, float w, float h,
                       char ok_kind, char cancel_kind, char no_button, MWIN_POPUP_CALLBACK cb, void* user)
{
	ScriptData data = {script_text, texbut, w, h};
	MWinPopupRequest r = Request(title, text, ok_kind, cancel_kind, cb, user);
	r.no_button = no_button;
	// A 300 x 100 script area asks for base width 320, extra width 20 and extra height 105.
	r.base_width = w + 20;
	r.extra_width = 20;
	r.extra_height = h + 5;
	r.add_controls = AddScript;
	r.data = &data;
	return MWinPopupShow(this, &r);
}

char MWin::PopupNotice(const char* title, const char* text)
{
	// A notice has neither button kind and no callback, so it stays until PopupTurnOff is called.
	MWinPopupRequest r = Request(title, text, 0, 0, nullptr, nullptr);
	return MWinPopupShow(this, &r);
}

namespace
{
// Fades the open popup from one transparency to another over `seconds`, drawing each step.
void Fade(MWin* mw, float from, float to, double seconds)
{
	double start = EngMainUpdateCurrentTime();
	for (;;)
	{
		// t is the fraction of time elapsed, so a fade from 0 to 1 over 0.1 seconds draws 0.5 at
		// 0.05 seconds.
		double t = (EngMainUpdateCurrentTime() - start) / seconds;
		if (t >= 1)
			break;
		mw->PopupSetTransparency(from + (to - from) * (float)t);
		EngMiscRenderAndSwapBuffers(1, 0);
	}
	// The loop stops before drawing t = 1, so the exact end value is set here.
	mw->PopupSetTransparency(to);
}
} // namespace

void MWin::PopupNoticeForTime(const char* title, const char* text, double seconds, char fade)
{
	// Any open popup is removed first, so the notice can be shown in its place.
	PopupTurnOff();
	if (!PopupNotice(title, text))
		return;
	// The two 0.1-second fades come out of the total, so 2 seconds gives 0.1 in, 1.8 asleep and
	// 0.1 out; at 0.2 seconds or less there is no fade.
	if (fade && seconds > 0.2)
	{
		if (m_desktop)
			m_desktop->SetDarken(0);
		Fade(this, 0, 1, 0.1);
		EngMiscSleepWithHang(seconds - 0.2);
		Fade(this, 1, 0, 0.1);
	}
	else
	{
		EngMiscRenderAndSwapBuffers(1, 0);
		EngMiscRenderAndSwapBuffers(1, 0);
		EngMiscSleepWithHang(seconds);
	}
	PopupTurnOff();
	// After the blocking wait, the program's timer action is asked to run on the next tick.
	if (eng_main_program)
		eng_main_program->EventDrivenLoopDoTimerActionOnNextTick();
}

// Shows the notice for two presented frames, without sleeping, and then removes it.
void MWin::PopupNoticeShowItAndRemoveIt(const char* title, const char* text)
{
	if (!PopupNotice(title, text))
		return;
	EngMiscRenderAndSwapBuffers(1, 0);
	EngMiscRenderAndSwapBuffers(1, 0);
	PopupTurnOff();
}
