// What differs per operating system: message boxes, ending the process at
// once without any clean-up, finding the executable's folder, reaching the
// console of the starter, the command line and file names in UTF-8, and
// tuning the memory allocator for the loading. platform.cpp holds what is
// the same everywhere; one source file per system the rest.
#pragma once

#include <cstddef>
#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

// A modal box with the title, the message and one OK button when a display
// is available; returns when the viewer has closed it (or at once without
// one). Waits for a start-up of SDL on another thread (the music's audio
// device) to finish first where the box is SDL's.
void showMessageBox(const char* title, const char* message);

// The title of the box of a fatal error or a failed set-up.
constexpr const char* kErrorTitle = "Error";

// The box titled kErrorTitle for a fatal error, unless boxes are turned off.
void showFatalMessage(const char* message);

// Whether what the program writes on stderr can reach the viewer: false for
// a graphical Windows program started from Explorer or a shortcut, which has
// no standard streams and no console to attach to. Meaningful once
// connectToParentConsole has run.
bool stderrReachesViewer();

// A box with the title and the message, where stderr reaches nobody (and
// boxes are not turned off); elsewhere stderr already holds the message.
void showWhereNoConsole(const char* title, const char* message);

// Held by whoever starts or stops a part of SDL, on any thread: SDL's
// start-up is not safe against calls from another thread at the same time.
std::mutex& sdlSetUpMutex();

// Ends the process immediately with the given exit code: no destructors,
// no library shutdown, no flushing beyond what was written already.
[[noreturn]] void endProcessNow(int code);

// Makes the running executable's folder the working folder, so the show finds
// the data beside it wherever it was started from. Where the executable's
// path cannot be learnt, the working folder stays as it was.
void enterExecutableFolder();

// Loading decodes and uploads images of many megabytes. The C library would
// map each large block afresh and give it back when freed, and every page of
// a fresh mapping faults when first touched, which on a virtual machine costs
// about as much as decoding it; kept in the process, a freed block is reused
// by the next image with its pages in place.
void keepFreedMemoryForReuse();

// Where the program was started from a console that gave it no standard
// streams (a graphical Windows program), writes --help, --version and usage
// errors to that console; elsewhere the streams are already there.
void connectToParentConsole();

// Reads one whole line, however long, with its line break, into a buffer
// grown with realloc as needed (as POSIX getline does); returns the number of
// bytes read, -1 at the end of the file or on an error.
long long readWholeLine(char** line, size_t* capacity, FILE* file);

// Writing to a pipe whose reader has gone fails with an error instead of
// ending the process (on Linux a signal would end it).
void ignoreBrokenPipes();

// Tools that run unattended (the capture tool, tests) turn the boxes off;
// the messages still go to stderr.
void setFatalMessageBoxEnabled(bool enabled);

// The command line in UTF-8, whatever the system's code page: on Windows
// read again through the wide API, elsewhere argv as it came.
std::vector<std::string> utf8Arguments(int argc, char** argv);

// fopen for a UTF-8 file name (through the wide API on Windows, so any
// folder name works).
FILE* openUtf8(const char* path, const char* mode);

// Whether path names a console or a terminal: a device that would show
// bytes written to it as text on the viewer's screen.
bool isConsoleDevice(const char* path);

// The folder of the running executable, in UTF-8; "" where it cannot be learnt.
std::string executableFolder();

// The state of a file that tells an edit apart: modification time and size,
// or why there is none to read (gone, a link loop).
struct FileStamp {
    long long seconds = -1;
    long nanoseconds = 0;
    long long size = -1;
    int error = 0;  // errno when the file cannot be looked at
    bool operator==(const FileStamp& o) const {
        return seconds == o.seconds && nanoseconds == o.nanoseconds && size == o.size && error == o.error;
    }
    bool operator!=(const FileStamp& o) const { return !(*this == o); }
};

// The file's stamp; seconds stays -1 when it cannot be looked at (deleted,
// or mid-save by an editor that removes the file before writing it anew).
FileStamp fileStamp(const char* path);

// What opening a file for reading found: a regular file's descriptor and
// length, or what the name points to instead, or why it could not be opened.
struct OpenedFile {
    enum Kind { kRegular, kFolder, kPipe, kDevice, kSocket, kOther, kFailed };
    Kind kind = kFailed;
    int fd = -1;          // open only for kRegular; readFile and closeFile take it
    int error = 0;        // errno for kFailed
    long long size = 0;   // for kRegular
};

// Opens path for reading without ever waiting on it: a pipe with no writer
// or a device answers at once, and anything but a regular file is closed
// again and named. What was opened is checked, not what the name pointed
// to a moment before.
OpenedFile openRegularFile(const char* path);

// Reads up to size bytes of an opened file: the count, 0 at its end, -1 on
// an error (errno says which).
long long readFile(int fd, void* buffer, size_t size);
void closeFile(int fd);
