/*
 * Entry point: takes exactly one argument, the data folder, and runs makeAssets.
 */
#include <cstdio>

#include "recipe.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DATA_DIR\n", argv[0]);
        return 2;
    }
    makeAssets(argv[1]);
    return 0;
}
