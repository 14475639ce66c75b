/*
 * Answers the score server's requests: it checks them, hands the work to ScoreService and renders
 * the replies. Handle wraps the caller's callback so that the first answer is counted and later
 * ones are dropped; Route then applies the per-address limit, parses the target and picks an
 * endpoint. Accepted logins and data changes answer from a callback given to the service, which
 * may run after Handle has returned. Those callbacks reach back to this object for counting, so it
 * must outlive requests in progress. Table replies are built as text by the Append functions,
 * other JSON by JsonResponse.
 */
#include "server/api/score_api.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>

#include "server/api/query.h"
#include "server/security/crypto.h"

namespace linkyard::scores {
namespace {

using Json = nlohmann::ordered_json;

ApiResponse JsonResponse(const Json& body, int status = 200) {
    // With the replace handler, bytes that are not valid UTF-8 become replacement characters; the
    // default handler would throw while the answer is being built.
    return ApiResponse{status, body.dump(-1, ' ', false, Json::error_handler_t::replace), "application/json"};
}

// Tables are the busiest answer, so they are written straight into text, the runs between the
// characters that need escaping in one piece.
void AppendString(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    // Start of the stretch not yet copied. It moves past a character once that character has been
    // written in escaped form.
    size_t run = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        // The cast matters where char is signed: the bytes of "Å" would otherwise be negative,
        // fall below 0x20 and be escaped as control characters. As it is they pass through
        // unchanged.
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte >= 0x20 && byte != '"' && byte != '\\') continue;
        out.append(text.data() + run, i - run);
        run = i + 1;
        if (byte >= 0x20) {
            out += '\\';
            out += text[i];
        } else {
            out += "\\u00";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
        }
    }
    out.append(text.data() + run, text.size() - run);
    out += '"';
}

void AppendNumber(std::string& out, int64_t value) {
    // An int64_t needs at most 20 characters, sign included, so to_chars cannot run out of room
    // and its error is left unread.
    char digits[24];
    auto [end, error] = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, end);
}

void AppendRecord(std::string& out, const TableRowView& row) {
    out += "{\"name\":";
    AppendString(out, row.name);
    out += ",\"score\":";
    AppendNumber(out, row.score);
    out += ",\"rank\":";
    AppendNumber(out, row.rank);
    out += ",\"id\":\"";
    // The id goes out as a string, and a playerId of 0 leaves it empty.
    if (row.playerId) AppendNumber(out, row.playerId);
    out += "\",\"publicData\":";
    AppendString(out, row.publicData);
    if (row.privateData) {
        out += ",\"privateData\":";
        AppendString(out, *row.privateData);
    }
    out += '}';
}

// The rows of a table; the player's own row, if among them, also carries its privateData.
void AppendRows(std::string& out, const std::vector<TableRow>& rows, const TableRow& own) {
    out += '[';
    for (size_t i = 0; i < rows.size(); ++i) {
        if (i) out += ',';
        const TableRow& row = rows[i];
        // A playerId of 0 in own matches no row, so nobody's privateData is written.
        const bool isOwn = own.playerId && row.playerId == own.playerId;
        AppendRecord(out, {row.playerId, row.name, row.score, row.rank, row.publicData,
                           isOwn ? std::optional<std::string_view>(own.privateData) : std::nullopt});
    }
    out += ']';
}

// The rate limiters need a clock that does not jump when the system time is set, hence the steady
// one.
double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::optional<int64_t> ParseLimit(const std::string& text) {
    int64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole text: "5x" stops before the end and is refused, as are empty
    // text and values beyond int64_t.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

ApiResponse ErrorResponse(int status, const std::string& message) {
    return JsonResponse(Json{{"error", message}}, status);
}

ScoreApi::ScoreApi(ScoreService& service, const CountryLookup& countries, ApiLimits limits)
    : _service(service),
      _countries(countries),
      _limits(limits),
      _byAddress(limits.addressPerSecond, limits.addressBurst),
      _byPlayer(limits.playerPerSecond, limits.playerBurst) {}

void ScoreApi::Count(int status) {
    if (status >= 500)
        ++_failed5xx;
    else if (status >= 400)
        ++_refused4xx;
}

void ScoreApi::Handle(const ApiRequest& request, Respond respond) {
    ++_requests;
    // Copying a std::function copies its captures, so the flag is shared to let the copies agree
    // on one answer. It is atomic because the answer may come on another thread.
    auto answered = std::make_shared<std::atomic<bool>>(false);
    Respond counted = [this, answered, respond = std::move(respond)](ApiResponse response) {
        // If a handler throws after it has answered, the 503 from the catch below ends here
        // instead of becoming a second reply.
        if (answered->exchange(true)) return;
        Count(response.status);
        respond(std::move(response));
    };
    try {
        Route(request, counted);
    } catch (const std::exception& failure) {
        // A shared store or Redis that is gone: the caller may try again later.
        std::cerr << "linkyard-scores: request failed: " << failure.what() << std::endl;
        counted(ErrorResponse(503, "service unavailable"));
    }
}

void ScoreApi::Route(const ApiRequest& request, const Respond& counted) {
    // Comes before the target is parsed, so malformed and unknown requests use up the address's
    // allowance too, as do /health and /metrics.
    if (!_byAddress.Allow(request.peerAddress, SteadySeconds())) {
        ++_throttled;
        return counted(ErrorResponse(429, "too many requests from this address"));
    }
    auto target = ParseTarget(request.target);
    if (!target) return counted(ErrorResponse(400, "malformed request target"));
    const bool get = request.method == "GET", post = request.method == "POST";
    const std::string& path = target->path;
    if (path == "/login" && post) return LogIn(request, counted);
    if (path == "/user" && post) return ChangeData(request, counted);
    if (path == "/top" && get) return Top(request, target->query, counted);
    if (path == "/json" && get) return Country(request, counted);
    if (path == "/health" && get) return counted(JsonResponse(Json{{"status", "ok"}}));
    if (path == "/metrics" && get) return counted(Metrics());
    // A known path gets this far only when its method did not match above, which makes it a 405
    // rather than a 404.
    for (const char* known : {"/login", "/user", "/top", "/json", "/health", "/metrics"})
        if (path == known) return counted(ErrorResponse(405, "method not allowed"));
    counted(ErrorResponse(404, "not found"));
}

// The expected signature is the hex MD5 of the body followed by the hex MD5 of the token. Without
// a Bearer header the token counts as empty, which lets a client sign its login before it has one.
bool ScoreApi::SignatureValid(const ApiRequest& request) const {
    std::string token;
    if (request.authorization.starts_with("Bearer ")) token = request.authorization.substr(7);
    return ConstantTimeEquals(request.sign, Md5Hex(request.body + Md5Hex(token)));
}

// A result of nullopt means that the request has already been answered, with 401 or 429, so the
// caller must return without responding. The player's allowance is charged after the token has
// been recognised; an unknown token does not touch it.
std::optional<int64_t> ScoreApi::Authorise(const ApiRequest& request, const Respond& respond) {
    if (!request.authorization.starts_with("Bearer ")) {
        respond(ErrorResponse(401, "missing access token"));
        return std::nullopt;
    }
    auto player = _service.Authenticate(request.authorization.substr(7));
    if (!player) {
        respond(ErrorResponse(401, "unknown or expired access token"));
    } else if (!_byPlayer.Allow(std::to_string(*player), SteadySeconds())) {
        ++_throttled;
        respond(ErrorResponse(429, "too many requests for this player"));
        return std::nullopt;
    }
    return player;
}

void ScoreApi::LogIn(const ApiRequest& request, Respond respond) {
    // The signature covers the body's exact bytes, so it is checked on the raw text before
    // parsing.
    if (!SignatureValid(request)) return respond(ErrorResponse(401, "bad signature"));
    // With exceptions turned off, a syntax error yields a discarded value, which is_object then
    // refuses. A throw would reach Handle and turn the client's mistake into a 503.
    Json body = Json::parse(request.body, nullptr, false);
    if (!body.is_object()) return respond(ErrorResponse(400, "body is not a JSON object"));
    auto app = body.find("appName");
    auto device = body.find("deviceId");
    if (app == body.end() || !app->is_string() || device == body.end() || !device->is_string())
        return respond(ErrorResponse(400, "appName and deviceId must be strings"));
    const std::string deviceId = device->get<std::string>();
    if (deviceId.empty() || deviceId.size() > _limits.maxDeviceIdBytes)
        return respond(ErrorResponse(400, "deviceId is empty or too long"));
    if (!_service.KnowsApp(app->get<std::string>())) return respond(ErrorResponse(404, "unknown app"));
    ++_logins;
    // The callback holds its own copy of respond and nothing of request, since it may run after
    // this method has returned.
    _service.LogIn(app->get<std::string>(), deviceId, [respond](std::optional<ScoreService::Login> login) {
        if (!login) return respond(ErrorResponse(503, "storage unavailable"));
        const PlayerRow& player = login->player;
        respond(JsonResponse(Json{{"accessToken", login->token},
                                  {"leaderboard",
                                   {{"userId", std::to_string(player.id)},
                                    {"score", player.score},
                                    {"displayName", player.name},
                                    {"privateData", player.privateData},
                                    {"publicData", player.publicData}}}}));
    });
}

void ScoreApi::ChangeData(const ApiRequest& request, Respond respond) {
    auto player = Authorise(request, respond);
    if (!player) return;
    if (!SignatureValid(request)) return respond(ErrorResponse(401, "bad signature"));
    Json body = Json::parse(request.body, nullptr, false);
    if (!body.is_object() || body.empty())
        return respond(ErrorResponse(400, "body is not a non-empty JSON object"));
    // Members are gathered here and handed over together after the loop, so one bad member refuses
    // the whole post and leaves the player as it was.
    PlayerChange change;
    for (const auto& [key, value] : body.items()) {
        if (key == "score") {
            // 1.5 is not an integer and is refused. An unsigned value too big for int64_t, such as
            // 9223372036854775808, converts to a negative number and fails the first bound.
            if (!value.is_number_integer() || value.get<int64_t>() < 0 || value.get<int64_t>() > INT32_MAX)
                return respond(ErrorResponse(400, "score must be a whole number from 0 to 2147483647"));
            change.score = value.get<int64_t>();
        } else if (key == "name") {
            if (!value.is_string()) return respond(ErrorResponse(400, "name must be a string"));
            const auto& name = value.get_ref<const std::string&>();
            if (!IsValidUtf8(name)) return respond(ErrorResponse(400, "name is not valid UTF-8"));
            // The limit counts code points, so with a limit of 24 a name of 24 "Å" passes although
            // it takes 48 bytes. Utf8Length needs the validity check above to have passed.
            if (name.empty() || Utf8Length(name) > _limits.maxNameLength)
                return respond(ErrorResponse(
                    400, "name must have 1 to " + std::to_string(_limits.maxNameLength) + " characters"));
            change.name = name;
        } else if (key == "privateData" || key == "publicData") {
            if (!value.is_string()) return respond(ErrorResponse(400, key + " must be a string"));
            const auto& data = value.get_ref<const std::string&>();
            if (data.size() > _limits.maxDataBytes || !IsValidUtf8(data))
                return respond(ErrorResponse(400, key + " is too long or not valid UTF-8"));
            (key == "privateData" ? change.privateData : change.publicData) = data;
        } else {
            // Echoes at most 32 bytes of the key. The cut may split a character, which
            // JsonResponse then replaces.
            return respond(ErrorResponse(400, "unknown member " + key.substr(0, 32)));
        }
    }
    // Counts posts that passed the checks, before it is known whether the write succeeds.
    ++_changes;
    _service.Change(*player, change, [respond](bool durable) {
        // Built once: the writer answers every post of a batch before it takes the next.
        static const ApiResponse kSuccess = JsonResponse(Json{{"success", true}});
        respond(durable ? kSuccess : ErrorResponse(503, "storage unavailable"));
    });
}

void ScoreApi::Top(const ApiRequest& request, const std::map<std::string, std::string>& query,
                   Respond respond) {
    auto player = Authorise(request, respond);
    if (!player) return;
    // An absent parameter reads as empty text, which the type, mode and limit checks below refuse
    // with 400.
    auto get = [&](const char* key) {
        auto it = query.find(key);
        return it == query.end() ? std::string() : it->second;
    };
    const std::string type = get("type"), mode = get("mode"), app = get("appName");
    TimeSpan span;
    if (type == "today")
        span = TimeSpan::Today;
    else if (type == "week")
        span = TimeSpan::Week;
    else if (type == "all")
        span = TimeSpan::All;
    else
        return respond(ErrorResponse(400, "type must be today, week or all"));
    if (mode != "normal" && mode != "around")
        return respond(ErrorResponse(400, "mode must be normal or around"));
    auto limit = ParseLimit(get("limit"));
    if (!limit || *limit < 1 || *limit > _limits.maxTableLimit)
        return respond(
            ErrorResponse(400, "limit must be from 1 to " + std::to_string(_limits.maxTableLimit)));
    if (!_service.KnowsApp(app)) return respond(ErrorResponse(404, "unknown app"));
    if (_service.AppOf(*player) != app)
        return respond(ErrorResponse(403, "the token belongs to another app"));
    ++_tables;
    // Rows past the first come straight from memory; render them as they come, into a buffer
    // that each thread keeps, so that they cost no allocation.
    thread_local std::string otherRows;
    // The buffer still holds the rows of this thread's previous table.
    otherRows.clear();
    auto render = [](const TableRowView& row) {
        // The first row opens the array and later ones add a comma; the closing bracket is added
        // when the body is put together. The buffer is looked up per thread, so render has to run
        // on this thread, before Table returns.
        otherRows += otherRows.empty() ? '[' : ',';
        AppendRecord(otherRows, row);
    };
    ScoreTable table = _service.Table(*player, span, mode == "around" ? TableMode::Around : TableMode::Normal,
                                      *limit, render);
    std::string body = "{\"currentUser\":";
    // Room for the requested rows plus the player's own at about 160 bytes a record; longer
    // records just make the string grow.
    body.reserve(160 * (static_cast<size_t>(*limit) + 1));
    const TableRow& own = table.currentUser;
    AppendRecord(body, {own.playerId, own.name, own.score, own.rank, own.publicData, own.privateData});
    body += ",\"top\":";
    // Without table.top the rows have come through render. If there were none, otherRows is empty
    // and the opening bracket is supplied here, giving [].
    if (!table.top) {
        body += otherRows.empty() ? "[" : otherRows;
        body += ']';
    } else if (std::any_of(table.top->begin(), table.top->end(),
                           [&](const TableRow& row) { return row.playerId == *player; })) {
        // A table that includes the caller carries the caller's privateData, so it is rendered
        // afresh and kept out of the text shared between players.
        AppendRows(body, *table.top, table.currentUser);
    } else {
        body += _renderedRows.Get(table.top);
    }
    body += '}';
    respond(ApiResponse{200, std::move(body), "application/json"});
}

// Finds the text by the identity of the row vector, not its contents. An entry holds a share of
// its vector, so that address cannot be reused by a newer table while the entry stands. Changed
// rows must therefore arrive in a new vector, or the old text would be served.
std::string ScoreApi::RenderedRows::Get(const std::shared_ptr<const std::vector<TableRow>>& rows) {
    // Held while rendering too, so threads asking for the same new rows render them once.
    std::lock_guard lock(_mutex);
    auto it = std::find_if(_entries.begin(), _entries.end(),
                           [&](const auto& entry) { return entry.first == rows; });
    if (it != _entries.end()) return it->second;
    // Entries are appended at the back, so the front one was added first; a lookup does not renew
    // an entry.
    if (_entries.size() >= kEntries) _entries.erase(_entries.begin());
    std::string text;
    AppendRows(text, *rows, TableRow{});
    _entries.emplace_back(rows, text);
    return text;
}

void ScoreApi::Country(const ApiRequest& request, Respond respond) {
    ++_countryLookups;
    respond(JsonResponse(Json{{"country", _countries.CountryOf(request.peerAddress)}}));
}

ApiResponse ScoreApi::Metrics() const {
    std::string text;
    auto line = [&](const char* name, const char* help, uint64_t value) {
        text += std::string("# HELP ") + name + " " + help + "\n# TYPE " + name + " counter\n" + name + " " +
                std::to_string(value) + "\n";
    };
    // The counters are read one after another while requests go on, so the figures need not belong
    // to one instant. This request is already in the total, but its own status is not yet counted.
    line("linkyard_requests_total", "Requests received.", _requests);
    line("linkyard_logins_total", "Logins accepted.", _logins);
    line("linkyard_changes_total", "Change-data posts accepted.", _changes);
    line("linkyard_tables_total", "Score tables served.", _tables);
    line("linkyard_country_lookups_total", "Country lookups served.", _countryLookups);
    line("linkyard_refused_total", "Requests refused with a 4xx status.", _refused4xx);
    line("linkyard_throttled_total", "Requests refused by a rate limit.", _throttled);
    line("linkyard_failed_total", "Requests answered with a 5xx status.", _failed5xx);
    line("linkyard_commits_total", "Transactions committed.", _service.Commits().CommitCount());
    line("linkyard_commit_failures_total", "Transactions that failed.", _service.Commits().FailedCount());
    text += "# HELP linkyard_players Players known.\n# TYPE linkyard_players gauge\nlinkyard_players " +
            std::to_string(_service.PlayerCount()) + "\n";
    return ApiResponse{200, std::move(text), "text/plain; version=0.0.4"};
}

}  // namespace linkyard::scores
