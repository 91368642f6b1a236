// Preloaded into the show to stamp every buffer swap with the monotonic
// clock and the processor time the process has used (all its threads), one
// line per swap in the file SWAP_LOG names: a first line marked "exec" as
// the program starts, the loading screen's frames, then the show's, so the
// loading and the hand-over to the show can be measured. The processor
// time shows a frame's cost even on a machine busy with other work.
//
// The show starts its music once loading is over and draws its first frame
// right after, so every swap made after the playback started is a show frame:
// its line carries the word "show" after the two times. A reader finds the first
// show frame from the log alone, however many loading frames came before.
//
// The stamped show runs unattended: a fatal error's message box, which would
// wait for a viewer, is answered at once (the message is on stderr already),
// so the show ends with its error code instead of hanging.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

static int playbackStarted;
static FILE* out;

static void* next(const char* name) {
    return dlsym(RTLD_NEXT, name);
}

static void stamp(const char* mark) {
    if (!out) {
        const char* path = getenv("SWAP_LOG");
        out = fopen(path ? path : "/dev/null", "w");
    }
    struct timespec now, cpu;
    clock_gettime(CLOCK_MONOTONIC, &now);
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
    if (out) {
        fprintf(out, "%.6f %.6f%s\n", (double)now.tv_sec + (double)now.tv_nsec / 1e9,
                (double)cpu.tv_sec + (double)cpu.tv_nsec / 1e9, mark);
        fflush(out);
    }
}

// The first line, marked "exec", is stamped as the program starts, before
// its main runs: the start of the wait for the first show frame.
__attribute__((constructor)) static void stampStart(void) {
    stamp(" exec");
}

void glfwSwapBuffers(void* window) {
    static void (*real)(void*);
    if (!real) {
        /* ISO C has no cast from an object pointer to a function pointer. */
        void* found = next("glfwSwapBuffers");
        memcpy(&real, &found, sizeof real);
    }
    real(window);
    stamp(playbackStarted ? " show" : "");
}

// SDL's audio device: un-pausing it starts the music.
void SDL_PauseAudioDevice(unsigned device, int pauseOn) {
    static void (*real)(unsigned, int);
    if (!real) {
        void* found = next("SDL_PauseAudioDevice");
        memcpy(&real, &found, sizeof real);
    }
    real(device, pauseOn);
    if (!pauseOn) playbackStarted = 1;
}

int SDL_ShowSimpleMessageBox(unsigned flags, const char* title, const char* message, void* window) {
    (void)flags, (void)title, (void)message, (void)window;
    return 0;
}
