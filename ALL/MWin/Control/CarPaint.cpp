#include "ALL/MWin/Control/CarPaint.h"

#include "Engine/MWin/MWinButton.h"
#include "ALL/Source/Main/Car.h"
#include "ALL/Source/Main/Game.h"
#include "ALL/Source/Main/Levels.h"

void CarPaintSetTextColour(Game* game, int car, MWinButton* button)
{
	if (!game || !button) return;
	int colour = game->levels->GetCarColour(car);
	// A driver file's colour is outside data: it never indexes past the paint table.
	if (colour < 0 || colour >= CAR_MAX_CARS) colour = 0;
	const _ColourRGB& paint = game->car->colour_table[colour];
	button->SetTextColour(paint.r, paint.g, paint.b, 1.0f);
}
