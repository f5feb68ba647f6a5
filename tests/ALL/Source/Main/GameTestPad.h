// A game pad for the game's tests: a virtual SDL joystick with 3 axes, 10 buttons and a hat,
// moved with SDL_JoystickSetVirtualAxis, ...Button and ...Hat.
#ifndef GAME_TEST_PAD_H
#define GAME_TEST_PAD_H

#include <SDL2/SDL.h>

// Plugs the pad in; SDL's device index, -1 on failure (SDL_GetError tells why).
inline int GameTestAttachPad(const char* name, Uint16 product_id)
{
	SDL_VirtualJoystickDesc desc;
	SDL_zero(desc);
	desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
	desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
	desc.naxes = 3;
	desc.nbuttons = 10;
	desc.nhats = 1;
	desc.vendor_id = 0x1234;
	desc.product_id = product_id;
	desc.name = name;
	return SDL_JoystickAttachVirtualEx(&desc);
}

#endif
