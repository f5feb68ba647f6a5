// The splash: the title pictures fade in from black, stay and fade out before the first menu,
// with a particle effect over them and one line of text below. There is one splash per program;
// when it has faded out it calls its done callback.
#ifndef SPLASH_H
#define SPLASH_H

#include "Engine/ALL/EngTypes.h"

class EngFont;
class EngParticles;
class EngTexture;
struct _EngParticleSystemParms;

// The line of text under the pictures.
typedef char* (*SPLASH_GET_TEXT_CB)(void* context);
// Asked while holding, with the seconds held so far; non-zero ends the hold.
typedef char (*SPLASH_WAIT_CB)(double seconds, void* context);
// The splash has faded out.
typedef void (*SPLASH_DONE_CB)(void* context);

#define SPLASH_FILENAME_SIZE 128
#define SPLASH_PICTURES      4

// Timings of the fades, in milliseconds, and the hold without a wait callback, in seconds.
#define SPLASH_FADE_IN_MS    1600.0
#define SPLASH_FADE_OUT_MS   1500.0
#define SPLASH_HOLD_SECONDS  2.0

enum _SplashFading : char
{
	SPLASH_FADING_NONE = 0,
	SPLASH_FADING_IN = 1,
	SPLASH_FADING_HOLD = 2,
	SPLASH_FADING_OUT = 3,
	SPLASH_FADING_FINISHED = 4,
};

// The four pictures (only the first is required; with a second one the four fill the quarters of
// the picture area), the effect texture (none: no particles), the logo-text texture and the sound
// (both optional), the font for the text line (none: no text). Each named file must exist.
char SplashSetup(const char* picture1, const char* picture2, const char* picture3, const char* picture4,
                 const char* effect_texture, const char* logo_texture, const char* sound, EngFont* font,
                 float text_scale_x, float text_scale_y, SPLASH_GET_TEXT_CB text_cb, SPLASH_WAIT_CB wait_cb,
                 SPLASH_DONE_CB done_cb, void* context, char pictures_have_alpha);
// The animated-picture variant: one animated picture instead of the still pictures and effect.
char SplashSetupPicture(const char* picture, const char* second, const char* sound, EngFont* font,
                        float text_scale_x, float text_scale_y, SPLASH_GET_TEXT_CB text_cb, SPLASH_WAIT_CB wait_cb,
                        SPLASH_DONE_CB done_cb, void* context);
// The picture area in the 640 x 480 space (by default 200, 115, 240 x 250).
void SplashSetPictureDimension(float x, float y, float w, float h, char narrow_screen);
void SplashSetPictureDimension(const _Dimension* area, char narrow_screen);

char SplashStart();
// 1 while the splash is on.
char SplashTick();
// 1 while the splash is on and drew itself; clear 1 clears the colour buffer first, 2 colour and depth.
char SplashRender(char clear);
char SplashCreateGraphics();
void SplashDestroyGraphics();
char SplashIsOn();
void SplashShowNow();
void SplashSetFadeLevel(float level);
// Ends the splash without calling the done callback (program exit).
void SplashExit();
void SplashEnd();

// What the splash shows now, for its callers' checks.
_SplashFading SplashGetFadingState();
float SplashGetFadeLevel();
// The picture area after placing (its width follows the window's shape).
_Dimension SplashGetPictureArea();

// The particle effect.
char SplashEffectsSetupParameters(int percent, float scale, EngTexture* texture, _EngParticleSystemParms* parms);
char SplashEffectsCreate(char first_update, char recreate, _EngParticleSystemParms* parms, EngParticles* system);
char SplashEffectsRestart(_EngParticleSystemParms* parms, EngParticles* system);
char SplashEffectsTick(_EngParticleSystemParms* parms, EngParticles* system, char first);
void SplashEffectsRender(EngParticles* system, char own_transform, char prepare_2d, char at_position, char scaled,
                         const _Vector3d* position);

#endif
