#!/usr/bin/env python3
"""Writes the standing bot's card icon of the simulated backend: a rounded robot head over a
teal panel, 48 x 96 pixels (twice as tall as wide, so the card scales it by its height).

    tools/make-bot-icon.py sim/data/files/bot-icon.png

The output is committed; run this again only to change the picture. Plain Python: the rows are
drawn as RGBA and packed with zlib into one IDAT chunk.
"""

import struct
import sys
import zlib

WIDTH, HEIGHT = 48, 96

PANEL = (0x12, 0x8C, 0x8C, 0xFF)
HEAD = (0xF2, 0xF6, 0xF8, 0xFF)
EYE = (0x1E, 0x3A, 0x5F, 0xFF)
ANTENNA = (0xFF, 0xC8, 0x3C, 0xFF)


def pixel(x, y):
    # The antenna: a stalk with a ball on top.
    if 22 <= x <= 25 and 14 <= y < 26:
        return ANTENNA
    if (x - 23.5) ** 2 + (y - 12) ** 2 <= 16:
        return ANTENNA
    # The head: a rounded square from (8, 26) to (40, 58) with two eyes.
    if 8 <= x < 40 and 26 <= y < 58:
        cx = min(max(x, 14), 33)
        cy = min(max(y, 32), 51)
        if (x - cx) ** 2 + (y - cy) ** 2 <= 36:
            if (x - 17.5) ** 2 + (y - 40) ** 2 <= 12 or (x - 30.5) ** 2 + (y - 40) ** 2 <= 12:
                return EYE
            if 16 <= x < 32 and 49 <= y < 52:
                return EYE
            return HEAD
    # The body below the head.
    if 12 <= x < 36 and 62 <= y < 90:
        return HEAD if (y - 62) % 8 < 5 else PANEL
    return PANEL


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: make-bot-icon.py OUTPUT.png")
    raw = bytearray()
    for y in range(HEIGHT):
        raw.append(0)  # no filter
        for x in range(WIDTH):
            raw.extend(pixel(x, y))
    header = struct.pack(">IIBBBBB", WIDTH, HEIGHT, 8, 6, 0, 0, 0)
    png = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(raw), 9))
           + chunk(b"IEND", b""))
    with open(sys.argv[1], "wb") as out:
        out.write(png)


if __name__ == "__main__":
    main()
