/*
 * Checks decodeKey against a table of GLFW key events, each row giving the key, the action,
 * whether music exists, and the expected close flag and command. The test compares close and
 * command for every row, compares the scene index only for SeekToScene rows, and compares the
 * seconds only for SeekBy rows, so the zeros in other rows are never checked. With no music every
 * row expects None, and only Escape still closes.
 */
#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

#include "player/keys.h"

namespace {

// One table row; what labels the row in failure messages, and sceneIndex and seconds matter only
// for the commands that read them.
struct KeyCase {
    const char* what;
    int key, action;
    bool musicExists;
    bool close;
    KeyCommand command;
    int sceneIndex;
    float seconds;
};

class KeyTable : public testing::TestWithParam<KeyCase> {};

TEST_P(KeyTable, DecodesTheEvent) {
    const KeyCase& c = GetParam();
    const KeyEffect e = decodeKey(c.key, c.action, c.musicExists);
    EXPECT_EQ(e.close, c.close) << c.what;
    EXPECT_EQ(e.command, c.command) << c.what;
    if (c.command == KeyCommand::SeekToScene) {
        EXPECT_EQ(e.sceneIndex, c.sceneIndex) << c.what;
    }
    if (c.command == KeyCommand::SeekBy) {
        EXPECT_EQ(e.seconds, c.seconds) << c.what;
    }
}

// Short names for the three GLFW actions keep each row on one line: P is a press, R a repeat and U
// a release.
constexpr int P = GLFW_PRESS, R = GLFW_REPEAT, U = GLFW_RELEASE;
using K = KeyCommand;

// Digits give entry digit minus one, with 0 taken as entry 9. Right and left seek by 1 second,
// down and up by 10 seconds, with down going forward. F1 toggles only on a press, so holding it
// does nothing more. Space toggles on a press or a repeat but not on a release.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyTable,
    testing::Values(KeyCase{"escape press", GLFW_KEY_ESCAPE, P, true, true, K::None, 0, 0},
                    KeyCase{"escape release", GLFW_KEY_ESCAPE, U, true, true, K::None, 0, 0},
                    KeyCase{"escape repeat", GLFW_KEY_ESCAPE, R, true, true, K::None, 0, 0},
                    KeyCase{"escape while loading", GLFW_KEY_ESCAPE, P, false, true, K::None, 0, 0},
                    KeyCase{"space", GLFW_KEY_SPACE, P, true, false, K::TogglePause, 0, 0},
                    KeyCase{"space repeat", GLFW_KEY_SPACE, R, true, false, K::TogglePause, 0, 0},
                    KeyCase{"space release", GLFW_KEY_SPACE, U, true, false, K::None, 0, 0},
                    KeyCase{"space while loading", GLFW_KEY_SPACE, P, false, false, K::None, 0, 0},
                    KeyCase{"digit 1 is entry 0", GLFW_KEY_1, P, true, false, K::SeekToScene, 0, 0},
                    KeyCase{"digit 9 is entry 8", GLFW_KEY_9, P, true, false, K::SeekToScene, 8, 0},
                    KeyCase{"digit 0 is the terminator", GLFW_KEY_0, P, true, false, K::SeekToScene, 9, 0},
                    KeyCase{"digit while loading", GLFW_KEY_4, P, false, false, K::None, 0, 0},
                    KeyCase{"right", GLFW_KEY_RIGHT, P, true, false, K::SeekBy, 0, 1.0f},
                    KeyCase{"left", GLFW_KEY_LEFT, R, true, false, K::SeekBy, 0, -1.0f},
                    KeyCase{"down goes forward", GLFW_KEY_DOWN, P, true, false, K::SeekBy, 0, 10.0f},
                    KeyCase{"up goes back", GLFW_KEY_UP, P, true, false, K::SeekBy, 0, -10.0f},
                    KeyCase{"arrow while loading", GLFW_KEY_UP, P, false, false, K::None, 0, 0},
                    KeyCase{"F1 toggles the overlay", GLFW_KEY_F1, P, true, false, K::ToggleOverlay, 0, 0},
                    KeyCase{"F1 held does not flicker", GLFW_KEY_F1, R, true, false, K::None, 0, 0},
                    KeyCase{"F1 release", GLFW_KEY_F1, U, true, false, K::None, 0, 0},
                    KeyCase{"F1 while loading", GLFW_KEY_F1, P, false, false, K::None, 0, 0},
                    KeyCase{"other key", GLFW_KEY_A, P, true, false, K::None, 0, 0},
                    KeyCase{"page down", GLFW_KEY_PAGE_DOWN, P, true, false, K::None, 0, 0}));

}  // namespace
