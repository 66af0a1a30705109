#!/usr/bin/env python3
"""Writes the sample animated GIF of the simulated backend: a sine wave rolling across a sky,
160 x 120 pixels, eight frames looping forever.

    tools/make-wave-gif.py sim/data/files/wave-anim.gif

The output is committed; run this again only to change the picture. Plain Python, no imaging
library: the frames are drawn into palette indices and packed with the GIF's own LZW coding.
"""

import math
import struct
import sys

WIDTH, HEIGHT, FRAMES, DELAY_CS = 160, 120, 8, 10

# Palette: sky gradient (0-7), wave body (8-11), wave crest (12), sun (13), padding to 16.
PALETTE = [
    (0x9C, 0xC8, 0xF0), (0x94, 0xC2, 0xEC), (0x8C, 0xBC, 0xE8), (0x84, 0xB6, 0xE4),
    (0x7C, 0xB0, 0xE0), (0x74, 0xAA, 0xDC), (0x6C, 0xA4, 0xD8), (0x64, 0x9E, 0xD4),
    (0x1E, 0x6F, 0xB8), (0x1A, 0x62, 0xA6), (0x16, 0x55, 0x94), (0x12, 0x48, 0x82),
    (0xF4, 0xFA, 0xFF), (0xFF, 0xE0, 0x70), (0, 0, 0), (0, 0, 0),
]


def draw(frame):
    phase = 2 * math.pi * frame / FRAMES
    pixels = bytearray(WIDTH * HEIGHT)
    for y in range(HEIGHT):
        sky = min(7, y * 8 // (HEIGHT // 2 + 1))
        for x in range(WIDTH):
            crest = HEIGHT * 0.55 + 12 * math.sin(2 * math.pi * x / 80 - phase) \
                + 4 * math.sin(2 * math.pi * x / 33 + phase)
            if y < crest - 2:
                dx, dy = x - 124, y - 26
                value = 13 if dx * dx + dy * dy <= 144 else sky
            elif y < crest:
                value = 12
            else:
                value = 8 + min(3, int((y - crest) * 4 // (HEIGHT - crest + 1)))
            pixels[y * WIDTH + x] = value
    return bytes(pixels)


def lzw(indices, min_size):
    """GIF LZW: codes written least significant bit first, a clear code whenever the table
    fills, and the end code last."""
    clear, end = 1 << min_size, (1 << min_size) + 1
    out, bits, nbits = bytearray(), 0, 0
    size = min_size + 1

    def emit(code):
        nonlocal bits, nbits
        bits |= code << nbits
        nbits += size
        while nbits >= 8:
            out.append(bits & 0xFF)
            bits >>= 8
            nbits -= 8

    table = {bytes([i]): i for i in range(clear)}
    next_code = end + 1
    emit(clear)
    current = b""
    for value in indices:
        candidate = current + bytes([value])
        if candidate in table:
            current = candidate
            continue
        emit(table[current])
        if next_code == 4096:
            emit(clear)
            table = {bytes([i]): i for i in range(clear)}
            next_code, size = end + 1, min_size + 1
        else:
            table[candidate] = next_code
            next_code += 1
            if next_code > (1 << size) and size < 12:
                size += 1
        current = bytes([value])
    if current:
        emit(table[current])
    emit(end)
    if nbits:
        out.append(bits & 0xFF)
    return bytes(out)


def blocks(data):
    out = bytearray()
    for at in range(0, len(data), 255):
        chunk = data[at:at + 255]
        out.append(len(chunk))
        out += chunk
    out.append(0)
    return bytes(out)


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: make-wave-gif.py OUTPUT.gif")
    gif = bytearray(b"GIF89a")
    gif += struct.pack("<HHBBB", WIDTH, HEIGHT, 0xF3, 0, 0)  # global table of 16 colours
    for r, g, b in PALETTE:
        gif += bytes((r, g, b))
    gif += b"\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00"  # loop forever
    for frame in range(FRAMES):
        gif += b"\x21\xF9\x04" + struct.pack("<BHBB", 0x04, DELAY_CS, 0, 0)
        gif += b"\x2C" + struct.pack("<HHHHB", 0, 0, WIDTH, HEIGHT, 0)
        gif += bytes((4,)) + blocks(lzw(draw(frame), 4))
    gif += b"\x3B"
    with open(sys.argv[1], "wb") as f:
        f.write(gif)


if __name__ == "__main__":
    main()
