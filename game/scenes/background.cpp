#include "game/scenes/background.h"

#include <fstream>

#include "game/game_services.h"
#include "platform/json.h"

namespace ly::game {

namespace {

// Pictures are listed from the repository root; sprites are named under the assets folder.
std::string UnderAssets(const std::string& path) {
    const std::string prefix = "assets/";
    return path.rfind(prefix, 0) == 0 ? path.substr(prefix.size()) : path;
}

}  // namespace

BackgroundView* BuildBackground(Scene& scene) {
    GameObject* node = scene.CreateRoot("Background");
    node->SetActive(false);
    node->GetTransform().SetPosition({0, 0, 10});
    auto* background = node->AddComponent<BackgroundView>();
    background->spriteRenderer = node->AddComponent<SpriteRenderer>();
    background->spriteRenderer->sortingOrder = -100;
    background->levelIndex = Services().levelIndex;

    std::ifstream in(Services().ContentPath("levels/backgrounds.json"));
    Json document = Json::parse(in, nullptr, false);
    if (document.is_object()) {
        background->levelEachBg = std::max(1, document.value("levelEachBg", 5));
        for (const auto& path : document.value("sprites", Json::array()))
            if (path.is_string()) background->sprites.push_back(Sprite::Load(UnderAssets(path.get<std::string>())));
    }
    if (background->sprites.empty()) {
        Log::Error("No background pictures in the content; the board shows on a plain colour", background);
        background->sprites.push_back(Sprite::Plain());
    }
    return background;
}

}  // namespace ly::game
