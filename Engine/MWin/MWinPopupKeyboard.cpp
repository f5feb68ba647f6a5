// The on-screen keyboard that replaces the text-entry popup on handheld and tablet devices: a
// full-screen page in the popup's collection with rows of keys for the kind of text asked for.
// The desktop never shows it (its text entry is a text field in the popup).
#include <stdio.h>
#include <string.h>

#include <string>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngDevice.h"
#include "Engine/ALL/EngFont.h"
#include "Engine/ALL/EngMain.h"
#include "Engine/ALL/EngWhichDevice.h"
#include "Engine/MWin/MWinButton.h"
#include "Engine/MWin/MWinCollection.h"
#include "Engine/MWin/MWinDesktop.h"
#include "Engine/MWin/MWinPopupBuild.h"
#include "Engine/MWin/MWinTextures.h"
#include "Engine/MWin/MWinWindow.h"
#include "Multi_Engine/Modules/KeyInputCollectionController.h"
#include "Multi_Engine/Modules/KeyInputRules.h"

// Declared here because AddKey and PopupGetText_Mobile set them as button callbacks before their
// definitions; the key callback's first int is the key's column within its row, the second the
// character, KEY_INPUT_CHAR_SHIFT or KEY_INPUT_CHAR_DELETE.
void MWinPopupGetTextKeyCB_Mobile(MWin* mw, _MWinButtonCallbackInfo* info, int column, int character);
void MWinPopupGetTextDoneCB_Mobile(MWin* mw, _MWinButtonCallbackInfo* info, int, int, void* mwin);

namespace
{
// One keyboard for the program.
struct KeyboardState
{
	// The caller's buffer, written in place by every key press up to max_length; it is cleared by
	// MWinPopupKeyboardForget.
	MWinCharArray* buffer;
	int max_length;
	_MWinButtonTextEditType type;
	char hide_text;
	char first_letter_caps;
	char shift;
	// Created with new in PopupGetText_Mobile and freed only through DeleteController.
	KeyInputCollectionController* controller;
	MWinButton* anchor;  // the key area; set while the keyboard is up
	MWinWindow* anchor_window;
	// Time and screen rectangle of the last typed character's bubble, which the render fades out.
	int last_char;  // 0: no bubble
	double press_time;
	_Dimension bubble;
	float bubble_cx, bubble_cy;
};
KeyboardState kb;

void ShowText()
{
	MWinButton* display = kb.controller ? kb.controller->Text : nullptr;
	if (!display || !kb.buffer)
		return;
	// Hidden text shows one '*' per byte of the buffer.
	if (kb.hide_text)
		display->SetText(std::string(strlen(kb.buffer), '*').c_str());
	else
		display->SetText(kb.buffer);
	display->SetTextColour(1, 1, 1, 1);
	display->SetColour(1, 1, 1, 1);
}

void ShowShift()
{
	KeyInputCollectionController* c = kb.controller;
	if (!c || !c->main_win)
		return;
	if (c->Shift)
	{
		// Green while shift is on, grey while off.
		if (kb.shift)
			c->Shift->SetColour(0.498f, 1, 0.498f, 1);
		else
			c->Shift->SetColour(0.8f, 0.8f, 0.8f, 1);
	}
	for (char letter = 'A'; letter <= 'Z'; letter++)
	{
		// Letter keys are found by the id AddKey gave them, "KEY_" plus the upper-case letter, and
		// only their labels change case; layouts without letters return null here and are skipped.
		char id[8] = {'K', 'E', 'Y', '_', letter, 0};
		MWinButton* key = c->main_win->GetButtonFromID(id, 0);
		char text[2] = {kb.shift ? letter : (char)(letter - 'A' + 'a'), 0};
		if (key)
			key->SetText(text);
	}
}

void MoveUp(MWinButton* b, float amount, float grow)
{
	const _Dimension* a = b->GetOrigArea();
	// Raises the top edge by amount and grows the height by grow, so the bottom edge rises by
	// amount minus grow; equal values keep the bottom in place.
	b->SetOrigPos(a->x, a->y - amount, a->w, a->h + grow);
}

MWinButton* AddKey(MWinWindow* window, const MWinButton* done, char c, int column, float x, float y, float w,
                   float h, float scale_x, float scale_y)
{
	char id[8] = {'K', 'E', 'Y', '_', c, 0};
	char text[2] = {c, 0};
	// The space key has the id "KEY_ " and the label "Space"; every key copies its texture, font
	// and text colour from Done.
	const char* label = (c == ' ') ? "Space" : text;
	MWinButton* key = window->AddButton(id, MWIN_BUTTON_TYPE_PUSH, done->GetTexButID(), label, x, y, w, h);
	if (!key)
		return nullptr;
	key->SetFont(done->GetFontID());
	key->SetTextColour(&done->m_text_colour);
	key->SetTextAlign(MWIN_TEXT_ALIGN_CENTRE);
	// The space label is drawn at 0.75 of the key scale, and on handhelds divided by 1.1 to undo
	// the 1.1 that AddKeys applied: 1.1 becomes 0.75 * 1.1 / 1.1 = 0.75.
	key->SetTextScale(c == ' ' ? 0.75f * scale_x / (IS_HANDHELD() ? 1.1f : 1.0f) : scale_x,
	                  c == ' ' ? 0.75f * scale_y / (IS_HANDHELD() ? 1.1f : 1.0f) : scale_y);
	// The character is passed as an unsigned char so that codes above 127 do not arrive as
	// negative ints.
	key->SetCallback(MWinPopupGetTextKeyCB_Mobile, column, (unsigned char)c, 0);
	return key;
}

// The keys of one kind of text, laid out in the key area.
char AddKeys(MWinWindow* window, const _Dimension* area, char has_title, int orientation)
{
	KeyInputCollectionController* c = kb.controller;
	const char* const* rows = nullptr;
	int num_rows = KeyInputGetRows(kb.type, &rows);
	float sx = 1, sy = 1;
	c->Done->GetTextScaleNoOrientation(&sx, &sy);
	float factor = IS_HANDHELD() ? 1.1f : 1.0f;
	sx *= factor;
	sy *= factor;
	// Numbers and IP addresses use a grid of 3 columns by 4 rows with gaps of 6, and no Shift.
	// Blanks are dropped and '-' is kept only for numbers. With an area 300 wide each key is 94,
	// and a full row of 3 needs 294, starting 3 in from the area's left edge.
	if (kb.type == MWIN_TEXTEDIT_TYPE_NUMBER || kb.type == MWIN_TEXTEDIT_TYPE_IP_ADDRESS)
	{
		c->Shift->Hide();
		float w = area->w / 3 - 6, h = area->h / 4 - 6;
		float top = area->y + (area->h - (4 * h + 3 * 6)) / 2;
		for (int r = 0; r < num_rows; r++)
		{
			std::string keys;
			for (const char* k = rows[r]; *k; k++)
				if (*k != ' ' && !(*k == '-' && kb.type != MWIN_TEXTEDIT_TYPE_NUMBER))
					keys += *k;
			float row_w = keys.size() * w + (keys.size() - 1) * 6.0f;
			float x = area->x + (area->w - row_w) / 2;
			for (size_t k = 0; k < keys.size(); k++, x += w + 6)
				if (!AddKey(window, c->Done, keys[k], (int)k, x, top + r * (h + 6), w, h, sx, sy))
					return 0;
		}
		return 1;
	}
	// Text layouts fit 10 keys across and 5 rows down; handhelds in portrait get 3 more between
	// keys, and landscape tablets get 12 instead of 6.
	float g = IS_HANDHELD() ? 6.0f : (orientation ? 12.0f : 6.0f);
	float key_gap = (IS_HANDHELD() && !orientation) ? g + 3 : g;
	float row_gap = IS_HANDHELD() ? 6.0f : 8.0f;
	float w = area->w / 10 - g;
	float h = area->h / 5 - row_gap;
	// top centres the full-height rows and is computed before the reductions below, so shorter
	// keys still start where the full rows would.
	float top = area->y + (area->h - (4 * row_gap + 5 * h)) / 2;
	// Handheld portrait without a title moves 10 from each key's height into the row gap, provided
	// keys are taller than 20.
	if (IS_HANDHELD() && !orientation && !has_title && h > 20)
	{
		h -= 10;
		row_gap += 10;
	}
	if (!IS_HANDHELD())
		h /= 1.5f;
	for (int r = 0; r < num_rows; r++)
	{
		// A run of blanks is one wide space key in plain text.
		std::string keys;
		char space_done = 0;
		for (const char* k = rows[r]; *k; k++)
		{
			if (*k != ' ')
				keys += *k;
			else if (kb.type == MWIN_TEXTEDIT_TYPE_TEXT && !space_done)
			{
				keys += ' ';
				space_done = 1;
			}
		}
		// The space key spans four keys and the three gaps between them.
		float space_w = w + 3 * (w + key_gap);
		float row_w = 0;
		for (char k : keys)
			row_w += (k == ' ' ? space_w : w);
		row_w += (keys.size() - 1) * key_gap;
		float x = area->x + (area->w - row_w) / 2;
		float y = top + r * (h + row_gap);
		for (size_t k = 0; k < keys.size(); k++)
		{
			float kw = (keys[k] == ' ') ? space_w : w;
			if (!AddKey(window, c->Done, keys[k], (int)k, x, y, kw, h, sx, sy))
				return 0;
			x += kw + key_gap;
		}
	}
	return 1;
}

void DeleteController()
{
	delete kb.controller;
	kb.controller = nullptr;
}
} // namespace

void MWin::PopupGetTextSetType_Mobile(EngInt32 edit_type, char hide_text, char first_letter_caps)
{
	m_popup.next_keyboard_edit_type = edit_type;
	m_popup.next_keyboard_hide_text = hide_text;
	m_popup.next_keyboard_first_capitals = first_letter_caps;
}

char MWin::PopupGetText_Mobile(const char* title, const char* text, MWinCharArray* buffer, int max_length,
                               MWIN_POPUP_CALLBACK cb, void* user)
{
	if (!IS_MOBILE())
	{
		DebugErrorAlt(ENG_FUNC, "Not mobile.");
		return 0;
	}
	if (!buffer || max_length <= 0)
	{
		DebugErrorAlt(ENG_FUNC, "%s", buffer ? "No max len." : "No text var.");
		return 0;
	}
	// The type settings are one-shot: they are read here and reset to 0 at once, even when a later
	// check fails.
	kb.type = (_MWinButtonTextEditType)m_popup.next_keyboard_edit_type;
	kb.hide_text = m_popup.next_keyboard_hide_text;
	kb.first_letter_caps = m_popup.next_keyboard_first_capitals;
	PopupGetTextSetType_Mobile(0, 0, 0);
	kb.last_char = 0;
	if (KeyInputGetRows(kb.type, nullptr) == 0)
	{
		DebugErrorAlt(ENG_FUNC, "Bad row type");
		return 0;
	}

	// Step 1 of the popup build; from here on every failure deletes the controller and closes with
	// failed = 1 to undo the collection and deactivation.
	MWinCollection* collection = MWinPopupCreateCollection(this);
	if (!collection)
		return 0;
	// A controller left from an earlier keyboard is freed before a new one replaces it.
	if (kb.controller)
	{
		DebugErrorAlt(ENG_FUNC, "Controller already created");
		DeleteController();
	}
	kb.controller = new KeyInputCollectionController();
	kb.controller->SetScreens(m_screens);
	int orientation = MWinPopupOrientation(this);
	// Handhelds use layout 1 plus the orientation and other devices 3 plus the orientation.
	int layout = (IS_HANDHELD() ? 1 : 3) + orientation;
	MWinWindow* window = kb.controller->AddWindow(this, collection, layout);
	if (!window)
	{
		DeleteController();
		MWinPopupClose(this, 1);
		return 0;
	}
	window->UseCallbacks();
	KeyInputCollectionController* c = kb.controller;

	char has_title = (title && title[0]) ? 1 : 0;
	char has_message = (text && text[0]) ? 1 : 0;
	float title_h = c->Title->GetOrigArea()->h;
	float message_h = c->Message->GetOrigArea()->h;
	if (has_title)
		c->Title->SetText(title);
	else
		c->Title->Hide();
	if (has_message)
		c->Message->SetText(text);
	else
		c->Message->Hide();
	// Missing parts close up. With a title only, the text field rises by half the message height.
	// With a message only, the message takes the title's place and the text field rises by half
	// the title height. With neither, the text field moves to the title's y, and the key area
	// rises by the same amount and grows by it, keeping its bottom edge.
	if (has_title && !has_message)
		MoveUp(c->Text, message_h / 2, 0);
	else if (!has_title && has_message)
	{
		MoveUp(c->Message, title_h, 0);
		MoveUp(c->Text, title_h / 2, 0);
	}
	else if (!has_title && !has_message)
	{
		float amount = c->Text->GetOrigArea()->y - c->Title->GetOrigArea()->y;
		MoveUp(c->Text, amount, 0);
		MoveUp(c->KeysBack, amount, amount);
	}

	kb.buffer = buffer;
	kb.max_length = max_length;
	ShowText();
	// The text field only displays the buffer; input comes from the keys' callbacks.
	c->Text->Disable();
	c->Done->SetCallback(MWinPopupGetTextDoneCB_Mobile, 0, 0, this, 0);
	c->Shift->SetCallback(MWinPopupGetTextKeyCB_Mobile, -1, KEY_INPUT_CHAR_SHIFT, 0);
	c->Del->SetCallback(MWinPopupGetTextKeyCB_Mobile, -1, KEY_INPUT_CHAR_DELETE, 0);

	// Side margins of the key area, indexed by device class and then orientation; the area also
	// loses 5 at top and bottom.
	static const float margins[2][2] = {{0, 5}, {5, 10}};  // handheld, tablet; portrait, landscape
	float margin = margins[IS_HANDHELD() ? 0 : 1][orientation];
	_Dimension area = *c->KeysBack->GetOrigArea();
	area.x += margin;
	area.w -= 2 * margin;
	area.y += 5;
	area.h -= 10;
	if (!AddKeys(window, &area, has_title, orientation))
	{
		DebugErrorAlt(ENG_FUNC, "Could not add button(s) to window");
		DeleteController();
		MWinPopupClose(this, 1);
		return 0;
	}

	// The key area's own button is hidden once the keys cover it, and is kept as the anchor that
	// the render checks the keyboard against.
	c->KeysBack->Hide();
	kb.anchor = c->KeysBack;
	kb.anchor_window = window;
	MWinPopupComplete(this, cb, user);
	// Shift starts on when first capitals were asked for, and ShowShift then labels the letters to
	// match.
	kb.shift = kb.first_letter_caps;
	ShowShift();
	return 1;
}

void MWinPopupGetTextKeyCB_Mobile(MWin* mw, _MWinButtonCallbackInfo* info, int, int character)
{
	if (!IS_MOBILE())
	{
		DebugErrorAlt(ENG_FUNC, "Not mobile.");
		return;
	}
	if (!kb.controller || !kb.controller->Text || !kb.buffer)
		return;
	int length = (int)strlen(kb.buffer);
	// Delete on an empty buffer returns without redrawing or playing a sound; otherwise it drops
	// the last byte and lets the rules decide the new shift state.
	if (character == KEY_INPUT_CHAR_DELETE)
	{
		if (length == 0)
			return;
		kb.buffer[--length] = 0;
		kb.shift = KeyInputShiftAfterDelete(kb.first_letter_caps, kb.type, kb.buffer, length);
	}
	else if (character == KEY_INPUT_CHAR_SHIFT)
		kb.shift = !kb.shift;
	else
	{
		char out = 0;
		// KeyInputAcceptChar decides whether the character fits the type and max_length, and
		// returns in out what to write, which depends on shift.
		if (!KeyInputAcceptChar(kb.type, kb.buffer, length, kb.max_length, kb.shift, character, &out))
			return;
		kb.buffer[length] = out;
		kb.buffer[length + 1] = 0;
		// Automatic shift changes after a character apply to plain text only.
		if (kb.type == MWIN_TEXTEDIT_TYPE_TEXT)
			kb.shift = KeyInputShiftAfterChar(kb.shift, kb.first_letter_caps, out);
		kb.last_char = (unsigned char)out;
		kb.press_time = EngMainUpdateCurrentTime();
		if (info && info->button)
		{
			const _Dimension* key = info->button->GetActualArea();
			// The bubble is 1.1 times the key's width and 1.6 times its height, centred over the
			// key and 5 above it: a key at x 100, 40 wide and 50 tall gives a bubble 44 wide at x
			// 98, 80 tall, whose bottom is 5 above the key's top.
			kb.bubble.w = key->w * 1.1f;
			kb.bubble.h = key->h * 1.6f;
			kb.bubble.x = key->x + key->w / 2 - kb.bubble.w / 2;
			kb.bubble.y = key->y - 5 - kb.bubble.h;
			kb.bubble_cx = kb.bubble.x + kb.bubble.w / 2;
			kb.bubble_cy = kb.bubble.y + kb.bubble.h / 2;
		}
	}
	ShowText();
	ShowShift();
	mw->PlaySound(MWIN_SOUND_KEY);
}

void MWinPopupKeyboardForget()
{
	// Clearing the anchor makes PopupRenderFullScreenTextEntryMobile return 0 from now on.
	kb.anchor = nullptr;
	kb.anchor_window = nullptr;
	kb.buffer = nullptr;
	kb.last_char = 0;
	DeleteController();
}

void MWinPopupGetTextDoneCB_Mobile(MWin* mw, _MWinButtonCallbackInfo*, int, int, void*)
{
	MWinPopupKeyboardForget();
	// The buffer already holds the text: every key wrote it. Done acts as the popup's OK.
	_MWinPopupState* p = mw->GetPopupState();
	// Callback and user are read before MWinPopupClose, and the callback runs only when the close
	// succeeds, after the popup is gone.
	MWIN_POPUP_CALLBACK cb = p->callback;
	void* user = p->user;
	if (MWinPopupClose(mw, 0) && cb)
		cb(mw, MWIN_POPUP_RESULT_OK, user);
}

char MWin::PopupRenderFullScreenTextEntryMobile(char only_asking)
{
	// A missing anchor, popup or collection means no keyboard is up; the return value tells the
	// caller whether it drew, or with only_asking whether it would.
	if (!kb.anchor || !IsOn() || !m_popup.on || !m_popup.collection)
		return 0;
	// The anchor must still be the current controller's key area in its main window; otherwise the
	// popup is turned off rather than drawn from stale pointers.
	if (!kb.controller || kb.anchor != kb.controller->KeysBack)
	{
		DebugErrorAlt(ENG_FUNC, "Internal Error (2)");
		PopupTurnOff();
		return 0;
	}
	if (kb.anchor_window != kb.controller->main_win)
	{
		DebugErrorAlt(ENG_FUNC, "Internal Error (3)");
		PopupTurnOff();
		return 0;
	}
	if (only_asking || !eng_main_device)
		return 1;
	// Each device change records whether it did anything, so only those changes are undone below,
	// in reverse order.
	char prepared = eng_main_device->PrepareFor2DWithOrientationIfNeeded(1);
	char began = eng_main_device->BeginRenderingIfNeeded();
	char depth_off = eng_main_device->TurnOffDepthBufferIfNeeded();
	char blend_on = 0;
	int blend_src = 0, blend_dst = 0;
	eng_main_device->GetBlendingState(&blend_on, &blend_src, &blend_dst);
	eng_main_device->EnableBlendingType(0);
	m_desktop->RenderPopupCollection();

	if (kb.last_char)
	{
		double since = EngMainUpdateCurrentTime() - kb.press_time;
		// KeyInputBubbleAlpha fades the bubble by time since the press; at alpha 0 nothing is
		// drawn.
		float alpha = KeyInputBubbleAlpha(since);
		if (alpha > 0)
		{
			_ColourRGBA tint = {1, 1, 1, alpha};
			m_textures->DrawTextureButton(m_textures->GetStandardTexButNum(MWIN_STD_TEXBUT_BLACK),
			                              MWIN_TEXTURE_STATE_NORMAL, &kb.bubble, &tint);
			EngFont* font = kb.controller->Text->GetTextFont();
			if (font)
			{
				_Vector2d scale;
				_ColourRGBA colour;
				font->GetScale(&scale);
				font->GetColour(&colour);
				// The text field's font is borrowed at 1.2 times its scale and the bubble's tint,
				// and its scale and colour are put back after drawing so the field is unaffected.
				font->SetScale(scale.x * 1.2f, scale.y * 1.2f);
				font->SetColour(&tint);
				char text[2] = {(char)kb.last_char, 0};
				char font_prepared = 0;
				EngFontPrepareForDrawingWithOrientationIfNeeded(1, &font_prepared);
				font->DrawStringAlign(kb.bubble_cx, kb.bubble_cy, 1, 1, text, 0);
				if (font_prepared)
					EngFontRestoreAfterDrawing();
				font->SetScale(&scale);
				font->SetColour(&colour);
			}
		}
		// After 3 seconds the bubble is dropped for good, so later frames skip the time and alpha
		// work.
		if (since > 3)
			kb.last_char = 0;
	}

	if (blend_on)
		eng_main_device->EnableSpecificBlending(blend_src, blend_dst);
	else
		eng_main_device->DisableBlending();
	if (depth_off)
		eng_main_device->TurnOnDepthBuffer();
	if (began)
		eng_main_device->EndRendering();
	if (prepared)
		eng_main_device->RestoreAfter2D();
	return 1;
}
