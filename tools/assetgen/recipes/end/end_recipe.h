// The closing shot's files, one maker per file kind.
#pragma once

#include <string>

void makeGrillSet(const std::string& path);
void makeGround(const std::string& path);
void makeEmblem(const std::string& path);
void makeEndText(const std::string& path);
void makeSmokeAtlas(const std::string& path);
