/*
 * Turns the board layouts of a folder into registered templates, each with a factory that builds a
 * complete board. MakeBoardTemplates reads the folder, logs what could not be used and hands the
 * remaining layouts to MakeTemplate. When a factory runs, BuildBoard makes the root with its
 * BoardView, hangs the tile store, the two line nodes and the vanish node under it, and then ties
 * these and the shared services to the view. The services are looked up at that point, so they
 * must be set up before the first board is built.
 */
#include "game/prefabs/board_templates.h"

#include <vector>

#include "connect/board/board_view.h"
#include "connect/cells/cell_destroyed_animate_generator.h"
#include "connect/cells/cell_store_builder.h"
#include "connect/effects/green_line_view.h"
#include "connect/effects/wrong_line_view.h"
#include "connect/effects/wrong_number_view.h"
#include "connect/levels/board_template_set.h"
#include "game/game_services.h"

namespace ly::game {

namespace {

// Lines and numbers draw over the tiles, which draw at order 0.
constexpr int kLineOrder = 20;

// Where tiles may lie on the 720 x 1280 layout, clear of the buttons: the column between the side
// buttons, from under the special couple's offer down to the help buttons, and the full width below
// the side buttons. In canvas units from the top left, then as fractions from the bottom left.
std::vector<Rect> BoardAreas() {
    constexpr float kWidth = 720, kHeight = 1280;
    constexpr float kAboveHelps = 960;
    struct Box {
        float left, top, right, bottom;
    };
    std::vector<Rect> areas;
    // The y axis flips here, so a box's bottom edge, not its top, gives the y of the result. The
    // first box becomes x 136/720 = 0.189, y 1 - 960/1280 = 0.25, width 440/720 = 0.611 and height
    // 708/1280 = 0.553. Both boxes end at 960, so both areas start at y 0.25.
    for (const Box& box : {Box{136, 252, 576, kAboveHelps}, Box{8, 408, 712, kAboveHelps}})
        areas.push_back({box.left / kWidth, 1 - box.bottom / kHeight, (box.right - box.left) / kWidth,
                         (box.bottom - box.top) / kHeight});
    return areas;
}

// Used for the board's tiles and for the vanish effect alike, so a popping tile has the same
// pictures and materials as the one it replaces.
CellLook TileLook() {
    CellLook look;
    // The look keeps the address of the registry's object, so that object has to outlive every
    // look made here.
    look.materialCacheHelper = &AssetRegistry::Create<MaterialCacheHelper>("TileMaterials");
    look.defaultMatSetting.brightnessFactor = 1.0f;
    look.highLightMatSetting.brightnessFactor = 1.45f;
    look.tilePicture = Sprite::Load("pictures/ui/tile.png");
    look.hintPicture = Sprite::Load("pictures/ui/tile_hint.png");
    look.specialPicture = Sprite::Load("pictures/ui/tile_special.png");
    look.boardAreas = BoardAreas();
    return look;
}

// Long enough for the swell-and-fade to read as the tile popping.
constexpr float kVanishSeconds = 0.35f;

const Template& VanishTemplate() {
    return AssetRegistry::Create<Template>("CellVanish",
                                           [] { return BuildCellDestroyedAnim(TileLook(), kVanishSeconds); });
}

const Template& WrongNumberTemplate() {
    return AssetRegistry::Create<Template>("WrongNumber", [] {
        auto root = GameObject::Create("WrongNumber");
        auto* label = root->AddComponent<Label>();
        label->fontSize = 40;
        label->characterSize = 0.01f;
        // One above the lines, 21 against 20, so the red line cannot cover the number.
        label->sortingOrder = kLineOrder + 1;
        label->color = Color::FromHex(0xd32f2f);
        label->outline = true;
        label->outlineColor = Color::White();
        auto* number = root->AddComponent<WrongNumberView>();
        number->textMesh = label;
        return root;
    });
}

LineRenderer* AddLine(GameObject& node, Color color) {
    auto* line = node.AddComponent<LineRenderer>();
    line->width = 0.14f;
    line->color = color;
    line->sortingOrder = kLineOrder;
    return line;
}

std::unique_ptr<GameObject> BuildBoard(const BoardTemplate& layout) {
    GameServices& services = Services();
    auto root = GameObject::Create("Board");
    auto* board = root->AddComponent<BoardView>();

    std::vector<Vector2Int> squares;
    squares.reserve(layout.tiles.size());
    // Keeps the squares in the layout's order and changes only their type to the one
    // BuildCellStore takes.
    for (const TemplateSquare& square : layout.tiles) squares.push_back({square.x, square.y});
    root->AddChild(BuildCellStore(squares, TileLook()));

    GameObject* green = root->CreateChild("GreenLine");
    auto* greenView = green->AddComponent<GreenLineView>();
    greenView->lineRenderer = AddLine(*green, Color::FromHex(0x43c15a));
    GameObject* red = root->CreateChild("RedLine");
    auto* redView = red->AddComponent<WrongLineView>();
    redView->lineRenderer = AddLine(*red, Color::FromHex(0xe53935));
    // The view gets the template itself, not a finished label, so a number object still has to be
    // made from it when one is to be shown.
    redView->wrongNumberView = &WrongNumberTemplate();

    GameObject* vanish = root->CreateChild("CellDestroyedEffects");
    auto* vanishGenerator = vanish->AddComponent<CellDestroyedAnimateGenerator>();
    vanishGenerator->template_ = &VanishTemplate();

    // Wired last, since the view needs the child components made above. The service objects are
    // the shared ones, so what they hold, such as the gold, does not start afresh with a new
    // board.
    board->cellDestroyedAnimateGenerator = vanishGenerator;
    board->dataSource = services.store;
    board->turnOnRedLineConfig = services.turnOnRedLine;
    board->greenLineView.objTarget = greenView;
    board->redLineView.objTarget = redView;
    board->goldData = services.gold;
    board->goldInGameData = services.goldInGame;
    board->dollarFlyUpController = services.dollarFlyUpController;
    board->shopStore = services.shopStore;
    board->popSoundPlayerEvent = services.popSoundPlayerEvent;
    board->popSoundFadeInPlayerEvent = services.popSoundFadeInPlayerEvent;
    return root;
}

const Template* MakeTemplate(const BoardTemplate& layout) {
    // The prefix keeps the two lists apart in the registry: number 12 becomes "Level12" in one and
    // "Loop12" in the other. Within one list the numbers must differ for the names to differ.
    const std::string name =
        (layout.list == BoardTemplateList::LevelUp ? "Level" : "Loop") + std::to_string(layout.number);
    // The layout is captured by value because the set it comes from is a local of
    // MakeBoardTemplates and is gone by the time a later copy is built. A captured reference would
    // dangle.
    return &AssetRegistry::Create<Template>(name, [layout] { return BuildBoard(layout); });
}

}  // namespace

BoardTemplates MakeBoardTemplates(const std::string& levelsFolder) {
    // A faulty file costs only its own template: the faults are logged and the good layouts go on
    // below.
    BoardTemplateSet set = ReadBoardTemplateFolder(levelsFolder);
    for (const TemplateFault& fault : set.faults) Log::Error("Board template left out: " + fault.ToString());
    BoardTemplates templates;
    // Both result lists keep the order of the set, so a position in the set is the same position
    // in the result.
    for (const BoardTemplate& layout : set.levelUp) templates.levelUp.push_back(MakeTemplate(layout));
    for (const BoardTemplate& layout : set.loop) templates.loop.push_back(MakeTemplate(layout));
    return templates;
}

}  // namespace ly::game
