// The splash's particle effect: a stream of glowing particles over the pictures, remade when it
// has burnt out.
#include <string.h>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngDevice.h"
#include "Engine/ALL/EngMain.h"
#include "Multi_Engine/Splash/SplashState.h"

namespace
{
// This is the particle count at 100 percent; SplashEffectsCreate scales it by effect_percent.
const int SPLASH_EFFECT_PARTICLES = 66;
const float SPLASH_EFFECT_FIRST_TIME = 0.1f;
const float SPLASH_EFFECT_LIFE = 1.51335f;
const _Vector3d SPLASH_EFFECT_POSITION = {0.034246f, 0.0f, 0.0f};
// Used only when SplashEffectsRender sets its own transform with scaled set.
const _Vector3d SPLASH_EFFECT_SCALE = {0.184211f, 0.065789f, 1.0f};
}  // namespace

// percent is stored in the module even when parms is null, because SplashEffectsCreate takes its
// particle count from it. The start and per-emission counts are 1 below 100 percent and percent /
// 100 from 100 up, so 250 gives 2. scale multiplies the particle life (2 gives about 3.027); 0
// keeps the base life.
char SplashEffectsSetupParameters(int percent, float scale, EngTexture* texture, _EngParticleSystemParms* parms)
{
	splash.effect_percent = percent;
	if (!parms)
	{
		DebugError(ENG_FUNC, "No parameters");
		return 0;
	}
	int count = percent >= 100 ? percent / 100 : 1;
	parms->start_count = count;
	parms->count_per_emission = count;
	parms->emission_mode = 2;
	// A texture that is not loaded is passed as null.
	parms->texture = texture && texture->IsOk() ? texture : nullptr;
	parms->colours_on = 1;
	parms->fade_in = 1;
	parms->blend_type = 1;
	parms->rate = 0;
	parms->emission_interval = 0.014063f;
	float life = scale != 0.0f ? SPLASH_EFFECT_LIFE * scale : SPLASH_EFFECT_LIFE;
	parms->life_min = parms->life_max = life;
	parms->latest_base_life = 0.0f;
	parms->speed = 4.0f;
	parms->attraction_on = 0;
	parms->attraction_x = parms->attraction_y = parms->attraction_z = 0;
	parms->attraction_strength_min = parms->attraction_strength_max = 0.533986f;
	parms->start_colour = {0.0f, 1.0f, 0.047619f};
	parms->end_colour = {0.0f, 0.0f, 0.0f};
	parms->start_colour2 = {1.0f, 1.0f, 1.0f};
	parms->end_colour2 = {0.0f, 0.119048f, 1.0f};
	parms->random_start_colour = parms->random_end_colour = 0;
	parms->start_alpha = 0.015957f;
	parms->end_alpha = 0.533511f;
	parms->start_size = 0.0f;
	parms->end_size = 0.893396f;
	parms->spread_type = 0;
	parms->spread_factor = 0.73801f;
	parms->spread_min = -0.806569f;
	parms->spread_max = 0.558394f;
	parms->spread_angle = 360.0f;
	parms->emitter_pos = {0.0f, 0.0f, 0.0f};
	parms->depth_test_kept = 1;
	return 1;
}

// Fails on an already created system unless recreate is set, in which case the system is destroyed
// first. The count is 66 * percent / 100: 50 gives 33, 1 gives 0, which is raised to 1, and 0 or
// less means the full 66.
char SplashEffectsCreate(char first_update, char recreate, _EngParticleSystemParms* parms, EngParticles* system)
{
	if (!system || !parms)
	{
		DebugError(ENG_FUNC, "No system pointer or no parameters");
		return 0;
	}
	if (system->m_created)
	{
		if (!recreate)
		{
			DebugError(ENG_FUNC, "System already created");
			return 0;
		}
		system->Destroy(0);
	}
	int count = splash.effect_percent > 0 ? SPLASH_EFFECT_PARTICLES * splash.effect_percent / 100 : SPLASH_EFFECT_PARTICLES;
	if (count < 1) count = 1;
	if (!system->Create(count, parms, 0)) return 0;
	// first_update runs one 0.1 step at once and starts effect_clock there, so the system starts
	// already advanced.
	if (first_update)
	{
		system->TickUpdate(SPLASH_EFFECT_FIRST_TIME, 1);
		splash.effect_clock = SPLASH_EFFECT_FIRST_TIME;
	}
	return 1;
}

char SplashEffectsRestart(_EngParticleSystemParms* parms, EngParticles* system)
{
	return SplashEffectsCreate(1, 1, parms, system);
}

// effect_clock grows by eng_main_frames_per_second on each call, and the running total goes to
// TickUpdate. A 0 result remakes the system with the clock back at 0.1, and the result of that
// remake is returned.
char SplashEffectsTick(_EngParticleSystemParms* parms, EngParticles* system, char first)
{
	if (!system || !system->m_created)
	{
		DebugError(ENG_FUNC, "No system");
		return 0;
	}
	splash.effect_clock += eng_main_frames_per_second;
	if (system->TickUpdate(splash.effect_clock, first) == 0) return SplashEffectsRestart(parms, system);
	return 1;
}

// With own_transform 0, the current device matrix is kept. Otherwise the given position is used
// only when at_position is set and position is not null, else the default one; SPLASH_EFFECT_SCALE
// is added when scaled is set.
void SplashEffectsRender(EngParticles* system, char own_transform, char prepare_2d, char at_position, char scaled,
                         const _Vector3d* position)
{
	if (!system || !eng_main_device) return;
	if (prepare_2d) eng_main_device->PrepareFor2DIfNeeded(1);
	if (own_transform)
	{
		const _Vector3d* pos = at_position && position ? position : &SPLASH_EFFECT_POSITION;
		if (scaled)
			eng_main_device->SetTransformMatrixPosScale(pos->x, pos->y, pos->z, SPLASH_EFFECT_SCALE.x,
			                                            SPLASH_EFFECT_SCALE.y, SPLASH_EFFECT_SCALE.z);
		else
			eng_main_device->SetTransformMatrixPos(pos->x, pos->y, pos->z);
	}
	system->Render();
}
