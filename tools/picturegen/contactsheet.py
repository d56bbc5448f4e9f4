#!/usr/bin/env python3
"""Writes a contact sheet of the level pictures: numbered thumbnails in a 10 x 5 grid.

Usage: contactsheet.py [--images DIR] [--out FILE] [--width PX]
"""

import argparse
import os
import subprocess

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--images", default=os.path.join(ROOT, "assets", "images"))
    ap.add_argument("--out", default="/tmp/mossbank-contact-sheet.jpg")
    ap.add_argument("--width", type=int, default=352, help="thumbnail width in pixels")
    args = ap.parse_args()
    files = []
    for level in range(1, 51):
        path = os.path.join(args.images, "%d.jpg" % level)
        if not os.path.exists(path):
            raise SystemExit("missing %s" % path)
        files.append(path)
    height = args.width * 1321 // 1761
    cmd = ["montage"]
    for level, path in enumerate(files, 1):
        cmd += ["-label", str(level), path]
    cmd += ["-tile", "10x5", "-geometry", "%dx%d+4+4" % (args.width, height), "-pointsize", "18",
            "-background", "#3B2A14", "-fill", "#FFFDF5", "-quality", "88", args.out]
    subprocess.run(cmd, check=True)
    print(args.out)


if __name__ == "__main__":
    main()
