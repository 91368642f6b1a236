/*
 * Makes a path absolute through std::filesystem, returning the given text unchanged when that
 * fails.
 */
#include "runtime/absolute_path.h"

#include <filesystem>
#include <system_error>

std::string absolutePath(const char* path) {
    std::error_code error;
    std::filesystem::path full = std::filesystem::absolute(std::filesystem::u8path(path), error);
    return error ? std::string(path) : full.make_preferred().u8string();
}
