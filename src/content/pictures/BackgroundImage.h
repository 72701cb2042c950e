#pragma once
// BackgroundImage: what a view shows for a location: its picture (empty
// while it is not on disk), the gradient laid over it, and its texts.

#include <string>

namespace Tamarind {

class Location;

struct BackgroundImage {
    std::string ImageTexture;
    std::string Animation; // no location has an animation
    std::string Gradient;
    const Tamarind::Location* Location = nullptr;
    std::string LocationName;        // the localised country name
    std::string LocationExplanation; // the localised caption of the location
};

} // namespace Tamarind
