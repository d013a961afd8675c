#!/usr/bin/env python3
"""Checks that an X screen dump (the XWD file that Xvfb keeps with -fbdir) shows a drawn scene: many colours and
real contrast, not a blank, black or single-colour window. Prints what it measured; fails when it finds too little."""
import struct
import sys

MOST_SAMPLES = 40_000
FEWEST_COLOURS = 200  # distinct colours, at 5 bits a channel
LEAST_SPREAD = 20.0  # standard deviation of lightness, 0 to 255


def pixels(path):
    with open(path, "rb") as dump:
        data = dump.read()
    fields = struct.unpack(">25I", data[:100])
    header_size, width, height = fields[0], fields[4], fields[5]
    bits_per_pixel, bytes_per_line, colour_count = fields[11], fields[12], fields[19]
    little_endian = fields[7] == 0
    if bits_per_pixel != 32:
        raise SystemExit(f"{path}: {bits_per_pixel} bits a pixel; expected 32")
    start = header_size + colour_count * 12
    step = max(1, int((width * height / MOST_SAMPLES) ** 0.5))
    for y in range(0, height, step):
        row = start + y * bytes_per_line
        for x in range(0, width, step):
            value = struct.unpack_from("<I" if little_endian else ">I", data, row + x * 4)[0]
            yield (value >> 16) & 255, (value >> 8) & 255, value & 255


def main(path):
    colours = set()
    lightness = []
    for red, green, blue in pixels(path):
        colours.add((red >> 3, green >> 3, blue >> 3))
        lightness.append(0.299 * red + 0.587 * green + 0.114 * blue)
    mean = sum(lightness) / len(lightness)
    spread = (sum((value - mean) ** 2 for value in lightness) / len(lightness)) ** 0.5
    print(f"{path}: {len(colours)} colours, lightness {mean:.0f} ± {spread:.0f}")
    return 0 if len(colours) >= FEWEST_COLOURS and spread >= LEAST_SPREAD else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
