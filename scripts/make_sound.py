#!/usr/bin/env python3
"""Writes data/yippee.wav: the short cheer the tip check plays for three hits.

Two rising chirps ("yip" - "pee"), the second one higher and longer, with a
touch of vibrato and soft edges; 0.4 s, 44.1 kHz, 16-bit PCM mono. The output
is deterministic, so running the script again gives the same file.
"""
import math
import os
import struct
import sys
import wave

RATE = 44100


def chirp(start_hz, end_hz, seconds, amplitude, vibrato_hz=0.0, vibrato_depth=0.0):
    """A sine sweeping from start_hz to end_hz with a smooth attack and release."""
    count = int(seconds * RATE)
    phase = 0.0
    out = []
    for i in range(count):
        t = i / RATE
        progress = i / max(count - 1, 1)
        freq = start_hz * (end_hz / start_hz) ** progress
        freq *= 1.0 + vibrato_depth * math.sin(2 * math.pi * vibrato_hz * t)
        phase += 2 * math.pi * freq / RATE
        attack = min(1.0, t / 0.008)
        release = min(1.0, (seconds - t) / 0.04)
        # A little second harmonic makes it sound brighter than a bare sine.
        sample = math.sin(phase) + 0.25 * math.sin(2 * phase)
        out.append(amplitude * attack * release * sample / 1.25)
    return out


def main():
    target = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "data", "yippee.wav")
    gap = [0.0] * int(0.03 * RATE)
    samples = (chirp(700, 1300, 0.12, 0.55)
               + gap
               + chirp(1000, 2000, 0.25, 0.6, vibrato_hz=18, vibrato_depth=0.03))
    with wave.open(target, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1.0, min(1.0, s)) * 32767)) for s in samples))


if __name__ == "__main__":
    main()
