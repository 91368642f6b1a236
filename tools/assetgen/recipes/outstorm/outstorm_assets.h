// The storm's files: the greeting lines and the small tile pictures.
#pragma once

#include <string>

void writeGreetings(const std::string& path);
// Tile pictures 1 to 6 as "w<n>.png" in folder.
void writeTiles(const std::string& folder);
