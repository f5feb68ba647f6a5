// The engine clock: seconds since the whole second of its first reading.
#ifndef ENG_CLOCK_LNX_H
#define ENG_CLOCK_LNX_H

extern double eng_main_current_time;

// Reads the clock and stores it in eng_main_current_time.
double EngMainUpdateCurrentTime();
double EngMainGetCurrentTimeWithoutUpdatingGlobalCurrentTime();

#endif
