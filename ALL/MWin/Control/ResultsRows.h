// Which car each row of a race's results shows.
#ifndef RESULTS_ROWS_H
#define RESULTS_ROWS_H

struct _CarRace;

// rows (eight entries) receives, for each row, the car holding that race position (the last in
// car order when several do), or -1. A car of the race without a position of its own (it never
// crossed the start line) takes the first row left free, so every car of the race is listed.
void ResultsRowsFill(const _CarRace* records, int number_of_cars, int* rows);

#endif
