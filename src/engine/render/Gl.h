#pragma once
// The one include of OpenGL ES 3.0 for the renderer's own files; nothing outside render sees it.
#include <GLES3/gl3.h>
