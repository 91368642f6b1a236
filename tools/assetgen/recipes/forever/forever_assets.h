// The panel scene's assets: the text sheet, the cog and the coloured emblem.
#pragma once

#include <string>

void makeTextSheet(const std::string& path);
void makeCog(const std::string& path);
void makeFarnstell(const std::string& path);
