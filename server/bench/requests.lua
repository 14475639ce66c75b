-- wrk script: BENCH_KIND chooses what every request is (top10, around, own, post, or health: the
-- yardstick of the HTTP layer alone).
-- The tokens and signed posts come from make_requests.py.
dofile(os.getenv("BENCH_REQUESTS"))
local kind = os.getenv("BENCH_KIND")
local counter = 0

local targets = {
  top10 = "/top?type=all&appName=linkyard&mode=normal&limit=10",
  around = "/top?type=all&appName=linkyard&mode=around&limit=10",
  own = "/top?type=all&appName=linkyard&mode=normal&limit=1",
  health = "/health",
}

request = function()
  counter = counter + 1
  if kind == "post" then
    local p = posts[(counter % #posts) + 1]
    return wrk.format("POST", "/user", {
      ["Content-Type"] = "application/json", ["Authorization"] = "Bearer " .. p[1], ["X-Sign"] = p[3]
    }, p[2])
  end
  local token = tokens[(counter % #tokens) + 1]
  return wrk.format("GET", targets[kind], { ["Authorization"] = "Bearer " .. token })
end

done = function(summary, latency)
  io.write(string.format("%s: %.0f req/s, p50 %.2f ms, p99 %.2f ms, non-200 %d\n", kind,
    summary.requests / (summary.duration / 1e6), latency:percentile(50) / 1000, latency:percentile(99) / 1000,
    summary.errors.status))
end
