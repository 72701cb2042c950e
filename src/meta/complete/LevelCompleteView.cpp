/*
 * Picks the panel for the game mode and starts it when the popup is shown. Build creates the
 * panels, OnCreated lists them for shutting down, and each showing goes through Run, which starts
 * the single-player panel itself and passes the other modes on through PanelRequested.
 */
#include "meta/complete/LevelCompleteView.h"

#include "core/navigation/UINavigation.h"
#include "core/state/Bootstrap.h"
#include "engine/Node.h"
#include "meta/complete/MiniGameCompleteView.h"
#include "meta/complete/SinglePlayerCompleteView.h"

namespace Tamarind::UI {

void LevelCompleteView::Build(Engine::Node& content)
{
    singlePlayerCompleteView = SinglePlayerCompleteView::Create(content).Weak<SinglePlayerCompleteView>();
    minigameCompletedView = MiniGameCompleteView::Create(content).Weak<MiniGameCompleteView>();
    // Held weakly, so a request raised after the popup is gone finds nothing to start. Modes other
    // than the mini-game are ignored here.
    miniGamePanel = PanelRequested.ConnectScoped([self = Weak<LevelCompleteView>()](GameMode mode) {
        auto* popup = self.Get();
        auto* panel = popup ? popup->minigameCompletedView.Get() : nullptr;
        if (mode != GameMode::MiniGame || !panel) return;
        popup->current = panel;
        panel->Animate();
    });
}

void LevelCompleteView::OnCreated()
{
    // The list holds plain pointers taken from the references that Build fills, so Build has to
    // come first.
    completeViews.clear();
    if (auto* panel = singlePlayerCompleteView.Get()) completeViews.push_back(panel);
    if (auto* panel = minigameCompletedView.Get()) completeViews.push_back(panel);
    PopupView<LevelCompleteView>::OnCreated();
}

void LevelCompleteView::OnShown()
{
    if (auto* nav = Navigation()) nav->DisableBodyClose();
    Run();
}

void LevelCompleteView::OnHidden()
{
    if (auto* nav = Navigation()) nav->EnableBodyClose(false);
    for (auto* panel : completeViews) panel->ShutDown();
}

void LevelCompleteView::Run()
{
    // Every listed panel is hidden first, so that one left from an earlier showing does not stay
    // beside the new one.
    for (auto* panel : completeViews) panel->ShutDown();
    switch (Bootstrap::GameMode) {
    case GameMode::SinglePlayer: current = singlePlayerCompleteView.Get(); break;
    case GameMode::MultiPlayer:
    case GameMode::MiniGame: PanelRequested(Bootstrap::GameMode); return;
    }
    if (current) current->Animate();
}

} // namespace Tamarind::UI
