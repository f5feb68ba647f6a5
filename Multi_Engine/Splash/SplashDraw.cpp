// Placing and drawing the splash: the pictures, the text line, the particle effect, the logo
// text and the darkening of the fades.
#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngDevice.h"
#include "Engine/ALL/EngDim.h"
#include "Engine/ALL/EngFont.h"
#include "Engine/ALL/EngWindow.h"
#include "Multi_Engine/Splash/SplashState.h"

namespace
{
// Lays the splash out from its picture area and draws one frame of it from the shared splash
// state. SplashPlace turns the set or default area into the placed area. From that area it places
// the pictures, the animated picture, the logo's base size and centre, and the effect's matrix.
// SplashCreateGraphics loads only the textures still missing and ends by calling SplashPlace, so
// placement is redone on every graphics rebuild. SplashRender draws the pictures, the text line,
// the effect and the logo in that order, then darkens the result by the fade;
// SplashDestroyGraphics frees the textures, the particle graphics and the dim.
const _Dimension SPLASH_DEFAULT_AREA = {200.0f, 115.0f, 240.0f, 250.0f};
const char* const SPLASH_CREDIT_LINE = "TARVO TARVO !!!   (C) 2019 BRINDLECOT";
// The effect's particles are laid out for a 220 x 240 area.
const float SPLASH_EFFECT_SCALE_X = 0.184211f;
// PlaceEffect multiplies these by the placed area's width over 220 and height over 240, so the
// particle layout follows the area's size.
const float SPLASH_EFFECT_SCALE_Y = 0.065789f;

// A second picture name switches the area into four quarters, with the first picture in the
// quarter at the area's x and y corner.
char HasQuarters()
{
	return splash.pictures[1][0] != 0;
}

// One picture fills the whole placed area. With quarters, index 0 takes the x/y corner, 1 the next
// along x, 2 the next along y and 3 the opposite corner, each half the area's width and height.
// For example, area {195,115,250,250} gives 125 x 125 quarters with picture 3 at (320,240).
void PlacePictures()
{
	const _Dimension& a = splash.area;
	if (!HasQuarters())
	{
		splash.picture_textures[0].PositionRatioed(a.x, a.y, a.w, a.h);
		return;
	}
	float hw = a.w / 2.0f, hh = a.h / 2.0f;
	splash.picture_textures[0].PositionRatioed(a.x, a.y, hw, hh);
	splash.picture_textures[1].PositionRatioed(a.x + hw, a.y, hw, hh);
	splash.picture_textures[2].PositionRatioed(a.x, a.y + hh, hw, hh);
	splash.picture_textures[3].PositionRatioed(a.x + hw, a.y + hh, hw, hh);
}

// Scales by the area's size and moves the area's centre into a -1..1 space centred on (320,240).
// The default area, centred at (320,240), gives a move of 0,0; a centre at (480,120) gives (0.5,
// 0.5).
void PlaceEffect()
{
	const _Dimension& a = splash.area;
	float centre_x = a.x + a.w / 2.0f, centre_y = a.y + a.h / 2.0f;
	EngMatrix scale, move;
	scale.SetScaleMatrix(a.w / 220.0f * SPLASH_EFFECT_SCALE_X, a.h / 240.0f * SPLASH_EFFECT_SCALE_Y, 1.0f);
	// The y sign is reversed against x: a centre at a y below 240 gives a positive y move.
	move.SetTranslateMatrix(-(320.0f - centre_x) / 320.0f, (240.0f - centre_y) / 240.0f, 0.0f);
	splash.effect_matrix = scale;
	splash.effect_matrix.MultiplyByMatrix(&move);
}

// The animated setup draws itself and ignores the picture textures. Otherwise blending is on only
// for pictures loaded with alpha, and slots that failed or were never loaded are skipped.
void DrawPictures()
{
	if (splash.setup == SPLASH_SETUP_ANIMATED)
	{
		splash.animated.Draw();
		return;
	}
	if (splash.pictures_have_alpha) eng_main_device->EnableBlendingType(0);
	else eng_main_device->DisableBlending();
	for (int i = 0; i < SPLASH_PICTURES; i++)
		if (splash.picture_textures[i].IsOk()) splash.picture_textures[i].Draw();
}

// Nothing is drawn without texts enabled and a created font, and a callback that returns null
// hides the line for that frame. The font is held by pointer, so its scale is put back to 1 for
// its next user.
void DrawTextLine()
{
	if (!splash.draw_texts || !splash.font || !splash.font->IsCreated()) return;
	const char* text = splash.text_cb ? splash.text_cb(splash.context) : SPLASH_CREDIT_LINE;
	if (!text) return;
	splash.font->SetColour(1.0f, 1.0f, 1.0f, 1.0f);
	splash.font->SetScale(splash.text_scale_x, splash.text_scale_y);
	splash.font->DrawStringAlign(320.0f, 450.0f, 1, 1, text, 1);
	splash.font->SetScale(1.0f, 1.0f);
}

// Sets the matrix built by PlaceEffect for the render and restores the previous one afterwards.
// SplashEffectsRender gets own_transform 0, so it keeps this matrix.
void DrawEffect()
{
	if (!splash.show_effects || !splash.particles.m_created) return;
	eng_main_device->PushTransformMatrix();
	eng_main_device->SetTransformMatrix(&splash.effect_matrix);
	SplashEffectsRender(&splash.particles, 0, 0, 0, 0, nullptr);
	eng_main_device->PopTransformMatrix();
}

// The logo is resized by logo_size around its fixed centre on every frame and faded with
// logo_blend as alpha. With a base of 125 x 46.875 and logo_size 0.5 it draws 62.5 x 23.4375 on
// the same centre.
void DrawLogo()
{
	if (splash.logo_stage == SPLASH_LOGO_WAITING || !splash.logo_texture.IsOk()) return;
	float w = splash.logo_base_w * splash.logo_size, h = splash.logo_base_h * splash.logo_size;
	splash.logo_texture.PositionRatioed(splash.logo_centre_x - w / 2.0f, splash.logo_centre_y - h / 2.0f, w, h);
	eng_main_device->EnableBlendingType(0);
	splash.logo_texture.DrawWithColour(1.0f, 1.0f, 1.0f, splash.logo_blend);
}
}  // namespace

void SplashPlace()
{
	// A set area wins over the default. The placed area is rebuilt from this source on each call,
	// so repeated calls don't compound the changes below.
	_Dimension a = splash.area_set ? splash.area_as_set : SPLASH_DEFAULT_AREA;
	// Narrow screens squash the height by the window ratio around the unchanged vertical centre.
	if (splash.narrow_screen)
	{
		float centre_y = a.y + a.h / 2.0f;
		a.h *= eng_main_window_y_narrowscreen_ratio;
		a.y = centre_y - a.h / 2.0f;
	}
	// Keep the pictures' own shape whatever the window's shape.
	if (eng_main_window_width > 0 && eng_main_window_height > 0)
	{
		// The width becomes 4/3 of the height, corrected by the window's height over width. For a
		// 640 x 480 window and h 250 this gives 480 * 333.33 / 640 = 250 and x = 320 - 125 = 195.
		// For 1920 x 1080 the width is 187.5.
		float centre_x = a.x + a.w / 2.0f;
		a.w = (float)eng_main_window_height * (4.0f / 3.0f * a.h) / (float)eng_main_window_width;
		a.x = centre_x - a.w / 2.0f;
	}
	splash.area = a;
	PlacePictures();
	// The animated picture gets the same placed area as the still pictures.
	if (splash.setup == SPLASH_SETUP_ANIMATED) splash.animated.SetDrawArea(&a);
	// The logo's base is half the width and 3/16 of the height. Its centre sits at 0.4125 + 3/32 =
	// 0.50625 of the height, so h 250 from y 115 puts it at 241.5625.
	splash.logo_base_w = a.w / 2.0f;
	splash.logo_base_h = a.h * 3.0f / 16.0f;
	splash.logo_centre_x = a.x + a.w / 2.0f;
	splash.logo_centre_y = a.y + 0.4125f * a.h + 3.0f * a.h / 32.0f;
	PlaceEffect();
}

char SplashCreateGraphics()
{
	// With the splash off there is nothing to load, and that counts as success.
	if (!splash.on) return 1;
	char ok = 1;
	// ok becomes 0 when the animated picture, any picture or the logo fails, but loading goes on
	// for the rest. The effect texture does not count.
	if (splash.setup == SPLASH_SETUP_ANIMATED) ok = splash.animated.CreateGraphics();
	for (int i = 0; i < SPLASH_PICTURES; i++)
	{
		// Unnamed slots and textures already loaded are skipped, so a second call loads only what
		// is missing.
		if (!splash.pictures[i][0] || splash.picture_textures[i].IsOk()) continue;
		_EngTgaAlphaType alpha = splash.pictures_have_alpha ? ENG_TGA_ALPHA_FROM_FILE : ENG_TGA_ALPHA_OPAQUE;
		if (!splash.picture_textures[i].LoadFromJpegFile(splash.pictures[i], splash.pictures_have_alpha, alpha)) ok = 0;
	}
	if (splash.logo_file[0] && !splash.logo_texture.IsOk() &&
	    !splash.logo_texture.LoadFromTgaFile(splash.logo_file, 1, ENG_TGA_ALPHA_FROM_FILE))
		ok = 0;
	// Without its texture the splash shows no effect but still runs.
	if (splash.show_effects && !splash.effect_texture.IsOk())
		splash.effect_texture.LoadFromBmpFile(splash.effect_file, 0, ENG_TGA_ALPHA_OPAQUE);
	// Particle graphics are remade only for a system that is already created.
	if (splash.particles.m_created) splash.particles.CreateGraphics();
	// Placing comes last so that newly loaded textures get their positions.
	SplashPlace();
	return ok;
}

void SplashDestroyGraphics()
{
	// Calls Destroy on every picture slot, whether or not it was loaded.
	for (int i = 0; i < SPLASH_PICTURES; i++) splash.picture_textures[i].Destroy();
	splash.logo_texture.Destroy();
	splash.effect_texture.Destroy();
	splash.particles.DestroyGraphics();
	if (splash.setup == SPLASH_SETUP_ANIMATED) splash.animated.DestroyGraphics();
	// Turns off the dim that SplashRender darkens the screen with.
	EngDimTurnOff();
}

char SplashRender(char clear)
{
	// Returns 0 only when the splash is off or there is no device; every other path returns 1,
	// even when nothing is drawn.
	if (!splash.on || !eng_main_device) return 0;
	// clear 1 clears the screen buffer, 2 clears the screen and depth buffers, and any other value
	// clears neither.
	if (clear == 1) eng_main_device->ClearScreenBuffer();
	else if (clear == 2) eng_main_device->ClearScreenAndDepthBuffers();
	char has_picture = splash.setup == SPLASH_SETUP_ANIMATED || splash.picture_textures[0].IsOk();
	// Until the fades' start time is taken, only the clear happens, so no splash is drawn before
	// the fade timing begins.
	if (!has_picture || splash.start_time_flag != SPLASH_START_TIME_TAKEN) return 1;
	eng_main_device->PrepareFor2DIfNeeded(1);
	// This order puts the text and the effect over the pictures, and the logo over all of them.
	DrawPictures();
	DrawTextLine();
	DrawEffect();
	DrawLogo();
	// Blending is turned off before the dim and stays off after the frame.
	eng_main_device->DisableBlending();
	// A fade_level of 0.25 passes 0.75 to the dim; a fade_level of 1 passes 0.
	EngDimDarkenScreen(1.0f - splash.fade_level);
	return 1;
}
