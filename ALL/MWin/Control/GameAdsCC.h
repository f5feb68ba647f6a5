// The cross-promotion screen: one of the maker's other products at a time, paged with Prev and
// Next or the arrow keys; the download button opens the product's page; Back (or Escape) returns.
#ifndef GAME_ADS_CC_H
#define GAME_ADS_CC_H

#include "Engine/ALL/EngLayouts.h"
#include "ALL/MWin/Collections/GameAdsCollectionController.h"

#define GAME_ADS_CC_NUM_PICTURES 3

class GameAdsCC final : public GameAdsCollectionController
{
public:
	GameAdsCC(MWinScreens* screens, MWin* mwin, Game* game);

	void StartingCB(void* data) override;
	void TickCB() override;
	void RenderCB(_MWinRenderStage) override {}
	char ButtonsCallback(MWinButton* button, _MWinButtonCallbackInfo* info) override;
	void RemoveVars() override;

	// Each value is applied only when not negative.
	void CustomiseAppearence(char style, float scale_x, float scale_y);
	void UseBrowseStyle() { m_browse_style = 1; }
	void SetDoneCB(void (*done)()) { m_done_cb = done; }
	void CreateGraphics();
	void DestroyGraphics();

	void ProcessButtonCallback(MWinButton* button);
	void PrevCB();
	void NextCB();
	void BackCB();
	void DownloadCB();
	void GetFreeAppCB();
	void ExitCB();

	char GetStyle() const { return m_style; }
	char IsBrowseStyle() const { return m_browse_style; }

private:
	char IsCurrentScreen();
	void ShowPictures();
	void ScalePictures();
	void SetupDownloadButton();
	// Pictures go, the row moves by step (-1 or 1) and the screen starts again.
	void ChangeRow(int step);

	char m_style;
	float m_scale_x, m_scale_y;
	char m_browse_style;
	void (*m_done_cb)();
	char m_started_before;
	char m_go_back;                  // the current row has no product: leave at the next tick
	MWinButton* m_pressed;           // pressed, handled at the next tick
	char m_areas_saved[ENG_NUM_LAYOUTS];
	_Dimension m_areas[ENG_NUM_LAYOUTS][GAME_ADS_CC_NUM_PICTURES];
};

#endif
