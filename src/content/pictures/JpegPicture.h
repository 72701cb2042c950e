#pragma once
// JpegPicture: the checks a downloaded picture passes before the game keeps
// or shows it. Its size is read from the frame header first, so a picture
// over MaxSide pixels a side is refused before any pixel memory is taken;
// then it is decoded whole, so a damaged file never reaches the screen.

#include <cstdint>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <utility>

namespace Tamarind {

class PictureError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct JpegPicture {
    static constexpr int MaxSide = 4096;

    // Width and height from the frame header; throws PictureError for bytes
    // that are no JPEG, a header that ends early or a side past MaxSide.
    static std::pair<int, int> ReadSize(std::span<const std::uint8_t> bytes);
    // ReadSize, then a full decode; throws PictureError. Any thread.
    static std::pair<int, int> Check(std::span<const std::uint8_t> bytes);
    static std::pair<int, int> CheckFile(const std::filesystem::path& file);
};

} // namespace Tamarind
