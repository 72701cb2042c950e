#pragma once
// Frame players: animate a raw picture by swapping its texture at a fixed
// frame rate. GifPlayer plays a list of frames set in the scene and hands its
// frame on to a follow-up player; GifPlayer2 loads numbered frames from the
// built-in resources on first use ("{prefix}{number}").

#include "engine/Component.h"

#include <map>
#include <string>
#include <vector>

namespace Tamarind::Engine {
class RawImage;
}

namespace Tamarind {

class GifPlayer : public Engine::Component {
public:
    Engine::Ref<GifPlayer> next;
    std::vector<std::string> gifParts;
    int framesPerSecond = 24;
    int StartFrame = 0;

    void OnCreated() override;
    void Play();
    void Stop() { playing = false; }
    void OnHidden() override;
    void OnLateUpdate(float) override;
    int CurrentFrame() const { return currentFrame; }

private:
    Engine::RawImage* image = nullptr;
    double startTime = 0;
    bool playing = false;
    int currentFrame = 0;
};

class GifPlayer2 : public Engine::Component {
public:
    int totalFrames = 1;
    std::string prefix;
    int framesPerSecond = 24;
    int StartFrame = 0;

    void OnCreated() override;
    // The picture of a frame number; an empty text when the resource is missing.
    const std::string& GetFrame(int frame);
    void Play();
    void Stop() { playing = false; }
    void OnHidden() override { playing = false; }
    void OnLateUpdate(float) override;
    int CurrentFrame() const { return currentFrame; }

private:
    std::map<int, std::string> gifParts;
    Engine::RawImage* image = nullptr;
    double startTime = 0;
    bool playing = false;
    int currentFrame = 0;
};

} // namespace Tamarind
