/*
 * Gives access to the mini-game templates by const reference, so that the code that opens a
 * mini-game needs none of the views and services its template is built from.
 */
#pragma once
// The three mini-game templates, each opened over the board by the game controller.

#include "platform/engine/asset.h"
#include "platform/engine/camera.h"
#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/game_object.h"
#include "platform/engine/math.h"
#include "platform/engine/prefab.h"
#include "platform/engine/routine.h"
#include "platform/engine/sprite.h"
#include "platform/engine/sprite_renderer.h"
#include "platform/engine/animator.h"
#include "platform/engine/rect_transform.h"
#include "platform/engine/label.h"
#include "platform/engine/log.h"
#include "platform/engine/main_thread.h"
#include "platform/engine/screen.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"

namespace ly::game {

const Template& Merge2048Template();
// The builder behind it reads Services() and MiniGames(), so both must be filled before it runs.
const Template& SlideTemplate();
const Template& CaroTemplate();

}  // namespace ly::game
