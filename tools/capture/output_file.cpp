#include "output_file.h"

#include <stb/stb_image_write.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace {
bool failed(const std::string& path, const std::string& reason, std::string& error) {
    error = path + ": " + reason;
    return false;
}

bool isRegularFile(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool makeParent(const std::string& path, std::string& error) {
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    if (parent.empty()) return true;
    std::error_code code;
    std::filesystem::create_directories(parent, code);
    if (code) return failed(path, "cannot make the folder " + parent.string() + ": " + code.message(), error);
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

void appendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<unsigned char>*>(context);
    const auto* bytes = static_cast<const unsigned char*>(data);
    out->insert(out->end(), bytes, bytes + size);
}
}  // namespace

bool writeOutputFile(const std::string& path, const void* bytes, size_t size, std::string& error) {
    if (!makeParent(path, error)) return false;
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return failed(path, std::strerror(errno), error);
    if (writeAndClose(file, bytes, size)) return true;
    const std::string reason = std::strerror(errno);
    // Half a file would pass for a frame; a device is not ours to remove.
    if (isRegularFile(path)) std::remove(path.c_str());
    return failed(path, reason, error);
}

bool writePngFile(const std::string& path, int width, int height, const std::vector<unsigned char>& rgb,
                  std::string& error) {
    std::vector<unsigned char> png;
    if (!stbi_write_png_to_func(appendBytes, &png, width, height, 3, rgb.data(), width * 3)) {
        return failed(path, "the PNG could not be encoded", error);
    }
    return writeOutputFile(path, png.data(), png.size(), error);
}

bool stdoutWritten() { return std::fflush(stdout) == 0 && !std::ferror(stdout); }
