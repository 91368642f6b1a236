#include "scenes/scenes.h"
#include "timeline.h"

void constructScenes(Scene* list[kSceneCount + 1]) {
    // The two computed starts are single-precision differences, as stored.
    const float parkStart = kBeats144 - 3.0f;
    const float cubewallStart = kBeats340 - kBeats8;
    list[0] = new InkScene(kInkStart, kInkEnd);
    list[1] = new ParkScene(parkStart, kParkEnd);
    list[2] = new ForeverScene(kForeverStart);
    list[3] = new PicturesScene(kPicturesStart, kPicturesEnd);
    list[4] = new OutstormScene(kOutstormStart);
    list[5] = new RocketScene(kRocketStart, kRocketEnd);
    list[6] = new CubewallScene(cubewallStart, kCubewallEnd);
    list[7] = new EndScene(kEndStart, kEndEnd);
    list[8] = new LazorScene(kLazorStart, kLazorEnd);
    list[9] = nullptr;
}
