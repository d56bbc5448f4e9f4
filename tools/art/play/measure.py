"""Bounds of SVG markup, read off an rsvg-convert render (the generators' own check)."""
import io
import subprocess

from PIL import Image

SCALE = 8


def bounds(markup, defs='', box=(-400, -400, 1200, 1200), scale=SCALE):
    """(left, top, right, bottom) of what the markup paints, in its own units, to 1/scale."""
    x, y, w, h = box
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{x} {y} {w} {h}" '
           f'width="{int(w * scale)}" height="{int(h * scale)}"><defs>{defs}</defs>{markup}</svg>')
    png = subprocess.run(['rsvg-convert'], input=svg.encode(), capture_output=True, check=True).stdout
    alpha = Image.open(io.BytesIO(png)).getchannel('A').point(lambda a: 255 if a > 0 else 0)
    box_px = alpha.getbbox()
    if box_px is None:
        return None
    l, t, r, b = box_px
    return x + l / scale, y + t / scale, x + r / scale, y + b / scale
