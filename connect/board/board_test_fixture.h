#pragma once
// A board in play on a headless scene, wired the way the level generator wires it: a template built
// in code (a board root over a tile store), saved gold values on an in-memory store, the two lines,
// the pop players and a skin of twenty pictures. Layouts are text rows, top row first: a letter is a
// tile showing that icon index ('a' = 0), a dot is no square.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "connect/board/board_view.h"
#include "connect/cells/cell_destroyed_animate_generator.h"
#include "connect/cells/cell_store_builder.h"
#include "connect/cells/cell_store_view.h"
#include "connect/cells/cell_view.h"
#include "foundation/money/dollar_fly_up_controller.h"
#include "connect/effects/green_line_view.h"
#include "connect/effects/wrong_line_view.h"
#include "connect/skins/shop_store.h"
#include "foundation/saved/saved_scene_fixture.h"
#include "shell/sound/pop_sound_player.h"

namespace ly {

class BoardFixture : public ::testing::Test {
protected:
    static constexpr int kPictures = 20;
    static constexpr const char* kPopClip = "sounds/pop.wav";
    static constexpr const char* kFadePopClip = "sounds/fade_pop.wav";

    BoardFixture() {
        for (int i = 0; i < kPictures; ++i) pictures.push_back(std::make_unique<Sprite>());
        for (auto& picture : pictures) skin.textures.push_back(picture.get());
        skin.SetName("classic");
        skin.preUnlocked = true;
        skin.dataStore = &saved.store;
        shop.dataStore = &saved.store;
        shop.items = {&skin};
        look.materialCacheHelper = &AssetRegistry::Create<MaterialCacheHelper>("tileMaterials");
        MakeLines();
        vanishTemplate.SetFactory([this] { return BuildCellDestroyedAnim(look, 0.4f); });
        vanish = host.ActiveScene().CreateRoot("Vanish")->AddComponent<CellDestroyedAnimateGenerator>();
        vanish->template_ = &vanishTemplate;
        pop = MakePopPlayer("Pop", kPopClip);
        fadePop = MakePopPlayer("FadePop", kFadePopClip);
    }

    // Builds and places a board over the layout's squares, sets it up, then deals the layout's
    // letters and lets the set-up fade end.
    BoardView& PlaceBoard(const std::vector<std::string>& rows) {
        BoardView& placed = PlaceBoardAsDealt(Squares(rows));
        Deal(rows);
        host.StepSeconds(1);
        audio().Clear();
        return placed;
    }

    // A board over these squares, set up as the game sets it up (dealt at random or restored).
    BoardView& PlaceBoardAsDealt(const std::vector<Vector2Int>& squares) {
        AttachBoard(squares).Setup();
        return *board;
    }

    // A board over these squares in the scene, wired but not yet set up.
    BoardView& AttachBoard(const std::vector<Vector2Int>& squares) {
        auto root = GameObject::Create("Board");
        board = root->AddComponent<BoardView>();
        root->AddChild(BuildCellStore(squares, look));
        board->dataSource = &saved.store;
        board->turnOnRedLineConfig = &redLineOn;
        board->greenLineView = greenLine;
        board->redLineView = redLine;
        board->cellDestroyedAnimateGenerator = vanish;
        board->goldData = &gold;
        board->goldInGameData = &goldInGame;
        board->dollarFlyUpController = &coins;
        board->shopStore = &shop;
        board->popSoundPlayerEvent = pop;
        board->popSoundFadeInPlayerEvent = fadePop;
        host.ActiveScene().AddRoot(std::move(root));
        return *board;
    }

    // Gives the tiles the layout's letters as icon indices.
    void Deal(const std::vector<std::string>& rows) {
        ForEachSquare(rows, [&](Vector2Int square, char letter) { At(square)->SetIconIndex(letter - 'a'); });
    }

    CellStoreView& Store() const { return *board->Owner().GetComponentInChildren<CellStoreView>(true); }
    std::vector<CellView*> Cells() const { return Store().Owner().GetComponentsInChildren<CellView>(true); }
    CellView* At(Vector2Int square) const {
        for (CellView* cell : Cells())
            if (cell->WorldPosition() == Vector3(float(square.x), float(square.y), 0)) return cell;
        ADD_FAILURE() << "no tile at " << square.x << "," << square.y;
        return nullptr;
    }
    int ShowingCount() const { return static_cast<int>(Store().ShowingCells().size()); }
    std::vector<int> IconIndices() const {
        std::vector<int> indices;
        for (ICellView* cell : Store().ShowingCells()) indices.push_back(cell->IconIndex());
        return indices;
    }

    // A finger down and up on the tile's square, as the player taps it.
    void TapSquare(Vector2Int square) {
        Vector3 screen = Store().CameraView()->WorldToScreenPoint({float(square.x), float(square.y), 0});
        host.Tap(screen.XY());
    }

    // Where the vanish effects playing now stand.
    std::vector<Vector3> VanishingAt() const {
        std::vector<Vector3> at;
        for (auto* effect : vanish->Owner().GetComponentsInChildren<CellDestroyedAnimView>())
            at.push_back(effect->GetTransform().Position());
        return at;
    }
    bool GreenShowing() const { return greenLine->Owner().ActiveSelf(); }
    bool RedShowing() const { return redLine->Owner().ActiveSelf(); }
    std::vector<Vector3> GreenPoints() const { return greenLine->lineRenderer->Positions(); }
    std::vector<Vector3> RedPoints() const { return redLine->lineRenderer->Positions(); }
    AudioRecorder& audio() { return host.Audio(); }

    static std::vector<Vector2Int> Squares(const std::vector<std::string>& rows) {
        std::vector<Vector2Int> squares;
        ForEachSquare(rows, [&](Vector2Int square, char) { squares.push_back(square); });
        return squares;
    }
    // Bottom row first, so that a layout whose bottom-left square is a tile has its grid origin there.
    template <typename F>
    static void ForEachSquare(const std::vector<std::string>& rows, F&& visit) {
        const int height = static_cast<int>(rows.size());
        for (int y = 0; y < height; ++y) {
            const std::string& row = rows[height - 1 - y];
            for (int x = 0; x < static_cast<int>(row.size()); ++x)
                if (row[x] != '.') visit(Vector2Int{x, y}, row[x]);
        }
    }

private:
    void MakeLines() {
        auto& numberTemplate = AssetRegistry::Create<Template>("wrongNumber", [] {
            auto root = GameObject::Create("WrongNumber");
            root->AddComponent<WrongNumberView>()->textMesh = root->AddComponent<Label>();
            return root;
        });
        GameObject* green = host.ActiveScene().CreateRoot("GreenLine");
        greenLine = green->AddComponent<GreenLineView>();
        greenLine->lineRenderer = green->AddComponent<LineRenderer>();
        GameObject* red = host.ActiveScene().CreateRoot("RedLine");
        redLine = red->AddComponent<WrongLineView>();
        redLine->lineRenderer = red->AddComponent<LineRenderer>();
        redLine->wrongNumberView = &numberTemplate;
    }
    PopSoundPlayerEvent* MakePopPlayer(const std::string& name, const char* clipPath) {
        auto& event = AssetRegistry::Create<PopSoundPlayerEvent>(name + "Event");
        auto& clip = AssetRegistry::Create<AudioClip>(name + "Clip");
        clip.path = clipPath;
        clip.length = 0.3;
        auto object = GameObject::Create(name);
        auto* player = object->AddComponent<PopSoundPlayer>();
        player->source = object->AddComponent<AudioSource>();
        player->source->clip = &clip;
        player->eventObject = &event;
        host.ActiveScene().AddRoot(std::move(object));
        return &event;
    }

protected:
    // Declared before the scene so that they outlive it.
    std::vector<std::unique_ptr<Sprite>> pictures;
    ShopItem skin;
    ShopStore shop;
    CellLook look;
    Template vanishTemplate;

    SavedSceneFixture saved;
    HeadlessHost& host = saved.host;
    SavedDataDoubleObject& gold = saved.MakeSaved<SavedDataDoubleObject>("Gold", 100);
    SavedDataDoubleObject& goldInGame = saved.MakeSaved<SavedDataDoubleObject>("GoldInGame");
    SavedDataBoolObject& redLineOn = saved.MakeSaved<SavedDataBoolObject>("TurnOnRedLine", true);
    DollarFlyUpController& coins = AssetRegistry::Create<DollarFlyUpController>("DollarFlyUpController");
    CellDestroyedAnimateGenerator* vanish = nullptr;
    GreenLineView* greenLine = nullptr;
    WrongLineView* redLine = nullptr;
    PopSoundPlayerEvent* pop = nullptr;
    PopSoundPlayerEvent* fadePop = nullptr;
    BoardView* board = nullptr;
};

}  // namespace ly
