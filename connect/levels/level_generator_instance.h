#pragma once
// The shared asset through which features reach the scene's one level generator; the handle reads
// empty once the generator is destroyed with its scene.

#include "platform/engine/asset.h"

namespace ly {

class LevelGenerator;

class LevelGeneratorInstance : public Asset {
public:
    LevelGenerator* Instance() const { return _instance.Get(); }
    void SetInstance(LevelGenerator* generator);

private:
    Handle<LevelGenerator> _instance;
};

}  // namespace ly
