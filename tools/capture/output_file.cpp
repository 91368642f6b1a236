#include "output_file.h"

#include <stb/stb_image_write.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include "runtime/platform.h"

namespace {
// Paths are UTF-8 on every system; the narrow forms would read them in
// Windows' ANSI code page.
std::filesystem::path fsPath(const std::string& path) { return std::filesystem::u8path(path); }

bool failed(const std::string& path, const std::string& reason, std::string& error) {
    error = path + ": " + reason;
    return false;
}

bool isRegularFile(const std::string& path) {
    std::error_code code;
    return std::filesystem::is_regular_file(fsPath(path), code);
}

// A console or a terminal would show the bytes as text on the screen.
bool refuseConsole(const std::string& path, std::string& error) {
    return !isConsoleDevice(path.c_str()) || failed(path, "a console, not a file", error);
}

bool makeParent(const std::string& path, std::string& error) {
    const std::filesystem::path parent = fsPath(path).parent_path();
    if (parent.empty()) return true;
    std::error_code code;
    std::filesystem::create_directories(parent, code);
    if (code) return failed(path, "cannot make the folder " + parent.u8string() + ": " + code.message(), error);
    return true;
}

// Writes and closes; errno tells why when it fails.
bool writeAndClose(FILE* file, const void* bytes, size_t size) {
    const bool written = std::fwrite(bytes, 1, size, file) == size && std::fflush(file) == 0;
    const int writeErrno = errno;
    const bool closed = std::fclose(file) == 0;
    if (!written) errno = writeErrno;
    return written && closed;
}

// The folders above path that are not there yet, the outermost last.
std::vector<std::filesystem::path> missingFolders(const std::string& path) {
    std::vector<std::filesystem::path> missing;
    std::error_code code;
    for (std::filesystem::path p = fsPath(path).parent_path(); !p.empty() && p != p.parent_path();
         p = p.parent_path()) {
        if (std::filesystem::symlink_status(p, code).type() != std::filesystem::file_type::not_found) break;
        missing.push_back(p);
    }
    return missing;
}

void removeFolders(const std::vector<std::filesystem::path>& folders) {
    std::error_code code;
    for (const std::filesystem::path& folder : folders) std::filesystem::remove(folder, code);
}

// Opens path for writing without truncating it; a file made here is removed.
// A device or a pipe is left alone: a pipe would wait for its reader, and
// either tells only by a write whether it takes one.
bool tryFile(const std::string& path, std::string& error) {
    std::error_code code;
    const std::filesystem::file_status status = std::filesystem::status(fsPath(path), code);
    const bool there = std::filesystem::exists(status);
    if (there && !std::filesystem::is_regular_file(status) && !std::filesystem::is_directory(status)) return true;
    FILE* file = openUtf8(path.c_str(), "ab");
    if (!file) return failed(path, std::strerror(errno), error);
    std::fclose(file);
    // Through a link that led nowhere, the file made is the link's target.
    if (!there) std::filesystem::remove(std::filesystem::canonical(fsPath(path), code), code);
    return true;
}

void appendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<unsigned char>*>(context);
    const auto* bytes = static_cast<const unsigned char*>(data);
    out->insert(out->end(), bytes, bytes + size);
}
}  // namespace

bool writeOutputFile(const std::string& path, const void* bytes, size_t size, std::string& error) {
    if (!refuseConsole(path, error) || !makeParent(path, error)) return false;
    FILE* file = openUtf8(path.c_str(), "wb");
    if (!file) return failed(path, std::strerror(errno), error);
    if (writeAndClose(file, bytes, size)) return true;
    const std::string reason = std::strerror(errno);
    // Half a file would pass for a frame; a device is not ours to remove.
    std::error_code code;
    if (isRegularFile(path)) std::filesystem::remove(fsPath(path), code);
    return failed(path, reason, error);
}

bool checkOutputFile(const std::string& path, std::string& error) {
    const std::vector<std::filesystem::path> missing = missingFolders(path);
    const bool ok = refuseConsole(path, error) && makeParent(path, error) && tryFile(path, error);
    removeFolders(missing);
    return ok;
}

bool writePngFile(const std::string& path, int width, int height, const std::vector<unsigned char>& rgb,
                  std::string& error) {
    std::vector<unsigned char> png;
    if (!stbi_write_png_to_func(appendBytes, &png, width, height, 3, rgb.data(), width * 3)) {
        return failed(path, "the PNG could not be encoded", error);
    }
    return writeOutputFile(path, png.data(), png.size(), error);
}
