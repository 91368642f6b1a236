/*
 * Each scene tests its own window every frame. updateScenes walks the null-terminated list in
 * order, so overlapping scenes draw in list order, later ones over earlier. It needs screen.scenes
 * to be set first.
 */
#include "runtime/scene.h"

#include "runtime/gl.h"
#include "runtime/loading.h"
#include "runtime/screen.h"

Scene::Scene(const char* name_, float start_, float end_)
    : name(name_), start(start_), end(end_), active(false) {
    reportLoadProgress();
}

// With start 10 and end 20, times of exactly 10 or 20 are outside, so at a shared boundary neither
// neighbour runs.
bool sceneWindowContains(float start, float end, float t) {
    return start < t && t < end;
}

void Scene::update(float time) {
    if (!sceneWindowContains(start, end, time)) {
        active = false;
        return;
    }
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glActiveTexture(GL_TEXTURE0);
    // Whatever texture the previous scene left on unit 0 gets linear filtering.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    draw(time - start);
    active = true;
}

void Screen::updateScenes(float time) {
    for (Scene** entry = scenes; *entry != nullptr; ++entry) {
        (*entry)->update(time);
    }
}
