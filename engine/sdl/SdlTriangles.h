#pragma once
// Coloured triangles drawn straight into the pixels a software renderer draws on, bit for bit as
// SDL_RenderGeometry draws them there, but walking only the pixels each row of a triangle covers.
// SDL fills a blended triangle through a temporary picture the size of its bounding box and then
// blends that whole picture, so a long slanted triangle (the soft edge of a tilted shape) costs its
// whole box: a million pixels a frame for a few such edges.
#include "engine/sdl/SdlPixels.h"

struct SDL_Renderer;
struct SDL_Vertex;

namespace engine {

// Draws the triangles `indices` (three a triangle, into `vertices`) as SDL_RenderGeometry would on
// `renderer` with blending on or off, in its order: what the renderer has queued goes first, and two
// triangles in a row that SDL takes for a rectangle are left to SDL, as SDL fills those as rectangles.
// False, with nothing drawn, where a vertex lies so far out that SDL's own arithmetic would overflow.
bool DrawTriangles(SDL_Renderer* renderer, const PixelTarget& target, const SDL_Vertex* vertices, int count,
                   const int* indices, int n, bool blend);

}  // namespace engine
