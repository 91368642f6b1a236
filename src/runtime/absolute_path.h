// Paths as the viewer and the worker threads need them.
#pragma once

#include <string>

// The absolute form of a path, in UTF-8 with the system's own separators:
// what a message shows (a relative path means nothing to someone who does
// not know which folder the show runs in), and what a worker thread opens,
// whatever the working folder is by then. The path as given when it cannot
// be made absolute. UTF-8 on every system, since a narrow code page cannot
// spell every folder name.
std::string absolutePath(const char* path);
