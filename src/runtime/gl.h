// The one place the GL headers come in: GLEW first, as it must precede any GL header.
#pragma once
#include <GL/glew.h>
