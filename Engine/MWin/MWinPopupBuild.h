// How the popup code builds a popup in three steps: the collection, the window with its message
// and buttons, and completing; variants add their own control between the last two. Shared by
// the popup's source files only.
#ifndef MWIN_POPUP_BUILD_H
#define MWIN_POPUP_BUILD_H

#include "Engine/MWin/MWin.h"

// Where the window and its parts came out, for the variants that add a control.
struct MWinPopupLayout
{
	float box_w, box_h;      // the box (before the window's 20 of extra width)
	float window_w;
	float button_h;          // the current button height
	float sx, sy;            // widescreen scales (1 without)
	char has_title, has_message;
	float message_bottom;    // y of the message control's bottom edge, relative to the window
};

struct MWinPopupRequest;
// A variant's own control, added after the buttons; 0 when it could not be added.
typedef char (*MWIN_POPUP_ADD_CONTROLS)(MWin* mw, MWinWindow* window, const MWinPopupLayout* layout,
                                        const MWinPopupRequest* request);

struct MWinPopupRequest
{
	const char* title;
	const char* text;
	char ok_kind;        // 0 none, 1 "OK", 2 "Yes"
	char cancel_kind;    // 0 none, 1 "Cancel", 2 "No"
	char no_button;      // the separate No button (result 2)
	char extra_button;   // the Extra button (result 3); it comes with all three others
	float extra_width;
	float extra_height;
	float base_width;    // above 0: the box base width for this popup only
	MWIN_POPUP_CALLBACK cb;
	void* user;
	MWIN_POPUP_ADD_CONTROLS add_controls;
	void* data;          // for add_controls
};

// Builds and shows the popup; 1 when it shows. A popup whose building fails leaves nothing
// behind: its collection is removed and the rest of the interface is unlocked again.
char MWinPopupShow(MWin* mw, const MWinPopupRequest* request);

// The first and last steps on their own, for a popup that builds its own window (the on-screen
// keyboard): the collection (null when refused), and completing with the callback.
MWinCollection* MWinPopupCreateCollection(MWin* mw);
void MWinPopupComplete(MWin* mw, MWIN_POPUP_CALLBACK cb, void* user);

// 0 portrait (and desktop), 1 landscape: which member of the size pairs applies.
int MWinPopupOrientation(MWin* mw);

// Closes the popup (no callback). With `failed` the popup was never completed, so a missing saved
// pointer setting is not an error. 1 when closed.
char MWinPopupClose(MWin* mw, char failed);

// Takes the on-screen keyboard down with its popup, so that no later popup is taken for it.
void MWinPopupKeyboardForget();

// The buttons' result callback, and the queued press of OK that the text field and the list use.
void MWinPopupButtonCB(MWin* mw, _MWinButtonCallbackInfo* info, int result, int unused);
char MWinPopupQueueOk(MWin* mw);

#endif
