#pragma once
// The engine: everything a feature needs from scene objects, components, routines, time, events,
// cameras, templates, assets, the log and the application.

#include "platform/engine/application.h"
#include "platform/engine/asset.h"
#include "platform/engine/camera.h"
#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/main_thread.h"
#include "platform/engine/math.h"
#include "platform/engine/prefab.h"
#include "platform/engine/random.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene.h"
#include "platform/engine/screen.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
