/*
 * Fills the scene list from the schedule, each scene built with its own window.
 */
#include "scenes/scenes.h"
#include "scenes/timeline.h"

namespace {
template <class SceneType>
void make(Scene* list[kSceneCount + 1], SceneId id) {
    // The slot is the id's value, so the list keeps the schedule's drawing order whatever order
    // the calls come in.
    list[static_cast<int>(id)] = new SceneType(sceneWindow(id));
}
}  // namespace

void constructScenes(Scene* list[kSceneCount + 1]) {
    make<InkScene>(list, SceneId::Ink);
    make<ParkScene>(list, SceneId::Park);
    make<ForeverScene>(list, SceneId::Forever);
    make<PicturesScene>(list, SceneId::Pictures);
    make<OutstormScene>(list, SceneId::Outstorm);
    make<RocketScene>(list, SceneId::Rocket);
    make<CubewallScene>(list, SceneId::Cubewall);
    make<EndScene>(list, SceneId::End);
    make<LazorScene>(list, SceneId::Lazor);
    // The show's loops walk the list until this null.
    list[kSceneCount] = nullptr;
}
