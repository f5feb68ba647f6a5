// Holds the accelerate key ('A') down through a benchmark's measured frames, the way a window
// system's auto-repeat does while a player keeps it pressed.
#ifndef HELD_KEY_DRIVER_H
#define HELD_KEY_DRIVER_H

// Takes "--held-key" out of the arguments, wherever it stands; true when it was there.
bool HeldKeyTakeOption(int& argc, char**& argv);

// The press now, then a repeated key-down with its text every 1/repeats_per_second seconds from
// SDL's timer thread, arriving at any moment of a pass as real repeats do. False when the timer
// cannot run.
bool HeldKeyStart(double repeats_per_second);

// The release; returns how many repeats were sent.
int HeldKeyStop();

#endif
