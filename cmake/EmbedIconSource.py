#!/usr/bin/env python3
"""Run by counted_embed_icon (EmbedIcon.cmake) as a build step:

    EmbedIconSource.py NAME ICON ICON_DIR OUTPUT_DIR SIZES [PIXEL_SIZES]

SIZES and PIXEL_SIZES are comma-separated. Writes
OUTPUT_DIR/<NAME>Icon.h and OUTPUT_DIR/<NAME>Icon.cpp: each size's image from
ICON_DIR/<S>x<S>/<ICON>.png, as its decoded pixels for the sizes in PIXEL_SIZES, so that
the window library decodes nothing at start-up, and as the file's bytes for the others.
"""

import struct
import sys
import zlib

PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"


class PngError(Exception):
    pass


def paeth(left, up, upper_left):
    estimate = left + up - upper_left
    to_left, to_up, to_upper_left = abs(estimate - left), abs(estimate - up), abs(estimate - upper_left)
    if to_left <= to_up and to_left <= to_upper_left:
        return left
    return up if to_up <= to_upper_left else upper_left


def decode_rgba(data):
    """The pixels of an 8-bit RGBA PNG without interlacing, as rendered from the icons' SVGs:
    (width, height, rows of bytes R, G, B, A)."""
    if not data.startswith(PNG_SIGNATURE):
        raise PngError("not a PNG file")
    at, header, compressed = len(PNG_SIGNATURE), None, bytearray()
    while at + 8 <= len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if len(body) != length:
            raise PngError("truncated chunk")
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            compressed += body
        elif kind == b"IEND":
            break
        at += 12 + length
    if header is None:
        raise PngError("no IHDR chunk")
    width, height, depth, colour, _, _, interlace = header
    if (depth, colour, interlace) != (8, 6, 0):
        raise PngError(f"depth {depth}, colour type {colour}, interlace {interlace}: only 8-bit RGBA "
                       "without interlacing is embedded decoded")
    raw = zlib.decompress(bytes(compressed))
    stride = width * 4
    if len(raw) != height * (stride + 1):
        raise PngError("image data of the wrong length")
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        if kind > 4:
            raise PngError(f"unknown filter {kind} in row {y}")
        row = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for x in range(stride if kind != 0 else 0):
            left = row[x - 4] if x >= 4 else 0
            up = previous[x]
            upper_left = previous[x - 4] if x >= 4 else 0
            if kind == 1:
                row[x] = (row[x] + left) & 0xFF
            elif kind == 2:
                row[x] = (row[x] + up) & 0xFF
            elif kind == 3:
                row[x] = (row[x] + (left + up) // 2) & 0xFF
            else:
                row[x] = (row[x] + paeth(left, up, upper_left)) & 0xFF
        rows.append(row)
        previous = row
    return width, height, rows


def argb_words(rows):
    """Each pixel as 0xAARRGGBB, straight alpha, rows top down."""
    for row in rows:
        for x in range(0, len(row), 4):
            red, green, blue, alpha = row[x:x + 4]
            yield alpha << 24 | red << 16 | green << 8 | blue


def lines_of(items, per_line):
    items = list(items)
    return ",\n".join("  " + ", ".join(items[at:at + per_line]) for at in range(0, len(items), per_line))


def main(name, icon, icon_dir, output_dir, sizes, pixel_sizes=""):
    sizes = [int(s) for s in sizes.split(",") if s]
    pixel_sizes = {int(s) for s in pixel_sizes.split(",") if s}
    generated = "// Generated from data/icons by cmake/EmbedIconSource.py; do not edit.\n"
    header = [generated, "#pragma once\n\n#include <cstddef>\n#include <cstdint>\n\n"]
    source = [generated, f'#include "{name}Icon.h"\n\n#include "ui/WindowIcon.h"\n']
    registration = []
    for size in sizes:
        path = f"{icon_dir}/{size}x{size}/{icon}.png"
        with open(path, "rb") as file:
            data = file.read()
        if not data:
            sys.exit(f"{path} is empty")
        if size in pixel_sizes:
            try:
                width, height, rows = decode_rgba(data)
            except (PngError, zlib.error) as error:
                sys.exit(f"{path}: {error}")
            if (width, height) != (size, size):
                sys.exit(f"{path} is {width}x{height}, not {size}x{size}")
            symbol = f"k{name}IconPixels{size}"
            header.append(f"extern const std::uint32_t {symbol}[{size * size}];\n")
            # Eight pixels a line keeps the generated file readable in a debugger.
            words = lines_of((f"0x{word:08x}" for word in argb_words(rows)), 8)
            source.append(f"\nconst std::uint32_t {symbol}[{size * size}] = {{\n{words}\n}};\n")
            registration.append(f"    {{.Png = nullptr, .Size = 0, .Pixels = {symbol}, .Side = {size}}},\n")
        else:
            symbol = f"k{name}IconPng{size}"
            header.append(f"extern const unsigned char {symbol}[];\nextern const std::size_t {symbol}Size;\n")
            source.append(f"\nconst unsigned char {symbol}[] = {{\n{lines_of((f'0x{b:02x}' for b in data), 16)}\n}};\n")
            source.append(f"const std::size_t {symbol}Size = sizeof({symbol});\n")
            registration.append(f"    {{.Png = {symbol}, .Size = sizeof({symbol}), .Pixels = nullptr, .Side = 0}},\n")
    # The window library gives these images to the program's windows.
    source.append("\nnamespace {\nconst ui::TRegisterWindowIcon windowIcon{{\n" + "".join(registration) +
                  "}};\n}  // namespace\n")
    with open(f"{output_dir}/{name}Icon.h", "w") as file:
        file.write("".join(header))
    with open(f"{output_dir}/{name}Icon.cpp", "w") as file:
        file.write("".join(source))


if __name__ == "__main__":
    if len(sys.argv) not in (6, 7):
        sys.exit("usage: EmbedIconSource.py NAME ICON ICON_DIR OUTPUT_DIR SIZES [PIXEL_SIZES]")
    main(*sys.argv[1:])
