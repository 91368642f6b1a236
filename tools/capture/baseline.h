// The benchmark's unit: a frame that only clears and reads back, at the size
// of the show's frames, in a framebuffer of its own so the show's picture is
// left alone. Its cost is what any frame pays on this machine and driver
// before a scene shades a single pixel.
#pragma once

#include <vector>

class RenderTarget;

class BaselineFrame {
public:
    BaselineFrame(int width, int height);

    // Clears colour and depth, reads the colour back; the milliseconds it took.
    double measure();

private:
    RenderTarget* target_;
    std::vector<unsigned char> pixels_;  // sized once, so measuring allocates nothing
};
