#include "ALL/Source/Main/GameSaveAlert.h"

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngFileSave.h"
#include "Engine/ALL/EngFrameLink.h"
#include "Engine/ALL/EngMiscSystem.h"
#include "Engine/MWin/MWin.h"
#include "ALL/Source/Main/Game.h"

static Game* save_alert_game = nullptr;
// What waits to be shown in the menus: a failed save, a file not read, or both.
static char save_alert_waiting = 0;
static char read_alert_waiting = 0;

static void GameSaveFailed(EngFileAlertKind kind, const char* title, const char* message)
{
	if (save_alert_game && EngFrameProgramIsRunning() && EngFrameDeviceExists())
	{
		DebugErrorAlt(ENG_FUNC, "%s: %s", title ? title : "", message ? message : "");
		if (kind == ENG_FILE_ALERT_NOT_READ) read_alert_waiting = 1;
		else save_alert_waiting = 1;
		return;
	}
	EngMiscShowPopupMessage(ENG_MISC_POPUP_ERROR, title, message);
}

void GameSaveAlertInstall(Game* game)
{
	save_alert_game = game;
	save_alert_waiting = 0;
	read_alert_waiting = 0;
	EngFileSaveSetAlertHandler(game ? GameSaveFailed : nullptr);
}

void GameSaveAlertTick(Game* game)
{
	if ((!save_alert_waiting && !read_alert_waiting) || game != save_alert_game || !game->mwin ||
	    game->mwin->PopupIsOn())
		return;
	// One popup at a time: a failed save waiting after the read's shows at the next tick.
	if (read_alert_waiting)
	{
		read_alert_waiting = 0;
		game->mwin->PopupMessage(GAME_SAVE_ALERT_TITLE, GAME_READ_ALERT_TEXT);
		return;
	}
	save_alert_waiting = 0;
	game->mwin->PopupMessage(GAME_SAVE_ALERT_TITLE, GAME_SAVE_ALERT_TEXT);
}
