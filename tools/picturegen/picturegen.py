#!/usr/bin/env python3
"""Writes the 50 level pictures: one SVG scene per level, rendered with rsvg-convert and
encoded as a 1761 x 1321 JPEG of quality 90 in assets/images/<level>.jpg.

Usage: picturegen.py [--out DIR] [--svg DIR] [LEVEL ...]
"""

import argparse
import os
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from recipes import RECIPES  # noqa: E402
from scene import render  # noqa: E402
from svgkit import HEIGHT, WIDTH  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))


def make(level, out_dir, svg_dir):
    svg = render(level, RECIPES[level - 1])
    with tempfile.TemporaryDirectory() as tmp:
        svg_path = os.path.join(svg_dir or tmp, "%d.svg" % level)
        png_path = os.path.join(tmp, "%d.png" % level)
        with open(svg_path, "w") as fh:
            fh.write(svg)
        subprocess.run(["rsvg-convert", "-w", str(WIDTH), "-h", str(HEIGHT), "-b", "#FFFFFF", "-o", png_path,
                        svg_path], check=True)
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
