// Telling the player of a file the game could not save, or could not read and so leaves alone.
// While the game's window is up the native alert would end the program, so the menus show the
// failure in their own popup, at once or, when a race is on, as soon as they are back. Before the
// window exists and while the game is leaving, the native alert shows it.
#ifndef GAME_SAVE_ALERT_H
#define GAME_SAVE_ALERT_H

class Game;

#define GAME_SAVE_ALERT_TITLE "ERROR"
#define GAME_SAVE_ALERT_TEXT "A FILE COULD NOT BE SAVED\n\nENSURE THE DISK IS NOT FULL AND HAS WRITING PERMISSION."
#define GAME_READ_ALERT_TEXT "A FILE COULD NOT BE READ\n\nTHE GAME LEAVES IT AS IT IS AND WILL NOT SAVE OVER IT."

// Routes failed saves to the game (NULL: back to the native alert).
void GameSaveAlertInstall(Game* game);
// Called while the menus run: shows a failure that is waiting.
void GameSaveAlertTick(Game* game);

#endif
