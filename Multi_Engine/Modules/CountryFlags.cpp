// The flags: one atlas picture of 16 x 16 cells, each flag drawn from its cell.
#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngFile.h"
#include "Engine/ALL/EngTexture.h"
#include "Engine/ALL/EngWindow.h"
#include "Engine/MWin/MWin.h"
#include "Engine/MWin/MWinScreens.h"
#include "Multi_Engine/Modules/Country.h"

namespace
{
// The atlas is a square grid of 16 by 16, so only cells 0 to 255 exist;
// CountryGetFlagTextureCoordinates refuses any cell outside that range.
const int atlas_cells_per_side = 16;
// Flags beside a button: their width before the widescreen ratio, the change of the button's
// height, the margin and the gap above.
const float button_flag_width = 25.0f;
const float button_flag_height_change = -4.0f;
const float button_flag_margin = 5.0f;
const float button_flag_top = 2.5f;

// Created by CountryCreateGraphics and deleted by CountryDestroyGraphics; the object can exist
// without a loaded picture, which LoadedFlags filters out.
EngTexture* country_flags = nullptr;
// State passed to DebugInfoPeriodically, with an interval of 2.0, for the invalid-country report
// of the right-side placement.
double country_invalid_report_next = 0.0;

// Every draw and coordinate call goes through this, so nothing is drawn while the atlas is absent
// or failed to load.
EngTexture* LoadedFlags() { return country_flags && country_flags->IsOk() ? country_flags : nullptr; }

// Only the width follows the widescreen ratio: with a ratio of 1.2 a flag is 30 wide, while the
// height change and the margin stay unscaled.
float ButtonFlagWidth() { return button_flag_width * eng_main_window_x_widescreen_ratio; }

// Draws a flag of the given width beside a button: at x, as tall as the button less 4.
void DrawBesideButton(int country, const _Dimension* area, float x, float w)
{
	// y is offset by 2.5 and the height shrinks by 4, so a 40-high button gets a 36-high flag from
	// y+2.5 to y+38.5.
	CountryDrawFlag(country, x, area->y + button_flag_top, w, area->h + button_flag_height_change);
}
}  // namespace

const char* CountryGetFlagsFilename()
{
	// Before CountrySetupModule the setting is -1; forcing low resolution makes this call and
	// every later one settle on the 512 file.
	if (CountryIsHighResolution() < 0)
	{
		DebugErrorAlt(ENG_FUNC, "Not setup.");
		CountryUseLowResolution();
	}
	return CountryIsHighResolution() == 1 ? "CountryFlags1024.png" : "CountryFlags512.png";
}

char CountryCreateGraphics()
{
	// An allocated texture that is not ok does not count as loaded; it falls through and is loaded
	// again.
	if (LoadedFlags()) return 1;
	const char* file = CountryGetFlagsFilename();
	if (!EngFileExists(file, 0))
	{
		DebugErrorAlt(ENG_FUNC, "Flags texture file does not exist <%s>", file);
		return 0;
	}
	// An object left over from an earlier attempt is reused rather than allocated again.
	if (!country_flags) country_flags = new EngTexture(COUNTRY_FLAGS_TEXTURE_NAME);
	if (!country_flags->LoadFromPngFile(file, 1, ENG_TGA_ALPHA_FROM_FILE))
	{
		DebugErrorAlt(ENG_FUNC, "Could not load flags texture <%s>", file);
		// Deleting the failed texture leaves country_flags null, so the next call starts with a
		// fresh object.
		CountryDestroyGraphics();
		return 0;
	}
	return 1;
}

char CountryCreateGraphicsIfNeeded(MWin* mwin)
{
	MWinScreens* screens = mwin ? mwin->GetScreensIfAny() : nullptr;
	// Gives 1 when the picker is not showing, so a caller sees 0 only when a load was tried and
	// failed.
	if (!mwin || !mwin->IsOn() || !screens || screens->GetCurrentScreen() != COUNTRY_SCREEN_ID) return 1;
	return CountryCreateGraphics();
}

void CountryDestroyGraphics()
{
	delete country_flags;
	country_flags = nullptr;
}

EngTexture* CountryGetFlagsTexture() { return LoadedFlags(); }

char CountryGetFlagTextureCoordinates(int country, _TexCoords* coords)
{
	int cell = CountryGetFlagCell(country);
	// A bad country (cell -1) or a cell past 255 gives 0; CountryDrawFlag relies on this same
	// check of the atlas before it dereferences country_flags.
	if (!LoadedFlags() || !coords || cell < 0 || cell >= atlas_cells_per_side * atlas_cells_per_side) return 0;
	const float step = 1.0f / (float)atlas_cells_per_side;
	// Cells run row by row: France's cell 67 is column 3, row 4, giving left 0.1875, top 0.25,
	// right 0.25, bottom 0.3125.
	coords->left = (float)(cell % atlas_cells_per_side) * step;
	coords->top = (float)(cell / atlas_cells_per_side) * step;
	coords->right = coords->left + step;
	coords->bottom = coords->top + step;
	return 1;
}

void CountryDrawFlag(int country, const _Dimension* area)
{
	_TexCoords coords;
	if (!area || !CountryGetFlagTextureCoordinates(country, &coords)) return;
	country_flags->PositionRatioed(area);
	country_flags->DrawPart(&coords);
}

void CountryDrawFlag(int country, float x, float y, float w, float h)
{
	_Dimension area = { x, y, w, h };
	CountryDrawFlag(country, &area);
}

void CountryDrawFlagWithTransparency(int country, const _Dimension* area, float alpha)
{
	if (!LoadedFlags()) return;
	// The colour stays on the shared texture after drawing; later flags keep this alpha until
	// CountryRestoreFlagTexTransparency is called.
	country_flags->SetColour(1.0f, 1.0f, 1.0f, alpha);
	CountryDrawFlag(country, area);
}

void CountryRestoreFlagTexTransparency()
{
	if (LoadedFlags()) country_flags->SetColour(1.0f, 1.0f, 1.0f, 1.0f);
}

void CountryDrawFlagOnLeftSideOfButton(int country, const _Dimension* area)
{
	if (area) DrawBesideButton(country, area, area->x + button_flag_margin, ButtonFlagWidth());
}

void CountryDrawFlagOnOutsideLeftOfButton(int country, const _Dimension* area)
{
	if (area) DrawBesideButton(country, area, area->x - button_flag_margin - ButtonFlagWidth(), ButtonFlagWidth());
}

void CountryDrawFlagOnRightSideOfButton(int country, const _Dimension* area)
{
	if (!area)
	{
		DebugErrorAlt(ENG_FUNC, "No dimension.");
		return;
	}
	// Only this placement checks the country itself; the others pass it on and draw nothing when
	// its cell is -1.
	if (country < 0)
	{
		DebugInfoPeriodically(&country_invalid_report_next, 2.0,
		                      "ERROR: CountryDrawFlagOnRightSideOfButton: Invalid cnum %d.", country);
		return;
	}
	float w = ButtonFlagWidth();
	// The flag sits inside the right edge: area x 100 and width 200 with a flag 25 wide give x
	// 270, leaving the margin of 5 before the edge.
	DrawBesideButton(country, area, area->x + area->w - w - button_flag_margin, w);
}

void CountryDrawFlagOnOutsideRightOfButton(int country, const _Dimension* area)
{
	if (area) DrawBesideButton(country, area, area->x + area->w + button_flag_margin, ButtonFlagWidth());
}

void CountryDrawFlagInTheCenterOfButton(int country, const _Dimension* area)
{
	if (!area) return;
	float h = area->h + button_flag_height_change;
	// The width is 0.8 of the flag height and does not follow the widescreen ratio: a 40-high
	// button gives a flag 28.8 wide and 36 high, centred across the button.
	float w = 0.8f * h;
	CountryDrawFlag(country, area->x + (area->w - w) * 0.5f, area->y + button_flag_top, w, h);
}

void CountryGetFlagSizesForDrawingOnButtons(float* width, float* height_change, float* margin)
{
	if (width) *width = ButtonFlagWidth();
	if (height_change) *height_change = button_flag_height_change;
	if (margin) *margin = button_flag_margin;
}
