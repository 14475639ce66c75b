#pragma once
// BackgroundView: the picture behind the board. Each picture serves `levelEachBg` consecutive
// levels and the pictures repeat; on every new board it moves behind the board's camera and grows
// to fill the camera's view.

#include <vector>

#include "connect/board/i_board_view.h"
#include "foundation/saved/saved_data_objects.h"
#include "platform/engine/camera.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/routine.h"
#include "platform/engine/sprite.h"
#include "platform/engine/sprite_renderer.h"

namespace ly {

class BackgroundView : public Component {
public:
    // Editor-set.
    SpriteRenderer* spriteRenderer = nullptr;
    SavedDataIntObject* levelIndex = nullptr;
    int levelEachBg = 5;           // at least 1
    std::vector<Sprite*> sprites;  // not empty

    // Bound to the level generator's eventBoardGenerated.
    void OnBoardGenerated(IBoardView* board);

    // The picture for a level index.
    Sprite* SpriteForLevel(int levelIndexValue) const;

private:
    Routine IeFitBehind(Handle<Camera> camera);
};

}  // namespace ly
