#pragma once
// A scene that is hard to draw: a board of tiles, each a picture with a
// letter, every tile changing colour and letter every frame, some turning,
// under a header with a counting number. 400 nodes of images and labels.

#include "engine/Scene.h"

#include <filesystem>
#include <random>
#include <vector>

namespace Tamarind::Bench {

class StressScene {
public:
    static constexpr int Columns = 10, Rows = 20;

    // Writes the pictures the scene uses into root/Bench (fonts must be in root/Fonts).
    static void WritePictures(const std::filesystem::path& root);

    // tintAll: every tile takes a new colour each frame (the slow path of a
    // software renderer); otherwise only a selected run of tiles does.
    StressScene(Engine::Scene& scene, bool tintAll = false);
    // Changes every tile (call once a frame, before Scene::Step).
    void Change();
    int NodeCount() const;

private:
    Engine::Scene& scene;
    std::vector<Engine::Node*> tiles;
    Engine::Node* header = nullptr;
    std::mt19937 random{42};
    int frame = 0;
    bool tintAll = false;
};

} // namespace Tamarind::Bench
