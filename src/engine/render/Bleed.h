#pragma once
// Colour bleed into transparent pixels.
//
// Without premultiplied alpha, a linearly filtered edge mixes the colour of
// fully transparent pixels (often black) into the picture, leaving a dark
// fringe when it is scaled. Copying the neighbours' colour into transparent
// pixels, alpha left at 0, makes the filter blend towards the right colour.

#include <cstdint>

namespace Tamarind::Engine {

// Pixels are RGBA, 4 bytes each, rows of pitch bytes. Each pass spreads the
// colour one pixel further into the transparent area.
void BleedTransparent(std::uint8_t* rgba, int width, int height, int pitch, int passes = 2);

} // namespace Tamarind::Engine
