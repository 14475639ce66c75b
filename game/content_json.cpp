/*
 * Parses content with exceptions off, leaving one type check to catch bad input.
 */
#include "game/content_json.h"

#include <fstream>

#include "game/game_services.h"

namespace ly::game {

Json ReadContent(const std::string& relative) {
    std::ifstream file(Services().ContentPath(relative));
    Json document = Json::parse(file, nullptr, /*allow_exceptions=*/false);
    // A failed parse yields a discarded value, not an object, so it lands here, as an array would.
    if (!document.is_object()) {
        Log::Error("Content " + relative + " is missing or not a JSON object");
        return Json::object();
    }
    return document;
}

}  // namespace ly::game
