/*
 * Swaps mini-games in and out under the view, tracking the open one by an object handle and an
 * interface pointer that are set and cleared together.
 */
#include "minigames/host/mini_game_view.h"
#include "platform/engine.h"

namespace ly {

namespace {

IMiniGame* FindMiniGame(const GameObject& root) {
    for (const auto& component : root.Components())
        if (auto* game = dynamic_cast<IMiniGame*>(component.get())) return game;
    return nullptr;
}

}  // namespace

void MiniGameView::Show(const Template& miniGame) {
    HideCurrentGame();
    std::unique_ptr<GameObject> copy = miniGame.Build();
    // The old game is already closed at this point, so a bad template leaves the view empty; the
    // rejected copy is destroyed on return.
    if (!copy || !FindMiniGame(*copy)) {
        Log::Warning("The template '" + miniGame.Name() + "' is no mini-game", this);
        return;
    }
    copy->SetName(miniGame.Name() + "(Clone)");
    Transform& transform = copy->GetTransform();
    transform.SetLocalScale(Vector3::One());
    transform.SetLocalRotation(0);
    transform.SetLocalPosition(Vector3::Zero());
    // Looked up before the move below empties `copy`.
    _currentMiniGame = FindMiniGame(*copy);
    _currentObject = Owner().AddChild(std::move(copy));
}

void MiniGameView::HideCurrentGame() {
    if (GameObject* open = _currentObject.Get()) DestroyImmediate(open);
    _currentObject.Reset();
    _currentMiniGame = nullptr;
}

// The raw pointer is trusted only while the handle still finds its object, which may have been
// destroyed elsewhere.
IMiniGame* MiniGameView::CurrentMiniGame() const { return _currentObject ? _currentMiniGame : nullptr; }

}  // namespace ly
