// What the viewer is told besides fatal errors: a usage error, a set-up that
// failed before there is a window, and the soft failures the show plays on
// after. Each goes to stderr; where stderr reaches nobody (a Windows show
// started from Explorer or a shortcut) each also shows in a box.
#pragma once

#include <string>

// The title of the boxes that are not the fatal "Error" box.
constexpr const char* kNoticeTitle = "Veldmarch";

// "program: reason", then the usage, on stderr; where stderr reaches nobody
// the same text in a box titled kNoticeTitle. Returns 2, the exit code of a
// usage error.
int usageError(const char* program, const std::string& reason, const char* usage);

// One line on stderr for a set-up step that failed before the show could
// open its window; where stderr reaches nobody, the "Error" box with it.
void setUpFailure(const char* format, ...) __attribute__((format(printf, 1, 2)));

// A soft failure: one line on stderr at once. Where stderr reaches nobody it
// is kept for showKeptWarnings. Safe from any thread.
void softWarning(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The warnings kept so far, in one box titled kNoticeTitle, for the viewer
// to read before the show plays; nothing when there are none. The picture is
// never written on.
void showKeptWarnings();
