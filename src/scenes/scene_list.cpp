#include "scenes/scenes.h"
#include "runtime/timeline.h"

// The two computed starts are single-precision differences, as stored:
// the park starts 3 s before 144 beats, the cube wall 8 beats before 340.
const SceneWindow kTimeline[kSceneCount] = {
    {"ink", kInkStart, kInkEnd},
    {"park", kBeats144 - 3.0f, kParkEnd},
    {"forever", kForeverStart, kBeats144},
    {"pics", kPicturesStart, kPicturesEnd},
    {"outstorm", kOutstormStart, kBeats340},
    {"rocket", kRocketStart, kRocketEnd},
    {"cubewall", kBeats340 - kBeats8, kCubewallEnd},
    {"end", kEndStart, kEndEnd},
    {"laz0r", kLazorStart, kLazorEnd},
};

void constructScenes(Scene* list[kSceneCount + 1]) {
    list[0] = new InkScene(kTimeline[0].start, kTimeline[0].end);
    list[1] = new ParkScene(kTimeline[1].start, kTimeline[1].end);
    list[2] = new ForeverScene(kTimeline[2].start);
    list[3] = new PicturesScene(kTimeline[3].start, kTimeline[3].end);
    list[4] = new OutstormScene(kTimeline[4].start);
    list[5] = new RocketScene(kTimeline[5].start, kTimeline[5].end);
    list[6] = new CubewallScene(kTimeline[6].start, kTimeline[6].end);
    list[7] = new EndScene(kTimeline[7].start, kTimeline[7].end);
    list[8] = new LazorScene(kTimeline[8].start, kTimeline[8].end);
    list[9] = nullptr;
}
