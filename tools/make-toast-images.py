#!/usr/bin/env python3
"""Writes the pictures of the in-app toasts: the light and dark backgrounds (rounded panels
with a hairline edge, drawn as nine-grids with 6-pixel corners) and the toast logo (a blue
rounded square with a white camera), all PNG.

    tools/make-toast-images.py resources/images

The output is committed; run this again only to change the pictures. Plain Python: each
pixel is sampled 4 x 4 times for smooth edges, and the rows are packed with zlib.
"""

import os
import struct
import sys
import zlib


def rounded_inside(x, y, left, top, right, bottom, radius):
    if x < left or x >= right or y < top or y >= bottom:
        return False
    cx = min(max(x, left + radius), right - radius)
    cy = min(max(y, top + radius), bottom - radius)
    return (x - cx) ** 2 + (y - cy) ** 2 <= radius * radius


def render(width, height, shade):
    """shade(x, y) answers an RGBA tuple or None at a sample point; 16 samples per pixel."""
    rows = []
    for py in range(height):
        row = bytearray([0])
        for px in range(width):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(4):
                for sx in range(4):
                    c = shade(px + (sx + 0.5) / 4, py + (sy + 0.5) / 4)
                    if c is None:
                        continue
                    a = c[3] / 255.0
                    acc[0] += c[0] * a
                    acc[1] += c[1] * a
                    acc[2] += c[2] * a
                    acc[3] += a
            alpha = acc[3] / 16
            if acc[3] > 0:
                rgb = [int(round(acc[i] / acc[3])) for i in range(3)]
            else:
                rgb = [0, 0, 0]
            row += bytes(rgb + [int(round(alpha * 255))])
        rows.append(bytes(row))
    return rows


def write_png(path, width, height, rows):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    data = zlib.compress(b"".join(rows), 9)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", data) + chunk(b"IEND", b""))


def background(fill, edge):
    size = 24

    def shade(x, y):
        if not rounded_inside(x, y, 0, 0, size, size, 6):
            return None
        if rounded_inside(x, y, 1, 1, size - 1, size - 1, 5):
            return fill
        return edge

    return size, size, render(size, size, shade)


def logo():
    size = 48
    blue = (0x0B, 0x5C, 0xFF, 0xFF)
    white = (0xFF, 0xFF, 0xFF, 0xFF)

    def shade(x, y):
        if not rounded_inside(x, y, 0, 0, size, size, 11):
            return None
        # The camera: a rounded body and a lens wedge on its right.
        if rounded_inside(x, y, 9, 16, 31, 33, 4):
            return white
        if 31 <= x < 40 and 16 <= y < 33:
            # The wedge narrows toward the body: full height at its right edge.
            half = 3.5 + (x - 31) * 0.55
            if abs(y - 24.5) <= half:
                return white
        return blue

    return size, size, render(size, size, shade)


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else "resources/images"
    pictures = {
        "light_toast_bkimage.png": background((0xFF, 0xFF, 0xFF, 0xFF), (0xD9, 0xDB, 0xE3, 0xFF)),
        "dark_toast_bkimage.png": background((0x24, 0x24, 0x26, 0xFF), (0x3C, 0x3C, 0x40, 0xFF)),
        "icon_toast_kavo.png": logo(),
    }
    for name, (width, height, rows) in pictures.items():
        write_png(os.path.join(folder, name), width, height, rows)


if __name__ == "__main__":
    main()
