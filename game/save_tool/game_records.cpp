// The records the game's features save, declared here so that the tool reads real save files.
// A feature that declares a new saved record adds it to this list.

#include "connect/board/board_data.h"
#include "minigames/host/int2.h"
#include "minigames/merge2048/merge2048_data_store.h"
#include "pets/kinds/pet_alive_data.h"
#include "rewards/reminders/session_data.h"

namespace ly {
namespace {

[[maybe_unused]] const bool kGameRecordsKnown =
    (RecordInfoOf<CellData>(), RecordInfoOf<BoardData>(), RecordInfoOf<PetAliveData>(),
     RecordInfoOf<SessionData>(), RecordInfoOf<Int2>(), RecordInfoOf<Merge2048DataStore::Data>(), true);

}  // namespace
}  // namespace ly
