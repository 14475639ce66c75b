#pragma once
// The pet yard in the game scene: its world (floor, egg place, pets, drops) far to the side of the
// board, seen by its own camera; the screen over it with the hearts, the shop buttons and the way
// back to the board; the button on the board screen that opens it; and the yard's services that
// run whichever screen shows (offline earning, the reminders and the permission question).

#include <vector>

#include "platform/engine/camera.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene.h"

namespace ly {
class PetAreaView;
class AutoShowOfflineEarning;
class NotificationDailySchedule;
class ILocalNotifications;
class TotalHeartFlagView;
}  // namespace ly

namespace ly::game {

struct YardPopups;
struct PetContent;

// Switches between the board and the yard: the yard's camera and screen show, or the board's
// entry button does.
class PetYardScreen : public Component {
public:
    Camera* yardCamera = nullptr;
    GameObject* yardCanvas = nullptr;
    GameObject* entryCanvas = nullptr;
    // The board screen's own buttons, hidden under the yard.
    std::vector<GameObject*> boardCanvases;

    void Show();
    void Hide();
    bool Showing() const { return _showing; }

protected:
    void Awake() override { Hide(); }

private:
    void SetShowing(bool yard);
    bool _showing = false;
};

struct PetYard {
    PetAreaView* area = nullptr;
    PetYardScreen* screen = nullptr;
    AutoShowOfflineEarning* offline = nullptr;
    NotificationDailySchedule* reminders = nullptr;
    // Its tap opens the score table, bound by the scene.
    TotalHeartFlagView* heartTotal = nullptr;
    // Everything built inactive, to activate once the scene is wired.
    std::vector<GameObject*> roots;
};

// x of the yard's world, far from the board's.
inline constexpr float kYardOriginX = 1000;

PetYard BuildPetYard(Scene& scene, GameObject* popupCanvas);

}  // namespace ly::game
