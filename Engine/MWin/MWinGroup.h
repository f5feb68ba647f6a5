// The ordered list of controls of a window. Creates and owns the controls of every kind, draws
// them in two passes (later controls over earlier ones, open drop-downs over everything), ticks
// them, and centres or evenly spaces them. Hit-testing walks the list from the last control.
#ifndef MWIN_GROUP_H
#define MWIN_GROUP_H

#include "Engine/MWin/MWinID.h"
#include "Engine/MWin/MWinSettings.h"

class MWinGroup
{
public:
	MWinGroup(MWin* mwin, MWinWindow* window);
	~MWinGroup();
	MWinGroup(const MWinGroup&) = delete;
	MWinGroup& operator=(const MWinGroup&) = delete;

	void Show(char show) { m_shown = show; }
	void Hide() { m_shown = 0; }
	char IsShown() const { return m_shown; }
	char IsCreated() const { return m_created; }
	char CreateGraphicsObjects();
	void DestroyGraphicsObjects();
	MWinLayoutSettings* GetScreenLayout();
	void UpdateButtonsActualAreas();
	void NewLanguageSet();
	void UpdateButtonsTextStylesFromFontStyleID(const char* id);
	char Tick();
	char Render();

	// Adding controls.
	char PreAddButton(const char* id, _MWinButtonType kind, float* unused);
	MWinButton* AddButton(const char* id, _MWinButtonType kind, const char* texbut, const char* text, float x, float y,
	                      float w, float h);
	MWinButton* AddButton(const char* id, _MWinButtonType kind, const char* texbut, const char* text, float x, float y,
	                      float w, float h, MWIN_BUTTON_CB cb, int a, int b);
	MWinButton* AddButton(const char* id, _MWinButtonType kind, const char* texbut, const char* text, float x, float y,
	                      float w, float h, MWIN_BUTTON_PLAIN_CB cb);
	MWinButton* AddButton(MWinButton* source);
	MWinButton* AddHorzScrollbar(const char* id, const char* texbut, const char* text, float x, float y, float w,
	                             float h);
	MWinButton* AddVertScrollbar(const char* id, const char* texbut, const char* text, float x, float y, float w,
	                             float h);
	MWinButton* AddColour(const char* id, const char* texbut, const char* text, float x, float y, float w, float h);
	MWinButton* AddTabPanel(const char* id, const char* texbut, float x, float y, float w, float h);
	MWinButton* AddGraph(const char* id, const char* texbut, float x, float y, float w, float h);
	MWinButton* AddScriptButton(const char* id, const char* texbut, float x, float y, float w, float h);
	MWinButton* AddFrameButton(const char* id, const char* texbut, const char* text, float x, float y, float w,
	                           float h);
	MWinButton* CompleteAddButton(MWinButton* button);

	// Removing controls.
	char RemoveButton(MWinButton* button);
	char RemoveAllButtonsAfterButton(MWinButton* button);
	void RemoveAllButtons();
	int GetNumButtons();
	MWinButton* GetNthButton(int n);
	char IsButtonInGroup(const MWinButton* button);

	// Arranging.
	void CenterAllShownButtons(char horizontally, char vertically);
	void CenterGroupOfButtons(MWinButton** buttons, char horizontally, char vertically);
	void SpaceAllShownButtons(char horizontally, char vertically);
	void SpaceGroupOfButtons(MWinButton** buttons, char horizontally, char vertically);

	MWin* GetMWin() { return m_mwin; }
	MWinWindow* GetWindow() { return m_window; }
	MWinButton* GetFirstButton() { return m_first; }
	MWinButton* GetLastButton() { return m_last; }
	MWinGroup* GetNext() { return m_next; }
	MWinGroup* GetPrev() { return m_prev; }
	void SetNext(MWinGroup* next) { m_next = next; }
	void SetPrev(MWinGroup* prev) { m_prev = prev; }

private:
	void RecomputeLast();
	void TellWindow();

	MWin* m_mwin;
	char m_shown;
	char m_created;
	MWinWindow* m_window;
	MWinButton* m_first;
	MWinButton* m_last;
	MWinGroup* m_prev;
	MWinGroup* m_next;
};

// Centring and spacing over a null-terminated array of controls; the window's forms use these
// over all its groups. centre_y_over_title: centre vertically over the window and its title bar.
void MWinCenterButtons(MWinWindow* window, MWinButton** buttons, char horizontally, char vertically,
                       char centre_y_over_title);
void MWinSpaceButtons(MWinButton** buttons, char horizontally, char vertically);

#endif
