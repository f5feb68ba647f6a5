// Popups: building one in three steps (collection, window with message and buttons, completing),
// and taking everything back when a step fails.
#include <stdio.h>
#include <string.h>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngLanguages.h"
#include "Engine/ALL/EngMiscValues.h"
#include "Engine/ALL/EngWindow.h"
#include "Engine/MWin/MWinButton.h"
#include "Engine/MWin/MWinCollection.h"
#include "Engine/MWin/MWinDesktop.h"
#include "Engine/MWin/MWinPopupBuild.h"
#include "Engine/MWin/MWinWindow.h"

namespace
{
// Row indices into p->next_texts and into StandardButtonText's tables, in the order OK, Cancel,
// No, Extra; SetNextText in MWinPopupLook.cpp writes the same rows as 0 to 3.
enum
{
	TEXT_OK = 0,
	TEXT_CANCEL = 1,
	TEXT_NO = 2,
	TEXT_EXTRA = 3,
};

float Max(float a, float b)
{
	return a > b ? a : b;
}

float Min(float a, float b)
{
	return a < b ? a : b;
}

// Guards the divisions by the screen ratios: a ratio of 0 or below counts as 1, so 1 /
// RatioOrOne(0) gives a scale of 1 rather than a division by zero.
float RatioOrOne(float ratio)
{
	return ratio > 0 ? ratio : 1;
}

} // namespace

// Step 1: the popup's collection, with every other collection deactivated and the screen dimmed.
MWinCollection* MWinPopupCreateCollection(MWin* mw)
{
	_MWinPopupState* p = mw->GetPopupState();
	// The three checks before the loop return before any state changes, so a refusal here needs no
	// undoing; only an AddCollection failure comes after every collection was deactivated and the
	// screen darkened, and MWinPopupShow undoes that with MWinPopupClose.
	if (!mw->IsOn())
	{
		DebugErrorAlt(ENG_FUNC, "MWin is not on");
		return nullptr;
	}
	if (p->on)
	{
		DebugErrorAlt(ENG_FUNC, "Popup already on");
		return nullptr;
	}
	MWinDesktop* desktop = mw->GetDesktop();
	if (!desktop)
	{
		DebugErrorAlt(ENG_FUNC, "No desktop");
		return nullptr;
	}
	// Each collection and each of its windows records in m_popup_was_active whether it was active
	// before being deactivated, so that closing can reactivate just those; the loop runs before
	// the popup collection is added, so that collection is never recorded.
	for (MWinCollection* c = desktop->GetFirstCollection(); c; c = c->GetNext())
	{
		c->m_popup_was_active = c->IsActive();
		for (MWinWindow* w = c->GetFirstWindow(); w; w = w->GetNext())
			w->m_popup_was_active = w->IsActive();
		c->Deactivate();
	}
	// A one-shot flag: it is cleared as soon as it is read, so only the next popup skips the 0.5
	// darkening and later ones dim again.
	if (p->next_no_dimming)
	{
		p->next_no_dimming = 0;
		desktop->SetDarken(0);
	}
	else
		desktop->SetDarken(1, 0.5f);
	MWinCollection* collection = desktop->AddCollection(MWIN_POPUP_COLLECTION_ID);
	if (!collection)
	{
		DebugErrorAlt(ENG_FUNC, "Could not create new collection");
		return nullptr;
	}
	collection->SetScreenLayout(mw->GetScreenLayout());
	collection->Activate();
	// OpenTempMeasure and BuildWindow add their windows to p->collection, so it must be set here
	// before step 2 runs.
	p->collection = collection;
	return collection;
}

namespace
{

// A throw-away window and control in the popup's collection, for measuring texts.
struct TempMeasure
{
	MWinCollection* collection;
	MWinWindow* window;
	MWinButton* button;
};

} // namespace

// Builds a 640 by 480 window at the origin with a single push button of the given width and a
// height of 40, used only for text measurement; if the button cannot be added, the window is
// removed again so that no window is left behind; every successful open must be followed by
// CloseTempMeasure.
static char OpenTempMeasure(MWin* mw, TempMeasure* temp, float width)
{
	temp->collection = mw->GetPopupState()->collection;
	_MWinWindowCreateInfo info;
	MWinSetDefaultWindowCreateInfo(&info);
	info.width = 640;
	info.height = 480;
	info.x = 0;
	info.y = 0;
	MWinCopyID(info.back_texbut, "MWIN_TEXBUT_NONE");
	temp->window = temp->collection->AddWindow(MWIN_POPUP_TEMP_WINDOW_ID, &info);
	if (!temp->window)
	{
		DebugErrorAlt(ENG_FUNC, "Could not create temp popup window");
		return 0;
	}
	temp->button = temp->window->AddButton("TEMP", MWIN_BUTTON_TYPE_PUSH, "MWIN_TEXBUT_NONE", "Temp", 0, 0, width, 40);
	if (!temp->button)
	{
		DebugErrorAlt(ENG_FUNC, "Could not create temp button");
		temp->collection->RemoveWindow(temp->window);
		return 0;
	}
	return 1;
}

namespace
{

void CloseTempMeasure(TempMeasure* temp)
{
	temp->collection->RemoveWindow(temp->window);
}

// The title's width, as a control of the given width at the title's scale.
char MeasureTitle(MWin* mw, const char* title, float width, float* out)
{
	_MWinPopupState* p = mw->GetPopupState();
	TempMeasure temp;
	if (!OpenTempMeasure(mw, &temp, width))
		return 0;
	temp.button->SetFont(p->title_font);
	temp.button->SetTextScale(p->title_text_scale_x, p->title_text_scale_y);
	temp.button->SetText(title);
	*out = temp.button->GetTextWidth();
	CloseTempMeasure(&temp);
	return 1;
}

// The message's multi-line size in a control of the given width, with the buttons' font and look.
char MeasureMessage(MWin* mw, const char* text, float width, float* out_w, float* out_h)
{
	_MWinPopupState* p = mw->GetPopupState();
	TempMeasure temp;
	if (!OpenTempMeasure(mw, &temp, width))
		return 0;
	temp.button->SetFont(p->button_font);
	temp.button->SetTextColour(&p->button_text_colour);
	temp.button->SetTextScale(p->button_text_scale_x, p->button_text_scale_y);
	temp.button->SetMultilineText(text);
	// The message is wrapped to the button's width, so out_w can come back narrower than the width
	// asked for but never needs a second pass.
	temp.button->CalcMultilineTextBoxSize(out_w, out_h);
	CloseTempMeasure(&temp);
	return 1;
}

const char* StandardButtonText(int which, char kind)
{
	// kind 2 picks the second column ("Yes" for the OK row, "No" for the Cancel row); any other
	// kind picks the first. For example, which TEXT_CANCEL with kind 2 looks up "Popup_No" and
	// falls back to "No" when the token is missing or languages are not set up. The Extra row has
	// no token, so it always reads "Extra".
	static const char* const tokens[4][2] = {
	    {"Popup_OK", "Popup_Yes"}, {"Popup_Cancel", "Popup_No"}, {"Popup_No", "Popup_No"}, {nullptr, nullptr}};
	static const char* const texts[4][2] = {{"OK", "Yes"}, {"Cancel", "No"}, {"No", "No"}, {"Extra", "Extra"}};
	int k = (kind == 2) ? 1 : 0;
	const char* token = tokens[which][k];
	if (token && EngLanguagesIsSetup() && EngLangTokenExists(token))
		return EngLanguagesGetString(token);
	return texts[which][k];
}

MWinButton* AddPopupButton(MWin* mw, MWinWindow* window, const char* id, int which, char kind, int result, float y,
                           float w, float h)
{
	_MWinPopupState* p = mw->GetPopupState();
	// A non-empty per-popup override in next_texts wins over the standard text; MWinPopupShow
	// clears the overrides right after BuildWindow, so an override applies to one popup only.
	const char* text = p->next_texts[which][0] ? p->next_texts[which] : StandardButtonText(which, kind);
	// Added at x 0; the row layout at the end of BuildWindow moves and resizes every button, so
	// these positions are temporary.
	MWinButton* b = window->AddButton(id, MWIN_BUTTON_TYPE_PUSH, p->button_texbut, text, 0, y, w, h);
	if (!b)
		return nullptr;
	b->SetFont(p->button_font);
	b->SetTextColour(&p->button_text_colour);
	b->SetTextScale(p->button_text_scale_x, p->button_text_scale_y);
	// The result value travels as the callback's first int, so MWinPopupButtonCB knows which of
	// the four buttons was pressed.
	b->SetCallback(MWinPopupButtonCB, result, 0, 0);
	return b;
}

} // namespace

// Step 2: the window, its message and its buttons.
static MWinWindow* BuildWindow(MWin* mw, const MWinPopupRequest* r, MWinPopupLayout* out)
{
	_MWinPopupState* p = mw->GetPopupState();
	int o = MWinPopupOrientation(mw);
	float bw = p->button_width[o];
	float bh = p->button_height[o];
	char has_title = (r->title && r->title[0] && strlen(r->title) <= MWIN_POPUP_TITLE_LIMIT) ? 1 : 0;
	char has_message = (r->text && r->text[0]) ? 1 : 0;

	// Width bounds: box starts at the base plus extra_width, capped at 640, and limit is box
	// raised to min_width, then lowered to a set next_box_w. For example, a base of 300, extra 0
	// and a min of 200 give box 300 and limit 300; with next_box_w 250, limit becomes 250.
	float base = r->base_width > 0 ? r->base_width : p->base_width[o];
	float box = Min(640, base + r->extra_width);
	float limit = Max(box, p->min_width[o]);
	if (p->next_box_w > 0)
		limit = Min(limit, p->next_box_w);

	float title_term = 0;
	if (has_title)
	{
		float title_w = 0;
		if (!MeasureTitle(mw, r->title, limit - 60, &title_w))
			return nullptr;
		// The title term is the measured width plus 40 of padding, capped at limit, so a long
		// title widens the box only up to limit.
		title_term = Min(limit, title_w + 40 + r->extra_width);
		box = Max(box, title_term);
	}
	float msg_w = 0, msg_h = 0;
	if (has_message)
	{
		if (!MeasureMessage(mw, r->text, limit - 60 - r->extra_width, &msg_w, &msg_h))
			return nullptr;
		// Three units of headroom under the measured text height; the control and the window
		// height both use this value.
		msg_h += 3;
		if (msg_w > limit)
		{
			DebugErrorAlt(ENG_FUNC, "msg_w %.0f > max_box_w %.0f", msg_w, limit);
			msg_w = limit;
		}
		box = Max(box, msg_w);
	}
	// Padding of 40 when there is any text, 5 for an empty box; if padding pushes the box past
	// limit, the overflow is taken off the message width. For example, limit 300 and msg_w 290
	// give box 330, then msg_w 260 and box 300.
	box += (has_title || has_message) ? 40 : 5;
	if (box > limit)
	{
		DebugNoteAlt(DEBUG_NOTE_TYPE_NONE, ENG_FUNC, "box_w %.0f > max_box_w %0.f", box, limit);
		msg_w -= box - limit;
		box = limit;
	}

	// Which buttons: four need all, three OK, Cancel and No; otherwise OK and/or Cancel.
	char has_ok = r->ok_kind ? 1 : 0;
	char has_cancel = r->cancel_kind ? 1 : 0;
	char has_no = 0, has_extra = 0;
	// Extra or No forces the other buttons on even when ok_kind or cancel_kind is 0; those buttons
	// then get kind 1 below, so they read OK and Cancel.
	if (r->extra_button)
		has_ok = has_cancel = has_no = has_extra = 1;
	else if (r->no_button)
		has_ok = has_cancel = has_no = 1;
	int n = has_ok + has_cancel + has_no + has_extra;
	// n buttons of width bw, 6 between them and 12 in total at the ends; three buttons of 100 need
	// 300 + 12 + 12 = 324. Raising box to row after the limit clamp lets the buttons exceed limit.
	float row = n > 0 ? n * bw + (n - 1) * 6 + 12 : 0;
	box = Max(box, row);

	char has_buttons = (has_ok || has_cancel || has_no) ? 1 : 0;
	// Height adds the message with 10 below it, extra_height, and a row of 0.9 times the button
	// height with 20 around it.
	float height = (has_message ? msg_h + 10 : 0) + r->extra_height + (has_buttons ? 0.9f * bh + 20 : 0);
	float top_gap = has_buttons ? 10.0f : 6.0f;
	// The next-popup box size overrides the computed box and height and is reset just below, so it
	// lasts one popup; msg_h is trimmed to fit the forced height.
	if (p->next_box_w > 0)
		box = p->next_box_w;
	if (p->next_box_h > 0)
	{
		height = p->next_box_h;
		msg_h = Min(msg_h, height - 10);
	}
	p->next_box_w = p->next_box_h = 0;

	float sx = 1, sy = 1;
	if (mw->IsAutoResizeOn())
	{
		sx = 1 / RatioOrOne(eng_main_window_x_widescreen_ratio);
		sy = 1 / RatioOrOne(eng_main_window_y_narrowscreen_ratio);
	}
	box *= sx;
	// Only half the height follows sy: with height 200 and sy 0.8 this gives 80 + 100 = 180.
	height = height / 2 * sy + height / 2;
	float msg_control_w = (msg_w + 20) * sx;

	// The window width compares unscaled sizes, so box is divided by sx again before comparing; 20
	// is then added, which MWinPopupLayout's box_w does not include.
	float window_w = Max(Max(row, title_term), box / sx);
	if (has_message)
		window_w = Max(window_w, msg_control_w);
	window_w += 20;

	_MWinWindowCreateInfo info;
	MWinSetDefaultWindowCreateInfo(&info);
	info.type = MWIN_WINDOW_TYPE_MODAL;
	info.x = MWIN_WINDOW_CENTRE;
	info.y = MWIN_WINDOW_CENTRE;
	info.width = window_w;
	info.height = height;
	info.drag_mode = MWIN_WINDOW_DRAG_TITLE_BAR;
	info.has_title_bar = has_title;
	if (has_title)
		snprintf(info.title, sizeof(info.title), "%s", r->title);
	MWinCopyID(info.title_texbut, p->title_texbut);
	MWinCopyID(info.back_texbut, p->window_texbut);
	MWinCopyID(info.title_font, p->title_font);
	MWinCopyID(info.hide_button_texbut, "MWIN_TEXBUT_NONE");
	MWinCopyID(info.extra_button_texbut, "MWIN_TEXBUT_NONE");
	// From here on a failure returns null with this window still in the popup collection;
	// MWinPopupShow then closes the popup, which removes the collection with everything in it.
	MWinWindow* window = p->collection->AddWindow(MWIN_POPUP_WINDOW_ID, &info);
	if (!window)
	{
		DebugErrorAlt(ENG_FUNC, "Could not create popup window");
		return nullptr;
	}
	p->window = window;
	if (has_title)
	{
		window->SetTitleTextColour(&p->title_text_colour);
		window->SetTitleTextScale(p->title_text_scale_x, p->title_text_scale_y);
		window->SetTitleTextAlign(p->title_align);
	}

	float window_actual_w = window->GetOrigArea().w;
	if (has_message)
	{
		// The message control is centred on the width the window actually got, which may differ
		// from window_w.
		MWinButton* msg = window->AddButton("MSG", MWIN_BUTTON_TYPE_PUSH, "MWIN_TEXBUT_NONE", r->text,
		                                    window_actual_w / 2 - msg_control_w / 2, top_gap * sy, msg_control_w,
		                                    msg_h * sy);
		if (!msg)
			return nullptr;
		msg->SetMultilineText(r->text);
		msg->SetFont(p->button_font);
		msg->SetTextColour(&p->button_text_colour);
		msg->SetTextScale(p->button_text_scale_x, p->button_text_scale_y);
		p->msg = msg;
	}
	// Positive selects the good colour and negative the bad one; it overrides both title and
	// message text colours, then is reset so it applies to one popup.
	if (p->next_colour_mode)
	{
		const _ColourRGBA* colour = p->next_colour_mode > 0 ? &eng_good_colour : &eng_bad_colour;
		if (has_title)
			window->SetTitleTextColour(colour);
		if (p->msg)
			p->msg->SetTextColour(colour);
		p->next_colour_mode = 0;
	}

	// The button row sits 10 above the window's bottom edge and is 0.9 of the button height tall.
	float y = height - 10 - 0.9f * bh;
	float h = 0.9f * bh;
	// Left-to-right order is OK, No, Cancel, Extra; at most four entries are filled, so the fifth
	// stays null.
	MWinButton* buttons[5] = {nullptr, nullptr, nullptr, nullptr, nullptr};
	int count = 0;
	if (has_ok)
	{
		p->ok = AddPopupButton(mw, window, "OK", TEXT_OK, r->ok_kind ? r->ok_kind : 1, MWIN_POPUP_RESULT_OK, y, bw, h);
		if (!p->ok)
			return nullptr;
		buttons[count++] = p->ok;
	}
	if (has_no)
	{
		p->no = AddPopupButton(mw, window, "NO", TEXT_NO, 1, MWIN_POPUP_RESULT_NO, y, bw, h);
		if (!p->no)
			return nullptr;
		buttons[count++] = p->no;
	}
	if (has_cancel)
	{
		p->cancel = AddPopupButton(mw, window, "CANCEL", TEXT_CANCEL, r->cancel_kind ? r->cancel_kind : 1,
		                           MWIN_POPUP_RESULT_CANCEL, y, bw, h);
		if (!p->cancel)
			return nullptr;
		buttons[count++] = p->cancel;
	}
	if (has_extra)
	{
		p->extra = AddPopupButton(mw, window, "EXTRA", TEXT_EXTRA, 1, MWIN_POPUP_RESULT_EXTRA, y, bw, h);
		if (!p->extra)
			return nullptr;
		buttons[count++] = p->extra;
	}

	// Enter and Escape.
	if (n == 1 && p->ok && r->ok_kind == 1)
	{
		p->ok->SetDefaultButtonForParentWindow();
		p->ok->SetEscapeButtonForParentWindow();
	}
	else if (n == 1 && p->cancel && r->cancel_kind == 1)
	{
		p->cancel->SetDefaultButtonForParentWindow();
		p->cancel->SetEscapeButtonForParentWindow();
	}
	else if (n == 2 || n == 3)
	{
		if (n == 2 && p->ok && p->cancel && r->ok_kind == 1)
			p->ok->SetDefaultButtonForParentWindow();
		if (p->cancel && r->cancel_kind == 1)
			p->cancel->SetEscapeButtonForParentWindow();
	}

	// The row: texts at 0.8 scale, widths fitted to the texts, shrunk together to the box.
	if (count > 0)
	{
		float ratio = RatioOrOne(eng_main_window_x_widescreen_ratio);
		float widths[4];
		float sum = 0;
		for (int i = 0; i < count; i++)
		{
			buttons[i]->SetTextScale(0.8f * p->button_text_scale_x, 0.8f * p->button_text_scale_y);
			// Each width is the text width at 0.8 scale divided by the widescreen ratio plus 15,
			// but never under 0.9 of bw.
			widths[i] = Max(0.9f * bw, buttons[i]->GetTextWidth() / ratio + 15);
			sum += widths[i];
		}
		float gaps = 12 + 6 * (count - 1);
		// Too wide a row is shrunk proportionally, each button still floored at 0.9 of bw, so the
		// row can stay wider than box. For example, widths 200 and 160 in a box of 300 with gaps
		// 18 scale by 282 / 360 to about 157 and 125.
		if (sum + gaps > box && sum > 0)
			for (int i = 0; i < count; i++)
				widths[i] = Max(0.9f * bw, widths[i] * (box - gaps) / sum);
		float x = 6 * sx;
		for (int i = 0; i < count; i++)
		{
			buttons[i]->SetOrigPos(x, y, widths[i], h);
			x += widths[i] + 6 * sx;
		}
		// The buttons are first packed from x = 6 * sx with 6 * sx between them; centring then
		// moves the whole group.
		window->CenterGroupOfButtons(buttons, 1, 0);
	}

	out->box_w = box;
	out->box_h = height;
	out->window_w = window_actual_w;
	out->button_h = bh;
	out->sx = sx;
	out->sy = sy;
	out->has_title = has_title;
	out->has_message = has_message;
	// The bottom edge of the message relative to the window, or 0 without a message, so that an
	// added control can be placed below it.
	out->message_bottom = p->msg ? p->msg->GetOrigArea()->y + p->msg->GetOrigArea()->h : 0;
	return window;
}

// Step 3: the callback, the pointer setting put aside, the popup on.
void MWinPopupComplete(MWin* mw, MWIN_POPUP_CALLBACK cb, void* user)
{
	_MWinPopupState* p = mw->GetPopupState();
	p->callback = cb;
	p->user = user;
	_MWinSettings* settings = mw->GetSettings();
	// -1 means nothing is saved; any other value means an earlier popup's setting was never given
	// back, which is logged, and the older saved value is kept.
	if (p->saved_activate_under_mouse != -1)
		DebugErrorAlt(ENG_FUNC, "Internal Error (mwp_save_mouse_over_collections)");
	else
		p->saved_activate_under_mouse = settings->activate_collection_under_mouse;
	// Turned off so that moving the mouse over another collection cannot activate it while the
	// popup is up.
	settings->activate_collection_under_mouse = 0;
	p->on = 1;
	// No in-window menu bar to disable on this platform.
	p->menu_disabled = -1;
	mw->ButtonsChanged();
}

char MWinPopupShow(MWin* mw, const MWinPopupRequest* request)
{
	_MWinPopupState* p = mw->GetPopupState();
	// A refusal because a popup is already on leaves both the existing popup and the next-popup
	// button texts untouched.
	if (!MWinPopupCreateCollection(mw))
	{
		// Refused before anything changed, or the collection could not be added: in the second
		// case the other collections were already deactivated and must come back.
		if (!p->on)
		{
			memset(p->next_texts, 0, sizeof(p->next_texts));
			if (mw->GetDesktop() && mw->IsOn())
				MWinPopupClose(mw, 1);
		}
		return 0;
	}
	MWinPopupLayout layout;
	memset(&layout, 0, sizeof(layout));
	MWinWindow* window = BuildWindow(mw, request, &layout);
	// Cleared whether or not the build worked, so button text overrides never carry over to a
	// later popup.
	memset(p->next_texts, 0, sizeof(p->next_texts));
	char built = window ? 1 : 0;
	// add_controls runs after the buttons exist and gets the layout just filled in; returning 0
	// fails the whole popup.
	if (built && request->add_controls)
		built = request->add_controls(mw, window, &layout, request);
	if (!built)
	{
		// Never leave the interface locked behind a popup that does not exist.
		MWinPopupClose(mw, 1);
		return 0;
	}
	MWinPopupComplete(mw, request->cb, request->user);
	return 1;
}
