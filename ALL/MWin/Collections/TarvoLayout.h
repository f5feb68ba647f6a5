// What every screen layout shares: one collection on the desktop holding one full-screen window
// "MainWin" without background (the menu picture drawn behind the screens shows), whose controls
// come from the screen's table and report to the screen's controller.
#ifndef TARVO_LAYOUT_H
#define TARVO_LAYOUT_H

#include <initializer_list>
#include <vector>

#include "Engine/MWin/MWinCollectionController.h"

// One control of a screen's table. Every control uses the font "Main".
struct TarvoLayoutControl
{
	const char* name;
	_MWinButtonType kind;
	const char* texbut;
	const char* text;
	float x, y, w, h;
	float r, g, b, a;                // text colour
	float scale_x, scale_y;          // text scale
	_MWinTextAlign align;
	char has_colour = 0;             // the control's own colour (SetColour)
	float colour[4] = {};
	const char* text2 = nullptr;     // a second text line, or null
	char tab_panel = 0;              // added as a tab panel
};

class TarvoLayoutCollectionController : public MWinCollectionController
{
public:
	// Names of the window every screen builds.
	static constexpr const char* main_window_name = "MainWin";

	char CreateCollection(MWin* mwin) override;
	void RemoveVars() override;

	MWinCollection* AddCollectionToDesktop(MWin* mwin, MWinDesktop* desktop);
	MWinWindow* AddMainWinWindowToCollectionNormal(MWinCollection* collection);
	char AddMainWinWindowButtonsToWindowNormal(MWinWindow* window);

	const char* GetCollectionName() const { return m_collection_name; }

protected:
	TarvoLayoutCollectionController(MWinScreens* screens, MWin* mwin, Game* game, const char* collection_name,
	                                const TarvoLayoutControl* controls, int num_controls);
	~TarvoLayoutCollectionController() = default;
	// The screen's control fields, in the order of its table.
	void BindControls(std::initializer_list<MWinButton**> fields) { BindControls(std::vector<MWinButton**>(fields)); }
	void BindControls(const std::vector<MWinButton**>& fields);
	// Another table of the same controls (a screen laid out per device layout), before building.
	void UseControls(const TarvoLayoutControl* controls, int num_controls)
	{
		m_controls = controls;
		m_num_controls = num_controls;
	}

	MWin* m_mwin;
	Game* m_game;
	MWinCollection* m_collection;
	MWinWindow* m_window;

private:
	const char* m_collection_name;
	const TarvoLayoutControl* m_controls;
	int m_num_controls;
	std::vector<MWinButton**> m_fields;
	char m_buttons_ok;   // every control of the last build was created
};

#endif
