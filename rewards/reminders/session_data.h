#pragma once
// One play session as the reminders remember it: when it began (local time) and how long it ran.

#include <memory>

#include "foundation/save/saved_record.h"
#include "platform/engine/date_time.h"

namespace ly {

struct SessionData : SavedRecordOf<SessionData> {
    static constexpr const char* SavedName = "Packs.LocalNotification.SessionData";
    DateTime time;
    TimeSpan length;

    SessionData() = default;
    SessionData(DateTime start, TimeSpan duration) : time(start), length(duration) {}
    std::shared_ptr<SessionData> Clone() const { return std::make_shared<SessionData>(time, length); }

    static void DeclareFields(FieldList<SessionData>& f) {
        f.Add("time", &SessionData::time).Add("length", &SessionData::length);
    }
};

using SessionList = SavedList<std::shared_ptr<SessionData>>;

}  // namespace ly
