#!/usr/bin/env python3
"""Writes a contact sheet of the level pictures: numbered thumbnails in a 10 x 5 grid, each
with the cutting grid of its level drawn on, so pieces that look alike can be spotted.

Usage: contactsheet.py [--images DIR] [--out FILE] [--width PX] [--no-grid]
"""

import argparse
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from grid import cells  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
FONT = os.path.join(ROOT, "assets", "fonts", "Cabin-Regular.otf")


def with_grid(path, level, out):
    lines = []
    for x0, y0, x1, y1 in cells(level):
        lines.append("rectangle %d,%d %d,%d" % (x0, y0, x1 - 1, y1 - 1))
    subprocess.run(["convert", path, "-fill", "none", "-stroke", "#FFFFFF", "-strokewidth", "5", "-draw",
                    " ".join(lines), "-stroke", "#3B2A14", "-strokewidth", "2", "-draw", " ".join(lines), out],
                   check=True)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--images", default=os.path.join(ROOT, "assets", "images"))
    ap.add_argument("--out", default="/tmp/mossbank-contact-sheet.jpg")
    ap.add_argument("--width", type=int, default=352, help="thumbnail width in pixels")
    ap.add_argument("--no-grid", action="store_true", help="leave the cutting grids off")
    args = ap.parse_args()
    with tempfile.TemporaryDirectory() as tmp:
        files = []
        for level in range(1, 51):
            path = os.path.join(args.images, "%d.jpg" % level)
            if not os.path.exists(path):
                raise SystemExit("missing %s" % path)
            if not args.no_grid:
                gridded = os.path.join(tmp, "%d.jpg" % level)
                with_grid(path, level, gridded)
                path = gridded
            files.append(path)
        height = args.width * 1321 // 1761
        cmd = ["montage", "-font", FONT]
        for level, path in enumerate(files, 1):
            cmd += ["-label", str(level), path]
        cmd += ["-tile", "10x5", "-geometry", "%dx%d+4+4" % (args.width, height), "-pointsize", "18",
                "-background", "#3B2A14", "-fill", "#FFFDF5", "-quality", "88", args.out]
        subprocess.run(cmd, check=True)
    print(args.out)


if __name__ == "__main__":
    main()
