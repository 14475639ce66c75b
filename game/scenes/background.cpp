/*
 * Builds the backdrop node and fills its BackgroundView from the level content. The node stays
 * inactive while its renderer, level index and pictures are set; the caller activates it. At least
 * one sprite is in the list on return, whatever the content holds.
 */
#include "game/scenes/background.h"

#include <fstream>

#include "game/content_pictures.h"
#include "game/game_services.h"
#include "platform/json.h"

namespace ly::game {

BackgroundView* BuildBackground(Scene& scene) {
    GameObject* node = scene.CreateRoot("Background");
    node->SetActive(false);
    node->GetTransform().SetPosition({0, 0, 10});
    auto* background = node->AddComponent<BackgroundView>();
    background->spriteRenderer = node->AddComponent<SpriteRenderer>();
    background->spriteRenderer->sortingOrder = -100;
    background->levelIndex = Services().levelIndex;

    std::ifstream in(Services().ContentPath("levels/backgrounds.json"));
    // With exceptions turned off, a file that is absent or malformed yields a value that is not an
    // object, so the block below is skipped and the plain sprite is used.
    Json document = Json::parse(in, nullptr, false);
    if (document.is_object()) {
        // The floor of 1 keeps the step positive: 0 in the content becomes 1, and a missing entry
        // becomes 5.
        background->levelEachBg = std::max(1, document.value("levelEachBg", 5));
        for (const auto& path : document.value("sprites", Json::array()))
            if (path.is_string())
                background->sprites.push_back(Sprite::Load(UnderAssets(path.get<std::string>())));
    }
    if (background->sprites.empty()) {
        Log::Error("No background pictures in the content; the board shows on a plain colour", background);
        background->sprites.push_back(Sprite::Plain());
    }
    return background;
}

}  // namespace ly::game
