/*
 * Turns the running game into JSON for the driver's replies. Look walks the scene depth first
 * through NodeJson and keeps what could be seen, while ServiceLog gathers what the services
 * recorded. CloudCommand reads or writes one value of the embedded cloud and reports a bad command
 * by throwing std::runtime_error, so its caller has to catch. No state is held here between calls.
 */
#include "app/DriverLook.h"

#include "app/GameApp.h"
#include "cloud/client/CloudConnection.h"
#include "core/navigation/UINavigation.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/audio/AudioDevice.h"
#include "engine/render/Visibility.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichText.h"
#include "engine/ui/input/EventSystem.h"
#include "gameplay/crossword/LetterBox.h"
#include "gameplay/crossword/WheelLetterView.h"
#include "platform/Services.h"
#include "platform/UrlOpener.h"
#include "platform/desktop/AnalyticsJournal.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace Tamarind::App {

using json = nlohmann::json;
using namespace Engine;

namespace {
// The comparisons are strict, so a rectangle that only touches an edge is outside: x = -50 with
// width 50 gives 0 > 0, which fails.
bool Overlaps(const PixelRect& a, float width, float height)
{
    return a.x + a.width > 0 && a.y + a.height > 0 && a.x < width && a.y < height;
}

// An empty result drops the whole branch, because children are visited only after the node itself
// has passed every test.
std::optional<json> NodeJson(Node& node, GameApp& app)
{
    if (!node.ActiveInHierarchy() || Visibility::IsFullyTransparent(node) || Visibility::IsScaledToNothing(node))
        return std::nullopt;
    const auto& metrics = app.Scene().Metrics();
    auto rect = Visibility::DrawnRect(node, metrics);
    if (!Overlaps(rect, metrics.pixels.x, metrics.pixels.y)) return std::nullopt;
    // Under a mask the node must also overlap the clip, again by more than an edge: a node at y
    // 300 under a clip ending at 300 is left out.
    if (auto clip = Visibility::MaskClip(node, metrics)) {
        bool inside = rect.x + rect.width > clip->x && rect.y + rect.height > clip->y &&
                      rect.x < clip->x + clip->width && rect.y < clip->y + clip->height;
        if (!inside) return std::nullopt;
    }
    json types = json::array();
    for (auto& c : node.Components())
        if (!c->IsDestroyed()) types.push_back(c->TypeName());
    // Rounded to whole pixels but still floating point, so the JSON shows 12.0, not 12.
    json out = {{"name", node.Name()},
                {"types", std::move(types)},
                {"rect", {std::round(rect.x), std::round(rect.y), std::round(rect.width), std::round(rect.height)}}};
    if (auto* label = node.GetComponent<Label>(); label && label->IsActive()) {
        out["text"] = label->PlainText();
        if (label->IsClipped()) out["clipped"] = true;
    }
    // The crossword board's pieces say what they hold: a wheel letter its
    // letter, a cell its grid position and, once revealed, its letter.
    if (auto* letter = node.GetComponent<Gameplay::WheelLetterView>())
        out["letter"] = EncodeUtf8(std::u32string(1, letter->Letter()));
    if (auto* cell = node.GetComponent<Gameplay::LetterBox>()) {
        out["cell"] = {cell->Position().X, cell->Position().Y};
        // A found cell that holds a space gets no "letter" key.
        if (cell->IsFound() && cell->Letter() != U' ') out["letter"] = EncodeUtf8(std::u32string(1, cell->Letter()));
    }
    // Written only when true, like "clipped": a reader must take a missing key as false.
    if (app.Events().IsTappable(node)) out["tappable"] = true;
    json children = json::array();
    for (std::size_t i = 0; i < node.Children().size(); ++i)
        if (auto child = NodeJson(*node.Children()[i], app)) children.push_back(std::move(*child));
    out["children"] = std::move(children);
    return out;
}
} // namespace

// Before the first frame this answers a null screen and empty lists, and it does not start the
// scene.
json Look(GameApp& app)
{
    json out;
    auto* nav = app.Started() ? app.Navigation() : nullptr;
    auto* screen = nav ? nav->CurrentScreen() : nullptr;
    out["screen"] = screen ? json(screen->ViewId()) : json(nullptr);
    out["popups"] = nav ? json(nav->PopupIds()) : json::array();
    json nodes = json::array();
    if (app.Started()) {
        auto& root = app.Scene().Root();
        for (std::size_t i = 0; i < root.Children().size(); ++i)
            if (auto n = NodeJson(*root.Children()[i], app)) nodes.push_back(std::move(*n));
    }
    out["nodes"] = std::move(nodes);
    return out;
}

json ServiceLog(GameApp& app)
{
    json out;
    out["sounds"] = app.Audio().TakePlayed();
    out["events"] = app.Services().Analytics->TakeNew();
    out["urls"] = app.Services().Urls->TakeNew();
    out["notifications"] = json::array();
    return out;
}

json CloudCommand(GameApp& app, const json& command)
{
    auto* cloud = app.CloudOperator();
    if (!cloud) throw std::runtime_error("only the embedded cloud can be read as the operator");
    auto path = command.find("path");
    if (path == command.end() || !path->is_string()) throw std::runtime_error("\"path\" must be a text");
    // The path has been checked by now, so a refused command writes nothing. An explicit "set":
    // null still counts as a write; only leaving the key out makes this a plain read.
    if (auto set = command.find("set"); set != command.end()) cloud->Set(path->get<std::string>(), *set);
    // Read back after the write, so the reply shows what the cloud holds rather than an echo of
    // the command.
    return {{"value", cloud->Get(path->get<std::string>())}};
}

} // namespace Tamarind::App
