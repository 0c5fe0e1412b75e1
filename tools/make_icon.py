#!/usr/bin/env python3
"""Draws the program's icon (a key cap with a repeat arrow) at 16, 32 and 48 px, 32 bpp, and
writes it as a Windows .ico. Run once; the result is committed."""

import math
import struct
import sys

SIZES = (16, 32, 48)
SAMPLES = 4  # per axis, for smooth edges


def rounded_rect(x, y, left, top, right, bottom, radius):
    cx = min(max(x, left + radius), right - radius)
    cy = min(max(y, top + radius), bottom - radius)
    return (x - cx) ** 2 + (y - cy) ** 2 <= radius ** 2


def colour_at(u, v):
    """u, v in 0..1; returns (r, g, b, a) of the icon at that point."""
    if not rounded_rect(u, v, 0.02, 0.02, 0.98, 0.98, 0.2):
        return (0, 0, 0, 0)
    # Deep blue tile, lighter towards the top.
    tile = (int(30 + 40 * (1 - v)), int(70 + 60 * (1 - v)), int(150 + 70 * (1 - v)), 255)
    if rounded_rect(u, v, 0.2, 0.16, 0.8, 0.72, 0.1):
        if rounded_rect(u, v, 0.26, 0.2, 0.74, 0.62, 0.07):
            return (250, 250, 245, 255)
        return (190, 195, 205, 255)
    # A circular arrow around the key's base: the key is pressed again and again.
    du, dv = u - 0.5, v - 0.62
    r = math.hypot(du, dv)
    angle = math.atan2(dv, du)
    if 0.26 <= r <= 0.34 and 0.25 < angle < math.pi - 0.25:
        return (255, 200, 40, 255)
    return tile


def image(size):
    rows = []
    for y in range(size):
        row = []
        for x in range(size):
            acc = [0, 0, 0, 0]
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    c = colour_at((x + (sx + 0.5) / SAMPLES) / size, (y + (sy + 0.5) / SAMPLES) / size)
                    for i in range(3):
                        acc[i] += c[i] * c[3]
                    acc[3] += c[3]
            n = SAMPLES * SAMPLES
            alpha = acc[3] / n
            rgb = [int(acc[i] / acc[3]) if acc[3] else 0 for i in range(3)]
            row.append((rgb[0], rgb[1], rgb[2], int(round(alpha))))
        rows.append(row)
    return rows


def bmp_entry(size):
    pixels = image(size)
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    data = bytearray()
    for row in reversed(pixels):  # bottom-up
        for r, g, b, a in row:
            data += bytes((b, g, r, a))
    mask_stride = ((size + 31) // 32) * 4
    data += bytes(mask_stride * size)  # the alpha channel does the masking
    return header + bytes(data)


def main(path):
    entries = [bmp_entry(s) for s in SIZES]
    out = bytearray(struct.pack("<HHH", 0, 1, len(SIZES)))
    offset = 6 + 16 * len(SIZES)
    for size, entry in zip(SIZES, entries):
        out += struct.pack("<BBBBHHII", size, size, 0, 0, 1, 32, len(entry), offset)
        offset += len(entry)
    for entry in entries:
        out += entry
    with open(path, "wb") as f:
        f.write(out)


if __name__ == "__main__":
    main(sys.argv[1])
