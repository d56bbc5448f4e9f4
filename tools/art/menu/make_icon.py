#!/usr/bin/python3
"""Writes assets/icons/mossbank.png, the game's 256 x 256 icon for the window and the desktop
entry: the round sheep badge of the main menu.

    /usr/bin/python3 tools/art/menu/make_icon.py
"""
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(__file__))
import scenery  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), '..', '..', '..'))
OUT = os.path.join(ROOT, 'assets', 'icons', 'mossbank.png')
SIZE = 256
BADGE = 305  # the badge's side in its own units


def main():
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {BADGE} {BADGE}" width="{SIZE}" '
           f'height="{SIZE}"><defs>{scenery.gradients()}</defs>{scenery.logo_mc()}</svg>')
    png = subprocess.run(['rsvg-convert', '-w', str(SIZE), '-h', str(SIZE)], input=svg.encode(),
                         capture_output=True, check=True).stdout
    os.makedirs(os.path.dirname(OUT), exist_ok=True)
    with open(OUT, 'wb') as f:
        f.write(png)
    print(f'{OUT}: {SIZE} x {SIZE}')


if __name__ == '__main__':
    main()
