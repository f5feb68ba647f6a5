// The in-window menu interface. This platform has no in-window menu: everything is inert except
// cropping, which the toolkit uses through it.
#ifndef ENG_MENU_FILLER_H
#define ENG_MENU_FILLER_H

#include "Engine/ALL/EngTypes.h"

// Both forms reach the device's ratioed crop; the pointer form also does nothing for a null area.
void EngMenuCropToAreaRatioed(const _Dimension* area);
void EngMenuCropToAreaRatioed(float x, float y, float width, float height);

// Every char query returns 0, so EngMenuIsShown and EngMenuIsHidden both report false at once.
char EngMenuDisable();
char EngMenuIsEnabled();
char EngMenuEnable();
// The (...) lists let existing calls with any arguments compile against the empty bodies.
char EngMenuAddCol(...);
char EngMenuAddRowToCol(...);
char EngMenuAddSubMenuToCol(...);
char EngMenuAddRowToSubMenu(...);
char EngMenuGetNumCols(...);
char EngMenuGetNumRowsInCol(...);
char EngMenuGetNumSubsInRow(...);
char EngMenuMouseMove(...);
char EngMenuMousePress(...);
char EngMenuIsOn();
char EngMenuIsShown();
char EngMenuIsHidden();
char EngMenuGetMenuBarHeight();
char EngMenuGetMenuBarScreenHeight();

// The void calls do nothing, so no order such as New before Render or Free after it is required.
void EngMenuNew(...);
void EngMenuSetupTextures(...);
void EngMenuSetSizes(...);
void EngMenuSetTextColours(...);
void EngMenuAutoHide(...);
void EngMenuHide(...);
void EngMenuTurnOn();
void EngMenuTurnOff();
void EngMenuHideNow();
void EngMenuUnhideNow();
void EngMenuFree();
void EngMenuCheckRow(...);
void EngMenuCheckRowUsingUserData(...);
void EngMenuCheckSubRow(...);
void EngMenuCheckSubRowUsingUserData(...);
void EngMenuEnableRow(...);
void EngMenuEnableSubRow(...);
void EngMenuUpdateBoxPositions();
void EngMenuSetFullViewport();
void EngMenuSetMainScreenViewport();
void EngMenuSetExtraMenuText(...);
void EngMenuRender();
void EngMenuExit();

#endif
