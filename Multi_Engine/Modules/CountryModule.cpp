// The country module's settings, set once by the game, and the picker's last confirmed code.
#include "Multi_Engine/Modules/Country.h"

namespace
{
char country_high_resolution = -1;
char country_destroy_when_done = 0;
COUNTRY_CONTINUE_CB country_continue_cb = nullptr;
void* country_continue_context = nullptr;
float country_top_border = 0.0f;
float country_bottom_border = 0.0f;
}  // namespace

char country_code_selected[3] = "";

void CountrySetupModule(char high_resolution, char destroy_when_done, COUNTRY_CONTINUE_CB continue_cb,
                        void* context, float top_border, float bottom_border)
{
	country_high_resolution = high_resolution ? 1 : 0;
	country_destroy_when_done = destroy_when_done;
	country_continue_cb = continue_cb;
	country_continue_context = context;
	country_top_border = top_border;
	country_bottom_border = bottom_border;
}

void CountrySetOnContinueCB(COUNTRY_CONTINUE_CB continue_cb, void* context)
{
	country_continue_cb = continue_cb;
	country_continue_context = context;
}

char CountryIsHighResolution() { return country_high_resolution; }

// Asked for before the module was set up: the small atlas from then on.
void CountryUseLowResolution() { country_high_resolution = 0; }

char CountryDestroyWhenDone() { return country_destroy_when_done; }
COUNTRY_CONTINUE_CB CountryGetContinueCB() { return country_continue_cb; }
void* CountryGetContinueContext() { return country_continue_context; }

void CountryGetBorders(float* top, float* bottom)
{
	if (top) *top = country_top_border;
	if (bottom) *bottom = country_bottom_border;
}
