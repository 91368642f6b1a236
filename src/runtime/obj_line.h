// Reading OBJ statements in their plain spelling without scanf. The show's
// meshes are written by its generator in one form ("v -91.00056 -0.01110
// 29.65129", "f 1/1/1 2/2/1 3/3/1"), and matching every line against a
// chain of scanf patterns is most of a mesh's loading time. These readers
// accept only that plain form and say no to anything else (a sign on an
// index, ".5", "inf", a missing blank, a fourth number, text after the
// statement), which the caller then hands to its scanf patterns: a line the
// readers accept yields exactly what the patterns would, since both convert
// numbers with strtof, and every other line is read by the patterns alone.
#pragma once

// One face corner: position, texture and normal index (0 = absent). Read as
// 64-bit numbers, so an index past 2^32 is out of range instead of wrapping
// round to a small valid one.
struct ObjCorner {
    unsigned long long position, uv, normal;
};

// True when the line can only be something the OBJ patterns ignore: all of
// them begin with "v", "vt", "vn", "Kd", "f" or "usemtl", so a line starting
// with any other character (a comment, a blank line) matches none.
bool objLineMatchesNoStatement(const char* line);

// True when the line holds nothing for the reader by design: only blanks, a
// comment, or a statement the show's meshes carry without needing it (object
// and group names, smoothing groups, material files and materials). Any
// other line that no pattern reads is one the reader cannot use.
bool objLineIsUnusedStatement(const char* line);

// `keyword`, one or more blanks, then exactly `count` plain decimal numbers
// separated by blanks ([+-]digits[.digits][e[+-]digits]), then only blanks
// and the line break. Fills out[0..count) and returns true, or returns false
// and leaves out untouched.
bool readPlainNumbers(const char* line, const char* keyword, int count, float* out);

// "f", blanks, then three corners of one shape ("1", "1/2", "1//3" or
// "1/2/3", indices of at most 18 digits) separated by blanks, then only blanks
// and the line break. Fills the corners (absent indices 0) and returns true,
// or returns false and leaves them untouched.
bool readPlainFace(const char* line, ObjCorner (&corners)[3]);
