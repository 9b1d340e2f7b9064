#!/usr/bin/env python3
"""Synthesises the buttons' two short sounds into install/resources/.

click.wav: a short damped click; over.wav: a soft rising blip.
22,050 Hz, mono, 16-bit PCM. Usage: scripts/gen_sounds.py [OUTDIR]
"""
import math
import os
import struct
import sys
import wave

RATE = 22050


def write(path, samples):
    with wave.open(path, 'wb') as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b''.join(struct.pack('<h', int(max(-1, min(1, s)) * 32767)) for s in samples))


def click():
    n = int(RATE * 0.045)
    out = []
    for i in range(n):
        t = i / RATE
        env = math.exp(-t * 140)
        out.append(0.6 * env * (math.sin(2 * math.pi * 1800 * t) + 0.5 * math.sin(2 * math.pi * 3100 * t)) / 1.5)
    return out


def over():
    n = int(RATE * 0.07)
    out = []
    phase = 0.0
    for i in range(n):
        t = i / RATE
        freq = 900 + 700 * (t / 0.07)
        phase += 2 * math.pi * freq / RATE
        env = math.sin(math.pi * t / 0.07) ** 2
        out.append(0.25 * env * math.sin(phase))
    return out


def main():
    outdir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..', 'install', 'resources')
    write(os.path.join(outdir, 'click.wav'), click())
    write(os.path.join(outdir, 'over.wav'), over())


if __name__ == '__main__':
    main()
