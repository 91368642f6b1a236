// The park recipe's parts: the set, the blot, the flight and the textures.
#pragma once

#include <string>

namespace park {

void writeParkSet(const std::string& path);
void writeInkBlot(const std::string& path);
void writeFlightPaths(const std::string& cameraPath, const std::string& lookPath);

void paintSky(const std::string& path);
void paintWood(const std::string& path);
void paintBarrel(const std::string& path);
void paintMeat(const std::string& path);
void paintGrill(const std::string& path);

}  // namespace park
