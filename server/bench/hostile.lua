-- wrk script: cycles through the hostile requests of make_hostile.py (BENCH_REQUESTS) and stops
-- after BENCH_COUNT requests in all; done() reports how many answers were not 4xx.
dofile(os.getenv("BENCH_REQUESTS"))
local limit = tonumber(os.getenv("BENCH_COUNT"))
local threads = {}

setup = function(thread)
  thread:set("id", #threads)
  table.insert(threads, thread)
end

init = function()
  counter, sent, refused, other = id, 0, 0, 0
  perThread = math.ceil(limit / #hostile) * #hostile / tonumber(os.getenv("BENCH_THREADS"))
end

request = function()
  counter = counter + 1
  local h = hostile[(counter % #hostile) + 1]
  return wrk.format(h[2], h[3], h[4], h[5])
end

response = function(status)
  sent = sent + 1
  if status >= 400 and status < 500 then refused = refused + 1 else other = other + 1 end
  if sent >= perThread then wrk.thread:stop() end
end

done = function()
  local r, o = 0, 0
  for _, thread in ipairs(threads) do
    r = r + thread:get("refused")
    o = o + thread:get("other")
  end
  io.write(string.format("hostile: %d answered, %d refused with 4xx, %d otherwise\n", r + o, r, o))
end
