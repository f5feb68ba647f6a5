// The splash module's state, shared by its source files only.
#ifndef SPLASH_STATE_H
#define SPLASH_STATE_H

#include "Engine/ALL/EngMatrix.h"
#include "Engine/ALL/EngPicture.h"
#include "Engine/ALL/EngTexture.h"
#include "Engine/ALL/Particles/EngParticles.h"
#include "Multi_Engine/Splash/Splash.h"

enum _SplashSetupState : char
{
	SPLASH_NOT_SETUP = 0,
	SPLASH_SETUP_PICTURES = 1,
	SPLASH_SETUP_ANIMATED = 2,
};

// When the clock of the fades starts.
enum _SplashStartTime : char
{
	SPLASH_START_TIME_NEVER = 0,
	SPLASH_START_TIME_NEXT_TICK = 1,
	SPLASH_START_TIME_TAKEN = 2,
};

enum _SplashLogoStage : char
{
	SPLASH_LOGO_WAITING = 0,
	SPLASH_LOGO_GROWING = 1,
	SPLASH_LOGO_DONE = 2,
};

struct SplashModule
{
	_SplashSetupState setup;
	char pictures[SPLASH_PICTURES][SPLASH_FILENAME_SIZE];
	char logo_file[SPLASH_FILENAME_SIZE];
	char effect_file[SPLASH_FILENAME_SIZE];
	char sound_file[SPLASH_FILENAME_SIZE];
	char show_effects, play_sound, draw_texts, pictures_have_alpha;
	EngFont* font;
	float text_scale_x, text_scale_y;
	SPLASH_GET_TEXT_CB text_cb;
	SPLASH_WAIT_CB wait_cb;
	SPLASH_DONE_CB done_cb;
	void* context;

	char on;
	_SplashFading fading;
	float fade_level;
	double start_time;
	_SplashStartTime start_time_flag;

	_SplashLogoStage logo_stage;
	float logo_size, logo_blend;
	float logo_base_w, logo_base_h, logo_centre_x, logo_centre_y;

	char area_set;
	_Dimension area_as_set;
	char narrow_screen;
	_Dimension area;   // as placed

	EngTexture picture_textures[SPLASH_PICTURES];
	EngTexture logo_texture;
	EngTexture effect_texture;
	EngParticles particles;
	_EngParticleSystemParms parms;
	float effect_clock;
	int effect_percent;
	EngMatrix effect_matrix;
	EngPicture animated;
};

extern SplashModule splash;

// Places the pictures, the logo text and the effect in the picture area for the window's size.
void SplashPlace();
// Copies a file name into the module, refusing one too long or missing: "<what> filename too
// long (%s)" and "<missing_what> does not exist (%s)". An empty or null name clears it and passes.
char SplashTakeFileName(char* out, const char* name, const char* what, const char* missing_what);

#endif
