#pragma once
// TweenManager: the scene system that steps every tween of one scene, once a
// frame in the Animate phase, in the order the tweens were made. The Tweens::
// functions use the manager of Scene::Current(), installing it on first use.
// While any tween runs it marks the scene dirty so the renderer redraws.

#include "engine/Scene.h"
#include "engine/tween/Tween.h"

#include <memory>
#include <random>
#include <vector>

namespace Tamarind::Engine {

class TweenManager final : public SceneSystem, public std::enable_shared_from_this<TweenManager> {
public:
    explicit TweenManager(Scene& scene);
    ~TweenManager() override;

    // The scene's manager, made and added as an Animate system when missing.
    static TweenManager& Of(Scene& scene);

    void Tick(Scene& scene, float deltaTime) override;

    int Kill(const void* target, bool complete = false);
    int KillById(std::string_view id, bool complete = false);
    int KillAll(bool complete = false);
    int PlayingCount() const;
    bool IsTweening(const void* target) const;

    Scene& GetScene() const { return scene; }
    std::mt19937& Random() { return random; }
    void SetRandomSeed(std::uint32_t seed) { random.seed(seed); }

    // Registers a new tween (used by the factories).
    Tween Adopt(std::shared_ptr<Detail::TweenCore> core);
    Sequence AdoptSequence(std::shared_ptr<Detail::TweenCore> core);

private:
    template <class Fn>
    int KillWhere(Fn&& match, bool complete);

    Scene& scene;
    std::vector<std::shared_ptr<Detail::TweenCore>> tweens;
    std::mt19937 random{0x7a3e5eedu};
};

} // namespace Tamarind::Engine
