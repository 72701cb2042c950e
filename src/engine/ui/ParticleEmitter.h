#pragma once
// ParticleEmitter: a small emitter of image particles (sparkles, confetti).
//
// Particles start at the node's pivot, in node space, with a random
// direction inside the spread and a random speed, fall with gravity and
// change colour and size over their life. The generator is seedable, so a
// seeded run draws the same particles. While particles live the scene is
// kept dirty, so they move on screen.

#include "engine/ui/Graphic.h"

#include <random>
#include <string>
#include <vector>

namespace Tamarind::Engine {

struct ParticleSettings {
    std::string sprite;        // picture of one particle; empty: a plain square
    float rate = 0;            // particles a second while emitting
    float lifetime = 1;        // seconds
    float lifetimeSpread = 0;  // +- seconds
    float speed = 300;         // canvas units a second
    float speedSpread = 100;
    float direction = 90;      // degrees, 0 right, 90 up
    float spread = 360;        // degrees of the cone
    Vec2 gravity{0, -600};     // canvas units a second squared
    float startSize = 24, endSize = 8;
    Color startColor = Color::White();
    Color endColor = Color::Clear();
    float spin = 0;            // degrees a second, random sign
    int maxParticles = 200;
};

class ParticleEmitter : public Graphic {
public:
    struct Particle {
        Vec2 position, velocity;
        float age = 0, lifetime = 1, angle = 0, spin = 0;
    };

    ParticleSettings& Settings() { return settings; }
    void SetSettings(ParticleSettings s) { settings = std::move(s); }
    void Seed(std::uint32_t seed) { random.seed(seed); }
    void SetEmitting(bool on) { emitting = on; }
    bool Emitting() const { return emitting; }
    void Burst(int count);
    const std::vector<Particle>& Particles() const { return particles; }
    // Moves the particles on by dt seconds (the frame does this itself).
    void Simulate(float dt);

    void OnUpdate(float deltaTime) override { Simulate(deltaTime); }
    void Draw(DrawList& list) override;

private:
    void Spawn();
    float Uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random); }

    ParticleSettings settings;
    std::vector<Particle> particles;
    std::mt19937 random{0x7a3a11u};
    float pending = 0;
    bool emitting = false;
};

} // namespace Tamarind::Engine
