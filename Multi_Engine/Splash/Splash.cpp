// The splash's set-up, start, fades and end.
#include "Multi_Engine/Splash/Splash.h"

#include <string.h>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngDevice.h"
#include "Engine/ALL/EngFile.h"
#include "Engine/ALL/EngMain.h"
#include "Engine/ALL/EngString.h"
#include "Multi_Engine/Modules/ModulesTextures.h"
#include "Multi_Engine/Splash/SplashState.h"

// The one splash state that every function here reads and writes.
SplashModule splash;

namespace
{
// The pictures start to show after half the fade-in time has gone by.
const float SPLASH_FADE_IN_DELAY = 0.5f;
// The logo starts growing once the fade-in level passes this value, going from the start size up
// to the full size.
const float SPLASH_LOGO_START_LEVEL = 0.2f;
const float SPLASH_LOGO_START_SIZE = 0.3f;
const float SPLASH_LOGO_FULL_SIZE = 0.9f;

// Clears only what a setup fills in; running state such as on, fading and the fade level is left
// alone.
void ClearSetup()
{
	for (int i = 0; i < SPLASH_PICTURES; i++) splash.pictures[i][0] = 0;
	splash.logo_file[0] = splash.effect_file[0] = splash.sound_file[0] = 0;
	splash.show_effects = splash.play_sound = splash.draw_texts = splash.pictures_have_alpha = 0;
	splash.font = nullptr;
	splash.text_scale_x = splash.text_scale_y = 1.0f;
	splash.setup = SPLASH_NOT_SETUP;
}

void TakeCallbacksAndFont(EngFont* font, float text_scale_x, float text_scale_y, SPLASH_GET_TEXT_CB text_cb,
                          SPLASH_WAIT_CB wait_cb, SPLASH_DONE_CB done_cb, void* context)
{
	splash.font = font;
	splash.draw_texts = font != nullptr;
	// A scale of zero or less keeps the current one, which is 1 because both setups clear it
	// first.
	if (text_scale_x > 0.0f) splash.text_scale_x = text_scale_x;
	if (text_scale_y > 0.0f) splash.text_scale_y = text_scale_y;
	splash.text_cb = text_cb;
	splash.wait_cb = wait_cb;
	splash.done_cb = done_cb;
	splash.context = context;
}

double ElapsedSeconds()
{
	return eng_main_current_time - splash.start_time;
}

void RestartClock()
{
	splash.start_time = eng_main_current_time;
}

void TickFades()
{
	switch (splash.fading)
	{
	case SPLASH_FADING_IN:
	{
		// The level is elapsed time over 1600 ms minus 0.5, held at 0. So 800 ms gives 0, the
		// level passes 0.2 (logo start) just after 1120 ms, and it passes 1 just after 2400 ms.
		float level = (float)(ElapsedSeconds() * 1000.0 / SPLASH_FADE_IN_MS) - SPLASH_FADE_IN_DELAY;
		splash.fade_level = level > 0.0f ? level : 0.0f;
		if (splash.fade_level > SPLASH_LOGO_START_LEVEL && splash.logo_stage == SPLASH_LOGO_WAITING)
		{
			splash.logo_stage = SPLASH_LOGO_GROWING;
			splash.logo_size = SPLASH_LOGO_START_SIZE;
			splash.logo_blend = 0.0f;
		}
		if (splash.fade_level > 1.0f)
		{
			splash.fade_level = 1.0f;
			splash.fading = SPLASH_FADING_HOLD;
			// The clock restarts so the hold is counted from the end of the fade-in.
			RestartClock();
		}
		break;
	}
	case SPLASH_FADING_HOLD:
	{
		double held = ElapsedSeconds();
		// A wait callback alone decides when the hold ends; without one it ends after 2 seconds.
		char done = splash.wait_cb ? splash.wait_cb(held, splash.context) : (char)(held >= SPLASH_HOLD_SECONDS);
		if (done)
		{
			splash.fading = SPLASH_FADING_OUT;
			RestartClock();
		}
		break;
	}
	case SPLASH_FADING_OUT:
	{
		// The level reaches 0 1500 ms after the hold ends.
		float level = 1.0f - (float)(ElapsedSeconds() * 1000.0 / SPLASH_FADE_OUT_MS);
		splash.fade_level = level < 1.0f ? level : 1.0f;
		if (splash.fade_level <= 0.0f)
		{
			splash.fade_level = 0.0f;
			splash.fading = SPLASH_FADING_FINISHED;
		}
		break;
	}
	case SPLASH_FADING_FINISHED:
		// SplashEnd runs on the tick after the fade-out reaches 0, and that is what calls the done
		// callback.
		SplashEnd();
		break;
	default:
		break;
	}
}

void TickLogo()
{
	if (splash.logo_stage != SPLASH_LOGO_GROWING) return;
	// The global's value is added as it is on every tick. With 0.05 the size goes from 0.3 to 0.9
	// in about 12 ticks, and the blend, growing twice as fast, reaches 1 in about 10.
	float step = eng_main_frames_per_second;
	splash.logo_size += step;
	splash.logo_blend += 2.0f * step;
	if (splash.logo_blend > 1.0f) splash.logo_blend = 1.0f;
	if (splash.logo_size >= SPLASH_LOGO_FULL_SIZE)
	{
		splash.logo_size = SPLASH_LOGO_FULL_SIZE;
		splash.logo_stage = SPLASH_LOGO_DONE;
	}
}

void StartEffects()
{
	if (!splash.show_effects) return;
	// The parameters are zeroed and earlier particles destroyed before the effect is built again,
	// so a restart keeps no old particles.
	memset(&splash.parms, 0, sizeof(splash.parms));
	splash.particles.Destroy(0);
	if (!splash.effect_texture.IsOk()) return;
	if (!SplashEffectsSetupParameters(100, 1.0f, &splash.effect_texture, &splash.parms) ||
	    !SplashEffectsCreate(1, 0, &splash.parms, &splash.particles))
		splash.effect_texture.Destroy();   // the splash goes on without its effect
}
}  // namespace

char SplashTakeFileName(char* out, const char* name, const char* what, const char* missing_what)
{
	// The output is cleared first, so an absent name leaves the field empty and counts as success:
	// that file is optional.
	out[0] = 0;
	if (!name || !name[0]) return 1;
	// A name must be shorter than 128 characters to fit with its terminator. A file that does not
	// exist fails the whole setup.
	if (!DebugCheckOk(strlen(name) < SPLASH_FILENAME_SIZE, ENG_FUNC, "%s filename too long (%s)", what, name))
		return 0;
	if (!DebugCheckOk(EngFileExists(name, 0), ENG_FUNC, "%s does not exist (%s)", missing_what, name)) return 0;
	EngSafeStrcpy(out, name, SPLASH_FILENAME_SIZE);
	return 1;
}

char SplashSetup(const char* picture1, const char* picture2, const char* picture3, const char* picture4,
                 const char* effect_texture, const char* logo_texture, const char* sound, EngFont* font,
                 float text_scale_x, float text_scale_y, SPLASH_GET_TEXT_CB text_cb, SPLASH_WAIT_CB wait_cb,
                 SPLASH_DONE_CB done_cb, void* context, char pictures_have_alpha)
{
	// Clearing first means a failed setup leaves the state not set up, so SplashStart refuses to
	// run on half-taken names.
	ClearSetup();
	if (!picture1 || !picture1[0])
	{
		DebugError(ENG_FUNC, "Parameter error");
		return 0;
	}
	const char* pictures[SPLASH_PICTURES] = {picture1, picture2, picture3, picture4};
	static const char* const picture_names[SPLASH_PICTURES] = {"Tex 1", "Tex 2", "Tex 3", "Tex 4"};
	for (int i = 0; i < SPLASH_PICTURES; i++)
		if (!SplashTakeFileName(splash.pictures[i], pictures[i], picture_names[i], picture_names[i])) return 0;
	if (!SplashTakeFileName(splash.effect_file, effect_texture, "Effect Tex", "Effect Tex")) return 0;
	if (!SplashTakeFileName(splash.logo_file, logo_texture, "Logo Tex", "Logo Tex")) return 0;
	if (!SplashTakeFileName(splash.sound_file, sound, "Sound", "Sound file")) return 0;
	splash.show_effects = splash.effect_file[0] != 0;
	splash.play_sound = splash.sound_file[0] != 0;
	splash.pictures_have_alpha = pictures_have_alpha;
	TakeCallbacksAndFont(font, text_scale_x, text_scale_y, text_cb, wait_cb, done_cb, context);
	splash.setup = SPLASH_SETUP_PICTURES;
	return 1;
}

char SplashSetupPicture(const char* picture, const char* second, const char* sound, EngFont* font,
                        float text_scale_x, float text_scale_y, SPLASH_GET_TEXT_CB text_cb, SPLASH_WAIT_CB wait_cb,
                        SPLASH_DONE_CB done_cb, void* context)
{
	ClearSetup();
	if (!picture || !picture[0])
	{
		DebugError(ENG_FUNC, "Parameter error");
		return 0;
	}
	if (!SplashTakeFileName(splash.sound_file, sound, "Sound", "Sound file")) return 0;
	splash.play_sound = splash.sound_file[0] != 0;
	// The picture names its textures as every game's modules do; the game's files stand in.
	EngPicture_SetTextureFileOverwriteCB(ModulesEngPictureTextureFileOverwriteCB);
	// Any picture from an earlier animated setup is destroyed before the new one loads.
	splash.animated.Destroy();
	// The second name is not needed by the picture reader: a picture file names its own textures.
	(void)second;
	if (!splash.animated.LoadFromFile(nullptr, picture, 0, 0))
	{
		DebugError(ENG_FUNC, "Could not load picture (%s)", picture);
		return 0;
	}
	TakeCallbacksAndFont(font, text_scale_x, text_scale_y, text_cb, wait_cb, done_cb, context);
	splash.setup = SPLASH_SETUP_ANIMATED;
	return 1;
}

void SplashSetPictureDimension(float x, float y, float w, float h, char narrow_screen)
{
	splash.area_set = 1;
	// The area as given is kept here; SplashGetPictureArea returns splash.area, not this copy.
	splash.area_as_set = {x, y, w, h};
	splash.narrow_screen = narrow_screen;
	SplashPlace();
}

void SplashSetPictureDimension(const _Dimension* area, char narrow_screen)
{
	if (!area)
	{
		DebugError(ENG_FUNC, "Bad parameters.");
		return;
	}
	SplashSetPictureDimension(area->x, area->y, area->w, area->h, narrow_screen);
}

char SplashStart()
{
	// Each check logs and returns 0: the splash needs a setup, must not already be on and needs a
	// device.
	if (!DebugCheckOk(splash.setup != SPLASH_NOT_SETUP, ENG_FUNC, "Splash not setup")) return 0;
	if (!DebugCheckOk(!splash.on, ENG_FUNC, "Splash is already on")) return 0;
	if (!DebugCheckOk(eng_main_device != nullptr, ENG_FUNC, "No device")) return 0;
	splash.fading = SPLASH_FADING_IN;
	splash.fade_level = 0.0f;
	splash.logo_stage = SPLASH_LOGO_WAITING;
	splash.logo_size = splash.logo_blend = 0.0f;
	// On is set before the graphics are made. If they fail, on is cleared again without SplashEnd,
	// so the done callback is not called.
	splash.on = 1;
	if (!SplashCreateGraphics())
	{
		DebugError(ENG_FUNC, "Could not load textures");
		SplashDestroyGraphics();
		splash.on = 0;
		return 0;
	}
	StartEffects();
	for (int i = 0; i < 2; i++)
	{
		eng_main_device->ClearScreenBuffer();
		eng_main_device->SwapBuffers();
	}
	// The clock is taken on the first tick rather than now, so texture loading and the first frame
	// do not eat into the fade-in.
	splash.start_time_flag = SPLASH_START_TIME_NEXT_TICK;
	return 1;
}

char SplashTick()
{
	// When off, or without a device, nothing moves and the current on state is returned.
	if (!splash.on || !eng_main_device) return splash.on;
	if (splash.show_effects && splash.particles.m_created) SplashEffectsTick(&splash.parms, &splash.particles, 0);
	if (splash.setup == SPLASH_SETUP_ANIMATED) splash.animated.Tick(1.0f);
	if (splash.start_time_flag == SPLASH_START_TIME_NEXT_TICK)
	{
		RestartClock();
		splash.start_time_flag = SPLASH_START_TIME_TAKEN;
	}
	// Fades run before the logo, so a logo started by this tick's fade-in already grows this tick.
	// A finished fade-out ends the splash, and this then returns 0.
	TickFades();
	TickLogo();
	return splash.on;
}

char SplashIsOn()
{
	return splash.on;
}

void SplashShowNow()
{
	// Only the fade-in starts the logo, so after jumping straight to the hold, a logo that had not
	// started stays waiting.
	splash.fade_level = 1.0f;
	splash.fading = SPLASH_FADING_HOLD;
	RestartClock();
}

void SplashSetFadeLevel(float level)
{
	splash.fade_level = level;
	splash.fading = SPLASH_FADING_HOLD;
	RestartClock();
}

void SplashExit()
{
	// Clearing on first makes SplashEnd see the splash as off, so its done callback is skipped.
	splash.on = 0;
	SplashEnd();
}

void SplashEnd()
{
	// The callback runs only if the splash was on, so a second SplashEnd does not call it again.
	char was_on = splash.on;
	SplashDestroyGraphics();
	splash.particles.Destroy(0);
	if (splash.setup == SPLASH_SETUP_ANIMATED) splash.animated.Destroy();
	splash.on = 0;
	splash.start_time_flag = SPLASH_START_TIME_NEVER;
	if (was_on && splash.done_cb) splash.done_cb(splash.context);
}

_SplashFading SplashGetFadingState()
{
	return splash.fading;
}

float SplashGetFadeLevel()
{
	return splash.fade_level;
}

_Dimension SplashGetPictureArea()
{
	return splash.area;
}
