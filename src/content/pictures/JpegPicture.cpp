/*
 * Decides whether bytes are a complete JPEG of acceptable size. ReadSize walks the header segments
 * without decoding, Check adds the end marker and a full decode, and CheckFile does the same for a
 * file. The cheap tests come first, so an oversized or cut-off picture is refused before the
 * decoder allocates its pixels.
 */
#include "content/pictures/JpegPicture.h"

#include "platform/DataDir.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

namespace Tamarind {

namespace {
// JPEG stores numbers high byte first: 0x01, 0x90 gives 400. The caller makes sure that both bytes
// are in range.
int Word(std::span<const std::uint8_t> b, std::size_t at) { return (b[at] << 8) | b[at + 1]; }

bool IsFrameHeader(std::uint8_t marker)
{
    // Start of frame, any coding, save the DHT, JPG and DAC markers in that range.
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}
} // namespace

std::pair<int, int> JpegPicture::ReadSize(std::span<const std::uint8_t> bytes)
{
    if (bytes.size() < 4 || bytes[0] != 0xFF || bytes[1] != 0xD8) throw PictureError("the picture is no JPEG");
    std::size_t at = 2;
    // Each round needs four bytes: the marker's two and the length's two.
    while (at + 4 <= bytes.size()) {
        if (bytes[at] != 0xFF) throw PictureError("the JPEG's headers are damaged");
        std::uint8_t marker = bytes[at + 1];
        if (marker == 0xFF) { // fill byte
            ++at;
            continue;
        }
        std::size_t length = Word(bytes, at + 2);
        // The length counts its own two bytes, so anything below 2 is impossible.
        if (length < 2) throw PictureError("the JPEG's headers are damaged");
        if (IsFrameHeader(marker)) {
            // After marker, length and a precision byte, height sits at offset 5 and width at 7,
            // so nine bytes must be there.
            if (at + 9 > bytes.size() || length < 7) break;
            int height = Word(bytes, at + 5), width = Word(bytes, at + 7);
            if (width <= 0 || height <= 0) throw PictureError("the JPEG has no pixels");
            if (width > MaxSide || height > MaxSide)
                throw PictureError(
                    fmt::format("a {} x {} picture is larger than {} pixels a side", width, height, MaxSide));
            return {width, height};
        }
        if (marker == 0xDA || marker == 0xD9) break; // pixels before any frame header
        // Two for the marker plus the length: a segment at 2 with length 16 leads to 20.
        at += 2 + length;
    }
    throw PictureError("the JPEG ends before its frame header");
}

std::pair<int, int> JpegPicture::Check(std::span<const std::uint8_t> bytes)
{
    auto size = ReadSize(bytes);
    // A cut-off JPEG still decodes, grey below the cut: its end marker tells.
    std::size_t end = bytes.size();
    while (end > 2 && bytes[end - 1] == 0) --end;
    // Trailing zero bytes are passed over first, so padding after the end marker does no harm.
    if (end < 4 || bytes[end - 2] != 0xFF || bytes[end - 1] != 0xD9) throw PictureError("the JPEG ends early");
    // SDL reads the caller's bytes in place without copying, so they must stay valid until the
    // decode is done.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream) throw PictureError(SDL_GetError());
    SDL_Surface* surface = IMG_LoadJPG_RW(stream);
    // The loader leaves the stream open, so it is closed here, before the failure test, on both
    // outcomes.
    SDL_RWclose(stream);
    if (!surface) throw PictureError(fmt::format("the JPEG does not decode: {}", IMG_GetError()));
    // Compared before the surface is freed, as its fields are gone afterwards.
    bool same = surface->w == size.first && surface->h == size.second;
    SDL_FreeSurface(surface);
    if (!same) throw PictureError("the JPEG decodes to another size than its header says");
    return size;
}

std::pair<int, int> JpegPicture::CheckFile(const std::filesystem::path& file)
{
    std::string data;
    try {
        data = Platform::DataDir::ReadFile(file);
    } catch (const Platform::DataPathError& e) {
        // A read failure becomes a PictureError, so callers handle an unreadable file like a
        // damaged one.
        throw PictureError(e.what());
    }
    return Check({reinterpret_cast<const std::uint8_t*>(data.data()), data.size()});
}

} // namespace Tamarind
