// Popups: the state's start values, the open popup, closing it, time-outs and the button results.
#include <string.h>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngMain.h"
#include "Engine/ALL/EngWhichDevice.h"
#include "Engine/MWin/MWinButton.h"
#include "Engine/MWin/MWinCollection.h"
#include "Engine/MWin/MWinDesktop.h"
#include "Engine/MWin/MWinPopupBuild.h"
#include "Engine/MWin/MWinWindow.h"

namespace
{
const char* const kSavedMouseError = "Internal Error (mwp_save_mouse_over_collections)";

void SetSizes(MWinPopupSizes* sizes, float base, float min, float button_w, float button_h)
{
	sizes->base_width = base;
	sizes->min_width = min;
	sizes->button_width = button_w;
	sizes->button_height = button_h;
}
} // namespace

int MWinPopupOrientation(MWin* mw)
{
	_EngLayout layout = mw->GetScreenLayout();
	// Returns 1 for layouts 2 and 4 and 0 otherwise. The result indexes the two-entry size arrays
	// filled by PopupInitButtonSizes.
	return (layout == 2 || layout == 4) ? 1 : 0;
}

void MWin::PopupInit()
{
	_MWinPopupState* p = &m_popup;
	memset(p, 0, sizeof(*p));
	// Everything else starts at zero. A value of -1 here means nothing is saved, which
	// MWinPopupClose tests for.
	p->saved_activate_under_mouse = -1;
	p->menu_disabled = -1;
	MWinCopyID(p->window_texbut, "MWIN_TEXBUT_DEFAULT");
	MWinCopyID(p->title_texbut, "MWIN_TEXBUT_DEFAULT");
	MWinCopyID(p->title_font, "MWIN_FONT_DEFAULT");
	MWinCopyID(p->button_texbut, "MWIN_TEXBUT_DEFAULT");
	MWinCopyID(p->button_font, "MWIN_FONT_DEFAULT");
	p->button_text_colour = {0, 0, 0, 1};
	p->button_text_scale_x = p->button_text_scale_y = 1;
	p->title_text_colour = {0, 0, 0, 1};
	p->title_text_scale_x = p->title_text_scale_y = 1;
	// The arguments are, in order: base width, minimum width, button width and button height.
	SetSizes(&p->desktop, 50, 600, 60, 30);
	SetSizes(&p->handheld_portrait, 500, 630, 160, 40);
	SetSizes(&p->handheld_landscape, 400, 630, 120, 50);
	SetSizes(&p->tablet_portrait, 300, 600, 110, 30);
	SetSizes(&p->tablet_landscape, 200, 600, 90, 35);
	p->title_align = MWIN_TEXT_ALIGN_LEFT;
	PopupInitButtonSizes();
}

void MWin::PopupInitButtonSizes()
{
	_MWinPopupState* p = &m_popup;
	// Desktop sizes serve both entries by default. The handheld test comes first, so a handheld
	// takes the handheld sizes even when IS_MOBILE also holds. Index 0 takes the portrait set.
	const MWinPopupSizes* sizes[2] = {&p->desktop, &p->desktop};
	if (IS_HANDHELD())
	{
		sizes[0] = &p->handheld_portrait;
		sizes[1] = &p->handheld_landscape;
	}
	else if (IS_MOBILE())
	{
		sizes[0] = &p->tablet_portrait;
		sizes[1] = &p->tablet_landscape;
	}
	for (int o = 0; o < 2; o++)
	{
		p->base_width[o] = sizes[o]->base_width;
		p->min_width[o] = sizes[o]->min_width;
		p->button_width[o] = sizes[o]->button_width;
		p->button_height[o] = sizes[o]->button_height;
		// Only the standard-width array for the device kind is written. The other keeps its value,
		// which is zero after PopupInit.
		if (IS_MOBILE())
			p->std_button_width_mobile[o] = sizes[o]->button_width;
		else
			p->std_button_width_desktop[o] = sizes[o]->button_width;
	}
}

char MWin::PopupIsOn()
{
	return m_popup.on;
}

MWinWindow* MWin::PopupGetWindow()
{
	if (!m_popup.on || !m_popup.collection)
		return nullptr;
	return m_popup.collection->GetFirstWindow();
}

// This returns 0 only when there is no desktop, and then nothing is reset. Otherwise it removes
// the popup collection, clears the state's pointers and the darkening, restores the under-mouse
// setting saved at opening, and re-activates what was active before.
char MWinPopupClose(MWin* mw, char failed)
{
	_MWinPopupState* p = mw->GetPopupState();
	MWinDesktop* desktop = mw->GetDesktop();
	if (!desktop)
	{
		DebugErrorAlt(ENG_FUNC, "No desktop");
		return 0;
	}
	if (desktop->DoesCollectionExist(MWIN_POPUP_COLLECTION_ID))
		desktop->RemoveCollection(MWIN_POPUP_COLLECTION_ID);
	p->collection = nullptr;
	p->window = nullptr;
	p->msg = p->ok = p->cancel = p->no = p->extra = p->list = p->script = p->text_edit = nullptr;
	p->sel_cb = nullptr;
	p->callback = nullptr;
	p->user = nullptr;
	MWinPopupKeyboardForget();
	desktop->SetDarken(0);
	// Without a saved value, the close logs an error unless the popup failed.
	if (p->saved_activate_under_mouse != -1)
	{
		mw->GetSettings()->activate_collection_under_mouse = p->saved_activate_under_mouse;
		p->saved_activate_under_mouse = -1;
	}
	else if (!failed)
		DebugErrorAlt(ENG_FUNC, "%s", kSavedMouseError);
	// This platform has no in-window menu bar to enable again.
	p->menu_disabled = -1;
	p->on = 0;
	for (MWinCollection* c = desktop->GetFirstCollection(); c; c = c->GetNext())
	{
		if (!c->m_popup_was_active)
			continue;
		c->m_popup_was_active = 0;
		c->Activate();
		// Every window of a flagged collection has its flag cleared, but only the flagged windows
		// are activated.
		for (MWinWindow* w = c->GetFirstWindow(); w; w = w->GetNext())
		{
			if (w->m_popup_was_active)
				w->Activate();
			w->m_popup_was_active = 0;
		}
	}
	mw->RenderNeeded();
	return 1;
}

char MWin::PopupTurnOff()
{
	if (!m_popup.on)
		return 0;
	return MWinPopupClose(this, 0);
}

char MWin::PopupTick()
{
	// A time-out of 0 means no timer. A timer outliving the popup is dropped.
	if (m_popup.time_out == 0)
		return 0;
	if (!m_popup.on)
	{
		m_popup.time_out = 0;
		return 0;
	}
	// The popup closes on the first tick at or after the time-out. Example: a 3-second time-out
	// set at 100 closes at 103.
	if (EngMainUpdateCurrentTime() < m_popup.time_out)
		return 0;
	m_popup.time_out = 0;
	return PopupTurnOff();
}

void MWin::PopupRemoveMessageAfterTime(double seconds)
{
	// Zero or negative seconds cancel the timer.
	m_popup.time_out = (seconds <= 0) ? 0 : EngMainUpdateCurrentTime() + seconds;
}

char MWin::PopupTurnOffAndCallOkCB()
{
	if (!m_popup.on)
		return 0;
	// The call-back and its user pointer are copied before closing, because the close clears them.
	// OK reports only when the popup has an OK button.
	MWIN_POPUP_CALLBACK cb = m_popup.ok ? m_popup.callback : nullptr;
	void* user = m_popup.user;
	MWinPopupClose(this, 0);
	if (!cb)
		return 0;
	cb(this, MWIN_POPUP_RESULT_OK, user);
	return 1;
}

char MWin::PopupTurnOffAndCallCancelOrNoCB()
{
	if (!m_popup.on)
		return 0;
	MWIN_POPUP_CALLBACK cb = m_popup.callback;
	void* user = m_popup.user;
	// The result is Cancel when there is a Cancel button, otherwise No when there is a No button.
	// With neither, the popup still closes, but there is no call-back and 0 is returned.
	char result = MWIN_POPUP_RESULT_CANCEL;
	if (!m_popup.cancel)
	{
		result = MWIN_POPUP_RESULT_NO;
		if (!m_popup.no)
			cb = nullptr;
	}
	MWinPopupClose(this, 0);
	if (!cb)
		return 0;
	cb(this, result, user);
	return 1;
}

void MWin::PopupSetTransparency(float alpha)
{
	MWinWindow* window = PopupGetWindow();
	if (!window)
		return;
	window->SetTransparency(alpha);
	// The window and each of its controls take the same alpha.
	for (MWinButton* b = window->GetFirstButton(); b; b = window->GetNextButton(b))
		b->SetTransparency(alpha);
}

void MWin::PopupSetWindowYPos(float y)
{
	MWinWindow* window = PopupGetWindow();
	if (!window)
		return;
	float x = 0;
	// Only the original x is read, so the window keeps its x and takes the new y.
	window->GetOrigPos(&x, nullptr, nullptr, nullptr);
	window->SetOrigPos(x, y);
}

void MWinPopupButtonCB(MWin* mw, _MWinButtonCallbackInfo*, int result, int)
{
	_MWinPopupState* p = mw->GetPopupState();
	// OK while the text is still being edited first ends the edit as a cancel, which still
	// writes the text into the caller's buffer.
	if (result == MWIN_POPUP_RESULT_OK && p->text_edit && p->text_edit->IsTextBeingEditing())
		p->text_edit->TextEditTurnOffEditing(0);
	MWIN_POPUP_CALLBACK cb = p->callback;
	void* user = p->user;
	// The callback runs after the popup is gone, so it may open the next one.
	if (MWinPopupClose(mw, 0) && cb)
		cb(mw, (char)result, user);
}

char MWinPopupQueueOk(MWin* mw)
{
	_MWinPopupState* p = mw->GetPopupState();
	// Nothing is queued without an OK button and a popup window. Otherwise the OK button's
	// call-back goes through the one-slot queue.
	if (!p->ok || !p->window)
		return 0;
	return p->window->SendButtonCallCallbackMessage(p->ok);
}
