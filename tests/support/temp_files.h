// Small files for tests, in a fresh folder per test process.
#pragma once

#include <string>

// A folder of this test process's own, created on first use and removed
// when the process exits (folders left by test processes that died are
// removed on the way).
std::string testDir();
// Writes text to a file in testDir and returns its path.
std::string writeTestFile(const std::string& name, const std::string& text);
