/*
 * Throws out particles in a fan around straight up, then moves and ages them each frame until
 * their lifetime ends. Emit draws the random values once per particle; size and colour are worked
 * out from its age when asked for.
 */
#include "platform/engine/particle_burst.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/engine/random.h"
#include "platform/engine/time.h"

namespace ly {

void ParticleBurst::Emit(int particles) {
    for (int i = 0; i < particles; ++i) {
        Particle p;
        // 90 degrees points straight up, so a spread of 60 gives angles from 60 to 120.
        float angle =
            (90 + Random::Range(-spreadDegrees / 2, spreadDegrees / 2)) * std::numbers::pi_v<float> / 180;
        float speed = Random::Range(minSpeed, maxSpeed);
        p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed, 0};
        // The lower bound keeps the divisor in SizeOf and ColorOf above zero, even when the
        // variation takes away the whole lifetime.
        p.lifetime = std::max(0.01f, lifetime * (1 + Random::Range(-lifetimeVariation, lifetimeVariation)));
        p.rotation = Random::Range(0.f, 360.f);
        _particles.push_back(p);
    }
}

float ParticleBurst::SizeOf(const Particle& p) const {
    return Mathf::LerpUnclamped(startSize, endSize, Mathf::Clamp01(p.age / p.lifetime));
}

Color ParticleBurst::ColorOf(const Particle& p) const {
    return Color::Lerp(startColor, endColor, Mathf::Clamp01(p.age / p.lifetime));
}

void ParticleBurst::OnEnable() {
    if (playOnEnable) Play();
}

void ParticleBurst::Update() {
    float dt = Time::DeltaTime();
    for (auto& p : _particles) {
        p.age += dt;
        // Velocity changes before the offset, so this frame's movement already includes its
        // gravity.
        p.velocity.y -= gravity * dt;
        p.offset = p.offset + p.velocity * dt;
    }
    std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime; });
}

}  // namespace ly
