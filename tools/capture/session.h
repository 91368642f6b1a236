// The show set up off screen: the same start-up, loading, scenes and music
// clock as the program, drawing into a frame of the chosen size instead of a
// fullscreen window, with the clock held at the wanted music time.
#pragma once

#include <vector>

class RenderTarget;
struct GLFWwindow;

class CaptureSession {
public:
    CaptureSession(int width, int height);  // loads the whole show

    // Draws the frame the show draws at music time t into the frame, with the
    // clock on the sample nearest to t (kMusicRate a second) whether the track
    // plays or the wall clock stands in; returns the music time drawn.
    float render(double t);
    // The latest music time the clock reaches: the track's length, or on the
    // wall clock the end of the time line, where the show ends.
    double latestTime() const;
    // Clears the frame to black, as a fresh window starts.
    void clear();
    // The frame as RGB rows from top to bottom.
    void readPixels(std::vector<unsigned char>& rgb) const;

    int width() const { return width_; }
    int height() const { return height_; }
    double loadingMs() const { return loadingMs_; }

private:
    int width_;
    int height_;
    double loadingMs_ = 0.0;
    GLFWwindow* window_ = nullptr;
    RenderTarget* frame_ = nullptr;
};
