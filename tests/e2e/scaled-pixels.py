"""Pixel checks for windows shown at a scale: reads the raw RGB files that lib.sh's screenshot
writes beside each PNG (3 bytes a pixel, row by row).

    scaled-pixels.py text-bounds RGB WIDTH X Y W H
        The bounds of the text inside the rectangle: "LEFT TOP RIGHT BOTTOM" (inclusive, in the
        image's pixels) of every dark pixel, or "none".
    scaled-pixels.py text-lines RGB WIDTH X Y W H
        The lines of text inside the rectangle: "COUNT RIGHT", the number of bands of rows with
        dark pixels and the rightmost dark pixel ("0 -1" for none).
    scaled-pixels.py uneven-blocks RGB WIDTH X Y W H
        How many 2x2 blocks of the rectangle (from its top-left corner) hold more than one
        colour: none where an image was only enlarged twofold.
    scaled-pixels.py blocks SMALL WIDTH BIG WIDTH X Y SIZE SCALE
        Compares a SIZE x SIZE area at X,Y (in logical pixels) shown at scale 1 in SMALL with
        the same area shown at SCALE in BIG: prints "foreign N misplaced N uneven N": pixels of
        BIG whose colour is nowhere in SMALL's area (blur), logical pixels whose middle in BIG
        differs from SMALL, and logical pixels whose whole block in BIG is not one colour (only
        counted at a whole-number SCALE).
"""
import math
import sys


class Image:
    def __init__(self, path, width):
        with open(path, "rb") as f:
            self.data = f.read()
        self.width = int(width)

    def at(self, x, y):
        i = (y * self.width + x) * 3
        return self.data[i:i + 3]


def dark(rgb):
    return (rgb[0] * 299 + rgb[1] * 587 + rgb[2] * 114) // 1000 < 128


def text_bounds(image, x, y, w, h):
    points = [(i, j) for j in range(y, y + h) for i in range(x, x + w) if dark(image.at(i, j))]
    if not points:
        return "none"
    xs = [p[0] for p in points]
    ys = [p[1] for p in points]
    return "%d %d %d %d" % (min(xs), min(ys), max(xs), max(ys))


def text_lines(image, x, y, w, h):
    count, right, in_line = 0, -1, False
    for j in range(y, y + h):
        row = [i for i in range(x, x + w) if dark(image.at(i, j))]
        if row and not in_line:
            count += 1
        in_line = bool(row)
        right = max([right] + row)
    return "%d %d" % (count, right)


def uneven_blocks(image, x, y, w, h):
    count = 0
    for j in range(y, y + h - 1, 2):
        for i in range(x, x + w - 1, 2):
            if len({image.at(i, j), image.at(i + 1, j), image.at(i, j + 1), image.at(i + 1, j + 1)}) > 1:
                count += 1
    return str(count)


def blocks(small, big, x, y, size, scale):
    palette = {small.at(x + i, y + j) for j in range(size) for i in range(size)}
    # The big area's device pixels: the logical area's edges, scaled and rounded.
    left, top, right, bottom = (round(v * scale) for v in (x, y, x + size, y + size))
    foreign = sum(1 for j in range(top, bottom) for i in range(left, right) if big.at(i, j) not in palette)
    misplaced = uneven = 0
    whole = float(scale).is_integer()
    s = int(scale)
    for j in range(size):
        for i in range(size):
            want = small.at(x + i, y + j)
            mx, my = math.floor((x + i + 0.5) * scale), math.floor((y + j + 0.5) * scale)
            if big.at(mx, my) != want:
                misplaced += 1
            if whole:
                bx, by = (x + i) * s, (y + j) * s
                if any(big.at(bx + a, by + b) != want for b in range(s) for a in range(s)):
                    uneven += 1
    return "foreign %d misplaced %d uneven %d" % (foreign, misplaced, uneven)


def main(argv):
    command = argv[1]
    if command == "text-bounds":
        print(text_bounds(Image(argv[2], argv[3]), *map(int, argv[4:8])))
    elif command == "text-lines":
        print(text_lines(Image(argv[2], argv[3]), *map(int, argv[4:8])))
    elif command == "uneven-blocks":
        print(uneven_blocks(Image(argv[2], argv[3]), *map(int, argv[4:8])))
    elif command == "blocks":
        print(blocks(Image(argv[2], argv[3]), Image(argv[4], argv[5]), int(argv[6]), int(argv[7]), int(argv[8]),
                     float(argv[9])))
    else:
        print("unknown command " + command, file=sys.stderr)
        return 2
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
