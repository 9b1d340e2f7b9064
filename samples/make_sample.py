#!/usr/bin/env python3
"""Writes samples/sample_relink.bin: a small compressed relink table to try
the editor on.

The table holds one record for each of the team IDs below (IDs of the
program's built-in team table); the relink values are invented. The file is
compressed the way the compression tool writes it: a 16-byte header (the
flag bytes 00 10 01, the magic "WESYS", the zlib stream's length and the
expanded length, both unsigned 32-bit little-endian), then the zlib stream.

Usage: samples/make_sample.py [OUTPUT]
"""
import os
import struct
import sys
import zlib

# Team IDs in table order: national teams first (status 0), then clubs (1).
NATIONAL_IDS = [21, 9, 1170, 27, 24, 13, 15, 5, 18, 8, 14, 28, 22, 1, 12, 10, 19, 6, 3, 7,
                17, 11, 29, 50, 45, 44]
CLUB_IDS = [101, 107, 102, 103, 100, 106, 105, 118, 115, 181, 113, 114, 124, 119, 120, 122,
            121, 125, 116, 117, 108, 109, 110, 174, 127, 191, 192, 131, 132, 139, 138]

HEADER = struct.Struct('<9i')   # SignatureA, SignatureB, DataOffset, DataSize,
                                # SignatureC, ReservedA..C, RecordCount
RECORD = struct.Struct('<8h8i')  # ID, Pole, FirstValue, Pole2, TwoValue, Pole3,
                                 # ThreeValue, Pole4, then Pole5..Pole12
RECORD_SIZE = 48
CONTAINER_FLAGS = bytes([0x00, 0x10, 0x01])
CONTAINER_MAGIC = b'WESYS'


def records():
    out = []
    for n, team_id in enumerate(NATIONAL_IDS + CLUB_IDS):
        status = 0 if team_id in NATIONAL_IDS else 1
        first = 1400 + 3 * n
        second = 2600 + 2 * n
        out.append((team_id, status, first, 0, second, 0, first, 0, 0, 0, 0, 0, 0, 0, 0, 0))
    return out


def expanded(rows):
    data = HEADER.pack(1, 8, 32, RECORD_SIZE * len(rows) + 4, -16, 0, 0, 0, len(rows))
    return data + b''.join(RECORD.pack(*row) for row in rows)


def compressed(data):
    stream = zlib.compress(data, 9)
    return CONTAINER_FLAGS + CONTAINER_MAGIC + struct.pack('<II', len(stream), len(data)) + stream


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    target = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, 'sample_relink.bin')
    with open(target, 'wb') as out:
        out.write(compressed(expanded(records())))


if __name__ == '__main__':
    main()
