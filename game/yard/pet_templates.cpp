/*
 * Builds in code the object trees that the yard spawns: eggs, pets, drops, food particles and
 * floating text. The public functions hand AssetRegistry a name and a builder lambda that
 * assembles a GameObject tree, wires its components to each other and returns it.
 * AssignYardTemplates stores the resulting template addresses in the egg and pet data, while the
 * others return a reference. The builders and the event handlers bound inside them keep raw
 * pointers to data, stores and popups, so those objects must outlive the templates and whatever is
 * built from them.
 */
#include "game/yard/pet_templates.h"

#include <cmath>

#include "connect/effects/text_fly_up.h"
#include "foundation/popup/popup_event.h"
#include "foundation/saved/money_store_object.h"
#include "game/game_services.h"
#include "pets/behaviour/gold_generator.h"
#include "pets/behaviour/pet_view.h"
#include "pets/eggs/egg_view.h"
#include "pets/food/particle_food_view.h"
#include "platform/engine.h"

namespace ly::game {
namespace {

// Set on the pet's root, so it also stretches the local offsets of the nodes below: a bubble at
// height 0.75 sits 0.75 * 1.35 = 1.01 units up.
constexpr float kPetScale = 1.35f;
// Set on the egg's body alone, so the label beside the body keeps its own size and offset.
constexpr float kEggScale = 1.6f;
constexpr float kWalkLap = 0.5f;  // seconds of one step of the gait

// Overwrites the node's local scale, and children of the node inherit it. An animation with a
// scale track on the same node has to end at this scale or the picture changes size.
SpriteRenderer* AddPicture(GameObject& node, Sprite* sprite, int order, float scale = 1) {
    auto* picture = node.AddComponent<SpriteRenderer>();
    picture->sprite = sprite;
    picture->sortingOrder = order;
    node.GetTransform().SetLocalScale(Vector3::One() * scale);
    return picture;
}

Label* AddWorldLabel(GameObject& node, const std::string& text, float fontSize, Color color, int order) {
    auto* label = node.AddComponent<Label>();
    label->text = text;
    label->fontSize = fontSize;
    label->bold = true;
    label->color = color;
    label->outline = true;
    label->outlineColor = Color::FromHex(0x5a3d1e);
    label->characterSize = 0.01f;
    label->sortingOrder = order;
    return label;
}

// Keeps a pet's bubble or pointer on the side of the pet that faces the yard's middle, so that a pet
// at the yard's edge does not push it out of view. A positive offset moves the node inwards; a label's
// text is laid out from the node towards the middle. Within centreBand of the middle a label is
// centred on the pet instead: laid out to one side from there, a long wording ran off the other edge.
class TowardsYardMiddle : public Component {
public:
    // World x, since it is compared with the parent's world position.
    float middleX = 0;
    float offset = 0;      // world units from the parent's x
    // Counts only when a label is set; a node without one takes a side even close to the middle.
    float centreBand = 0;  // world units either side of the middle
    Label* label = nullptr;

protected:
    // Works from the parent's current world x each time, so the node changes sides when the pet
    // crosses the middle. With the middle at 0 and an offset of 0.6, a pet at x = 2 gets its
    // bubble at 1.4 and a pet at x = -2 gets it at -1.4.
    void LateUpdate() override {
        Transform* parent = GetTransform().Parent();
        if (!parent) return;
        Vector3 anchor = parent->Position();
        Vector3 position = GetTransform().Position();
        if (label && std::fabs(anchor.x - middleX) <= centreBand) {
            position.x = anchor.x;
            label->alignment = TextAlignment::MiddleCenter;
        } else {
            // A parent exactly at the middle counts as being on the left, so its node goes to the
            // right.
            const float inwards = anchor.x > middleX ? -1.f : 1.f;
            position.x = anchor.x + inwards * offset;
            if (label)
                label->alignment = inwards < 0 ? TextAlignment::MiddleRight : TextAlignment::MiddleLeft;
        }
        // Only x was changed, so the height given by the node's local position stays, while its
        // local x is replaced.
        GetTransform().SetPosition(position);
    }
};

// A walk step: root motion forward, a hop up and down, a rock from side to side. The root motion
// moves the whole pet; the hop and rock play on the body so the pet never slides.
TweenClip WalkClip(float speed) {
    // One lap covers speed * kWalkLap: at 0.9 that is 0.45 units in half a second. A negative
    // speed steps to the left.
    TweenClip clip{.name = "Walk", .duration = kWalkLap, .loop = true};
    clip.tracks.push_back({.property = TweenProperty::Position,
                           .from = {0, 0, 0},
                           .to = {speed * kWalkLap, 0, 0},
                           .rootMotion = true});
    TweenTrack hop{.property = TweenProperty::Position, .from = {0, 0, 0}, .to = {0, 0.14f, 0}};
    // The curve blends between from and to, and ends where it began so that the loop has no jump
    // at the seam.
    hop.curve = AnimationCurve({{0, 0}, {0.5f, 1}, {1, 0}});
    clip.tracks.push_back(hop);
    TweenTrack rock{.property = TweenProperty::Rotation, .from = {-7, 0, 0}, .to = {7, 0, 0}};
    // Starts and ends at 0.5, which is halfway between -7 and 7 and thus upright; the lean reaches
    // 7 at a quarter of the lap and -7 at three quarters.
    rock.curve = AnimationCurve({{0, 0.5f}, {0.25f, 1}, {0.75f, 0}, {1, 0.5f}});
    clip.tracks.push_back(rock);
    return clip;
}

// Standing: a slow breath.
TweenClip IdleClip() {
    TweenClip clip{.name = "Idle", .duration = 1.2f, .loop = true};
    TweenTrack breath{.property = TweenProperty::Scale, .from = {1, 1, 1}, .to = {1.04f, 0.95f, 1}};
    breath.curve = AnimationCurve({{0, 0}, {0.5f, 1}, {1, 0}});
    clip.tracks.push_back(breath);
    // These two tracks stand still on purpose: they hold the body upright and on the ground,
    // whatever tilt or height the walk or sleep clip left it with.
    clip.tracks.push_back({.property = TweenProperty::Rotation, .from = {0, 0, 0}, .to = {0, 0, 0}});
    clip.tracks.push_back({.property = TweenProperty::Position, .from = {0, 0, 0}, .to = {0, 0, 0}});
    return clip;
}

// Asleep: lying a little tilted, breathing slowly.
TweenClip SleepClip() {
    TweenClip clip{.name = "Sleep", .duration = 2.4f, .loop = true};
    TweenTrack breath{.property = TweenProperty::Scale, .from = {1.05f, 0.85f, 1}, .to = {1.08f, 0.8f, 1}};
    breath.curve = AnimationCurve({{0, 0}, {0.5f, 1}, {1, 0}});
    clip.tracks.push_back(breath);
    // Equal ends make this a fixed pose: the tilt and the lowered position hold for the whole clip
    // while only the scale moves.
    clip.tracks.push_back({.property = TweenProperty::Rotation, .from = {12, 0, 0}, .to = {12, 0, 0}});
    clip.tracks.push_back(
        {.property = TweenProperty::Position, .from = {0, -0.08f, 0}, .to = {0, -0.08f, 0}});
    return clip;
}

TweenClip RiseClip(const std::string& name, float duration, Vector3 to) {
    TweenClip clip{.name = name, .duration = duration};
    clip.tracks.push_back({.property = TweenProperty::Position, .from = {0, 0, 0}, .to = to});
    TweenTrack fade{.property = TweenProperty::Alpha, .from = {1, 0, 0}, .to = {0, 0, 0}};
    // Stays opaque for the first 60% of the clip and then fades out. A clip of 1.6 seconds starts
    // to fade at 0.96 seconds.
    fade.curve = AnimationCurve({{0, 0}, {0.6f, 0}, {1, 1}});
    clip.tracks.push_back(fade);
    return clip;
}

const Template& ZTemplate() {
    return AssetRegistry::Create<Template>("YardZ", [] {
        auto root = GameObject::Create("YardZ");
        root->AddComponent<ZSleepItem>();
        // The picture sits on a child so that the rise, which starts from zero, moves it relative
        // to the root and leaves the root wherever it was placed.
        GameObject* picture = root->CreateChild("Picture");
        AddPicture(*picture, Sprite::Load("pictures/icons/sleeping.png"), kYardBubbleOrder, 0.7f);
        auto* anim = picture->AddComponent<Animator>();
        anim->AddClip(RiseClip("Rise", 1.6f, {0.35f, 0.7f, 0}));
        anim->defaultClip = "Rise";
        return root;
    });
}

std::unique_ptr<GameObject> BuildEggView(EggData& egg, const PetTemplateWiring& wiring) {
    auto root = GameObject::Create("Egg " + egg.Id());
    auto* view = root->AddComponent<EggView>();
    GameObject* body = root->CreateChild("Body");
    view->picture = AddPicture(*body, egg.avatar, kYardEggOrder, kEggScale);
    // The wobble turns the body only, so the ready label, a sibling of the body, stays still.
    auto* wobble = body->AddComponent<EggWobbleView>();
    wobble->target = &body->GetTransform();

    GameObject* ready = root->CreateChild("Ready");
    ready->GetTransform().SetLocalPosition({0, -0.75f, 0});
    AddWorldLabel(*ready, Text("yard.egg_ready"), 34, Color::FromHex(0xfff4c2), kYardTextOrder);
    // Hidden until triggerCanOpen fires.
    ready->SetActive(false);

    view->triggerVibrate.Bind([wobble] { wobble->Play(); });
    view->triggerCanOpen.Bind([ready] { ready->SetActive(true); });
    // The two pointers are copied out because the handler runs long after this call, when the
    // wiring reference may no longer be valid. If either is null the event does nothing.
    PopupEvent* popups = wiring.popupEvent;
    const Template* timeTravel = wiring.popupTimeTravel;
    view->onOpenPopupTimeSkip.Bind([popups, timeTravel] {
        if (popups && timeTravel) popups->ShowPopup(timeTravel);
    });
    return root;
}

// Shown while the pet sleeps: the wish bubble with the wished food, the "Z"s and the feed pointer.
GameObject* AddSleepLook(GameObject& root, PetView& view, const PetTemplateWiring& wiring) {
    // Holds what appears and disappears with sleep, so the sleep and awake handlers of
    // BuildPetView switch a single node.
    GameObject* sleep = root.CreateChild("SleepLook");
    sleep->SetActive(false);
    GameObject* bubble = sleep->CreateChild("WishBubble");
    bubble->GetTransform().SetLocalPosition({0.45f, 0.75f, 0});
    bubble->AddComponent<ResetScaleView>();
    // Takes over the bubble's x; of the local position above, the height remains.
    auto* bubbleSide = bubble->AddComponent<TowardsYardMiddle>();
    bubbleSide->middleX = wiring.yardMiddleX;
    bubbleSide->offset = 0.6f;
    AddPicture(*bubble, Sprite::Load("pictures/icons/wish.png"), kYardBubbleOrder, 1.0f);
    auto* wish = bubble->AddComponent<WishBubbleView>();
    wish->foodsStore = wiring.foods;
    GameObject* food = bubble->CreateChild("Food");
    food->GetTransform().SetLocalPosition({0.02f, 0.06f, 0});
    // Starts without a sprite and is drawn one order above the bubble, so the food shows on top of
    // it.
    wish->foodView = AddPicture(*food, nullptr, kYardBubbleOrder + 1, 0.5f);

    GameObject* zs = sleep->CreateChild("Z");
    zs->GetTransform().SetLocalPosition({-0.2f, 0.35f, 0});
    auto* z = zs->AddComponent<ZSleepViews>();
    z->template_ = &ZTemplate();

    // Hangs on the root and not under the sleep look, because it is switched separately through
    // the view's tutorialView; waking the pet does not hide it.
    GameObject* pointer = root.CreateChild("FeedPointer");
    pointer->GetTransform().SetLocalPosition({0, -0.2f, 0});
    pointer->AddComponent<ResetScaleView>();
    auto* pointerSide = pointer->AddComponent<TowardsYardMiddle>();
    pointerSide->middleX = wiring.yardMiddleX;
    // Negative, so the text starts on the pet's outer side and runs back across the pet. With the
    // middle at 0, a pet at x = 2 has its pointer at 2.45 with the text ending there.
    pointerSide->offset = -0.45f;
    pointerSide->centreBand = 0.9f;  // a third of the yard's half width
    pointerSide->label =
        AddWorldLabel(*pointer, Text("yard.tap_to_feed"), 26, Color::White(), kYardTextOrder);
    pointer->SetActive(false);
    view.tutorialView = pointer;
    return sleep;
}

std::unique_ptr<GameObject> BuildPetView(PetUpgradeData& kind, const PetTemplateWiring& wiring) {
    auto root = GameObject::Create("Pet " + kind.Id());
    root->GetTransform().SetLocalScale(Vector3::One() * kPetScale);
    auto* view = root->AddComponent<PetView>();
    view->particleFoodInstance = wiring.particleFoodInstance;
    view->completedTutorialFeed = wiring.completedTutorialFeed;
    view->popupEvent = wiring.popupEvent;
    view->popupShopFood = wiring.popupShopFood;
    // Without settings the pet falls back to an idle time of 1 and, further down, a walk speed of
    // 0.9.
    view->idleTime = wiring.settings ? wiring.settings->idleTime : 1;
    // The emoji pictures face left, so the pet walks right when mirrored.
    view->defaultMoveRight = false;

    // The clips write the body's position, rotation and scale, so the body carries no offset or
    // scale of its own. The size lives on the root and the lift of 0.32 on the picture below,
    // where the clips don't overwrite them.
    GameObject* body = root->CreateChild("Body");
    auto* anim = body->AddComponent<Animator>();
    float speed = wiring.settings ? wiring.settings->walkSpeed : 0.9f;
    // The clip steps towards the picture's own facing (left).
    anim->AddClip(WalkClip(-speed));
    anim->AddClip(IdleClip());
    anim->AddClip(SleepClip());
    anim->MapTrigger("Walk", "Walk");
    anim->MapTrigger("Idle", "Idle");
    anim->MapTrigger("Sleep", "Sleep");
    anim->defaultClip = "Walk";
    body->AddComponent<PetAnimatorBridge>();
    GameObject* picture = body->CreateChild("Picture");
    picture->GetTransform().SetLocalPosition({0, 0.32f, 0});
    view->picture = AddPicture(*picture, kind.avatar, kYardPetOrder);
    view->anim = anim;

    // A child of the root and not of the body, so the hop and rock don't shake the point where
    // drops appear.
    GameObject* anchor = root->CreateChild("DropAnchor");
    anchor->GetTransform().SetLocalPosition({0, 0.85f, 0});
    view->generateAnchor = &anchor->GetTransform();

    GameObject* sleep = AddSleepLook(*root, *view, wiring);
    // Both handlers point at the sleep node and animator of this one tree; a copied tree would
    // need bindings of its own.
    view->sleepEvent.Bind([sleep, anim] {
        sleep->SetActive(true);
        anim->SetTrigger("Sleep");
    });
    view->awakeEvent.Bind([sleep, anim] {
        sleep->SetActive(false);
        anim->SetTrigger("Walk");
    });
    return root;
}

// A drop pops up out of the pet and settles a little lower.
void AddDropLook(GameObject& root, DropViewBase& drop, const std::string& picture, float scale) {
    GameObject* body = root.CreateChild("Picture");
    drop.picture = AddPicture(*body, Sprite::Load(picture), kYardDropOrder, scale);
    auto* anim = body->AddComponent<Animator>();
    TweenClip pop{.name = "Pop", .duration = 0.5f};
    TweenTrack jump{.property = TweenProperty::Position, .from = {0, 0, 0}, .to = {0, 0.35f, 0}};
    // Peaks at 0.35 after 40% of the half second, then settles at 0.6 of that height, which is
    // 0.21. The clip does not loop, so the drop comes to rest there.
    jump.curve = AnimationCurve({{0, 0}, {0.4f, 1}, {1, 0.6f}});
    pop.tracks.push_back(jump);
    // Grows from 0.3 to the scale AddPicture was given, so the picture ends at its intended size:
    // 0.9 for a gold drop, 1.3 for a bonus.
    pop.tracks.push_back(
        {.property = TweenProperty::Scale, .from = Vector3::One() * 0.3f, .to = Vector3::One() * scale});
    anim->AddClip(pop);
    anim->defaultClip = "Pop";
}

}  // namespace

// The egg and pet lists must be filled before this call: both are dereferenced without a check,
// and only entries present now get a template.
void AssignYardTemplates(PetContent& content, const PetTemplateWiring& wiring) {
    for (EggData* egg : content.eggs->data) {
        // The builder keeps its own copy of the wiring, so the caller's struct may go away; the
        // objects its pointers lead to may not.
        PetTemplateWiring copy = wiring;
        egg->eggView = &AssetRegistry::Create<Template>("EggView:" + egg->Id(),
                                                        [egg, copy] { return BuildEggView(*egg, copy); });
    }
    for (PetUpgradeData* kind : content.pets->data) {
        PetTemplateWiring copy = wiring;
        // The id is part of the registry name, so ids have to differ between pets. The prefix
        // keeps a pet and an egg with the same id apart.
        kind->pet = &AssetRegistry::Create<Template>("PetView:" + kind->Id(),
                                                     [kind, copy] { return BuildPetView(*kind, copy); });
    }
}

// The name serves as both registry name and object name, so different drops need different names.
// Strings are captured by value, the store by pointer.
const Template& DropTemplate(const std::string& name, const std::string& picture, MoneyStoreObject* store) {
    return AssetRegistry::Create<Template>(name, [name, picture, store] {
        auto root = GameObject::Create(name);
        auto* drop = root->AddComponent<GoldDropView>();
        drop->moneyStoreObject = store;
        drop->aliveTime = 5;
        AddDropLook(*root, *drop, picture, 0.9f);
        return root;
    });
}

const Template& BonusDropTemplate(const std::string& name, const std::string& picture,
                                  MoneyStoreObject* store, std::function<void()> onTapped) {
    return AssetRegistry::Create<Template>(name, [name, picture, store, onTapped] {
        auto root = GameObject::Create(name);
        auto* drop = root->AddComponent<AdsBonusGoldView>();
        drop->moneyStoreObject = store;
        drop->aliveTime = 8;
        // An empty callback is left unbound, because calling an empty std::function throws.
        if (onTapped) drop->onClicked.Bind(onTapped);
        AddDropLook(*root, *drop, picture, 1.3f);
        return root;
    });
}

const Template& FoodParticleTemplate() {
    return AssetRegistry::Create<Template>("FoodParticle", [] {
        auto root = GameObject::Create("FoodParticle");
        auto* item = root->AddComponent<FoodParticleItem>();
        // The burst sits on the same object as the item, which keeps a pointer to it.
        item->ps = root->AddComponent<ParticleBurst>();
        item->ps->minSpeed = 1.2f;
        item->ps->maxSpeed = 2.6f;
        item->ps->spreadDegrees = 120;
        item->ps->gravity = 5;
        item->ps->startSize = 0.35f;
        item->ps->endSize = 0.15f;
        item->ps->sortingOrder = kYardDropOrder;
        return root;
    });
}

const Template& YardTextTemplate() {
    return AssetRegistry::Create<Template>("YardText", [] {
        auto root = GameObject::Create("YardText");
        auto* view = root->AddComponent<TextFlyUpView>();
        GameObject* text = root->CreateChild("Text");
        // The text is empty at first; the view gets the label so that it can be filled in for each
        // use.
        view->textView = AddWorldLabel(*text, "", 40, Color::FromHex(0xfff4c2), kYardTextOrder);
        auto* anim = text->AddComponent<Animator>();
        // Lasts 60% of the view's lifetime, so the text has faded out before that lifetime ends.
        // The fade itself begins at 0.6 * 0.6 = 36% of it.
        anim->AddClip(RiseClip("Rise", TextFlyUpView::kLifetime * 0.6f, {0, 1.1f, 0}));
        anim->defaultClip = "Rise";
        return root;
    });
}

}  // namespace ly::game
