#pragma once

#include <memory>
#include <string>

#include "server/store/score_store.h"

namespace linkyard::scores {

// A postgresql:// or postgres:// URL opens PostgreSQL; anything else is the path of a SQLite file.
std::unique_ptr<ScoreStore> OpenStore(const std::string& database);

}  // namespace linkyard::scores
