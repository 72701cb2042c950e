/*
 * Both players derive the frame from the scene time elapsed since Play, not from a counter, so a
 * slow game skips pictures instead of playing slower. Play restarts that clock, and OnLateUpdate
 * picks the frame and sets the texture until Stop or OnHidden clears the playing flag. OnCreated
 * shows a still picture before that.
 */
#include "core/toast/GifPlayer.h"

#include "engine/Assets.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/ui/Image.h"

#include <cmath>
#include <fmt/format.h>

namespace Tamarind {

using namespace Engine;

void GifPlayer::OnCreated()
{
    image = GetComponent<RawImage>();
    if (image && StartFrame >= 0 && StartFrame < static_cast<int>(gifParts.size()))
        image->SetTexture(gifParts[static_cast<std::size_t>(StartFrame)]);
}

void GifPlayer::Play()
{
    GetNode().SetActive(true);
    startTime = GetScene().Time().time;
    playing = true;
}

void GifPlayer::OnHidden()
{
    playing = false;
    // The follow-up player adds StartFrame to its own elapsed frames, so it carries on from the
    // picture last shown here.
    if (auto* n = next.Get()) n->StartFrame = currentFrame;
}

void GifPlayer::OnLateUpdate(float)
{
    if (!playing || gifParts.empty() || !image) return;
    double t = (GetScene().Time().time - startTime) * framesPerSecond + StartFrame;
    auto count = static_cast<long long>(gifParts.size());
    // Wraps round the list: with 10 parts, 24 frames a second and StartFrame 3, half a second
    // gives 12 + 3 = 15, so part 5.
    currentFrame = static_cast<int>(static_cast<long long>(std::floor(t)) % count);
    image->SetTexture(gifParts[static_cast<std::size_t>(currentFrame)]);
}

void GifPlayer2::OnCreated()
{
    gifParts.clear();
    image = GetComponent<RawImage>();
    // Frames are numbered from 1: the first shown is the one playing would show first.
    int first = totalFrames >= 1 ? ((StartFrame % totalFrames) + totalFrames) % totalFrames + 1 : 1;
    if (image) image->SetTexture(GetFrame(first));
}

const std::string& GifPlayer2::GetFrame(int frame)
{
    auto it = gifParts.find(frame);
    if (it != gifParts.end()) return it->second;
    // A missing resource is stored as an empty text too, so each number is looked up only once.
    // The returned reference stays valid while other frames are added, because map entries don't
    // move.
    auto path = fmt::format("{}{}", prefix, frame);
    std::string found = Assets::Exists(path) ? path : std::string{};
    return gifParts.emplace(frame, std::move(found)).first->second;
}

void GifPlayer2::Play()
{
    GetNode().SetActive(true);
    startTime = GetScene().Time().time;
    playing = true;
}

void GifPlayer2::OnLateUpdate(float)
{
    if (!playing || totalFrames < 1 || !image) return;
    double t = (GetScene().Time().time - startTime) * framesPerSecond + StartFrame;
    // The + 1 comes after the wrap, giving 1..totalFrames: with 24 frames, 24 elapsed frames lead
    // back to frame 1.
    currentFrame = static_cast<int>(static_cast<long long>(std::floor(t)) % totalFrames) + 1;
    image->SetTexture(GetFrame(currentFrame));
}

} // namespace Tamarind
