#!/usr/bin/env python3
"""Writes the 50 level pictures: one SVG scene per level, rendered with rsvg-convert and
encoded as a 1761 x 1321 JPEG of quality 90 in assets/images/<level>.jpg.

After each render the pieces of the level's grid are compared by their coarse colour
layout; a piece too like another gets one more thing drawn into it, and the scene is
rendered again.

Usage: picturegen.py [--out DIR] [--svg DIR] [LEVEL ...]
"""

import argparse
import os
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from grid import cells  # noqa: E402
from recipes import RECIPES  # noqa: E402
from scene import Scene  # noqa: E402
from svgkit import HEIGHT, WIDTH  # noqa: E402

# Pieces closer than this (mean colour difference of 4 x 4 block means, 0..255) get more
# drawn into them; the jigsaw test demands 8, this leaves room for JPEG and rounding.
SIGNATURE = 4
PIECE_DISTANCE = 10.0
ROUNDS = 16

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))


def piece_signatures(png, level):
    """Mean colours of the coarse blocks of every piece, read back from the render."""
    cmd = ["convert", png]
    for x0, y0, x1, y1 in cells(level):
        cmd += ["(", "-clone", "0", "-crop", "%dx%d+%d+%d" % (x1 - x0, y1 - y0, x0, y0), "+repage",
                "-scale", "%dx%d!" % (SIGNATURE, SIGNATURE), ")"]
    cmd += ["-delete", "0", "-append", "-depth", "8", "rgb:-"]
    raw = subprocess.run(cmd, check=True, capture_output=True).stdout
    size = SIGNATURE * SIGNATURE * 3
    return [raw[i * size:(i + 1) * size] for i in range(len(raw) // size)]


def alike_pairs(signatures):
    pairs = []
    for i in range(len(signatures)):
        for j in range(i + 1, len(signatures)):
            d = sum(abs(a - b) for a, b in zip(signatures[i], signatures[j])) / len(signatures[i])
            if d < PIECE_DISTANCE:
                pairs.append((i, j))
    return pairs


def make(level, out_dir, svg_dir):
    scene = Scene(level, RECIPES[level - 1])
    scene.plan()
    grid = cells(level)
    with tempfile.TemporaryDirectory() as tmp:
        svg_path = os.path.join(svg_dir or tmp, "%d.svg" % level)
        png_path = os.path.join(tmp, "%d.png" % level)
        for _ in range(ROUNDS):
            with open(svg_path, "w") as fh:
                fh.write(scene.document())
            subprocess.run(["rsvg-convert", "-w", str(WIDTH), "-h", str(HEIGHT), "-b", "#FFFFFF", "-o", png_path,
                            svg_path], check=True)
            pairs = alike_pairs(piece_signatures(png_path, level))
            if not pairs:
                break
            for piece in sorted({p for pair in pairs for p in pair}):
                scene.refill(grid[piece])
        else:
            print("level %d: pieces still alike: %s" % (level, pairs), file=sys.stderr)
        jpg = os.path.join(out_dir, "%d.jpg" % level)
        subprocess.run(["convert", png_path, "-strip", "-sampling-factor", "4:2:0", "-quality", "90", jpg],
                       check=True)
    return level, os.path.getsize(jpg)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--out", default=os.path.join(ROOT, "assets", "images"))
    ap.add_argument("--svg", default=None, help="also keep the SVG scenes in this directory")
    ap.add_argument("levels", nargs="*", type=int)
    args = ap.parse_args()
    levels = args.levels or list(range(1, len(RECIPES) + 1))
    os.makedirs(args.out, exist_ok=True)
    if args.svg:
        os.makedirs(args.svg, exist_ok=True)
    with ThreadPoolExecutor(max_workers=os.cpu_count() or 4) as pool:
        for level, size in pool.map(lambda lv: make(lv, args.out, args.svg), levels):
            print("%2d.jpg %4d KB" % (level, size // 1024))


if __name__ == "__main__":
    main()
