// The beat wall's three pictures, each written under dataDir/cubewall/.
#pragma once

#include <string>

// One line of pixel lettering on a transparent background: every opaque
// pixel becomes a cube, so it stays a few hundred columns wide.
void makeWallText(const std::string& dataDir);
// The scratched pane the finished view is seen through.
void makeScratches(const std::string& dataDir);
// Three equal rows of credits, shown one after the other along the bottom.
void makeCredits(const std::string& dataDir);
