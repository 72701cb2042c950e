// Drawing of the blur, the polyline and the particle emitter.
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/render/DrawList.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Blur.h"
#include "engine/ui/ParticleEmitter.h"
#include "engine/ui/Polyline.h"

#include <cmath>

namespace Tamarind::Engine {

void Blur::Draw(DrawList& list)
{
    // Either part is enough to draw: with strength 0 and a visible colour the shade is still laid
    // over the screen.
    if (strength <= 0 && GetColor().a <= 0) return;
    list.AddBlur(strength, GetColor());
}

void Polyline::Draw(DrawList& list)
{
    if (points.size() < 2 || thickness <= 0) return;
    Color color = GetColor();
    float half = thickness / 2;
    // The direction turned by 90 degrees, at length 1. Two equal points have no direction and get
    // (0, 1), which avoids dividing by zero.
    auto normal = [](Vec2 a, Vec2 b) {
        Vec2 d = b - a;
        float len = d.Length();
        return len > 0 ? Vec2{-d.y / len, d.x / len} : Vec2{0, 1};
    };
    // Offsets of each point to both sides of the line.
    std::vector<Vec2> left, right;
    for (std::size_t i = 0; i < points.size(); ++i) {
        Vec2 n;
        float length = half;
        if (i == 0) n = normal(points[0], points[1]);
        else if (i + 1 == points.size()) n = normal(points[i - 1], points[i]);
        else {
            Vec2 n0 = normal(points[i - 1], points[i]), n1 = normal(points[i], points[i + 1]);
            Vec2 sum = n0 + n1;
            float len = sum.Length();
            // Where the line folds straight back the two normals cancel out, so the first one is
            // used.
            n = len > 1e-4f ? sum / len : n0;
            float cosHalf = n.x * n0.x + n.y * n0.y;
            // A corner must reach further out to keep the thickness even. At a right angle cosHalf
            // is about 0.707, so a half width of 5 becomes about 7.07. The limit stops sharp
            // corners from growing into long spikes.
            length = cosHalf > 1 / MiterLimit ? half / cosHalf : half * MiterLimit;
        }
        left.push_back(points[i] + n * length);
        right.push_back(points[i] - n * length);
    }
    std::vector<Vertex> vertices;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        // Neighbouring segments share their corner points, so joints show neither gap nor overlap.
        // The texture runs once along each segment.
        Vertex a{left[i], color, {0, 0}}, b{right[i], color, {0, 1}};
        Vertex c{left[i + 1], color, {1, 0}}, d{right[i + 1], color, {1, 1}};
        vertices.insert(vertices.end(), {a, b, c, b, d, c});
    }
    list.AddTriangles({}, std::move(vertices));
}

void ParticleEmitter::Burst(int count)
{
    for (int i = 0; i < count; ++i) Spawn();
    MarkDirty();
}

void ParticleEmitter::Spawn()
{
    // At the limit a new particle is dropped, not queued; Simulate still takes it off pending, so
    // no backlog bursts out later.
    if (static_cast<int>(particles.size()) >= settings.maxParticles) return;
    Particle p;
    // Spread is the full width of the cone: 60 means up to 30 degrees to either side.
    float angle = (settings.direction + Uniform(-settings.spread / 2, settings.spread / 2)) * Pi / 180;
    float speed = std::max(0.0f, settings.speed + Uniform(-settings.speedSpread, settings.speedSpread));
    p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
    // Kept above zero because Draw divides age by lifetime.
    p.lifetime = std::max(0.01f, settings.lifetime + Uniform(-settings.lifetimeSpread, settings.lifetimeSpread));
    p.spin = settings.spin * (Uniform(0, 1) < 0.5f ? -1 : 1);
    p.angle = Uniform(0, 360);
    particles.push_back(p);
}

void ParticleEmitter::Simulate(float dt)
{
    if (dt <= 0) return;
    if (emitting && settings.rate > 0) {
        // The fraction carries over between steps: rate 30 with dt 0.05 gives 1.5, so one particle
        // is born and 0.5 remains.
        pending += settings.rate * dt;
        while (pending >= 1) {
            Spawn();
            pending -= 1;
        }
    }
    for (auto& p : particles) {
        p.velocity += settings.gravity * dt;
        p.position += p.velocity * dt;
        p.angle += p.spin * dt;
        p.age += dt;
    }
    std::erase_if(particles, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!particles.empty() || emitting) MarkDirty();
}

void ParticleEmitter::Draw(DrawList& list)
{
    if (particles.empty()) return;
    auto* textures = list.Textures();
    Color tint = GetColor();
    // Node space has its origin at the pivot, where particles are born.
    Vec2 origin{};
    for (auto& p : particles) {
        float t = Clamp01(p.age / p.lifetime);
        float size = Lerp(settings.startSize, settings.endSize, t);
        Color color = Lerp(settings.startColor, settings.endColor, t) * tint;
        if (color.a <= 0 || size <= 0) continue;
        Engine::Rect local{origin.x + p.position.x - size / 2, origin.y + p.position.y - size / 2, size, size};
        auto placed = list.Place(local);
        TextureHandle texture;
        if (textures && !settings.sprite.empty()) {
            // The picture is requested at its size after placement, at least 1 pixel, so it suits
            // the scale on screen.
            int px = std::max(1, static_cast<int>(std::lround(placed.rect.width)));
            texture = textures->Picture(settings.sprite, px, px);
            // Without its picture the particle is skipped, as an empty texture would draw a plain
            // square.
            if (!texture) continue;
        }
        list.AddPixelQuad(texture, color, placed.rect, {0, 0, 1, 1}, placed.angle - p.angle);
    }
}

} // namespace Tamarind::Engine
