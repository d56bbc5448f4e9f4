#!/usr/bin/python3
"""Renders the main-menu art set for a look, the way the game puts it together.

    /usr/bin/python3 tools/artpreview/menu_preview.py [OUTPUT_DIR]

Writes into OUTPUT_DIR (default /tmp/menu-preview):
  sheet.png            every named child of AssetsHolder on its own, with its name
  burned_sheep.png     the smoking sheep assembled from its ten parts at rest, record 18 and record 35
  butterfly2.png       the butterfly at its hand-set pose and at its deepest fold (record 6)
  menu_1024x768.png    the main menu on a 4:3 device
  menu_1920x1080.png   the main menu on a 16:9 device (the back keeps its bottom edge on the screen's)

Parts are rasterised with rsvg-convert (the embedded face is mapped to the installed Comfortaa)
and placed from their bounds, as the atlas builder crops them. Needs python3-pil.
"""
import io
import os
import re
import subprocess
import sys

from PIL import Image, ImageDraw, ImageFont

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), '..', '..'))
SVG = os.path.join(ROOT, 'assets', 'art', 'AssetsHolder.svg')
FONT = os.path.join(ROOT, 'assets', 'fonts', 'Comfortaa-Bold.ttf')
SKY = (191, 230, 245, 255)

# (x, y, scaleX, scaleY) of the 14 clouds of the scrolling sky, in main-menu units
CLOUD_ROWS = ((0.5, 35, 0.2587, 0.2587), (436.8, 115.75, 0.3844, 0.3844), (501.8, 163, 0.2648, 0.2648),
              (924.9, 69.85, 1, 1), (1172.95, 321.65, 0.3872, 0.3872), (1767.85, 51.75, 0.2025, 0.2559),
              (1824.75, 0, 0.7517, 0.8027), (2054.75, 34.55, 0.2622, 0.2622), (2490.45, 116.4, 0.3617, 0.3617),
              (2553.4, 163, 0.2542, 0.2542), (2979.75, 68.9, 1, 1), (3228, 321.65, 0.3718, 0.3718),
              (3878, 0, 0.7473, 0.7473), (3822.5, 52.85, 0.1955, 0.2421))

IDENTITY = (1, 0, 0, 1)
HEAD_UP = (0.8660430908203125, -0.49713134765625, 0.49713134765625, 0.8660430908203125)
# part: (centre, matrix a b c d, alpha) for each pose the issue asks to see
BURNED_FIXED = {'sheep6leg1': (22.5, 107.6), 'sheep6leg2': (48.45, 106.05), 'sheep6body': (27.1, 50.9)}
BURNED_ORDER = ('sheep6leg1', 'sheep6leg2', 'sheep6body', 'sheepSmoke', 'head6', 'sheep6mouth',
                'sheep6arm1', 'sheep6arm2', 'sheep6eye1', 'sheep6eye2')
BURNED_POSES = {
    'rest': {
        'sheepSmoke': ((-7.75, -51.85), IDENTITY, 1), 'head6': ((14.25, 8.55), IDENTITY, 1),
        'sheep6mouth': ((31.5, 27.15), IDENTITY, 1), 'sheep6arm1': ((15.05, 56.2), IDENTITY, 1),
        'sheep6arm2': ((69.85, 31.15), IDENTITY, 1), 'sheep6eye1': ((10.45, -7.4), IDENTITY, 1),
        'sheep6eye2': ((15.2, -9.45), IDENTITY, 1)},
    'record 18': {
        'sheepSmoke': ((-26.15, -79.7), (0.7062530517578125, 0.015594483353197575, -0.01947021484375,
                                         0.8816223740577698), 0.55859375),
        'head6': ((14.25, 8.55), IDENTITY, 1), 'sheep6mouth': ((31.5, 27.15), IDENTITY, 1),
        'sheep6arm1': ((23.75, 34.5), (0, -1, 1, 0), 1),
        'sheep6arm2': ((43.25, 34.35), (-0.704193115234375, -0.7076873779296875, 0.7076873779296875,
                                         -0.704193115234375), 1),
        'sheep6eye1': ((10.5, -7.4), (1.2708282470703125, 0, 0, 1.2708282470703125), 1),
        'sheep6eye2': ((15.2, -9.45), (1.28887939453125, 0, 0, 1.28887939453125), 1)},
    'record 35': {
        'sheepSmoke': ((-62.3, -131.85), (0.5660400390625, 0, 0, 0.717926025390625), 0),
        'head6': ((14.25, 8.55), HEAD_UP, 1), 'sheep6mouth': ((39.95, 17.7), HEAD_UP, 1),
        'sheep6arm1': ((15.05, 56.2), IDENTITY, 1), 'sheep6arm2': ((69.85, 31.15), IDENTITY, 1),
        'sheep6eye1': ((2.45, -3.3), IDENTITY, 1), 'sheep6eye2': ((6.2, -7.95), IDENTITY, 1)},
}
# Butterfly2: top-left of the left wing, of the mirrored right wing, and the wing matrices
BUTTERFLY_POSES = {
    'hand-set pose': (((-18.8, -16.65), (1, 0, 0, 1)), ((232.2, -16.65), (-1, 0, 0, 1))),
    'record 6 (deepest fold)': (((63.6, -3.8), (0.3425, -0.1044, 0, 0.9989)),
                                ((150.6, -3.8), (-0.3425, -0.1044, 0, 0.9989))),
}
BUTTERFLY_BODY = (60.65, -40.1)

MENU_ONLY = ('loadGame_mc', 'loadBox', 'lock', 'arrow_mc', 'cloudSky', 'main_menu_back_mc')


class Art:
    """The named children of AssetsHolder.svg, rasterised one at a time."""

    def __init__(self, path):
        text = open(path, encoding='utf-8').read().replace('font-family="Allgemeine"', 'font-family="Comfortaa"')
        self.defs = re.search(r'<defs>.*?</defs>', text, re.S).group(0)
        self.children = {name: markup for markup, name in re.findall(r'^(<g id="([^"]+)".*</g>)$', text, re.M)}
        self.order = re.findall(r'^<g id="([^"]+)"', text, re.M)

    def render(self, names, box, scale):
        x, y, w, h = box
        body = ''.join(self.children[nm] for nm in names)
        svg = (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{x} {y} {w} {h}" '
               f'width="{max(1, round(w * scale))}" height="{max(1, round(h * scale))}">{self.defs}{body}</svg>')
        png = subprocess.run(['rsvg-convert'], input=svg.encode(), capture_output=True, check=True).stdout
        return Image.open(io.BytesIO(png)).convert('RGBA')

    def bounds(self, name):
        """Bounds in file units, found from a coarse render and refined around the part."""
        coarse = self.render([name], (-500, -500, 5000, 2600), 0.25)
        l, t, r, b = coarse.getchannel('A').getbbox()
        box = (-500 + l * 4 - 8, -500 + t * 4 - 8, (r - l) * 4 + 16, (b - t) * 4 + 16)
        fine = self.render([name], box, 4)
        l, t, r, b = fine.getchannel('A').getbbox()
        return box[0] + l / 4, box[1] + t / 4, box[0] + r / 4, box[1] + b / 4

    def texture(self, name, scale):
        """The child as the atlas holds it: its bounds, rasterised at scale."""
        l, t, r, b = self.bounds(name)
        return self.render([name], (l, t, r - l, b - t), scale)


def place(canvas, image, matrix, x, y, origin, scale, alpha=1.0, centred=False):
    """Draws a texture posed by matrix (a, b, c, d) at (x, y) figure units from origin (pixels)."""
    a, b, c, d = matrix
    w, h = image.size
    det = a * d - b * c
    ia, ib, ic, id_ = d / det, -b / det, -c / det, a / det
    cx, cy = (w / 2, h / 2) if centred else (0, 0)
    px, py = origin[0] + x * scale, origin[1] + y * scale
    coeffs = (ia, ic, -ia * px - ic * py + cx, ib, id_, -ib * px - id_ * py + cy)
    layer = image.transform(canvas.size, Image.AFFINE, coeffs, resample=Image.BICUBIC)
    if alpha < 1:
        layer.putalpha(layer.getchannel('A').point(lambda v: int(v * alpha)))
    canvas.alpha_composite(layer)


def label(canvas, xy, text, size=22):
    ImageDraw.Draw(canvas).text(xy, text, fill=(59, 42, 20, 255), font=ImageFont.truetype(FONT, size))


def sheet(art, out):
    cell_w, cell_h, cols = 300, 250, 8
    names = art.order
    rows = (len(names) + cols - 1) // cols
    canvas = Image.new('RGBA', (cols * cell_w, rows * cell_h), SKY)
    for i, name in enumerate(names):
        l, t, r, b = art.bounds(name)
        fit = min((cell_w - 20) / (r - l), (cell_h - 50) / (b - t), 2.0)
        tex = art.texture(name, fit)
        x0, y0 = (i % cols) * cell_w, (i // cols) * cell_h
        canvas.alpha_composite(tex, (x0 + (cell_w - tex.width) // 2, y0 + 10 + (cell_h - 50 - tex.height) // 2))
        label(canvas, (x0 + 10, y0 + cell_h - 34), name, 18)
    canvas.save(os.path.join(out, 'sheet.png'))


def burned_sheep(art, out):
    scale = 6
    tex = {name: art.texture(name, scale) for name in BURNED_ORDER}
    canvas = Image.new('RGBA', (3 * 190 * scale, 300 * scale), SKY)
    for k, (title, pose) in enumerate(BURNED_POSES.items()):
        origin = ((k * 190 + 80) * scale, 170 * scale)
        for name in BURNED_ORDER:
            centre, matrix, alpha = ((BURNED_FIXED[name], IDENTITY, 1) if name in BURNED_FIXED else pose[name])
            if alpha > 0:
                place(canvas, tex[name], matrix, *centre, origin, scale, alpha, centred=True)
        label(canvas, ((k * 190 + 10) * scale, 10 * scale), title, 60)
    canvas.save(os.path.join(out, 'burned_sheep.png'))


def butterfly(art, out):
    scale = 5
    wing, body = art.texture('menu_butterfly2_left', scale), art.texture('menu_butterfly2_middle', scale)
    canvas = Image.new('RGBA', (2 * 300 * scale, 230 * scale), SKY)
    for k, (title, (left, right)) in enumerate(BUTTERFLY_POSES.items()):
        origin = ((k * 300 + 40) * scale, 70 * scale)
        place(canvas, body, IDENTITY, *BUTTERFLY_BODY, origin, scale)
        place(canvas, wing, right[1], *right[0], origin, scale)
        place(canvas, wing, left[1], *left[0], origin, scale)
        label(canvas, ((k * 300 + 10) * scale, 5 * scale), title, 50)
    canvas.save(os.path.join(out, 'butterfly2.png'))


def caption(text, size, scale):
    """Stand-in for the menu's text textures: orange face, brown glow."""
    font = ImageFont.truetype(FONT, round(size * scale))
    l, t, r, b = font.getbbox(text)
    pad = round(10 * scale)
    im = Image.new('RGBA', (r - l + 2 * pad, b - t + 2 * pad))
    draw = ImageDraw.Draw(im)
    draw.text((pad - l, pad - t), text, font=font, fill=(247, 147, 30, 255),
              stroke_width=max(1, round(5 * scale)), stroke_fill=(96, 56, 19, 255))
    return im


def menu(art, out, device_w, device_h):
    """The menu as a device shows it: back fitted to the width, bottom edge on the screen's."""
    scale = device_w / 2048
    back_top = device_h - 1536 * scale
    canvas = Image.new('RGBA', (device_w, device_h), SKY)
    canvas.alpha_composite(art.render(['main_menu_back_mc'], (0, -back_top / scale, 2048, device_h / scale), scale))
    cloud = art.texture('cloudSky', scale)
    strip_w = max(x * scale + sx * cloud.width for x, _, sx, _ in CLOUD_ROWS)
    strip_x, strip_y = device_w - strip_w, device_h - 1258.95 * scale
    for x, y, sx, sy in CLOUD_ROWS:
        small = cloud.resize((max(1, round(cloud.width * sx)), max(1, round(cloud.height * sy))), Image.LANCZOS)
        canvas.alpha_composite(small, (round(strip_x + x * scale), round(strip_y + y * scale)))
    rest = [nm for nm in art.order if nm not in MENU_ONLY]
    canvas.alpha_composite(art.render(rest, (0, -back_top / scale, 2048, device_h / scale), scale))
    # the right wing is the left one mirrored, at the pose's top-left
    l, t, _, _ = art.bounds('menu_butterfly2_left')
    origin = (l + 18.8, t + 16.65)
    wing = art.texture('menu_butterfly2_left', scale)
    place(canvas, wing, (-1, 0, 0, 1), origin[0] + 232.2, origin[1] - 16.65 + back_top / scale, (0, 0), scale)
    for text, y in (('START GAME', 735), ('LOAD GAME', 935)):
        im = caption(text, 126, scale)
        canvas.alpha_composite(im, (round(1024 * scale - im.width / 2), round(back_top + y * scale - im.height / 2)))
    canvas.save(os.path.join(out, f'menu_{device_w}x{device_h}.png'))


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else '/tmp/menu-preview'
    os.makedirs(out, exist_ok=True)
    art = Art(SVG)
    menu(art, out, 1024, 768)
    menu(art, out, 1920, 1080)
    burned_sheep(art, out)
    butterfly(art, out)
    sheet(art, out)
    print(f'wrote {out}')


if __name__ == '__main__':
    main()
