// Each asset recipe is its own small program: it defines makeAssets, which
// writes its files under the data folder it is given. One program per recipe
// means a change to one recipe regenerates only that recipe's files.
#pragma once

#include <string>

void makeAssets(const std::string& dataDir);
