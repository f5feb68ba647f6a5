// The held key of race_frame_bench --held-key: synthetic SDL events, as X11's auto-repeat gives
// them (a key-down marked as a repeat, followed by its text).
#include "tools/frame_bench/HeldKeyDriver.h"

#include <SDL2/SDL.h>
#include <string.h>

#include <atomic>

namespace
{
SDL_TimerID held_timer = 0;
// Atomic because RepeatKey counts on SDL's timer thread while HeldKeyStop reads the count on the
// caller's thread.
std::atomic<int> held_repeats{0};

Uint32 HeldWindowId()
{
	SDL_Window* window = SDL_GL_GetCurrentWindow();
	return window ? SDL_GetWindowID(window) : 0;
}

void PushKey(Uint32 type, Uint8 repeat)
{
	SDL_Event e;
	memset(&e, 0, sizeof(e));
	e.key.type = type;
	e.key.timestamp = SDL_GetTicks();
	e.key.windowID = HeldWindowId();
	e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
	e.key.repeat = repeat;
	e.key.keysym.scancode = SDL_SCANCODE_A;
	e.key.keysym.sym = SDLK_a;
	e.key.keysym.mod = KMOD_NONE;
	SDL_PushEvent(&e);
	// Only a key-down is followed by text, as a release types nothing.
	if (type != SDL_KEYDOWN) return;
	SDL_Event text;
	memset(&text, 0, sizeof(text));
	text.text.type = SDL_TEXTINPUT;
	text.text.timestamp = e.key.timestamp;
	text.text.windowID = e.key.windowID;
	strcpy(text.text.text, "a");
	SDL_PushEvent(&text);
}

Uint32 RepeatKey(Uint32 interval, void*)
{
	PushKey(SDL_KEYDOWN, 1);
	held_repeats++;
	return interval;
}
}  // namespace

bool HeldKeyTakeOption(int& argc, char**& argv)
{
	for (int i = 1; i < argc; i++)
		if (strcmp(argv[i], "--held-key") == 0)
		{
			// Later arguments shift down over the option, so {prog, --held-key, 600} becomes
			// {prog, 600} with argc 2.
			for (int j = i; j + 1 < argc; j++) argv[j] = argv[j + 1];
			argc--;
			return true;
		}
	return false;
}

bool HeldKeyStart(double repeats_per_second)
{
	if (repeats_per_second <= 0.0 || SDL_InitSubSystem(SDL_INIT_TIMER) != 0) return false;
	held_repeats = 0;
	PushKey(SDL_KEYDOWN, 0);
	// Rounds to whole milliseconds: 25 per second gives 40 ms, and rates above 2000 round to 0,
	// which is raised to 1 ms.
	Uint32 interval = (Uint32)(1000.0 / repeats_per_second + 0.5);
	held_timer = SDL_AddTimer(interval > 0 ? interval : 1, RepeatKey, nullptr);
	return held_timer != 0;
}

int HeldKeyStop()
{
	if (held_timer) SDL_RemoveTimer(held_timer);
	held_timer = 0;
	PushKey(SDL_KEYUP, 0);
	return held_repeats;
}
