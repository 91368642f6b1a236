// The keyboard: Escape quits on any action; the rest acts on the music clock
// once it exists.
#pragma once

struct GLFWwindow;
class Music;
class Scene;

enum class KeyCommand { None, TogglePause, SeekToScene, SeekBy, ToggleOverlay };

struct KeyEffect {
    bool close;          // request the window to close
    KeyCommand command;
    int sceneIndex;      // SeekToScene: the list entry
    float seconds;       // SeekBy: the offset
};

// What a key event means; musicExists false lets only Escape through.
KeyEffect decodeKey(int key, int action, bool musicExists);

// Carries out a command on the clock; scenes is the null-terminated list.
void applyKeyCommand(const KeyEffect& effect, Music& clock, Scene* const* scenes);

void keyCallback(GLFWwindow* window, int key, int scancode, int action, int mods);
