/*
 * Moves the player, car 0, to last place in the race records. Cars that were behind the player
 * move up one place, and the player's times are cleared.
 */
#include "ALL/MWin/Control/ChampAbandon.h"

#include "ALL/Source/Main/Car.h"

void ChampMovePlayerLast(_CarRace* records, int number_of_cars)
{
	if (!records || number_of_cars < 1) return;
	if (number_of_cars > CAR_MAX_CARS) number_of_cars = CAR_MAX_CARS;
	int was = records[0].position;
	if (was >= 0)
		for (int car = 1; car < number_of_cars; car++)
			if (records[car].position > was) records[car].position--;
	records[0].position = number_of_cars - 1;
	records[0].total = 0;
	records[0].lap_time = 0;
}
