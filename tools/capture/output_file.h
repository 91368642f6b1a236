// Writing the capture tool's output files. Every step of a write is checked,
// the close included, so that a full disk or an unusable path is an error
// that names the file, never a silent loss.
#pragma once

#include <string>
#include <vector>

// Writes bytes to path, creating its missing parent folders. On failure
// returns false with "path: reason" in error and removes what it wrote, when
// what is at path is a regular file (a device such as /dev/full stays).
bool writeOutputFile(const std::string& path, const void* bytes, size_t size, std::string& error);

// Tells before any rendering whether writeOutputFile could write path: makes
// its missing folders and opens the file for writing as a write would, then
// takes down again what it made (a file that was there stays untouched).
// False with "path: reason" in error when it cannot. A full disk is only
// found by the write itself.
bool checkOutputFile(const std::string& path, std::string& error);

// RGB rows from top to bottom as a PNG file, through writeOutputFile.
bool writePngFile(const std::string& path, int width, int height, const std::vector<unsigned char>& rgb,
                  std::string& error);
