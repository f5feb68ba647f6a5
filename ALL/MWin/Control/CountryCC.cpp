#include "ALL/MWin/Control/CountryCC.h"

#include "Engine/ALL/EngDevice.h"
#include "Engine/ALL/EngLanguages.h"
#include "Engine/ALL/EngLayouts.h"
#include "Engine/ALL/EngString.h"
#include "Engine/MWin/MWin.h"
#include "Engine/MWin/MWinButton.h"
#include "Engine/MWin/MWinScreens.h"
#include "Engine/MWin/MWinTextures.h"
#include "Multi_Engine/Modules/Country.h"

namespace
{
// Flags beside the list's rows, by device layout: width, tallest height and the height's extra.
const float row_flag_width[] = { 20, 70, 40, 45, 30 };
const float row_flag_max_height[] = { 20, 35, 40, 22, 30 };
const float row_flag_extra[] = { -1, 4, 4, 4, 4 };

// The skin's list rows tell the chosen row hardly apart: it is drawn with the button look.
void HighlightChosenRow(MWinButton* panel, _Dimension* area, _MWinTextureState, int row, void* user)
{
	MWin* mwin = (MWin*)user;
	MWinTextures* textures = mwin ? mwin->GetTextures() : nullptr;
	if (!textures || !panel || row != panel->PanelGetPos()) return;
	textures->DrawTextureButton(textures->GetTexButNumFromID("Main"), MWIN_TEXTURE_STATE_ACTIVE, area, nullptr);
}

int FlagLayout(MWin* mwin)
{
	int layout = mwin ? (int)mwin->GetScreenLayout() : ENG_LAYOUT_DESKTOP;
	return layout >= ENG_LAYOUT_HANDHELD_PORTRAIT && layout <= ENG_LAYOUT_TABLET_LANDSCAPE ? layout
	                                                                                        : ENG_LAYOUT_DESKTOP;
}
}  // namespace

void CountryCC::StartingCB(void*)
{
	// No row is chosen until the player or the locale chooses one, so the first row can be chosen.
	Country->PanelAllowNoPos();
	Country->PanelSetStringsCallback(CountryGetNumCountries(), -1, CountryFillCountryPanel, this);
	Country->PanelSetPanelItemRenderCB(HighlightChosenRow, m_mwin);
	int local = CountryGetLocalCountryPos();
	if (local >= 0)
	{
		Country->PanelSetPos(local, 0, 0);
		Country->PanelCenterToPosIfPossible();
	}
	MoveForBorders();
	CountryCreateGraphics();
}

// The picker squeezed between the borders the module was given, from the positions of the
// first start.
void CountryCC::MoveForBorders()
{
	static char remembered = 0;
	static float title_y, country_y, country_h, note_y, continue_y;
	if (!remembered)
	{
		title_y = Title->GetOrigArea()->y;
		country_y = Country->GetOrigArea()->y;
		country_h = Country->GetOrigArea()->h;
		note_y = Note->GetOrigArea()->y;
		continue_y = Continue->GetOrigArea()->y;
		remembered = 1;
	}
	float top = 0.0f, bottom = 0.0f;
	CountryGetBorders(&top, &bottom);
	if (top == 0.0f && bottom == 0.0f) return;
	Title->SetOrigYPos(title_y + top);
	Country->SetOrigYPos(country_y + top);
	Country->SetOrigHeight(country_h - top - bottom);
	Note->SetOrigYPos(note_y - bottom);
	Continue->SetOrigYPos(continue_y - bottom);
}

void CountryCC::RenderCB(_MWinRenderStage stage)
{
	if (stage == MWIN_RENDER_STAGE_POST_WINDOWS && Country && Country->IsShown()) DrawFlagsBesideRows();
}

void CountryCC::DrawFlagsBesideRows()
{
	if (!eng_main_device || !CountryGetFlagsTexture()) return;
	int layout = FlagLayout(m_mwin);
	float flag_w = row_flag_width[layout];
	const _Dimension* panel = Country->GetActualArea();
	eng_main_device->CropToAreaRatioed(panel->x - 1.5f * flag_w, panel->y, panel->w + 1.5f * flag_w, panel->h);
	eng_main_device->EnableBlendingType(0);
	// Under a popup the list is drawn dimmed: so are its flags.
	float alpha = m_mwin && m_mwin->PopupIsOn() ? 0.4f : 1.0f;
	int shown = Country->PanelGetNumDisplayedItems();
	for (int n = 0; n < shown; n++)
	{
		int country = Country->PanelGetNthDisplayedItemsItemNumber(n);
		_Dimension row;
		if (country < 0 || country >= CountryGetNumCountries() || !Country->PanelGetNthDisplayedItemsDimension(n, &row))
			continue;
		float extra = row_flag_extra[layout];
		float flag_h = (row.h < row_flag_max_height[layout] ? row.h : row_flag_max_height[layout]) + extra;
		float y = row.y + row.h * 0.5f + extra * 0.5f + 0.5f - flag_h * 0.5f;
		_Dimension flag = { row.x - flag_w - 1.0f, y, flag_w, flag_h };
		CountryDrawFlagWithTransparency(country, &flag, alpha);
	}
	CountryRestoreFlagTexTransparency();
	eng_main_device->TurnOffCrop();
}

char CountryCC::ButtonsCallback(MWinButton* button, _MWinButtonCallbackInfo* info)
{
	if (button == Continue) CountryControlContinueCB(m_mwin, this);
	else if (button == Country)
	{
		// A double click or Enter on a row confirms it; a plain selection only moves the highlight.
		if (info && info->panel_event == 1) CountryControlContinueCB(m_mwin, this);
	}
	else return 0;
	return 1;
}

void CountryControlContinueCB(MWin* mwin, CountryCC* cc)
{
	if (!cc || !cc->Country) return;
	int pos = cc->Country->PanelGetPos();
	if (pos < 0 || pos >= CountryGetNumCountries())
	{
		if (mwin)
			mwin->PopupMessage(
			    EngLanguagesGetStringIfExists("Country_PleaseSelectACountryFirst", "Please select a country first"));
		return;
	}
	EngSafeStrcpy(country_code_selected, CountryGetCountryCode(pos), sizeof(country_code_selected));
	if (CountryDestroyWhenDone()) CountryDestroyGraphics();
	COUNTRY_CONTINUE_CB continue_cb = CountryGetContinueCB();
	if (continue_cb) continue_cb(CountryGetContinueContext());
	else if (cc->GetScreens()) cc->GetScreens()->GoBack();
}
