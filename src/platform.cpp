#include "platform.h"

#include <SDL2/SDL.h>
#include <unistd.h>

namespace {
bool boxEnabled = true;
}

void setFatalMessageBoxEnabled(bool enabled) { boxEnabled = enabled; }

void showFatalMessage(const char* message) {
    if (!boxEnabled) return;
    // SDL's simple box is modal and needs no initialised video subsystem; with
    // no display it fails at once, and stderr already holds the message.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, "Error", message, nullptr);
}

void endProcessNow(int code) {
    _exit(code);
}
