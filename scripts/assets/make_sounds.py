#!/usr/bin/env python3
"""Synthesises the game's sound effects and its music loop as 16-bit mono WAV files."""
import math
import random
import struct
import sys
import wave
from pathlib import Path

RATE = 22050


def note(name):
    """Frequency of a note such as 'C5' or 'F#4' (A4 = 440 Hz)."""
    steps = {"C": -9, "C#": -8, "D": -7, "D#": -6, "E": -5, "F": -4, "F#": -3, "G": -2, "G#": -1,
             "A": 0, "A#": 1, "B": 2}
    return 440.0 * 2 ** ((steps[name[:-1]] + 12 * (int(name[-1]) - 4)) / 12)


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def tone(freq, seconds, decay=6.0, attack=0.005, shape="sine", glide=1.0, volume=0.6):
    """One note with a short attack and an exponential fade; glide bends the pitch by that factor."""
    out = []
    phase = 0.0
    count = int(seconds * RATE)
    for i in range(count):
        t = i / RATE
        f = freq * glide ** (i / count)
        phase += 2 * math.pi * f / RATE
        if shape == "sine":
            wave_value = math.sin(phase)
        elif shape == "triangle":
            wave_value = 2 / math.pi * math.asin(math.sin(phase))
        else:  # a mellow square: odd harmonics only up to the fifth
            wave_value = math.sin(phase) + math.sin(3 * phase) / 3 + math.sin(5 * phase) / 5
        envelope = min(1.0, t / attack) * math.exp(-decay * t)
        fade_out = min(1.0, (count - i) / (0.004 * RATE))  # no click at the end
        out.append(volume * wave_value * envelope * fade_out)
    return out


def noise(seconds, decay, volume, seed):
    rng = random.Random(seed)
    count = int(seconds * RATE)
    return [volume * rng.uniform(-1, 1) * math.exp(-decay * i / RATE) for i in range(count)]


def mix(*tracks):
    length = max(len(track) for track in tracks)
    return [sum(track[i] for track in tracks if i < len(track)) for i in range(length)]


def sequence(*parts):
    """Parts are (start seconds, samples); the result holds them all."""
    length = max(int(start * RATE) + len(samples) for start, samples in parts)
    out = [0.0] * length
    for start, samples in parts:
        offset = int(start * RATE)
        for i, value in enumerate(samples):
            out[offset + i] += value
    return out


def bell(freq, seconds, volume=0.5, decay=5.0):
    return mix(tone(freq, seconds, decay, volume=volume),
               tone(freq * 2, seconds, decay * 1.8, volume=volume * 0.35),
               tone(freq * 3, seconds, decay * 2.6, volume=volume * 0.12))


def music_loop():
    """Eight bars at 120 beats a minute over C, A minor, F and G; every note fades inside the loop."""
    beat = 0.5
    chords = [["C3", "E4", "G4", "C5"], ["A2", "E4", "A4", "C5"], ["F2", "F4", "A4", "C5"], ["G2", "D4", "G4", "B4"]]
    melody = ["E5", "G5", "A5", "G5", "E5", "D5", "C5", "D5", "E5", "C5", "A4", "C5", "D5", "B4", "G4", "B4"]
    parts = []
    for bar in range(8):
        bass, *upper = chords[bar % 4]
        start = bar * 4 * beat
        parts.append((start, tone(note(bass), 4 * beat, decay=1.2, shape="triangle", volume=0.32)))
        parts.append((start + 2 * beat, tone(note(bass), 2 * beat, decay=2.0, shape="triangle", volume=0.22)))
        for step in range(8):
            pitch = upper[[0, 1, 2, 1][step % 4]]
            parts.append((start + step * beat / 2, tone(note(pitch), beat / 2, decay=7.0, shape="triangle", volume=0.10)))
        for step in range(2):
            pitch = melody[(bar * 2 + step) % len(melody)]
            parts.append((start + step * 2 * beat, bell(note(pitch), 1.6 * beat, volume=0.16, decay=2.5)))
    samples = sequence(*parts)
    return samples[: int(32 * beat * RATE)]


def sounds():
    return {
        "pop": tone(660, 0.09, decay=30, glide=0.7, volume=0.7),
        "link": sequence((0, bell(note("E6"), 0.2)), (0.07, bell(note("A6"), 0.3))),
        "wrong": sequence((0, tone(note("D3"), 0.16, decay=8, shape="square", volume=0.35)),
                          (0.14, tone(note("A2"), 0.26, decay=8, shape="square", volume=0.35))),
        "coin": sequence((0, tone(note("B5"), 0.07, decay=4, shape="square", volume=0.25)),
                         (0.07, tone(note("E6"), 0.32, decay=9, shape="square", volume=0.25))),
        "click": mix(tone(1500, 0.03, decay=120, volume=0.5), noise(0.02, 200, 0.2, seed=1)),
        "level_clear": sequence(*[(i * 0.11, bell(note(n), 0.5, volume=0.4)) for i, n in
                                  enumerate(["C5", "E5", "G5", "C6"])],
                                (0.5, bell(note("E6"), 1.0, volume=0.3, decay=3)),
                                (0.5, bell(note("C6"), 1.0, volume=0.3, decay=3)),
                                (0.5, bell(note("G5"), 1.0, volume=0.3, decay=3))),
        "reward": sequence(*[(i * 0.06, bell(note(n), 0.35, volume=0.3, decay=8)) for i, n in
                             enumerate(["G5", "B5", "D6", "G6", "B6"])]),
        "heart": tone(520, 0.16, decay=14, glide=1.8, volume=0.5),
        "hatch": sequence((0, noise(0.05, 60, 0.5, seed=2)), (0.12, noise(0.05, 60, 0.5, seed=3)),
                          (0.26, bell(note("C6"), 0.4)), (0.34, bell(note("G6"), 0.5))),
        "spin_tick": mix(tone(2200, 0.02, decay=200, volume=0.35), noise(0.015, 300, 0.15, seed=4)),
        "music_loop": music_loop(),
    }


def write(path, samples):
    peak = max(1.0, max(abs(value) for value in samples))
    with wave.open(str(path), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(b"".join(struct.pack("<h", int(32767 * value / peak)) for value in samples))


def main():
    folder = Path(sys.argv[1] if len(sys.argv) > 1 else "assets/sounds")
    folder.mkdir(parents=True, exist_ok=True)
    for name, samples in sounds().items():
        write(folder / f"{name}.wav", samples)


if __name__ == "__main__":
    main()
