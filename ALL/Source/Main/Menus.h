// The pictures the menu screens put on their picture buttons: the six track thumbnails and the
// four winner pictures (the licence screen's award pictures). Screens load what they show and
// free it before a race starts.
#ifndef MENUS_H
#define MENUS_H

#include "Engine/ALL/EngTexture.h"

class Game;
class MWinButton;

#define MENUS_TRACK_PICS         6
#define MENUS_WINNER_PICS        4
// Picture ids of SetTrackPicToButton: 0 to 5 the track thumbnails, 100 to 103 the winner pictures.
#define MENUS_WINNER_PIC_FIRST_ID 100

class Menus
{
public:
	Game* game;
	EngTexture track_pics[MENUS_TRACK_PICS];
	EngTexture winner_pics[MENUS_WINNER_PICS];

	explicit Menus(Game* game);
	~Menus();

	// "Track0Thumb.jpg" to "Track5Thumb.jpg"; a missing one leaves its buttons empty.
	void LoadTrackPics();
	// "Winner0.jpg" to "Winner3.jpg", each loaded once; other numbers do nothing.
	void LoadWinnerPic(int number);
	// Puts picture `id` on the button (see the ids above); an unknown id or a thumbnail that is
	// not loaded leaves the button without a picture.
	void SetTrackPicToButton(int id, MWinButton* button, char mode);
	void FreeTrackPics();
	// A rebuild of the device takes the pictures with it while the screen on show keeps using
	// them: the ones loaded are noted and loaded again once the device is back.
	void FreeTrackPicsForDeviceRebuild();
	void ReloadTrackPicsAfterDeviceRebuild();

private:
	void LoadTrackPic(int number);
	bool reload_track[MENUS_TRACK_PICS] = {};
	bool reload_winner[MENUS_WINNER_PICS] = {};
};

#endif
