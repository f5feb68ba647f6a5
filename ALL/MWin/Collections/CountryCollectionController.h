// The country picker's layout: a title, the list of countries, a note on where the country
// shows and the continue button, laid out for each device layout.
#ifndef COUNTRY_COLLECTION_CONTROLLER_H
#define COUNTRY_COLLECTION_CONTROLLER_H

#include "ALL/MWin/Collections/TarvoLayout.h"

class CountryCollectionController : public TarvoLayoutCollectionController
{
public:
	MWinButton* Title;
	MWinButton* Continue;
	MWinButton* Country;
	MWinButton* Note;

	// Builds the variant of the toolkit's current device layout.
	char CreateCollection(MWin* mwin) override;

protected:
	CountryCollectionController(MWinScreens* screens, MWin* mwin, Game* game);
	~CountryCollectionController() = default;
};

#endif
