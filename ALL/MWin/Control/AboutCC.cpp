/*
 * Credits screen control: BACK, or Escape, which StartingCB ties to BACK, goes back to the
 * previous screen.
 */
#include "ALL/MWin/Control/AboutCC.h"

#include "Engine/MWin/MWinButton.h"
#include "Engine/MWin/MWinScreens.h"

void AboutCC::StartingCB(void*)
{
	Back->SetEscapeButtonForParentWindow();
}

char AboutCC::ButtonsCallback(MWinButton* button, _MWinButtonCallbackInfo*)
{
	if (button != Back) return 0;
	BackCB();
	return 1;
}

void AboutCC::BackCB()
{
	m_screens->GoBack();
}
