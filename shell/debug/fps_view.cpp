#include "shell/debug/fps_view.h"

#include "platform/engine/time.h"

#include <cmath>
#include <string>

namespace ly {

float FPSView::CurrentFPS() { return 1.f / Time::UnscaledDeltaTime(); }

void FPSView::Update() {
    if (Time::UnscaledDeltaTime() <= 0) return;  // no frame time yet: nothing to average
    _averageFPS += (CurrentFPS() - _averageFPS) * kSmoothing;
    if (text) text->SetText(std::to_string(std::lround(_averageFPS)));
}

}  // namespace ly
