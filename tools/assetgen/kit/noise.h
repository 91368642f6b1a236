// Deterministic noise for procedural pictures: hashing, value noise, fBm.
#pragma once

#include <cstdint>

uint32_t hash32(uint32_t x);
// A float in [0, 1) from integer coordinates and a seed.
float hash01(int x, int y, uint32_t seed);
// Smooth value noise in [0, 1].
float valueNoise(float x, float y, uint32_t seed);
// Fractal sum of value noise over octaves, in [0, 1].
float fbm(float x, float y, int octaves, uint32_t seed);

float smoothstep(float edge0, float edge1, float x);
float clamp01(float x);

// A small deterministic generator for placing things in recipes.
class Rng {
public:
    explicit Rng(uint32_t seed) : state_(seed * 2654435761u + 1u) {}
    uint32_t next();
    float uniform();                    // [0, 1)
    float range(float lo, float hi);    // [lo, hi)
    int below(int n);                   // [0, n)

private:
    uint32_t state_;
};
