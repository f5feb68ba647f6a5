// The racing licence screen's layout: a box per level listing the four classes, the award
// places, the class and level choices, INFO and MAIN MENU.
#ifndef LICENSE_COLLECTION_CONTROLLER_H
#define LICENSE_COLLECTION_CONTROLLER_H

#include "ALL/MWin/Collections/TarvoLayout.h"

#define LICENSE_NUM_FORMULAS 4
#define LICENSE_NUM_LEVELS 5

class LicenseCollectionController : public TarvoLayoutCollectionController
{
public:
	MWinButton* Awards[LICENSE_NUM_LEVELS];   // AwardRookie to AwardExpert
	MWinButton* Boxes[LICENSE_NUM_LEVELS];    // RookieBox to ExpertBox
	MWinButton* Licences[LICENSE_NUM_FORMULAS][LICENSE_NUM_LEVELS];   // [formula][level]: RF4 is [0][0]
	MWinButton* Back;
	MWinButton* Title;
	MWinButton* LevelText;
	MWinButton* Level;
	MWinButton* FormulaText;
	MWinButton* Formula;
	MWinButton* Info;
	MWinButton* LevelTexts[LICENSE_NUM_LEVELS];   // RookieText to ExpertText

protected:
	LicenseCollectionController(MWinScreens* screens, MWin* mwin, Game* game);
	~LicenseCollectionController() = default;
};

#endif
