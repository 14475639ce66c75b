/*
 * Builds the dialog that asks before leaving the game. Quit saves the board in play and then lets
 * the popup carry on with quitting; Stay only closes the dialog. The popup gets the game's store
 * as the target of its dataStorage.
 */
#include "connect/levels/level_generator.h"
#include "game/game_services.h"
#include "game/prefabs/popups.h"
#include "game/ui/ui_factory.h"
#include "shell/startup/popup_confirm_quit.h"

namespace ly::game {

PopupConfirmQuit* BuildQuitPopup(GameObject* canvas, LevelGenerator* levelGenerator) {
    PopupFrame frame = MakePopupFrame(canvas, "PopupConfirmQuit", Text("quit.title"), {600, 480});
    auto* popup = frame.root->AddComponent<PopupConfirmQuit>();
    popup->dataStorage.objTarget = Services().store;

    Label* message = MakeLabel(frame.panel, "Message", Text("quit.message"),
                               {{0.5f, 0.5f}, {0, 30}, {500, 160}}, 30, Color::FromHex(0x6b4a2b), false);
    message->wrap = true;
    message->shrinkToFit = false;
    // The handler keeps a Handle and tests it on the click, because the generator may be gone by
    // then.
    Handle<LevelGenerator> generator(levelGenerator);
    MakeButton(frame.panel, "Quit", "pictures/ui/button_red.png", Text("quit.confirm"),
               {{0.5f, 0}, {-135, 90}, {250, 88}}, [popup, generator] {
                   // Saving comes before ClickQuit, since nothing after that call can count on
                   // still running.
                   if (generator) generator->SaveCurrentBoardData();
                   popup->ClickQuit();
               });
    MakeButton(frame.panel, "Stay", "pictures/ui/button_green.png", Text("quit.cancel"),
               {{0.5f, 0}, {135, 90}, {250, 88}}, [popup] { popup->Close(); });
    return popup;
}

}  // namespace ly::game
