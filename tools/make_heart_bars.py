#!/usr/bin/env python3
"""Draws the heart bar's seven pictures: content/UI/Hearts/hearts0.png ... hearts6.png, k red hearts
followed by 6 - k grey ones. Plain PNG written with zlib, with a text field "generated" naming this
script; run again to remake them."""
import os
import struct
import zlib

W, H, N = 600, 100, 6
RED, RED_EDGE, GREY, GREY_EDGE = (224, 82, 63), (168, 58, 44), (206, 198, 186), (160, 152, 140)
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "UI", "Hearts")


def heart(x, y):
    """Inside the classic heart curve, for x and y in about -1.3 ... 1.3 (y up); negative inside."""
    return (x * x + y * y - 1) ** 3 - x * x * y ** 3


def png(path, pixels):
    raw = b"".join(b"\x00" + bytes(row) for row in pixels)
    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", W, H, 8, 6, 0, 0, 0)) +
                chunk(b"tEXt", b"generated\0tools/make_heart_bars.py") +
                chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def draw(full):
    cell = W / N
    rows = []
    for py in range(H):
        row = []
        for px in range(W):
            i = int(px // cell)
            fill, edge = (RED, RED_EDGE) if i < full else (GREY, GREY_EDGE)
            # 3 x 3 samples per pixel for smooth edges
            inside = border = 0
            for sy in range(3):
                for sx in range(3):
                    x = ((px + (sx + 0.5) / 3) - (i + 0.5) * cell) / (cell * 0.36)
                    y = (H / 2 - (py + (sy + 0.5) / 3)) / (H * 0.36) + 0.15
                    v = heart(x * 1.0, y)
                    if v <= 0:
                        inside += 1
                        if heart(x * 1.12, (y - 0.05) * 1.12) > 0: border += 1
            if inside == 0:
                row += [0, 0, 0, 0]
                continue
            c = edge if border * 2 > inside else fill
            row += [c[0], c[1], c[2], round(255 * inside / 9)]
        rows.append(row)
    return rows


os.makedirs(OUT, exist_ok=True)
for k in range(N + 1):
    png(os.path.join(OUT, f"hearts{k}.png"), draw(k))
