#!/usr/bin/env python3
"""Sends requests that are not valid HTTP, or too big to read, over raw sockets and counts the
answers by status. Usage: raw_hostile.py PORT COUNT"""
import collections
import socket
import sys

KINDS = [
    b"\x00\x01\x02garbage\r\n\r\n",
    b"GET / HTTP/9.9\r\n\r\n",
    b"GET /health HTTP/1.1\r\nHost: x\r\nX-Big: " + b"a" * 20000 + b"\r\n\r\n",
    b"POST /user HTTP/1.1\r\nHost: x\r\nContent-Length: 99999999\r\n\r\n",
    b"POST /user HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n",
    b"GET /health HTTP/1.1\r\nHost: x\r\nContent-Length: -1\r\n\r\n",
    b"G\xffT /health HTTP/1.1\r\n\r\n",
]


def main():
    port, count = int(sys.argv[1]), int(sys.argv[2])
    statuses = collections.Counter()
    for i in range(count):
        with socket.create_connection(("127.0.0.1", port), timeout=5) as connection:
            connection.sendall(KINDS[i % len(KINDS)])
            reply = b""
            try:
                while b"\r\n" not in reply:
                    chunk = connection.recv(4096)
                    if not chunk:
                        break
                    reply += chunk
            except (ConnectionResetError, socket.timeout):
                pass
            parts = reply.split(b" ", 2)
            statuses[parts[1].decode() if len(parts) > 1 else "closed"] += 1
    refused = sum(n for status, n in statuses.items() if status.startswith("4"))
    print(f"raw: {count} sent, {refused} refused with 4xx, by status {dict(statuses)}")


if __name__ == "__main__":
    main()
