#pragma once
// One prize of the daily streak: what it shows and the hook that pays it once.

#include "platform/engine/asset.h"
#include "platform/engine/event.h"
#include "platform/engine/sprite.h"

namespace ly {

class IDailyRewardData {
public:
    virtual ~IDailyRewardData() = default;
    virtual Sprite* Avatar() const = 0;
    virtual int Count() const = 0;
    virtual void Receive() = 0;
};

class DailyRewardData : public Asset, public IDailyRewardData {
public:
    // Editor-set.
    Sprite* avatar = nullptr;
    int count = 0;
    Hook<> actionReceive;

    Sprite* Avatar() const override { return avatar; }
    int Count() const override { return count; }
    void Receive() override { actionReceive.Invoke(); }
};

}  // namespace ly
