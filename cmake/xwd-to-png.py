# Turns an X window dump (xwd, 24- or 32-bit TrueColor, as Xvfb gives) into
# a PNG, cut to X Y WIDTH HEIGHT when given:
#   python3 cmake/xwd-to-png.py DUMP PNG [X Y WIDTH HEIGHT]
import struct
import sys
import zlib

dump = open(sys.argv[1], 'rb').read()
fields = struct.unpack('>25I', dump[:100])
header_size, width, height = fields[0], fields[4], fields[5]
byte_order, bits, line_bytes, colours = fields[7], fields[11], fields[12], fields[19]
masks = fields[14:17]
step = line_bytes // width
x0, y0, w, h = (int(v) for v in sys.argv[3:7]) if len(sys.argv) >= 7 else (0, 0, width, height)
w, h = min(w, width - x0), min(h, height - y0)
start = header_size + colours * 12


def shift_of(mask):
    shift = 0
    while mask and not mask & 1:
        mask >>= 1
        shift += 1
    return shift


shifts = [shift_of(m) for m in masks]
rows = []
for y in range(y0, y0 + h):
    line = dump[start + y * line_bytes: start + (y + 1) * line_bytes]
    out = bytearray(b'\0')
    for x in range(x0, x0 + w):
        pixel = int.from_bytes(line[x * step: x * step + step], 'little' if byte_order == 0 else 'big')
        out += bytes(((pixel & m) >> s) & 0xFF for m, s in zip(masks, shifts))
    rows.append(bytes(out))


def chunk(kind, body):
    return struct.pack('>I', len(body)) + kind + body + struct.pack('>I', zlib.crc32(kind + body))


png = (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', w, h, 8, 2, 0, 0, 0))
       + chunk(b'IDAT', zlib.compress(b''.join(rows), 9)) + chunk(b'IEND', b''))
open(sys.argv[2], 'wb').write(png)
