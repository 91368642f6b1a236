/*
 * Turns GLFW key events into actions on the show: decodeKey maps a key and action to a KeyEffect
 * without touching any state, applyKeyCommand carries that effect out on a Music clock and the
 * scene list, and keyCallback chains the two for the live window using the global music and
 * screen.scenes. The close request is set before any other test, so Escape works before the music
 * exists and on any action, release included.
 */
#include "player/keys.h"

#include <GLFW/glfw3.h>

#include "audio/music.h"
#include "player/overlay.h"
#include "runtime/scene.h"
#include "runtime/screen.h"

KeyEffect decodeKey(int key, int action, bool musicExists) {
    KeyEffect effect{key == GLFW_KEY_ESCAPE, KeyCommand::None, 0, 0.0f};
    if (action != GLFW_PRESS && action != GLFW_REPEAT) return effect;
    if (!musicExists) return effect;
    if (key == GLFW_KEY_SPACE) {
        effect.command = KeyCommand::TogglePause;
    } else if (key >= GLFW_KEY_0 && key <= GLFW_KEY_9) {
        // Key 1 is entry 0; key 0 asks for entry 9, the list's terminator.
        effect.command = KeyCommand::SeekToScene;
        // Keys 0 to 9 are consecutive codes, so key 3 gives 3 - 1, entry 2.
        effect.sceneIndex = key == GLFW_KEY_0 ? 9 : key - GLFW_KEY_1;
    } else if (key >= GLFW_KEY_RIGHT && key <= GLFW_KEY_UP) {
        static const float offsets[] = {1.0f, -1.0f, 10.0f, -10.0f};  // Right, Left, Down, Up
        effect.command = KeyCommand::SeekBy;
        // GLFW numbers Right, Left, Down and Up consecutively, so Left reads offsets[1], one
        // second back.
        effect.seconds = offsets[key - GLFW_KEY_RIGHT];
    } else if (key == GLFW_KEY_F1 && action == GLFW_PRESS) {
        effect.command = KeyCommand::ToggleOverlay;  // a held key does not flicker it
    }
    return effect;
}

void applyKeyCommand(const KeyEffect& effect, Music& clock, Scene* const* scenes) {
    switch (effect.command) {
    case KeyCommand::TogglePause:
        clock.setPaused(!clock.isPaused());
        break;
    case KeyCommand::SeekToScene:
        // Walk from entry 0; meeting the terminator first means no such scene.
        for (int i = 0; scenes != nullptr && scenes[i] != nullptr; ++i) {
            if (i == effect.sceneIndex) {
                clock.seek(scenes[i]->start);
                break;
            }
        }
        break;
    case KeyCommand::SeekBy:
        // The sum may be negative; seek clamps it to 0.
        clock.seek(clock.time() + effect.seconds);
        break;
    case KeyCommand::ToggleOverlay:
        toggleOverlay();
        break;
    case KeyCommand::None:
        break;
    }
}

void keyCallback(GLFWwindow* window, int key, int, int action, int) {
    const KeyEffect effect = decodeKey(key, action, music != nullptr);
    if (effect.close) glfwSetWindowShouldClose(window, GLFW_TRUE);
    if (music != nullptr) applyKeyCommand(effect, *music, screen.scenes);
}
