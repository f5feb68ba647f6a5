// The Linux shell on SDL2: application start, the one native window, the event pump and the
// screen geometry questions.
#ifndef ENG_WINDOW_LNX_H
#define ENG_WINDOW_LNX_H

#include "Engine/ALL/EngTypes.h"

struct SDL_Window;

extern char eng_app_delegate_has_launched;
extern char eng_app_delegate_is_ready;
extern char eng_app_delegate_main_window_setup;

// The process entry behind main().
int EngMain_LNX(int argc, char** argv);
// Starts SDL's video and events (with no signal handlers of its own); safe to call again.
char EngMain_LaunchApp_LNX();
void EngMain_AfterWindowCreated_LNX();
// The delegate's window-and-device step of start-up.
char EngMain_CreateMainWindowAndDevice_LNX();
// Shows the window and attaches the device; once per process.
char EngMain_SetupMainWindowIfNeeded_LNX();

SDL_Window* EngWindow_GetSdlWindow();
// 0 when the window could not get the multisampled visual it asked for.
char EngWindow_PixelFormatAccepted_LNX();
void EngWindow_SetSdlWindow_LNX(SDL_Window* window, char pixel_format_accepted);
// 1 when a full-screen window at this resolution is drawn off screen and scaled onto the screen;
// such a window keeps no samples of its own.
char EngWindowFullScreenIsScaled_LNX(int width, int height);

// The per-pass pump with translation; always 1.
char EngWindow_EventsRunLoop_LNX();
// Dispatches pending events without translation, once or for the given seconds.
void EngWindow_EventsProcessAnyExisting_LNX(double seconds);

int EngWindow_GetScreenRectIsOn(int x, int y, int w, int h, int* out_x, int* out_y, int* out_w, int* out_h);
char EngWindow_GetCurrentScreenDimension(int* x, int* y, int* w, int* h, char visible);

// Pure key translation (Engine/LNX/EngKeys_LNX.cpp): SDL scancode and keycode with the
// modifier state to the engine key code; fills the modifier entries of eng_key_down.
EngUInt8 EngWindow_ConvertKey_LNX(EngInt32 scancode, EngInt32 keycode, EngUInt32 modifiers);
void EngWindow_SetModifierEntries_LNX(EngUInt32 modifiers);
// The typed character of a key when SDL gives no text for it (function keys, backspace, keys
// pressed with Ctrl, Alt or Super); 0 when SDL's text input will deliver it.
EngUInt8 EngWindow_KeyCharWithoutText_LNX(EngInt32 scancode, EngInt32 keycode, EngUInt32 modifiers, EngUInt8 code);
// UTF-8 text to the engine's 8-bit characters; characters beyond Latin-1 are dropped.
int EngWindow_Utf8ToLatin1_LNX(const char* utf8, EngUInt8* out, int out_size);
// The character a typed one without an engine code is passed on as: a C1 control code, which no
// font draws.
#define ENG_EVENTS_UNTYPEABLE_CHAR 128

#endif
