/*
 * Builds the pet yard by code and switches between it and the board. BuildPetYard runs in a fixed
 * order: BuildWorld makes the world far to the side, then the popups, the templates, the yard's
 * canvas and the background services take pointers from it. The roots of the world, the screen and
 * the services are made inactive, so their components wake only after their fields are filled, and
 * they are handed back for the caller to activate. Saved flags and shared handles are registry
 * assets that several components point at. At run time PetYardScreen::SetShowing swaps only
 * cameras and canvases, so the yard's world goes on while the board shows.
 */
#include "game/yard/pet_yard.h"

#include "ads_analytics/analytic_controller.h"
#include "ads_analytics/analytics_heart.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/ui/gold_view.h"
#include "game/game_services.h"
#include "game/ui/ui_factory.h"
#include "game/yard/pet_popups.h"
#include "game/yard/pet_templates.h"
#include "pets/behaviour/vip_medal_view.h"
#include "pets/eggs/popup_shop_egg.h"
#include "pets/food/particle_food_view.h"
#include "pets/food/popup_shop_food.h"
#include "pets/offline/auto_show_offline_earning.h"
#include "pets/popup/popup_pet.h"
#include "pets/yard/heart_total_views.h"
#include "pets/yard/pet_area_view.h"
#include "platform/engine.h"
#include "rewards/gifts/popup_gift_helper.h"
#include "rewards/reminders/notification_controller.h"
#include "rewards/reminders/notification_daily_schedule.h"
#include "shell/text/localized_texts.h"
#include "shell/text/text_format.h"
#include "shell/ui/popup_queue.h"

namespace ly::game {
namespace {

// The floor picture is 5.4 x 12.8 world units, grass below y = 1.8.
constexpr float kEggY = 0.7f;
// Height of the pets' walking line. PetStore and the left walking anchor both use it, so they stay
// level when it changes.
constexpr float kPetLineY = -2.3f;
// Space kept between a walking pet and the yard's side. It shifts the left anchor inwards and is
// also given to the area as its camera padding.
constexpr float kWalkMargin = 0.55f;
// Length of the medal's looping clip. The drop event is placed at half of it, so changing this
// value also changes how often drops fall.
constexpr float kVipLapSeconds = 20;
constexpr int kVipDrop = 3;

template <typename S>
S& Saved(const std::string& key, decltype(S().defaultValue) defaultValue) {
    auto& saved = AssetRegistry::Create<S>(key);
    saved.sourceData.objTarget = Services().store;
    saved.dataKey = key;
    saved.defaultValue = defaultValue;
    return saved;
}

// The notice texts in every language the texts ship in, English first.
CustomNotificationSetting& NoticeSetting(const std::string& name, int pushId,
                                         const std::vector<std::string>& ids) {
    auto& setting = AssetRegistry::Create<CustomNotificationSetting>(name);
    setting.pushId = pushId;
    // Emptied first, so filling an asset that already holds entries does not double them.
    setting.pushSettings.clear();
    // The title of the first id decides which languages get an entry. With no ids, or when that
    // title is not found, there is no list to walk and the setting ends up with no entries.
    TextLocalizeData* first = ids.empty() ? nullptr : LocalizedTexts::Find(ids.front() + ".title");
    // Both arms give a vector by value, so the loop walks a temporary that lives until the loop
    // ends.
    for (const TextInLanguage& translated : first ? first->data : std::vector<TextInLanguage>{}) {
        SystemLanguage language = translated.language;
        PushSettingForLanguage entry{.language = language};
        for (const std::string& id : ids) {
            TextLocalizeData* title = LocalizedTexts::Find(id + ".title");
            TextLocalizeData* text = LocalizedTexts::Find(id + ".text");
            // An id counts only when both its title and its text are found. With three ids of
            // which one lacks its text, each language gets two pairs. The language's entry is
            // added below even if no pair was found.
            if (title && text) entry.settings.push_back({title->GetText(language), text->GetText(language)});
        }
        setting.pushSettings.push_back(std::move(entry));
    }
    return setting;
}

// The flag of the hint that points at the egg shop. It is separate from
// PassedTutorialBuyEggInShop, which is handed to the popups.
SavedDataBoolObject* PassedEggTutorial() {
    return &Saved<SavedDataBoolObject>("PassedTutorialBuyEgg", false);
}

// "Reach level {0}" while the yard has not opened yet.
class YardLockedView : public Component {
public:
    // The label sits on a node of its own, not on this component's node. Update switches the
    // label's node off when the yard opens, and from the canvas it can still switch it on again.
    Label* label = nullptr;
    PetAreaView* area = nullptr;
    SavedDataIntObject* requireLevelIndex = nullptr;

protected:
    void Update() override {
        bool open = area->IsOpen();
        label->Owner().SetActive(!open);
        // The stored level index counts from zero and players count from one: an index of 4 is
        // shown as level 5. The text is written afresh on each update while locked, so a changed
        // requirement shows at once.
        if (!open)
            label->SetText(FormatText(Text("yard.locked"), {std::to_string(requireLevelIndex->Value() + 1)}));
    }
};

// Makes a child node that spawns copies of `drop`. Only the address of the template is kept, so
// `drop` must outlive the generator. The three generators of the yard share one source of rising
// texts.
GoldGenerator* AddGenerator(GameObject* world, const std::string& name, const Template& drop,
                            TextFlyUpGenerator* texts) {
    GameObject* node = world->CreateChild(name);
    auto* generator = node->AddComponent<GoldGenerator>();
    generator->template_ = &drop;
    generator->textFlyUpGenerator = texts;
    return generator;
}

// The medal at the yard's corner: it bobs, and once a lap drops hearts or gold beside it.
void AddVipMedal(GameObject& world, PetAreaView& area) {
    GameObject* node = world.CreateChild("VipMedal");
    node->GetTransform().SetLocalPosition({1.9f, 1.25f, 0});
    auto* medal = node->AddComponent<VipMedalView>();
    // The picture and its animation sit on this child. The medal's node and the drop point beside
    // it therefore keep still while the picture bobs.
    medal->view = node->CreateChild("View");
    medal->view->GetTransform().SetLocalScale(Vector3::One() * 0.9f);
    auto* picture = medal->view->AddComponent<SpriteRenderer>();
    picture->sprite = Sprite::Load("pictures/icons/trophy.png");
    picture->sortingOrder = kYardEggOrder;
    auto* anim = medal->view->AddComponent<Animator>();
    TweenClip lap{.name = "Lap", .duration = kVipLapSeconds, .loop = true};
    TweenTrack bob{.property = TweenProperty::Position, .from = {0, 0, 0}, .to = {0, 0.12f, 0}};
    // Two bobs a lap: with a lap of 20 seconds the picture is 0.12 up at 5 and 15 seconds and back
    // down at 0, 10 and 20. The curve ends where it starts, so the loop repeats without a jump.
    bob.curve = AnimationCurve({{0, 0}, {0.25f, 1}, {0.5f, 0}, {0.75f, 1}, {1, 0}});
    lap.tracks.push_back(bob);
    // Half of 20 seconds puts the event at 10 seconds, when the picture is at its lowest, and once
    // in each lap.
    lap.events.push_back({kVipLapSeconds * 0.5f, "Drop"});
    anim->AddClip(lap);
    anim->defaultClip = "Lap";
    auto* method = medal->view->AddComponent<AnimatorMethod>();
    method->method.Bind([medal] { medal->GenerateHeart(kVipDrop); });
    // The clip knows its events only by name. This passes "Drop" on to the method bound above, and
    // other names are ignored, so the string here must match the one in the clip.
    anim->OnAnimationEvent.Subscribe([method](const std::string& name) {
        if (name == "Drop") method->InvokeMethod();
    });
    medal->petAreaViewInstance = area.instanceObject;
    GameObject* point = node->CreateChild("DropPoint");
    point->GetTransform().SetLocalPosition({-0.2f, -0.4f, 0});
    medal->heartGeneratePoint = &point->GetTransform();
    medal->distanceGenerate = 0.4f;
}

// What the later steps of BuildPetYard need from the built world. These are plain pointers to
// objects in the scene, so copying or dropping this struct destroys nothing.
struct World {
    GameObject* root = nullptr;
    Camera* camera = nullptr;
    PetAreaView* area = nullptr;
    ParticleFoodView* particles = nullptr;
};

World BuildWorld(Scene& scene, const PetContent& content) {
    GameServices& services = Services();
    World world;
    world.root = scene.CreateRoot("PetYard");
    // Switched off before the first component is added. A component waking halfway through this
    // function would find fields that are still null.
    world.root->SetActive(false);
    world.root->GetTransform().SetPosition({kYardOriginX, 0, 0});
    auto* area = world.root->AddComponent<PetAreaView>();
    world.area = area;

    GameObject* floor = world.root->CreateChild("Floor");
    area->floorView = floor->AddComponent<SpriteRenderer>();
    area->floorView->sprite = Sprite::Load("pictures/backgrounds/yard.png");
    area->floorView->sortingOrder = kYardFloorOrder;

    GameObject* cameraNode = world.root->CreateChild("YardCamera");
    cameraNode->GetTransform().SetLocalPosition({0, 0, -10});
    world.camera = cameraNode->AddComponent<Camera>();
    world.camera->depth = 5;
    world.camera->backgroundColor = Color::FromHex(0xbfe6ff);
    area->cam = world.camera;

    // Groups all that belongs to the egg's place, so its children are placed relative to y = 0.7:
    // the shadow lies at 0.2 and the countdown at -0.15, both on the grass below 1.8.
    area->eggArea = world.root->CreateChild("EggArea");
    area->eggArea->GetTransform().SetLocalPosition({0, kEggY, 0});
    GameObject* shadow = area->eggArea->CreateChild("Shadow");
    shadow->GetTransform().SetLocalPosition({0, -0.5f, 0});
    shadow->GetTransform().SetLocalScale(Vector3::One() * 1.4f);
    auto* shadowPicture = shadow->AddComponent<SpriteRenderer>();
    shadowPicture->sprite = Sprite::Load("pictures/ui/shadow.png");
    // One below the eggs, so the shadow is drawn under the egg and the nest but still over the
    // floor.
    shadowPicture->sortingOrder = kYardEggOrder - 1;
    area->eggStore = area->eggArea->CreateChild("EggStore");
    GameObject* time = area->eggArea->CreateChild("Time");
    time->GetTransform().SetLocalPosition({0, -0.85f, 0});
    auto* timeView = time->AddComponent<TimeView>();
    timeView->groupStore = time->CreateChild("Group");
    timeView->textView = timeView->groupStore->AddComponent<Label>();
    timeView->textView->fontSize = 40;
    timeView->textView->bold = true;
    timeView->textView->outline = true;
    timeView->textView->outlineColor = Color::FromHex(0x5a3d1e);
    timeView->textView->sortingOrder = kYardTextOrder;
    area->timeView = timeView;

    GameObject* buy = area->eggArea->CreateChild("BuyEgg");
    auto* buyEgg = buy->AddComponent<ButtonBuyEgg>();
    // The nest is enlarged on a node of its own. Scaling the button's node by 1.8 instead would
    // enlarge the text too and push it from 0.85 to 1.53 below the egg's place.
    GameObject* nest = buy->CreateChild("Nest");
    nest->GetTransform().SetLocalScale(Vector3::One() * 1.8f);
    buyEgg->spriteRenderer = nest->AddComponent<SpriteRenderer>();
    buyEgg->spriteRenderer->sprite = Sprite::Load("pictures/eggs/nest.png");
    buyEgg->spriteRenderer->sortingOrder = kYardEggOrder;
    GameObject* buyText = buy->CreateChild("Text");
    // The same offset as the countdown's, so the two texts would cover each other if both were
    // shown.
    buyText->GetTransform().SetLocalPosition({0, -0.85f, 0});
    auto* buyLabel = buyText->AddComponent<Label>();
    buyLabel->text = Text("yard.buy_egg");
    buyLabel->fontSize = 34;
    buyLabel->bold = true;
    buyLabel->outline = true;
    buyLabel->outlineColor = Color::FromHex(0x5a3d1e);
    buyLabel->sortingOrder = kYardTextOrder;
    area->buttonBuyEgg = buyEgg;

    area->petStore = world.root->CreateChild("PetStore");
    area->petStore->GetTransform().SetLocalPosition({0, kPetLineY, 0});
    GameObject* minAnchor = world.root->CreateChild("MinPetAnchor");
    // The floor is 5.4 wide, so its left edge is at -2.7 from the yard's middle. With the margin
    // of 0.55 the anchor stands at -2.15, which is 997.85 in the world.
    minAnchor->GetTransform().SetLocalPosition({-2.7f + kWalkMargin, kPetLineY, 0});
    area->minPetAnchor = &minAnchor->GetTransform();
    area->camPaddingWidth = kWalkMargin;

    GameObject* texts = world.root->CreateChild("Texts");
    // Made before the drop generators because all three of them are given this pointer.
    auto* textGenerator = texts->AddComponent<TextFlyUpGenerator>();
    textGenerator->template_ = &YardTextTemplate();
    area->textFlyUpGenerator = textGenerator;
    area->heartGenerator =
        AddGenerator(world.root, "HeartDrops",
                     DropTemplate("HeartDrop", "pictures/icons/heart.png", services.heart), textGenerator);
    area->goldGenerator =
        AddGenerator(world.root, "GoldDrops",
                     DropTemplate("GoldDrop", "pictures/icons/coin.png", services.gold), textGenerator);
    // A tap on the bonus bag offers more gold, doubled behind a rewarded advert.
    auto& giftHelper = AssetRegistry::Create<PopupGiftHelper>("YardGiftHelper");
    giftHelper.popupEvent = services.popupEvent;
    giftHelper.moneyStoreObject = services.gold;
    // Copied out of the settings because the tap handler runs long after this function has
    // returned. The handler holds the number by value, so a later change to bonusDropGold does not
    // reach it, while giftHelper refers to the registry's asset and not to a local.
    const double bonusGold = content.yard.bonusDropGold;
    const Template& bonus = BonusDropTemplate("BonusDrop", "pictures/icons/money_bag.png", services.gold,
                                              [&giftHelper, bonusGold] { giftHelper.OpenGold(bonusGold); });
    area->bigGoldBonusGenerator = AddGenerator(world.root, "BonusDrops", bonus, textGenerator);

    GameObject* swap = world.root->CreateChild("Swap");
    auto* swapView = swap->AddComponent<ParticleSwapView>();
    swapView->ps = swap->AddComponent<ParticleBurst>();
    swapView->ps->sprite = Sprite::Load("pictures/icons/sparkles.png");
    swapView->ps->startSize = 0.35f;
    swapView->ps->minSpeed = 1;
    swapView->ps->maxSpeed = 3;
    swapView->ps->sortingOrder = kYardDropOrder;
    area->particleSwapView = swapView;

    GameObject* foodParticles = world.root->CreateChild("FoodParticles");
    world.particles = foodParticles->AddComponent<ParticleFoodView>();
    world.particles->template_ = &FoodParticleTemplate();
    // Food particles are made under this node, so they belong to the yard's world and not to the
    // pet being fed.
    world.particles->templateParent = foodParticles;
    world.particles->instance = &AssetRegistry::Create<ParticleFoodInstance>("ParticleFoodInstance");

    AddVipMedal(*world.root, *area);

    auto* heartMilestones = world.root->AddComponent<AnalyticsHeart>();
    heartMilestones->heartStore = services.heart;
    // Kept in the saved data, so what was last posted is still known after a restart.
    heartMilestones->oldPostedValue = &Saved<SavedDataDoubleObject>("OldPostedHeart", 0.0);
    heartMilestones->steps = content.yard.heartMilestones;
    // The controller is looked up at each report and not held, so it may be created after the
    // yard. While there is none, the report is dropped.
    heartMilestones->reportAction.Bind([](std::uint64_t hearts) {
        if (auto* analytics = AnalyticController::Instance()) analytics->LogUserGotHeart(hearts);
    });

    GameObject* bannerMark = world.root->CreateChild("BannerMark");
    area->bannerSizeView = world.root->AddComponent<BannerSizeView>();
    area->bannerSizeView->adsManager = services.adsManager;
    area->bannerSizeView->bannerPlaceHolder = bannerMark;

    area->instanceObject = &AssetRegistry::Create<PetAreaViewInstance>("PetAreaViewInstance");
    area->ownedFirstEgg = &Saved<SavedDataBoolObject>("OwnedFirstEgg", false);
    area->petDataStore = content.pets;
    area->eggDataStore.objTarget = content.eggs;
    area->levelIndex = services.levelIndex;
    area->requireLevelIndex = services.requireLevelIndexToGetPet;
    area->notificationManager.objTarget = services.notificationManager;
    area->notificationSetting =
        &NoticeSetting("EggReadyNotice", content.yard.eggNoticeId, {"notify.egg_ready"});
    // BuildPetYard gives this same object to the NotificationController, so a change made by one
    // side is seen by the other.
    area->flagCanRequestNotification = &Saved<SavedDataBoolObject>("CanRequestNotification", false);
    area->timeLengthToGenerateBonusGold = content.yard.timeLengthToGenerateBonusGold;
    return world;
}

Button* BarButton(GameObject* bar, const std::string& name, const std::string& icon, const std::string& text,
                  float x, std::function<void()> onClick) {
    Button* button = MakeButton(bar, name, "pictures/ui/button_blue.png", "",
                                {{0.5f, 0}, {x, 88}, {165, 120}}, std::move(onClick));
    MakeImage(&button->Owner(), "Icon", icon, {{0.5f, 0.5f}, {0, 16}, {62, 62}});
    Label* label = MakeLabel(&button->Owner(), "Text", text, {{0.5f, 0}, {0, 24}, {150, 34}}, 26);
    label->sizeGroup = "yard.bar";
    label->outline = true;
    label->outlineColor = Color{0, 0, 0, 0.35f};
    return button;
}

// The hearts total, the player's score: a tap opens the score table, which a pointer shows the way
// to until the player has been there.
void BuildHeartTotal(GameObject& canvas, const PetContent& content) {
    GameServices& services = Services();
    // Made without a handler, because the handler needs the two components that are added to this
    // button further down. It is bound at the end.
    Button* total = MakeButton(&canvas, "HeartTotal", "pictures/ui/panel_header.png", "",
                               {{1, 1}, {-150, -160}, {260, 72}});
    MakeImage(&total->Owner(), "HeartIcon", "pictures/icons/heart.png", {{0, 0.5f}, {40, 0}, {66, 66}});
    Label* hearts = MakeLabel(&total->Owner(), "HeartText", "0", {{0, 0.5f}, {155, 0}, {170, 56}}, 40);
    // GoldView shows whichever store it is given, here the hearts.
    auto* heartView = hearts->Owner().AddComponent<Ui::GoldView>();
    heartView->target = services.heart;
    heartView->textView = hearts;
    auto* flag = total->Owner().AddComponent<TotalHeartFlagView>();

    // Holds the hand and its text together, so the tutorial shows or hides both through one node.
    GameObject* pointer = MakeNode(&canvas, "ScoreTablePointer", nullptr);
    MakeImage(pointer, "Hand", "pictures/icons/hand.png", {{1, 1}, {-150, -232}, {56, 56}});
    // The right edge falls at -204 + 172 = -32, so the text ends 32 units short of the canvas's
    // edge. A longer translation has to fit the box of 344, as moving it right uses up that
    // margin.
    Label* hint = MakeLabel(pointer, "Text", Text("yard.score_pointer"), {{1, 1}, {-204, -282}, {344, 40}},
                            28, Color::FromHex(0xfff4c2));
    hint->outline = true;
    hint->outlineColor = Color::FromHex(0xd84315);
    auto* tutorial = total->Owner().AddComponent<LeaderboardTutorialView>();
    tutorial->tutView = pointer;
    tutorial->levelIndex = services.levelIndex;
    tutorial->minLevelIndexToShow = content.yard.scoreTablePointerLevelIndex;
    tutorial->passedTutorial = &Saved<SavedDataBoolObject>("PassedTutorialLeaderboard", false);
    // The pointer is marked as done before the table opens, and on each tap, not only the first.
    total->onClick.Bind([flag, tutorial] {
        tutorial->OnPassedTut();
        flag->ShowLeaderboard();
    });
}

GameObject* BuildYardCanvas(Scene& scene, const World& world, const YardPopups& popups, PetYardScreen* screen,
                            const PetContent& content) {
    GameServices& services = Services();
    GameObject* canvas = MakeCanvas(scene, "YardCanvas", 15);
    GameObject* tapNode = MakeNode(canvas, "TapArea");
    auto* surface = tapNode->AddComponent<Image>();
    // Fully transparent, yet still a raycast target: the image is there only to catch taps on the
    // yard, and without it the tap area would have nothing to be hit.
    surface->color = Color{1, 1, 1, 0};
    surface->raycastTarget = true;
    auto* tap = tapNode->AddComponent<YardTapArea>();
    tap->cam = world.camera;
    tap->yardRoot = world.root;

    Label* locked = MakeLabel(canvas, "Locked", "", {{0.5f, 0.5f}, {0, 120}, {620, 60}}, 34);
    locked->outline = true;
    locked->outlineColor = Color::FromHex(0x5a3d1e);
    auto* lockedView = canvas->AddComponent<YardLockedView>();
    lockedView->label = locked;
    lockedView->area = world.area;
    lockedView->requireLevelIndex = services.requireLevelIndexToGetPet;

    BuildHeartTotal(*canvas, content);

    Image* bar =
        MakeImage(canvas, "Bar", "", {{0.5f, 0}, {0, 90}, {720, 180}}, Color{0.35f, 0.6f, 0.25f, 0.85f});
    // The bar takes taps as well, so that a finger landing in the gap between two buttons does not
    // act on the yard behind it.
    bar->raycastTarget = true;
    GameObject* barNode = &bar->Owner();
    // Copied into locals so the handlers hold the popups themselves. Capturing `popups` by
    // reference would leave them with a dangling reference, as they outlive the caller's struct.
    PopupShopEgg* eggShop = popups.eggShop;
    PopupShopFood* foodShop = popups.foodShop;
    PopupPet* pets = popups.pets;
    Button* eggs = BarButton(barNode, "Eggs", "pictures/eggs/egg_common.png", Text("yard.bar_eggs"), -270,
                             [eggShop] { eggShop->Open(); });
    BarButton(barNode, "Food", "pictures/foods/bone.png", Text("yard.food_shop"), -90,
              [foodShop] { foodShop->Open(); });
    BarButton(barNode, "Pets", "pictures/icons/heart_sparkling.png", Text("yard.pets"), 90,
              [pets] { pets->Open(); });
    BarButton(barNode, "Board", "pictures/icons/puzzle.png", Text("yard.board"), 270,
              [screen] { screen->Hide(); });

    Image* dot =
        MakeImage(&eggs->Owner(), "RedDot", "pictures/ui/red_dot.png", {{1, 1}, {-16, -16}, {34, 34}});
    auto* redDot = eggs->Owner().AddComponent<RedDotEgg>();
    redDot->goldStore = services.gold;
    redDot->dotView = &dot->Owner();
    redDot->petArea = world.area->instanceObject;
    redDot->eggDataStore = content.eggs;

    // Stands just above the Eggs button, whose top is at 148, since the text starts at 152. It is
    // centred on -240 and not on the button's -270: 200 wide, it would otherwise reach -370, past
    // the bar's left edge at -360.
    Label* pointer = MakeLabel(barNode, "EggShopPointer", Text("yard.tap_here"),
                               {{0.5f, 0}, {-240, 172}, {200, 40}}, 30, Color::FromHex(0xfff4c2));
    pointer->outline = true;
    pointer->outlineColor = Color::FromHex(0xd84315);
    auto* hint = eggs->Owner().AddComponent<TutorialClickToOpenShopBuyEggView>();
    hint->tutView = &pointer->Owner();
    hint->passedTutorial = PassedEggTutorial();
    hint->petDataStore = content.pets;
    hint->redDotEggView = redDot;
    hint->gold = services.gold;
    eggs->onClick.Bind([hint] { hint->OnPassedTut(); });
    return canvas;
}

}  // namespace

void PetYardScreen::Show() { SetShowing(true); }

void PetYardScreen::Hide() { SetShowing(false); }

// The single place where the two sides swap, used by Show, Hide and Awake. The camera and canvases
// may be null and are then skipped, but the entries of boardCanvases must not be.
void PetYardScreen::SetShowing(bool yard) {
    _showing = yard;
    // Only the camera component is turned off. The yard's world stays active, so eggs and pets
    // carry on while the board shows.
    if (yardCamera) yardCamera->SetEnabled(yard);
    if (yardCanvas) yardCanvas->SetActive(yard);
    if (entryCanvas) entryCanvas->SetActive(!yard);
    // Hidden, not deactivated: their routines (allowances, a running challenge) go on underneath.
    for (GameObject* canvas : boardCanvases) {
        auto* group = canvas->GetComponent<CanvasGroup>();
        // The first switch adds the group where a canvas has none, and later switches find it
        // again.
        if (!group) group = canvas->AddComponent<CanvasGroup>();
        group->alpha = yard ? 0.f : 1.f;
        // Needed besides the alpha: an invisible canvas would still catch taps meant for the yard.
        // Showing the board sets the alpha to full, so another fade on the same group would be
        // overwritten.
        group->blocksRaycasts = !yard;
    }
}

// Needs Services() filled, petContent included, and a popupCanvas that is not null. The caller
// still has to activate the returned roots, and to fill the screen's boardCanvases, which stay
// empty here.
PetYard BuildPetYard(Scene& scene, GameObject* popupCanvas) {
    GameServices& services = Services();
    PetContent& content = *services.petContent;
    PetYard yard;
    World world = BuildWorld(scene, content);
    yard.area = world.area;

    YardPopupWiring wiring{
        .content = &content,
        .petAreaViewInstance = world.area->instanceObject,
        .completedTutorialBuyFood = &Saved<SavedDataBoolObject>("CompletedTutorialBuyFood", false),
        .passedTutorialBuyEggInShop = &Saved<SavedDataBoolObject>("PassedTutorialBuyEggInShop", false),
        .buyMultipleTimeValue = &Saved<SavedDataIntObject>("BuyFoodMultipleTime", 1)};
    // Only counts above zero pass: the default of 1 does, 0 and negative ones do not. The rule is
    // set before the popups that use the value are built.
    wiring.buyMultipleTimeValue->acceptable = [](std::int32_t v) { return v > 0; };
    YardPopups popups = BuildYardPopups(popupCanvas, wiring);
    // The empty nest under "Buy an egg" leads to the shop, as the bar's button does.
    world.area->buttonBuyEgg->onClick.Bind([eggShop = popups.eggShop] { eggShop->Open(); });
    // Has to follow BuildWorld, as the templates are given the particle instance made there. The
    // yard's middle is the same x at which the world's root was placed, so the two must change
    // together.
    AssignYardTemplates(content,
                        {.settings = &content.yard,
                         .foods = content.foods,
                         .particleFoodInstance = world.particles->instance,
                         .completedTutorialFeed = &Saved<SavedDataBoolObject>("CompletedTutorialFeed", false),
                         .popupEvent = services.popupEvent,
                         .popupShopFood = &AssetRegistry::Create<Template>("PopupShopFood"),
                         .popupTimeTravel = &AssetRegistry::Create<Template>("PopupTimeTravel"),
                         .yardMiddleX = kYardOriginX});

    GameObject* screenNode = scene.CreateRoot("PetYardScreen");
    // PetYardScreen hides the yard as it wakes. Were the node active here, that would happen
    // before the camera and canvases below are set, and the yard's canvas would stay on.
    screenNode->SetActive(false);
    yard.screen = screenNode->AddComponent<PetYardScreen>();
    yard.screen->yardCamera = world.camera;
    // The screen must already exist, since the Board button's handler keeps the pointer to it.
    yard.screen->yardCanvas = BuildYardCanvas(scene, world, popups, yard.screen, content);
    // The flag view is made deep inside BuildHeartTotal, so it is fetched from the canvas instead
    // of being passed back. The argument includes inactive children in the search.
    yard.heartTotal = yard.screen->yardCanvas->GetComponentInChildren<TotalHeartFlagView>(true);
    // A canvas apart from the yard's, because SetShowing always has one of the two on and the
    // other off.
    GameObject* entry = MakeCanvas(scene, "YardEntryCanvas", 10);
    Button* open = MakeButton(entry, "PetYard", "pictures/ui/button_orange.png", "",
                              {{1, 1}, {-80, -200}, {120, 120}}, [screen = yard.screen] { screen->Show(); });
    MakeImage(&open->Owner(), "Icon", "pictures/icons/pet_yard.png", {{0.5f, 0.5f}, {0, 8}, {80, 80}});
    AddRoundButtonCaption(*open, Text("yard.open"), {0, -6}, {136, 36});
    yard.screen->entryCanvas = entry;

    // A root of its own, which SetShowing does not touch, so these services do not stop when the
    // player changes screens.
    GameObject* services_ = scene.CreateRoot("PetYardServices");
    services_->SetActive(false);
    auto* offline = services_->AddComponent<AutoShowOfflineEarning>();
    offline->dataStore.objTarget = services.store;
    offline->popupEvent = services.popupEvent;
    offline->heart = services.heart;
    offline->petDataStore = content.pets;
    offline->goldFactor = content.yard.offlineGoldFactor;
    offline->maxMin = content.yard.offlineMaxMin;
    // Taken from the canvas that was passed in, so the PopupQueue has to be on that very node, not
    // on a child of it.
    offline->popupQueue = popupCanvas->GetComponent<PopupQueue>();
    yard.offline = offline;
    auto* reminders = services_->AddComponent<NotificationDailySchedule>();
    reminders->dataStore.objTarget = services.store;
    reminders->notificationManager = services.notificationManager;
    // Three ids give each language up to three texts in one setting, under a single notice id. The
    // languages come from reminder_1, so one that only reminder_2 has is left out.
    reminders->notificationSetting =
        &NoticeSetting("DailyReminder", content.yard.reminderNoticeId,
                       {"notify.reminder_1", "notify.reminder_2", "notify.reminder_3"});
    reminders->instanceObject =
        &AssetRegistry::Create<NotificationDailyScheduleInstance>("NotificationDailyScheduleInstance");
    yard.reminders = reminders;
    auto* permission = services_->AddComponent<NotificationController>();
    permission->notificationManager = services.notificationManager;
    permission->flagCanRequestPermission = world.area->flagCanRequestNotification;
    permission->popupEvent = services.popupEvent;

    // The screen shows its canvases itself when it wakes.
    yard.roots = {world.root, screenNode, services_};
    return yard;
}

}  // namespace ly::game
