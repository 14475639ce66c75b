#!/usr/bin/env python3
"""Writes a Lua file of malformed and hostile requests for wrk, one of every kind the server must
refuse with a 4xx status. Usage: make_hostile.py PORT OUT.lua"""
import http.client
import json
import sys

sys.path.insert(0, __file__.rsplit("/", 2)[0] + "/scripts")
from crash_poster import log_in, md5  # noqa: E402


def signed(token, body):
    headers = {"Content-Type": "application/json", "X-Sign": md5(body + md5(token))}
    if token:
        headers["Authorization"] = "Bearer " + token
    return headers


def main():
    port, out = int(sys.argv[1]), sys.argv[2]
    token, _ = log_in(http.client.HTTPConnection("127.0.0.1", port, timeout=30), "hostile-device")
    bearer = {"Authorization": "Bearer " + token}
    score = json.dumps({"score": 5})
    table = "/top?type=all&appName=linkyard&mode=normal&limit="
    requests = [
        ("bad signature", "POST", "/user", {**bearer, "X-Sign": "0" * 32}, score),
        ("no signature", "POST", "/user", bearer, score),
        ("unknown token", "POST", "/user", signed("f" * 64, score), score),
        ("no token", "POST", "/user", signed("", score), score),
        ("table without token", "GET", table + "10", {}, ""),
        ("unknown app", "POST", "/login", signed("", '{"appName":"other","deviceId":"d"}'),
         '{"appName":"other","deviceId":"d"}'),
        ("limit zero", "GET", table + "0", bearer, ""),
        ("limit too big", "GET", table + "100000", bearer, ""),
        ("limit not a number", "GET", table + "ten", bearer, ""),
        ("unknown type", "GET", "/top?type=year&appName=linkyard&mode=normal&limit=5", bearer, ""),
        ("bad escape", "GET", "/top?type=%G0", bearer, ""),
        ("name too long", "POST", "/user", signed(token, json.dumps({"name": "x" * 300})), json.dumps({"name": "x" * 300})),
        ("name not UTF-8", "POST", "/user", signed(token, '{"name":"\\udc80"}'), '{"name":"\\udc80"}'),
        ("negative score", "POST", "/user", signed(token, '{"score":-5}'), '{"score":-5}'),
        ("huge score", "POST", "/user", signed(token, '{"score":1e300}'), '{"score":1e300}'),
        ("not JSON", "POST", "/user", signed(token, "score=5"), "score=5"),
        ("unknown member", "POST", "/user", signed(token, '{"admin":true}'), '{"admin":true}'),
        ("SQL in a member name", "POST", "/user", signed(token, '{"name\'; DROP TABLE players;--":1}'),
         '{"name\'; DROP TABLE players;--":1}'),
        ("body too large", "POST", "/user", signed(token, json.dumps({"privateData": "x" * 40000})),
         json.dumps({"privateData": "x" * 40000})),
        ("unknown path", "GET", "/../../etc/passwd", {}, ""),
        ("wrong method", "DELETE", "/user", bearer, ""),
    ]
    with open(out, "w") as file:
        file.write("hostile = {\n")
        for name, method, path, headers, body in requests:
            fields = ",".join(f"[{json.dumps(k)}]={json.dumps(v)}" for k, v in headers.items())
            file.write(f"  {{{json.dumps(name)}, {json.dumps(method)}, {json.dumps(path)}, {{{fields}}}, {json.dumps(body)}}},\n")
        file.write("}\n")


if __name__ == "__main__":
    main()
