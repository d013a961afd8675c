#!/usr/bin/env python3
"""Compares the PNG pictures of the same names in two folders, pixel by pixel. Prints, for each, how many pixels
differ and by how much at most (0 to 255 on a channel); fails when any picture is missing or a pixel differs by more
than the tolerance.
    picture_diff.py BEFORE AFTER [--tolerance N]"""
import pathlib
import struct
import sys
import zlib


def read_png(path):
    """The width, the height, the channels a pixel and the pixel bytes, row by row, of an 8-bit RGB or RGBA PNG."""
    data = path.read_bytes()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise SystemExit(f"{path}: not a PNG file")
    at, compressed, header = 8, bytearray(), None
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            compressed += body
        at += 12 + length
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in (2, 6) or interlace:
        raise SystemExit(f"{path}: only 8-bit RGB or RGBA pictures without interlacing are read")
    channels = 3 if colour == 2 else 4
    raw = zlib.decompress(bytes(compressed))
    stride = width * channels
    pixels = bytearray(stride * height)
    previous = bytearray(stride)
    for row in range(height):
        start = row * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        if kind == 1:
            for x in range(channels, stride):
                line[x] = (line[x] + line[x - channels]) & 255
        elif kind == 2:
            line = bytearray((a + b) & 255 for a, b in zip(line, previous))
        elif kind == 3:
            for x in range(stride):
                left = line[x - channels] if x >= channels else 0
                line[x] = (line[x] + ((left + previous[x]) >> 1)) & 255
        elif kind == 4:
            for x in range(stride):
                a = line[x - channels] if x >= channels else 0
                b = previous[x]
                c = previous[x - channels] if x >= channels else 0
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        pixels[row * stride:(row + 1) * stride] = line
        previous = line
    return width, height, channels, pixels


def compare(before, after):
    """How many pixels differ, and the largest difference on any channel."""
    width, height, channels, old = read_png(before)
    new_width, new_height, new_channels, new = read_png(after)
    if (width, height, channels) != (new_width, new_height, new_channels):
        raise SystemExit(f"{after.name}: {new_width}x{new_height}, but {width}x{height} before")
    if old == new:
        return 0, 0
    differing, largest = 0, 0
    for pixel in range(0, len(old), channels):
        gap = max(abs(a - b) for a, b in zip(old[pixel:pixel + channels], new[pixel:pixel + channels]))
        if gap:
            differing += 1
            largest = max(largest, gap)
    return differing, largest


def main(arguments):
    tolerance = 0
    if "--tolerance" in arguments:
        at = arguments.index("--tolerance")
        tolerance = int(arguments[at + 1])
        del arguments[at:at + 2]
    before, after = map(pathlib.Path, arguments)
    names = sorted(path.name for path in before.glob("*.png"))
    if not names:
        raise SystemExit(f"{before}: no pictures")
    failed = False
    for name in names:
        if not (after / name).exists():
            print(f"{name}: missing")
            failed = True
            continue
        differing, largest = compare(before / name, after / name)
        print(f"{name}: {differing} pixels differ, by {largest} at most")
        failed |= largest > tolerance
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main(sys.argv[1:])
