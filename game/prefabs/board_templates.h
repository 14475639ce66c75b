#pragma once
// The board templates of the content folder as engine templates: each copy is a board with its
// tiles, camera, link lines and vanish effect, wired to the shared assets.

#include <string>
#include <vector>

#include "platform/engine/prefab.h"

namespace ly::game {

struct BoardTemplates {
    std::vector<const Template*> levelUp;
    std::vector<const Template*> loop;
};

// Reads content/levels; templates at fault are reported in the log and left out.
BoardTemplates MakeBoardTemplates(const std::string& levelsFolder);

}  // namespace ly::game
