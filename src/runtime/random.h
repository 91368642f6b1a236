// The show's one random generator, shared by the loading screen and the
// scenes: the number and order of draws fixes what every later user sees.
#pragma once

#include <cstdint>

extern uint32_t randomState;  // initially 1

// The next value, 0 to 32767.
int nextRandom();
// The same recurrence on a state of the caller's own.
int nextRandomFrom(uint32_t& state);
