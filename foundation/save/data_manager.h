#pragma once
// Writes every store to its file when the app goes to the background, after the before-save hook
// (which saves the board in play). Nothing happens when the app comes back.
//
// Autosave: `autoSaveDelay` seconds after a change of saved state (an entry written to one of the
// stores, or NoteChange() for state the stores hear of only at the hook), the same save runs with
// the files written off the main thread. Changes during the wait ride along, so a burst costs one
// write, and steady play is never more than the delay behind its files.

#include <cstdint>
#include <vector>

#include "foundation/save/i_data_storage.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/event.h"
#include "platform/engine/interface_object.h"

namespace ly {

class DataManager : public Component {
public:
    // Editor-set.
    Hook<> callBackBeforeSaveData;
    std::vector<InterfaceObject<IDataStorage>> dataSources;
    float autoSaveDelay = 0;  // in real seconds; 0 turns autosave off

    // Saved state changed outside the stores' entries (a board in play the hook writes, say).
    void NoteChange();
    bool AutoSavePending() const { return _autoSaveDue >= 0; }

protected:
    void Update() override;
    void OnApplicationPause(bool paused) override;

private:
    void AutoSave();

    std::uint64_t EntryWrites() const;

    double _autoSaveDue = -1;  // real time of the next autosave, -1 when none is due
    std::uint64_t _entryWritesSeen = 0;
};

}  // namespace ly
