// The game's interface skin: its texture atlas and texture buttons, replacements for the
// toolkit's standard texture buttons, the toolkit metrics of its look, and the game font.
//
// Start-up order: TarvoMWinSetMWinSettings and TarvoMWinSetupTexturesAndTexButs before the
// device exists (pre-device-init), TarvoMWinCreateFontApart with the graphics objects; the font it
// makes is then lent to the toolkit as "Main" (TarvoMWinRegisterMainFont).
#ifndef TARVO_MWIN_MAIN_H
#define TARVO_MWIN_MAIN_H

class EngFont;
class MWin;

// The atlas and the game font, in the resources folder.
#define TARVO_MWIN_ATLAS_ID "Buttons"
#define TARVO_MWIN_ATLAS_FILE "TarvoButtons.tga"
#define TARVO_MWIN_FONT_FILE "sandsped.ttf"
// The toolkit's name of the game font; every screen control uses it.
#define TARVO_MWIN_MAIN_FONT_ID "Main"

// The look constants in the toolkit settings; 0 without a toolkit.
char TarvoMWinSetMWinSettings(MWin* mwin);
// The atlas, the eleven game texture buttons and the 21 replaced standard slots; 1 when every step
// succeeded (every step is tried).
char TarvoMWinSetupTexturesAndTexButs(MWin* mwin);
// Builds the game font (font number 0 only) into the caller's font object; 1 on success.
char TarvoMWinCreateFontApart(int font_num, const char* file, EngFont* font);
// Lends the game font to the toolkit under TARVO_MWIN_MAIN_FONT_ID (once; later calls are no-ops
// answering 1). The font stays the caller's and must outlive the toolkit's drawing.
char TarvoMWinRegisterMainFont(MWin* mwin, EngFont* font);

// The alternative set-up the game does not use: the toolkit registers and builds the font itself.
char TarvoMWinSetupFonts(MWin* mwin, char default_font, char user_font, const char* file);
char TarvoMWinAddFirstUserFontsStylesToFont(MWin* mwin, int font_num);

#endif
