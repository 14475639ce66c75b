#!/usr/bin/env python3
"""Posts rising scores for several devices until the server dies, and writes the last score the
server confirmed for each device. With --check it instead logs every device in and verifies that
the server kept at least that score (and no more than one post beyond it)."""
import argparse
import hashlib
import http.client
import json
import sys
import threading


def md5(text):
    return hashlib.md5(text.encode()).hexdigest()


def post(connection, path, body, token=""):
    text = json.dumps(body)
    headers = {"Content-Type": "application/json", "X-Sign": md5(text + md5(token))}
    if token:
        headers["Authorization"] = "Bearer " + token
    connection.request("POST", path, text, headers)
    reply = connection.getresponse()
    return reply.status, json.loads(reply.read() or b"null")


def log_in(connection, device):
    status, reply = post(connection, "/login", {"appName": "linkyard", "deviceId": device})
    if status != 200:
        raise RuntimeError(f"login answered {status}")
    return reply["accessToken"], reply["leaderboard"]["score"]


def stream(port, device, start, confirmed, first_answer):
    try:
        connection = http.client.HTTPConnection("127.0.0.1", port, timeout=10)
        token, _ = log_in(connection, device)
        score = start
        while True:
            score += 1
            status, reply = post(connection, "/user", {"score": score}, token)
            if status != 200 or not reply.get("success"):
                raise RuntimeError(f"post answered {status}")
            confirmed[device] = score
            first_answer.set()
    except (OSError, http.client.HTTPException, RuntimeError, ValueError):
        return  # the server was killed


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--port", type=int, required=True)
    parser.add_argument("--state", required=True, help="JSON file of confirmed scores, read and written")
    parser.add_argument("--devices", type=int, default=16)
    parser.add_argument("--check", action="store_true")
    args = parser.parse_args()
    try:
        with open(args.state) as file:
            confirmed = json.load(file)
    except FileNotFoundError:
        confirmed = {}
    devices = [f"crash-{i}" for i in range(args.devices)]

    if args.check:
        connection = http.client.HTTPConnection("127.0.0.1", args.port, timeout=10)
        lost = 0
        for device in devices:
            _, stored = log_in(connection, device)
            expected = confirmed.get(device, 0)
            if not expected <= stored <= expected + 1:
                print(f"{device}: confirmed {expected}, stored {stored}")
                lost += 1
            confirmed[device] = stored
        with open(args.state, "w") as file:
            json.dump(confirmed, file)
        print(f"checked {len(devices)} devices, {lost} lost")
        sys.exit(1 if lost else 0)

    before = sum(confirmed.values())
    first_answer = threading.Event()
    threads = [threading.Thread(target=stream, args=(args.port, d, confirmed.get(d, 0), confirmed, first_answer))
               for d in devices]
    for thread in threads:
        thread.start()
    # The crash test kills the server only after this line, so that every round kills it under posts.
    if first_answer.wait(timeout=30):
        print("streaming", flush=True)
    for thread in threads:
        thread.join()
    with open(args.state, "w") as file:
        json.dump(confirmed, file)
    print(f"posts confirmed this round: {sum(confirmed.values()) - before}")


if __name__ == "__main__":
    main()
