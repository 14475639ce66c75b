#pragma once
// A view that a Pooler hands out again and again. The copy's own set-up calls Active(); when its
// animation or timer ends it calls Inactive(), which makes it available to the next request.
// Views override both to reset themselves or stop their routines.

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"

namespace ly {

enum class ObjPoolerStatus : int { DontKnow = 0, Active = 1, Inactive = 2 };

class IObjPooler {
public:
    virtual ~IObjPooler() = default;
    virtual void Inactive() = 0;
    virtual GameObject& GetGameObject() = 0;
    virtual ObjPoolerStatus PoolerStatus() const = 0;
    virtual void SetPoolerStatus(ObjPoolerStatus status) = 0;
};

class ObjPooler : public Component, public IObjPooler {
public:
    virtual void Active();
    void Inactive() override;
    GameObject& GetGameObject() override { return Owner(); }
    ObjPoolerStatus PoolerStatus() const override { return _poolerStatus; }
    void SetPoolerStatus(ObjPoolerStatus status) override { _poolerStatus = status; }

private:
    ObjPoolerStatus _poolerStatus = ObjPoolerStatus::DontKnow;
};

}  // namespace ly
