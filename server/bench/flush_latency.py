#!/usr/bin/env python3
"""The disk's own floor for a durable post: writes one log-sized chunk and flushes it with
fdatasync, again and again for a few seconds, in a preallocated file beside the database, and
prints the flush times. Usage: flush_latency.py FOLDER [SECONDS] [CHUNK_BYTES]"""
import os
import sys
import time


def main():
    folder = sys.argv[1]
    seconds = float(sys.argv[2]) if len(sys.argv) > 2 else 5
    chunk = int(sys.argv[3]) if len(sys.argv) > 3 else 32 * 1048  # about one batch of frames
    path = os.path.join(folder, "flush-latency.tmp")
    size = 64 << 20
    fd = os.open(path, os.O_RDWR | os.O_CREAT | os.O_TRUNC, 0o600)
    try:
        # Written once, as the server pads its log, so that the flushes below record no new size.
        block = b"\0" * (1 << 20)
        for offset in range(0, size, len(block)):
            os.pwrite(fd, block, offset)
        os.fsync(fd)
        data = os.urandom(chunk)
        times, offset = [], 0
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            os.pwrite(fd, data, offset)
            start = time.perf_counter()
            os.fdatasync(fd)
            times.append((time.perf_counter() - start) * 1000)
            offset = (offset + chunk) % (size - chunk)
    finally:
        os.close(fd)
        os.unlink(path)
    times.sort()
    pick = lambda q: times[min(len(times) - 1, int(len(times) * q))]
    print(f"disk alone: {len(times)} flushes of {chunk} bytes in {seconds:.0f} s, fdatasync p50 {pick(0.5):.2f} ms, "
          f"p90 {pick(0.9):.2f} ms, p99 {pick(0.99):.2f} ms, max {times[-1]:.2f} ms")


if __name__ == "__main__":
    main()
