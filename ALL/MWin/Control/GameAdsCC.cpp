/*
 * Shows one product ad at a time from the game ads module. StartingCB fills the texts, pictures
 * and download button of the current ad, or asks to go back when there is nothing to show.
 * ButtonsCallback only stores a press; the next TickCB carries it out and also pages with the
 * arrow keys. Paging frees the ad's graphics, moves the module to another ad and reloads the
 * screen, so StartingCB runs again for the new ad. Leaving frees the graphics and runs a one-shot
 * done callback.
 */
#include "ALL/MWin/Control/GameAdsCC.h"

#include <string.h>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngLanguages.h"
#include "Engine/ALL/EngMiscSystem.h"
#include "Engine/ALL/EngTexture.h"
#include "Engine/ALL/EngWindow.h"
#include "Engine/MWin/MWin.h"
#include "Engine/MWin/MWinButton.h"
#include "Engine/MWin/MWinScreens.h"
#include "Multi_Engine/GameAds/GameAds.h"
#include "Multi_Engine/Misc/MakerWebSite.h"
#include "ALL/Source/Main/TarvoScreens.h"

GameAdsCC::GameAdsCC(MWinScreens* screens, MWin* mwin, Game* game)
	: GameAdsCollectionController(screens, mwin, game), m_style(1), m_scale_x(1.0f), m_scale_y(1.0f),
	  m_browse_style(0), m_done_cb(nullptr), m_started_before(0), m_go_back(0), m_pressed(nullptr),
	  m_areas_saved(), m_areas()
{
}

// A negative argument keeps the current value, so a caller can change one setting alone.
void GameAdsCC::CustomiseAppearence(char style, float scale_x, float scale_y)
{
	if (style >= 0) m_style = style;
	if (scale_x >= 0.0f) m_scale_x = scale_x;
	if (scale_y >= 0.0f) m_scale_y = scale_y;
}

void GameAdsCC::RemoveVars()
{
	m_pressed = nullptr;
	GameAdsCollectionController::RemoveVars();
}

char GameAdsCC::IsCurrentScreen()
{
	return m_screens && m_screens->AreScreensOn() && m_screens->GetCurrentScreen() == GAME_ADS_SCREEN_ID;
}

void GameAdsCC::StartingCB(void*)
{
	m_pressed = nullptr;
	m_go_back = 0;
	GameAdsSetCurGameAd(GameAdsGetCurGameAd());
	const _GameAdsRowInfo* info = GameAdsGetRowInfo(GameAdsGetCurGameAd());
	if (!info || info->kind == GAME_ADS_KIND_NONE || GameAdsGetNumAdsIncluded() == 0)
	{
		// No product to show: back to the menu at the next tick, once this start is over.
		m_go_back = 1;
		return;
	}
	_GameAdsTexts* texts = GameAdsGetCurrentGameAdTexts();
	Title->SetText(texts->title_caps);
	Desc1->SetText(texts->desc[0]);
	Desc2->SetText(texts->desc[1]);
	Desc3->SetText(texts->desc[2]);
	// Pictures get their textures before ScalePictures sizes them. Prev and Next hide when there
	// is only one ad to page through.
	ShowPictures();
	if (m_browse_style) Back->SetEscapeButtonForParentWindow();
	SetupDownloadButton();
	ScalePictures();
	if (GameAdsGetNumAdsIncluded() < 2)
	{
		Prev->Hide();
		Next->Hide();
	}
	m_started_before = 1;
}

void GameAdsCC::ShowPictures()
{
	GameAdsCreateGraphics(1);
	EngTexture* first = GameAdsGetAdTex1P();
	EngTexture* second = GameAdsGetAdTex2P();
	// A picture that did not load leaves its button empty. One picture shows in the middle.
	if (GameAdsGetCurrentGameAdFilenames()->pic2[0])
	{
		if (first->IsOk()) Pic1->SetBackTexButToCustomTexP(first);
		if (second->IsOk()) Pic2->SetBackTexButToCustomTexP(second);
		PicCen->Hide();
	}
	else
	{
		Pic1->Hide();
		Pic2->Hide();
		if (first->IsOk()) PicCen->SetBackTexButToCustomTexP(first);
	}
}

void GameAdsCC::ScalePictures()
{
	MWinButton* pictures[GAME_ADS_CC_NUM_PICTURES] = { Pic1, Pic2, PicCen };
	int layout = (int)EngLayoutsGetLayout(ENG_LAYOUT_UNSET);
	if (layout < 0 || layout >= ENG_NUM_LAYOUTS) layout = 0;
	// Each layout's unscaled areas are saved the first time that layout is seen. Scaling always
	// starts from them, so repeated starts do not shrink the pictures again.
	if (!m_areas_saved[layout])
	{
		for (int i = 0; i < GAME_ADS_CC_NUM_PICTURES; i++) pictures[i]->GetOrigArea(&m_areas[layout][i]);
		m_areas_saved[layout] = 1;
	}
	const _GameAdsFilenames* files = GameAdsGetCurrentGameAdFilenames();
	// A missing or non-positive scale counts as 1.
	float sw = files->scale_w > 0.0f ? files->scale_w : 1.0f;
	float sh = files->scale_h > 0.0f ? files->scale_h : 1.0f;
	for (int i = 0; i < GAME_ADS_CC_NUM_PICTURES; i++)
	{
		const _Dimension& area = m_areas[layout][i];
		float w = area.w * sw, h = area.h * sh;
		// Pictures are scaled about their centre: an area at x 100 with width 200 and scale 0.5
		// becomes width 100 at x 150.
		pictures[i]->SetOrigPos(area.x + (area.w - w) * 0.5f, area.y + (area.h - h) * 0.5f, w, h);
	}
}

void GameAdsCC::SetupDownloadButton()
{
	Download->SetTransparency(1.0f);
	// Nothing is downloaded on this platform: the button opens the product's page.
	const char* text;
	// The label names the store that matches the ad's app kind, or the home page for any other ad.
	if (GameAdsIsCurrentAdAnIOSApp())
		text = EngLanguagesGetStringIfExists("GameAds_AppStore", "App Store");
	else if (GameAdsIsCurrentAdAnAndroidApp())
		text = EngLanguagesGetStringIfExists("GameAds_PlayStore", "Play Store");
	else if (GameAdsIsCurrentAdABlackBerryApp())
		text = EngLanguagesGetStringIfExists("GameAds_BlackBerryWorld", "BlackBerry World");
	else
		text = EngLanguagesGetStringIfExists("Startup_HomePage", "Home Page");
	Download->SetText(text);
}

void GameAdsCC::TickCB()
{
	if (m_go_back)
	{
		m_go_back = 0;
		BackCB();
		return;
	}
	// The stored press is cleared before it runs, so a handler that reloads the screen or stores a
	// new press does not run the old one again. A pending go-back or press ends the tick without
	// paging.
	if (m_pressed)
	{
		MWinButton* button = m_pressed;
		m_pressed = nullptr;
		ProcessButtonCallback(button);
		return;
	}
	// One press of an arrow key pages once.
	if (eng_key_down[ENG_KEY_LEFT] >= 2)
	{
		eng_key_down[ENG_KEY_LEFT] = 0;
		ChangeRow(-1);
	}
	else if (eng_key_down[ENG_KEY_RIGHT] >= 2)
	{
		eng_key_down[ENG_KEY_RIGHT] = 0;
		ChangeRow(1);
	}
}

char GameAdsCC::ButtonsCallback(MWinButton* button, _MWinButtonCallbackInfo*)
{
	// Only the four screen buttons are stored; returning 0 leaves any other button to the caller.
	if (button != Download && button != Prev && button != Next && button != Back) return 0;
	m_pressed = button;
	return 1;
}

void GameAdsCC::ProcessButtonCallback(MWinButton* button)
{
	if (button == Prev) PrevCB();
	else if (button == Next) NextCB();
	else if (button == Back) BackCB();
	else if (button == Download) DownloadCB();
}

void GameAdsCC::ChangeRow(int step)
{
	// The current ad's graphics are freed before the module moves on, and the reload runs
	// StartingCB for the new ad.
	GameAdsDestroyGraphics();
	if (step < 0) GameAdsGoToPrevAdNum();
	else GameAdsGoToNextAdNum();
	m_screens->ReloadCurrentScreen();
}

void GameAdsCC::PrevCB() { ChangeRow(-1); }
void GameAdsCC::NextCB() { ChangeRow(1); }

void GameAdsCC::BackCB()
{
	GameAdsDestroyGraphics();
	m_pressed = nullptr;
	m_screens->GoBack();
	// The done callback is copied and cleared before it runs, so it fires once for each time it is
	// set and may set a new one.
	void (*done)() = m_done_cb;
	m_done_cb = nullptr;
	if (done) done();
}

void GameAdsCC::DownloadCB()
{
	const char* search = nullptr;
	// App ads get a popup saying where to search, with iPhone tested before iPad and iOS in
	// general. Any other ad opens the home page through the toolkit set just before.
	if (GameAdsIsCurrentAdAnIPhoneApp())
		search = "Search the App Store on your iPhone for \"Brindlecot\" to find the app.";
	else if (GameAdsIsCurrentAdAnIPadApp() || GameAdsIsCurrentAdAnIOSApp())
		search = "Search the App Store on your iPad for \"Brindlecot\" to find the app.";
	else if (GameAdsIsCurrentAdAnAndroidApp())
		search = "Search Google Play on your Android phone\nor tablet for \"Brindlecot\" to find the app.";
	else if (GameAdsIsCurrentAdABlackBerryApp())
		search = "To get the app, search in the BlackBerry World app\non your BlackBerry device for \"Brindlecot\".";
	if (search)
	{
		m_mwin->PopupMessage(search);
		return;
	}
	GameAdsSetToolkit(m_mwin);
	GameAdsHomePageCB();
}

void GameAdsCC::GetFreeAppCB()
{
	const char* text;
	// The app kinds are tested in the same order as in DownloadCB, without the general iOS case;
	// any other ad points to the maker's web host.
	if (GameAdsIsCurrentAdAnIPhoneApp())
		text = "Search for \"brindlecot\" (one word) in the App Store on your iPhone to get the app.";
	else if (GameAdsIsCurrentAdAnIPadApp())
		text = "Search for \"brindlecot\" (one word) in the App Store on your iPad to get the app.";
	else if (GameAdsIsCurrentAdAnAndroidApp())
		text = "Search for \"brindlecot\" (one word) in the Play Store on your phone or tablet to get the app.";
	else if (GameAdsIsCurrentAdABlackBerryApp())
		text = "Search for \"brindlecot\" (one word) in BlackBerry World to get the app.";
	else
		text = "Go online to " MAKER_WEB_HOST " on a computer to download the app.";
	m_mwin->PopupMessage(text);
}

void GameAdsCC::ExitCB()
{
	EngMiscCloseProgram();
}

void GameAdsCC::CreateGraphics()
{
	// Both graphics hooks act only while this screen is the current one.
	if (!IsCurrentScreen()) return;
	GameAdsCreateGraphics(0);
	if (Pic1 && Pic2 && PicCen) ShowPictures();
}

void GameAdsCC::DestroyGraphics()
{
	if (!IsCurrentScreen()) return;
	// The buttons drop their texture pointers before the module frees the textures.
	if (Pic1) Pic1->SetBackTexButToCustomTexP(nullptr);
	if (Pic2) Pic2->SetBackTexButToCustomTexP(nullptr);
	if (PicCen) PicCen->SetBackTexButToCustomTexP(nullptr);
	GameAdsDestroyGraphics();
}
