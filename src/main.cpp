// Veldmarch: the show's entry point. Everything else lives in the library.
#include "show.h"

int main() { return runShow(); }
