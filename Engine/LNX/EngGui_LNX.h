// Small helpers over GTK 3 controls, used by the start-up settings dialog. A control is passed as
// an untyped handle (a GtkWidget*). Lists are GtkComboBoxText.
#ifndef ENG_GUI_LNX_H
#define ENG_GUI_LNX_H

#include "Engine/ALL/EngTypes.h"

char EngGuiEnableControl_LNX(void* control, char enable);
char EngGuiDisableControl_LNX(void* control);
char EngGuiRefreshControl_LNX(void* control);
int EngGuiGetMenuCount_LNX(void* popup);
void EngGuiResetMenu_LNX(void* popup);
void EngGuiAddStringToMenu_LNX(void* popup, const char* text);
void EngGuiGetMenuItemString_LNX(void* popup, int index, char* buffer, int length);
void EngGuiSetPopupControlCurrentSelection_LNX(void* popup, int index);
int EngGuiGetPopupControlCurrentSelection_LNX(void* popup);
void EngGuiGetPopupMenuCurrentText_LNX(void* menu, void* popup, char* buffer, int length);
char EngGuiSyncPopupButtonToMenu_LNX(void* popup);
void EngGuiSetStaticTextString_LNX(void* control, const char* text);
void EngGuiSetBevelButtonTextString_LNX(void* control, const char* text);
char EngGuiSetHiViewControlsPicture_LNX(void* control, const char* file, const _TexCoords* coords);
void EngGuiShowControl_LNX(void* control, char show);
void EngGuiHideControl_LNX(void* control);

// Engine text (Latin-1) to UTF-8 for GTK and back; the result is a new g_malloc'd string.
char* EngGuiLatin1ToUtf8_LNX(const char* text);



// The first widget named name (gtk_widget_set_name) in the tree under root; null when none.
void* EngGuiFindControlByName_LNX(void* root, const char* name);
#endif
