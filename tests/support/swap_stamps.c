// Preloaded into the show to stamp every buffer swap with the monotonic
// clock, one line per swap in the file SWAP_LOG names: the loading screen's
// frames, then the show's, so the hand-over between them can be measured.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

void glfwSwapBuffers(void* window) {
    static void (*real)(void*);
    static FILE* out;
    if (!real) {
        /* ISO C has no cast from an object pointer to a function pointer. */
        void* found = dlsym(RTLD_NEXT, "glfwSwapBuffers");
        memcpy(&real, &found, sizeof real);
    }
    if (!out) {
        const char* path = getenv("SWAP_LOG");
        out = fopen(path ? path : "/dev/null", "w");
    }
    real(window);
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    if (out) {
        fprintf(out, "%.6f\n", (double)now.tv_sec + (double)now.tv_nsec / 1e9);
        fflush(out);
    }
}
