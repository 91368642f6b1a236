// The F1 overlay over the running show: music time, bar and beat, the scenes
// drawing, the frame time with a graph of the last seconds, and the last
// shader error. Off until F1; never drawn by the capture tool.
#pragma once

void toggleOverlay();
bool overlayShown();

// Notes one frame's duration; called every frame, shown or not, so the graph
// already covers the last seconds when the overlay opens.
void recordFrameTime(double seconds);

// Draws the overlay over the picture when it is shown. Uses the flat program.
void drawOverlay(float musicTime, bool paused);
