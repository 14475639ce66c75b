/*
 * Picks the store by the start of the database string, compared case by case, so any other URL
 * scheme counts as a SQLite path.
 */
#include "server/store/open_store.h"

#include "server/store/postgres_store.h"
#include "server/store/sqlite_store.h"

namespace linkyard::scores {

std::unique_ptr<ScoreStore> OpenStore(const std::string& database) {
    if (database.starts_with("postgresql://") || database.starts_with("postgres://"))
        return std::make_unique<PostgresStore>(database);
    return std::make_unique<SqliteStore>(database);
}

}  // namespace linkyard::scores
