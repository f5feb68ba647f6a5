// What one screen adds to the desktop: a named container of windows with its own screen layout,
// optional background picture, viewport and overall area, and the bookkeeping of modal windows,
// the Escape key and the bounce animation.
#ifndef MWIN_COLLECTION_H
#define MWIN_COLLECTION_H

#include "Engine/ALL/EngDeviceTypes.h"
#include "Engine/ALL/EngLayouts.h"
#include "Engine/ALL/EngTexture.h"
#include "Engine/MWin/MWinID.h"
#include "Engine/MWin/MWinSettings.h"

struct _MWinWindowCreateInfo;

// Owns its windows: one doubly linked list per layout, each of which the destructor deletes. Only
// the list picked by m_layout is searched, ticked, drawn or given input. Copying is deleted
// because a copy would delete the same windows and texture twice.
class MWinCollection
{
public:
	MWinCollection(MWin* mwin, const char* id, MWinDesktop* desktop);
	~MWinCollection();
	MWinCollection(const MWinCollection&) = delete;
	MWinCollection& operator=(const MWinCollection&) = delete;

	void Activate();
	void Deactivate();
	char IsActive() const { return m_active; }
	void SetScreenLayout(_EngLayout layout);
	_EngLayout GetScreenLayout();
	MWinLayoutSettings* GetLayoutSettings();

	MWinWindow* AddWindow(const char* id, const _MWinWindowCreateInfo* info);
	// With log at 0, a missing or empty id returns null silently.
	MWinWindow* GetWindowFromID(const char* id, char log = 1);
	char RemoveWindow(MWinWindow* window);
	void RemoveAllWindows();
	int GetNumWindows();
	MWinWindow* GetNthWindow(int n);
	MWinWindow* GetFirstWindow(); // of the current list
	MWinWindow* GetActiveWindow();
	char IsWindowInList(const MWinWindow* window);
	char HasModalWindow() const { return m_has_modal; }

	char SetOverallAreaToSizeOfFirstWindow();
	char SetOverallAreaToSizeOfNthWindow(int n);
	// The overall area is also set by SetViewportRatioed and the SetOverallAreaToSize calls.
	void SetOverallArea(const _Dimension* area); // null clears it
	char HasOverallArea() const { return m_overall_area_on; }
	const _Dimension* GetOverallArea() const { return &m_overall_area; }
	void SetViewportRatioed(int x, int y, int w, int h, char below_menu_bar);
	void SetViewportRatioed(const _Dimension* area, char below_menu_bar);
	void CollectionSetAutoResizeFlag(char on);
	char IsCollectionAutoResizeOn() const { return m_auto_resize; }

	char SetBackgroundTextureFilename(const char* file, char with_alpha, char alpha_type, char third);
	char CreateBgTexture();
	void DestroyBgTexture();

	void EnableInput() { m_input_enabled = 1; }
	void DisableInput() { m_input_enabled = 0; }
	char IsInputEnabled() const { return m_input_enabled; }

	MWinButton* GetButtonFromIDs(const char* window, const char* button, char log = 1);
	void RenderTexture(EngTexture* texture, float x, float y, float w, float h);

	char Tick();
	void Render();
	void WindowsChanged();
	void ActivateWindowUnderMouse();
	char CreateGraphicsObjects();
	void DestroyGraphicsObjects();

	// Input (the route).
	char HandleMouseMove();
	char HandleButtonPressed(char button, char pressed, char third);
	char HandleMouseButtonDoubleClicked(char button);
	char HandleMouseWheel(int delta);
	char HandleKeyDown(int key);
	char HandleKeyDownUChar(unsigned char c);
	char HandleKeyUp(int key);

	const char* GetID() const { return m_id; }
	MWin* GetMWin() { return m_mwin; }
	MWinDesktop* GetDesktop() { return m_desktop; }
	MWinCollection* GetNext() { return m_next; }
	MWinCollection* GetPrev() { return m_prev; }
	// The escape window pointer is cleared when that window is removed, so it never names a
	// deleted window.
	void SetEscapeWindow(MWinWindow* window) { m_escape_window = window; }
	MWinWindow* GetEscapeWindow() { return m_escape_window; }

	// Whether it was active when a popup opened (restored when the popup closes).
	char m_popup_was_active;

private:
	friend class MWinDesktop;
	char IsLayoutValid(const char* who);
	MWinWindow* GetWindowUnderMouse();
	void DeactivateOtherWindows(MWinWindow* keep);
	void DropPressedOfFirstGroup(MWinWindow* window);
	MWinWindow* FirstModalWindow();

	char m_active;
	char m_bg_file[MWIN_BG_IMAGE_FILE_SIZE];
	char m_bg_with_alpha, m_bg_alpha_type, m_bg_third;
	EngTexture m_bg_texture;
	char m_input_enabled;
	// Indexes m_windows; it is reset to ENG_LAYOUT_DESKTOP wherever IsLayoutValid fails.
	_EngLayout m_layout;
	// Set by SetScreenLayout; until then GetScreenLayout defers to the toolkit's layout.
	char m_layout_set;
	// Recomputed by WindowsChanged; it counts only modal windows that are shown.
	char m_has_modal;
	// Grows each tick while buttons bounce. A negative value pauses the bounce cycle until it
	// climbs back to 0.
	float m_bounce_timer;
	// The window whose buttons bounce now; it is cleared by WindowsChanged and by the removal of
	// that window.
	MWinWindow* m_bounce_window;
	MWin* m_mwin;
	MWinDesktop* m_desktop;
	MWinID m_id;
	MWinWindow* m_windows[ENG_NUM_LAYOUTS];
	// Links to neighbouring collections on the desktop; Activate walks both directions to
	// deactivate the others.
	MWinCollection* m_next;
	MWinCollection* m_prev;
	char m_viewport_set;
	// Raw units given to SetViewportRatioed; m_viewport_pixels holds the converted rectangle that
	// Render applies.
	_EngDeviceViewport m_viewport_units;
	_EngDeviceViewport m_viewport_pixels;
	char m_overall_area_on;
	_Dimension m_overall_area;
	char m_auto_resize;
	MWinWindow* m_escape_window;
};

#endif
