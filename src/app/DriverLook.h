#pragma once
// The driver's views of the running game: the visible scene ("look"), the
// services' logs ("log") and the cloud as the operator sees it ("cloud").

#include <nlohmann/json_fwd.hpp>

namespace Tamarind::App {

class GameApp;

nlohmann::json Look(GameApp& app);
nlohmann::json ServiceLog(GameApp& app);
nlohmann::json CloudCommand(GameApp& app, const nlohmann::json& command);

} // namespace Tamarind::App
