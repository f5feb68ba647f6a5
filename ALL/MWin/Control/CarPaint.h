// Texts about a car of the race are written in the car's paint colour.
#ifndef CAR_PAINT_H
#define CAR_PAINT_H

class Game;
class MWinButton;

// The text colour becomes the paint of car `car` (0 the player) as the race's drivers have it,
// alpha 1.
void CarPaintSetTextColour(Game* game, int car, MWinButton* button);

#endif
