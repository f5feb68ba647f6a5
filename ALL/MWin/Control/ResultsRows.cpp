/*
 * Maps race positions to result rows, and puts cars without a valid position into the rows left
 * free.
 */
#include "ALL/MWin/Control/ResultsRows.h"

#include "ALL/Source/Main/Car.h"

void ResultsRowsFill(const _CarRace* records, int number_of_cars, int* rows)
{
	if (!rows) return;
	for (int row = 0; row < CAR_MAX_CARS; row++) rows[row] = -1;
	if (!records || number_of_cars < 1) return;
	if (number_of_cars > CAR_MAX_CARS) number_of_cars = CAR_MAX_CARS;
	char listed[CAR_MAX_CARS] = { 0 };
	for (int car = 0; car < number_of_cars; car++)
	{
		int position = records[car].position;
		if (position < 0 || position >= number_of_cars) continue;
		// Three cars at positions 0, 0 and 1: car 1 takes row 0 from car 0, car 2 takes row 1, and
		// car 0 goes to free row 2.
		if (rows[position] >= 0) listed[rows[position]] = 0;
		rows[position] = car;
		listed[car] = 1;
	}
	for (int car = 0; car < number_of_cars; car++)
	{
		if (listed[car]) continue;
		for (int row = 0; row < number_of_cars; row++)
			if (rows[row] < 0)
			{
				rows[row] = car;
				listed[car] = 1;
				break;
			}
	}
}
