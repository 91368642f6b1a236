// Reading a small text file whole, without ever waiting or running out of
// memory on what only looks like one: a folder, a pipe or a device is refused
// before a byte is read, and so is a file past a length limit. Loading and
// live reloading read program files through this one rule.
#pragma once

#include <string>

struct SmallFileRead {
    enum Status { kOk, kOpenFailed, kNotRegular, kTooLarge, kReadFailed };
    Status status = kOk;
    int error = 0;          // errno, for kOpenFailed and kReadFailed
    int kind = 0;           // what it is instead (an OpenedFile::Kind), for kNotRegular
    long long length = 0;   // the file's length in bytes, once known
};

// Reads the file at path into text when it is a regular file of at most
// maxBytes bytes; text is left empty on any failure.
SmallFileRead readSmallFile(const char* path, long long maxBytes, std::string& text);

// The failure in words, for one line of a report: "a folder, not a file",
// "a symbolic link loop", "100000000 bytes, more than the 16777216 a program
// file may have" and so on.
std::string describeSmallFileRead(const SmallFileRead& read, long long maxBytes);
