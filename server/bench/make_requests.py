#!/usr/bin/env python3
"""Logs benchmark players in and writes a Lua file of ready requests for wrk: their tokens, and signed
score posts (wrk's Lua has no MD5). Usage: make_requests.py PORT PLAYERS OUT.lua"""
import json
import random
import sys
import http.client
import hashlib

sys.path.insert(0, __file__.rsplit("/", 2)[0] + "/scripts")
from crash_poster import log_in, md5  # noqa: E402


def lua(text):
    return json.dumps(text)  # a JSON string is a valid Lua string for this alphabet


def main():
    port, players, out = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3]
    connection = http.client.HTTPConnection("127.0.0.1", port, timeout=30)
    random.seed(5)
    tokens, posts = [], []
    for i in range(players):
        # Seeded players' device ids, so the table around them is the seeded table.
        token, _ = log_in(connection, f"seed-{random.randint(1, 1_000_000)}")
        tokens.append(token)
        for _ in range(8):
            body = json.dumps({"score": random.randint(0, 5000)})
            posts.append((token, body, md5(body + md5(token))))
    with open(out, "w") as file:
        file.write("tokens = {" + ",".join(lua(t) for t in tokens) + "}\n")
        file.write("posts = {" + ",".join("{%s,%s,%s}" % (lua(t), lua(b), lua(s)) for t, b, s in posts) + "}\n")


if __name__ == "__main__":
    main()
