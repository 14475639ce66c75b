#pragma once
// The three mini-game templates, each opened over the board by the game controller.

#include "platform/engine.h"

namespace ly::game {

const Template& Merge2048Template();
const Template& SlideTemplate();
const Template& CaroTemplate();

}  // namespace ly::game
