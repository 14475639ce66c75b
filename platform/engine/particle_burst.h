#pragma once
// ParticleBurst: emits short-lived particles from its object on game time. Each particle flies from
// the emitter at a random speed in a random direction within the spread, falls under gravity, and
// fades and shrinks towards its end colour and size. Positions are kept relative to the emitter
// (world units in the world, canvas units under a canvas) so a moved emitter carries its particles.

#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/sprite.h"

namespace ly {

struct Particle {
    Vector3 offset;
    Vector3 velocity;
    float age = 0;
    float lifetime = 1;
    float rotation = 0;
};

class ParticleBurst : public Component {
public:
    int count = 30;
    float lifetime = 0.8f;
    float lifetimeVariation = 0.2f;  // each particle lives lifetime * (1 ± variation)
    float minSpeed = 1;
    float maxSpeed = 3;
    float spreadDegrees = 360;  // around straight up
    float gravity = 0;          // units per second squared, downward
    float startSize = 0.3f;
    float endSize = 0.1f;
    Color startColor = Color::White();
    Color endColor = {1, 1, 1, 0};
    Sprite* sprite = nullptr;  // nullptr: plain squares
    int sortingOrder = 10;
    bool playOnEnable = false;

    // Emits `count` particles now.
    void Play() { Emit(count); }
    void Emit(int particles);
    // Drops every live particle.
    void Stop() { _particles.clear(); }
    bool IsAlive() const { return !_particles.empty(); }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }
    const std::vector<Particle>& Particles() const { return _particles; }

    // Size and colour of a particle at its age.
    float SizeOf(const Particle& p) const;
    Color ColorOf(const Particle& p) const;

protected:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void Update() override;

private:
    std::vector<Particle> _particles;
};

}  // namespace ly
