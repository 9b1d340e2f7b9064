#!/usr/bin/env python3
"""Makes a damaged copy of a translation: 200 bytes after the first 16 set
to random values, the same ones for the same seed.

    python3 damage.py build/default/translations/quillmoor_es.qm 2 quillmoor_es-seed2.qm

The files here were made so from the build's translations and kept because
an unchecked load of each crashed the window as it built its controls."""
import random
import sys

source, seed, target = sys.argv[1], int(sys.argv[2]), sys.argv[3]
data = bytearray(open(source, "rb").read())
rng = random.Random(seed)
for _ in range(200):
    data[rng.randrange(16, len(data))] = rng.randrange(256)
open(target, "wb").write(data)
