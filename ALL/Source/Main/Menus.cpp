// Loading the menu pictures and handing them to picture buttons.
#include "ALL/Source/Main/Menus.h"

#include <stdio.h>

#include "Engine/ALL/EngDebug.h"
#include "Engine/MWin/MWinButton.h"

Menus::Menus(Game* game_in) : game(game_in)
{
	DebugAssert(game != nullptr, ENG_FUNC, "No game.");
}

Menus::~Menus()
{
	FreeTrackPics();
}

void Menus::LoadTrackPics()
{
	for (int i = 0; i < MENUS_TRACK_PICS; i++) LoadTrackPic(i);
}

void Menus::LoadTrackPic(int number)
{
	char filename[32];
	// Example: number 3 gives "Track3Thumb.jpg". No bounds check here; the callers pass 0..5.
	snprintf(filename, sizeof(filename), "%s%d%s", "Track", number, "Thumb.jpg");
	track_pics[number].LoadFromJpegFile(filename, 0, ENG_TGA_ALPHA_OPAQUE);
}

void Menus::LoadWinnerPic(int number)
{
	if (number < 0 || number >= MENUS_WINNER_PICS) return;
	// An already loaded picture is kept, so repeated calls do not load again.
	if (winner_pics[number].IsOk()) return;
	char filename[32];
	snprintf(filename, sizeof(filename), "%s%d%s", "Winner", number, ".jpg");
	winner_pics[number].LoadFromJpegFile(filename, 0, ENG_TGA_ALPHA_OPAQUE);
}

// Example: id 102 maps to winner picture 2, which is loaded on demand. The last winner picture is
// always attached with mode −1, whatever mode was passed.
void Menus::SetTrackPicToButton(int id, MWinButton* button, char mode)
{
	if (!button) return;
	if (id >= 0 && id < MENUS_TRACK_PICS && track_pics[id].IsOk())
	{
		button->PictureAttachTextureToButton(&track_pics[id], -1);
		return;
	}
	int winner = id - MENUS_WINNER_PIC_FIRST_ID;
	if (winner >= 0 && winner < MENUS_WINNER_PICS)
	{
		LoadWinnerPic(winner);
		button->PictureAttachTextureToButton(&winner_pics[winner], winner == MENUS_WINNER_PICS - 1 ? -1 : mode);
		return;
	}
	// The button logs the missing picture and shows none.
	button->PictureAttachTextureToButton(nullptr, mode);
}

void Menus::FreeTrackPics()
{
	for (int i = 0; i < MENUS_TRACK_PICS; i++) track_pics[i].Destroy();
	for (int i = 0; i < MENUS_WINNER_PICS; i++) winner_pics[i].Destroy();
}

void Menus::FreeTrackPicsForDeviceRebuild()
{
	// Notes which pictures are loaded before FreeTrackPics destroys them all.
	for (int i = 0; i < MENUS_TRACK_PICS; i++) reload_track[i] = track_pics[i].IsOk();
	for (int i = 0; i < MENUS_WINNER_PICS; i++) reload_winner[i] = winner_pics[i].IsOk();
	FreeTrackPics();
}

void Menus::ReloadTrackPicsAfterDeviceRebuild()
{
	for (int i = 0; i < MENUS_TRACK_PICS; i++)
		if (reload_track[i] && !track_pics[i].IsOk()) LoadTrackPic(i);
	for (int i = 0; i < MENUS_WINNER_PICS; i++)
		if (reload_winner[i]) LoadWinnerPic(i);
	// Clearing the flags keeps a later reload without a new free from doing anything.
	for (bool& flag : reload_track) flag = false;
	for (bool& flag : reload_winner) flag = false;
}
