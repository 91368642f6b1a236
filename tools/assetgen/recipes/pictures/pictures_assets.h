// The opening scene's assets: the shadow, the photographs and the lines.
#pragma once

#include <string>

void makeShadow(const std::string& path);
void makePhotographs(const std::string& dir);
// Line k (1..6) written to path.
void makeLine(const std::string& path, int k);
