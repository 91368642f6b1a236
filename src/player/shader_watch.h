// Live shaders: while the show runs with --watch, a program file that changes
// on disk is rebuilt and swapped in before the next frame. The files watched
// are the ones the programs were loaded from (data/glsl/ under the working
// directory). A broken edit is reported and the old program keeps running.
#pragma once

// Takes note of every program built so far and the state of its file.
void startShaderWatch();

// Looks at the files (one stat each, no allocation) and rebuilds the programs
// of any that changed, all of a file's programs or none. A file that turned
// into something else (gone, a folder, a pipe, a device, a link loop, past
// the loader's length limit) gets one line saying so, and its programs stay.
// Does nothing unless the watch was started.
void pollShaderWatch();

// The last rebuild's error with the driver's log, or "" when it worked.
const char* shaderWatchError();

