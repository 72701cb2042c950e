// Paths, punches and shakes: tweens that do not simply go from one value to another.
#include "engine/Node.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace Tamarind::Engine {

using Detail::TweenCore;

namespace {

// Catmull-Rom through the points, walked at an even speed: a table of
// lengths along the curve maps progress to a point.
class CatmullRomPath {
public:
    // Points may be empty or single: the table then holds only the leading 0, and Along rests on
    // Start without searching it.
    void Build(std::vector<Vec2> through)
    {
        points = std::move(through);
        lengths.clear();
        lengths.push_back(0);
        if (points.size() < 2) return;
        Vec2 last = points[0];
        for (std::size_t segment = 0; segment + 1 < points.size(); ++segment)
            for (int i = 1; i <= SamplesPerSegment; ++i) {
                // The curve is measured as 16 short chords per segment, so entry k of the table is
                // the length up to k / 16 segments. Three points give 2 segments and 33 entries.
                Vec2 p = At(segment, static_cast<float>(i) / SamplesPerSegment);
                lengths.push_back(lengths.back() + (p - last).Length());
                last = p;
            }
    }

    Vec2 Start() const { return points.empty() ? Vec2{} : points.front(); }
    Vec2 End() const { return points.empty() ? Vec2{} : points.back(); }

    // Progress outside 0..1 is held at the end points, so an ease that overshoots does not carry
    // the node past them. A path of no length stays at its start until t reaches 1.
    Vec2 Along(float t) const
    {
        if (points.size() < 2 || t <= 0) return Start();
        if (t >= 1 || lengths.back() <= 0) return t >= 1 ? End() : Start();
        float wanted = t * lengths.back();
        // The search finds the first entry beyond the wanted length, so the one before it begins
        // the chord to use. Because t is below 1 here, such an entry exists, and chords of no
        // length are stepped over.
        auto it = std::upper_bound(lengths.begin(), lengths.end(), wanted);
        std::size_t sample = static_cast<std::size_t>(it - lengths.begin()) - 1;
        float span = lengths[sample + 1] - lengths[sample];
        float within = span > 0 ? (wanted - lengths[sample]) / span : 0;
        // Table place turned back into curve place: sample 20 with 0.5 within gives 20.5 / 16 =
        // 1.28125, which is segment 1 at u = 0.28125.
        float position = (static_cast<float>(sample) + within) / SamplesPerSegment; // in segments
        // Rounding can bring position up to the last point; the clamp then keeps the last segment
        // with u = 1, so At does not read past the points.
        std::size_t segment = std::min(static_cast<std::size_t>(position), points.size() - 2);
        return At(segment, position - static_cast<float>(segment));
    }

private:
    static constexpr int SamplesPerSegment = 16;

    // Gives p1 at u = 0 and p2 at u = 1, so the curve passes through the points themselves. The
    // caller must keep segment + 1 inside the list.
    Vec2 At(std::size_t segment, float u) const
    {
        const Vec2& p1 = points[segment];
        const Vec2& p2 = points[segment + 1];
        // The first and last segments lack an outer neighbour, so their own end point is used
        // twice.
        const Vec2& p0 = segment > 0 ? points[segment - 1] : p1;
        const Vec2& p3 = segment + 2 < points.size() ? points[segment + 2] : p2;
        float u2 = u * u, u3 = u2 * u;
        return (p1 * 2 + (p2 - p0) * u + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * u2 + (p1 * 3 - p0 - p2 * 3 + p3) * u3) *
               0.5f;
    }

    std::vector<Vec2> points;
    std::vector<float> lengths;
};

// Out to +1 and back, vibrato half-swings that die away; the swings to the
// other side are scaled by elasticity.
float PunchCurve(float t, int vibrato, float elasticity)
{
    // Exactly zero at both ends, so a finished punch puts the node back on its start value without
    // the rounding error of sin.
    if (t <= 0 || t >= 1) return 0;
    // With vibrato 4 and elasticity 0.5, t = 0.125 gives 1 x 0.875 = 0.875, and t = 0.375 gives -1
    // x 0.5 x 0.625 = -0.3125.
    float swing = std::sin(Pi * static_cast<float>(std::max(1, vibrato)) * t);
    if (swing < 0) swing *= elasticity;
    return swing * (1 - t);
}

// Offsets of a shake: vibrato a second, each roughly opposite the last
// (within randomness degrees), shrinking to nothing at the end.
std::vector<Vec2> ShakeOffsets(std::mt19937& random, float duration, float strength, int vibrato, float randomness)
{
    // At least 2, so that even a very short shake has one offset between its two zeros. Vibrato 10
    // over 0.5 seconds gives 5.
    int count = std::max(2, static_cast<int>(std::lround(std::max(1, vibrato) * duration)));
    // Randomness must not be negative, since the distribution needs its lower bound first.
    std::uniform_real_distribution<float> turn(-randomness, randomness);
    std::uniform_real_distribution<float> first(0, 360);
    std::vector<Vec2> offsets{{0, 0}};
    float angle = first(random);
    for (int i = 1; i < count; ++i) {
        // For strength 10 and count 5 the magnitudes are 8, 6, 4 and 2; the closing zero is added
        // after the loop.
        float magnitude = strength * (1 - static_cast<float>(i) / count);
        float radians = angle * Pi / 180;
        offsets.push_back(Vec2{std::cos(radians), std::sin(radians)} * magnitude);
        angle += 180 + turn(random);
    }
    offsets.push_back({0, 0});
    return offsets;
}

// Walks the list in equal steps of progress, blending neighbours. The early return for t >= 1 also
// keeps i + 1 inside the list.
Vec2 OffsetAt(const std::vector<Vec2>& offsets, float t)
{
    if (offsets.size() < 2 || t <= 0 || t >= 1) return {};
    float position = t * static_cast<float>(offsets.size() - 1);
    auto i = static_cast<std::size_t>(position);
    return Lerp(offsets[i], offsets[i + 1], position - static_cast<float>(i));
}

// Draws from the current scene's manager, installing one if needed, so SetRandomSeed makes later
// shakes there repeatable.
std::mt19937& SharedRandom()
{
    static std::mt19937 fallback{0x7a3e5eedu};
    auto* scene = Scene::Current();
    return scene ? TweenManager::Of(*scene).Random() : fallback;
}

// A tween of a node's value that is start + offset(progress).
template <class T>
Tween OffsetTween(Node& node, float duration, T (*get)(Node&), void (*set)(Node&, T),
                  std::function<std::function<T(float)>()> makeOffset)
{
    auto core = Detail::NewCore(duration);
    // The offset function already shapes the motion and its fading; another ease on top would
    // distort its timing.
    core->ease = Ease::Linear;
    Ref<Node> ref = node.Weak();
    // Both closures share these two values: startup fills them and apply reads them. Startup has
    // to run first, as apply calls the function stored in offset.
    auto start = std::make_shared<T>();
    auto offset = std::make_shared<std::function<T(float)>>();
    // The start value and the offsets are made when the tween starts, not when it is created, so a
    // delayed shake begins from where the node is by then.
    core->startup = [ref, get, start, offset, makeOffset = std::move(makeOffset)] {
        if (auto* n = ref.Get()) *start = get(*n);
        *offset = makeOffset();
    };
    // The loop count is ignored: the offset returns to zero, so there is no change for Incremental
    // loops to add up.
    core->apply = [ref, set, start, offset](int, float t) {
        if (auto* n = ref.Get()) set(*n, *start + (*offset)(t));
    };
    Detail::LinkTo(*core, node);
    return Detail::Launch(std::move(core));
}

Vec3 GetScale(Node& n) { return n.Rect().LocalScale(); }
void SetScale(Node& n, Vec3 v) { n.Rect().SetLocalScale(v); }
Vec2 GetAnchored(Node& n) { return n.Rect().AnchoredPosition(); }
void SetAnchored(Node& n, Vec2 v) { n.Rect().SetAnchoredPosition(v); }
float GetRotation(Node& n) { return n.Rect().LocalRotationZ(); }
void SetRotation(Node& n, float v) { n.Rect().SetLocalRotationZ(v); }

} // namespace

namespace Tweens {

// The curve begins at the node's position at startup, followed by the given points. With no points
// given there is only that one, and the node stays put.
Tween Path(Node& node, std::vector<Vec2> canvasPoints, float duration)
{
    auto core = Detail::NewCore(duration);
    Ref<Node> ref = node.Weak();
    auto path = std::make_shared<CatmullRomPath>();
    core->startup = [ref, path, canvasPoints = std::move(canvasPoints)] {
        std::vector<Vec2> through;
        if (auto* n = ref.Get()) through.push_back(n->Rect().Position());
        through.insert(through.end(), canvasPoints.begin(), canvasPoints.end());
        path->Build(std::move(through));
    };
    core->apply = [ref, path](int loops, float eased) {
        auto* n = ref.Get();
        if (!n) return;
        // Incremental loops continue from where the last one ended: a path from (0, 0) to (100, 0)
        // is shifted by (200, 0) in a loop with loops = 2.
        Vec2 lap = (path->End() - path->Start()) * static_cast<float>(loops);
        n->Rect().SetPosition(path->Along(eased) + lap);
    };
    Detail::LinkTo(*core, node);
    return Detail::Launch(std::move(core));
}

Tween PunchScale(Node& node, Vec3 punch, float duration, int vibrato, float elasticity)
{
    return OffsetTween<Vec3>(node, duration, GetScale, SetScale, [=] {
        return std::function<Vec3(float)>([=](float t) { return punch * PunchCurve(t, vibrato, elasticity); });
    });
}

Tween PunchPosition(Node& node, Vec2 punch, float duration, int vibrato, float elasticity)
{
    return OffsetTween<Vec2>(node, duration, GetAnchored, SetAnchored, [=] {
        return std::function<Vec2(float)>([=](float t) { return punch * PunchCurve(t, vibrato, elasticity); });
    });
}

Tween PunchRotation(Node& node, float degrees, float duration, int vibrato, float elasticity)
{
    return OffsetTween<float>(node, duration, GetRotation, SetRotation, [=] {
        return std::function<float(float)>([=](float t) { return degrees * PunchCurve(t, vibrato, elasticity); });
    });
}

// The offsets are built in the inner function, hence at startup, and are then fixed: the same
// progress gives the same offset.
Tween ShakePosition(Node& node, float duration, float strength, int vibrato, float randomness)
{
    return OffsetTween<Vec2>(node, duration, GetAnchored, SetAnchored, [=] {
        auto offsets = ShakeOffsets(SharedRandom(), duration, strength, vibrato, randomness);
        return std::function<Vec2(float)>([offsets](float t) { return OffsetAt(offsets, t); });
    });
}

Tween ShakeScale(Node& node, float duration, float strength, int vibrato, float randomness)
{
    return OffsetTween<Vec3>(node, duration, GetScale, SetScale, [=] {
        auto offsets = ShakeOffsets(SharedRandom(), duration, strength, vibrato, randomness);
        return std::function<Vec3(float)>([offsets](float t) {
            // The two parts of the offset go to x and y separately, so the scale is not kept
            // uniform; z stays as it was.
            Vec2 o = OffsetAt(offsets, t);
            return Vec3{o.x, o.y, 0};
        });
    });
}

Tween ShakeRotation(Node& node, float duration, float strength, int vibrato, float randomness)
{
    return OffsetTween<float>(node, duration, GetRotation, SetRotation, [=] {
        auto offsets = ShakeOffsets(SharedRandom(), duration, strength, vibrato, randomness);
        // Only the x part is used, which makes strength the limit in degrees to either side.
        return std::function<float(float)>([offsets](float t) { return OffsetAt(offsets, t).x; });
    });
}

} // namespace Tweens
} // namespace Tamarind::Engine
