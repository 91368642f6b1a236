// Live shaders: while the show runs with --watch, a program file that changes
// on disk is rebuilt and swapped in before the next frame. The files watched
// are the ones the programs were loaded from (data/glsl/ under the working
// directory). A broken edit is reported and the old program keeps running.
#pragma once

// Takes note of every program built so far and the state of its file.
void startShaderWatch();

// Looks at the files (one stat each, no allocation) and rebuilds the programs
// of any that changed. Does nothing unless the watch was started.
void pollShaderWatch();

// The last rebuild's error with the driver's log, or "" when it worked.
const char* shaderWatchError();

// The state of a file that tells an edit apart: modification time and size.
struct FileStamp {
    long long seconds = -1;
    long nanoseconds = 0;
    long long size = -1;
    bool operator==(const FileStamp& o) const {
        return seconds == o.seconds && nanoseconds == o.nanoseconds && size == o.size;
    }
    bool operator!=(const FileStamp& o) const { return !(*this == o); }
};

// The file's stamp; seconds stays -1 when it cannot be read (mid-save).
// Each system keeps the time its own way: defined in the platform file.
FileStamp fileStamp(const char* path);
