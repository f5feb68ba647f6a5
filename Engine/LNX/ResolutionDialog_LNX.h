// The start-up settings dialog on GTK 3. Its controls carry the names of the dialog's outlets
// ("startGameButton", "modeListPopupButton", ...), so that tests can find and drive them.
#ifndef RESOLUTION_DIALOG_LNX_H
#define RESOLUTION_DIALOG_LNX_H

// Called once the dialog's window shows (each time it shows), from inside its modal loop, with
// the window (a GtkWidget*). Tests drive the dialog from here; null removes it.
typedef void (*ResolutionDialogDriver_LNX)(void* window, void* user);
void ResolutionDialogSetDriver_LNX(ResolutionDialogDriver_LNX driver, void* user);

// The outcome flags kept for the process: the licence was accepted (true at start).
char ResolutionDialogLicenseAccepted_LNX();

#endif
