/*
 * A linear congruential step on a 32-bit state, yielding the state's bits 16 to 30.
 */
#include "runtime/random.h"

uint32_t randomState = 1;

int nextRandomFrom(uint32_t& state) {
    state = state * 214013u + 2531011u;  // unsigned: wraps modulo 2^32
    return static_cast<int>((state >> 16) & 0x7FFFu);
}

int nextRandom() { return nextRandomFrom(randomState); }
