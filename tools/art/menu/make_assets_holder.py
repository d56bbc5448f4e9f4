#!/usr/bin/python3
"""Writes assets/art/AssetsHolder.svg, the source clip of the main-menu atlas set.

The left 2048 x 1536 of the file is the main menu as it is meant to look: every
named child stands where the menu places it, so each child's bounds times
mainMenuRatio is its place on screen. The level-selection parts and the cloud
stand to the right of it. Needs python3-fonttools and python3-pil, and
rsvg-convert to measure the parts that code assembles by their bounds.

    /usr/bin/python3 tools/art/menu/make_assets_holder.py
"""
import io
import os
import subprocess
import sys

from PIL import Image

sys.path.insert(0, os.path.dirname(__file__))
import figures  # noqa: E402
import levels  # noqa: E402
import scenery  # noqa: E402
import sheep  # noqa: E402
from shapes import n  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), '..', '..', '..'))
OUT = os.path.join(ROOT, 'assets', 'art', 'AssetsHolder.svg')

MEASURE_SCALE = 8


def measure(markup, box=(-200, -200, 400, 400)):
    """Bounds of some markup in its own coordinates, from a render at 8 px per unit."""
    x, y, w, h = box
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{x} {y} {w} {h}" '
           f'width="{w * MEASURE_SCALE}" height="{h * MEASURE_SCALE}"><defs>{scenery.gradients()}</defs>'
           f'{markup}</svg>')
    png = subprocess.run(['rsvg-convert'], input=svg.encode(), capture_output=True, check=True).stdout
    alpha = Image.open(io.BytesIO(png)).getchannel('A').point(lambda a: 255 if a > 8 else 0)
    left, top, right, bottom = alpha.getbbox()
    s = MEASURE_SCALE
    return x + left / s, y + top / s, x + right / s, y + bottom / s


def centred_on(markup, target, origin):
    """Moves markup so the centre of its bounds lands on origin + target."""
    l, t, r, b = measure(markup)
    dx = origin[0] + target[0] - (l + r) / 2
    dy = origin[1] + target[1] - (t + b) / 2
    return f'translate({n(dx)} {n(dy)})'


def top_left_at(markup, corner, scale=1.0):
    l, t, _, _ = measure(markup)
    return f'translate({n(corner[0] - l * scale)} {n(corner[1] - t * scale)}) scale({n(scale)})'


class Holder:
    def __init__(self):
        self.children = []

    def add(self, name, markup, transform=None):
        t = f' transform="{transform}"' if transform else ''
        self.children.append(f'<g id="{name}"{t}>{markup}</g>')

    def add_figure(self, parts, order, x, y, scale):
        for name in order:
            self.add(name, parts[name], f'translate({n(x)} {n(y)}) scale({n(scale)})')


def burned_sheep(holder, origin):
    parts = figures.burned_sheep()
    for name in ('sheep6leg1', 'sheep6leg2', 'sheep6body', 'sheepSmoke', 'head6', 'sheep6mouth',
                 'sheep6arm1', 'sheep6arm2', 'sheep6eye1', 'sheep6eye2'):
        holder.add(name, parts[name], centred_on(parts[name], figures.BURNED_CENTRES[name], origin))


def butterfly(holder, origin):
    wing = figures.butterfly_wing()
    l, t, r, b = measure(wing)
    scale = figures.WING_WIDTH / (r - l)
    for _ in range(3):  # the outline grows with the scale, so settle it
        l, t, r, b = measure(f'<g transform="scale({scale})">{wing}</g>')
        scale *= figures.WING_WIDTH / (r - l)
    wing = f'<g transform="scale({n(scale)})">{wing}</g>'
    antenna = figures.BODY_WIDTH / 2 - 6
    for _ in range(3):
        l, t, r, b = measure(figures.butterfly_body(antenna))
        antenna += (figures.BODY_WIDTH - (r - l)) / 2
    body = figures.butterfly_body(antenna)
    ox, oy = origin
    holder.add('menu_butterfly2_left', wing,
               top_left_at(wing, (ox + figures.WING_LEFT[0], oy + figures.WING_LEFT[1])))
    holder.add('menu_butterfly2_middle', body,
               top_left_at(body, (ox + figures.BODY_TOP_LEFT[0], oy + figures.BODY_TOP_LEFT[1])))


def build():
    h = Holder()
    h.add('main_menu_back_mc', scenery.main_menu_back())
    h.add('cloudSky', scenery.cloud_sky(), 'translate(2200 1560)')
    h.add('mossbank_top', scenery.mossbank_top())
    h.add('logo_mc', scenery.logo_mc(), 'translate(36 400)')
    h.add('atlasGraphic', scenery.atlas_graphic())
    h.add('question', scenery.question(), 'translate(1764 404)')
    h.add('closeButton', scenery.close_button(), 'translate(1902 404)')
    h.add('fly_sheep', sheep.fly_sheep(), 'translate(560 150) scale(0.9)')

    h.add('umbrella', scenery.umbrella(), 'translate(16 920) scale(0.95)')
    h.add_figure(sheep.sheep3(), ('sheep3leg', 'sheepUmbrellaBody', 'sheep3head'), 166, 1250, 0.78)
    burned_sheep(h, (410, 962))

    s9 = sheep.sheep9()
    h.add_figure(s9, ('leftEar9', 'body9', 'head9', 'rightEar9'), 1880, 1002, 0.7)

    s7 = sheep.sheep7()
    h.add_figure(s7, ('sheep7body', 'sheep7head', 'sheep7smoke'), 470, 1320, 0.72)
    h.add('bottle', scenery.bottle(), 'translate(478 1196) scale(0.55)')
    h.add_figure(s7, ('sheep7arm1', 'sheep7arm2'), 470, 1320, 0.72)

    s1 = sheep.sheep1()
    h.add_figure(s1, ('sheep1leg1', 'sheep1leg2', 'leftEar', 'rightEar', 'sheep1middle', 'sheepface1',
                      'leftHand', 'rightHand'), 760, 1330, 0.7)

    h.add('baloon', scenery.balloon(), 'translate(1690 560) scale(0.9)')
    h.add('baloonRope1', scenery.balloon_rope(250, 24), 'translate(1771 766)')
    h.add('baloonRope2', scenery.balloon_rope(60, 10), 'translate(1758 1040)')
    s8 = sheep.sheep8()
    h.add_figure(s8, ('sheep8leg1', 'sheep8leg2', 'sheep8body', 'sheep8hand2', 'sheep8head', 'sheep8hand1'),
                 1700, 1250, 0.7)

    s5 = sheep.sheep5()
    h.add_figure(s5, ('sheep5leg1', 'sheep5leg2', 'sheep5body', 'sheep5leg3', 'sheep5leg4', 'sheep5leftEar',
                      'sheep5head', 'sheep5rightEar', 'sheep5mouth'), 1390, 1350, 0.72)

    h.add('ground1', scenery.ground(560, 130, 0), 'translate(-20 1410)')
    h.add('ground2', scenery.ground(640, 140, 1), 'translate(1430 1400)')

    s4 = sheep.sheep4()
    h.add_figure(s4, ('sheep4leg1', 'sheep4leg2', 'sheep4body', 'sheep4leg3', 'sheep4leg4', 'sheep4head',
                      'sheep4grass'), 220, 1500, 0.78)

    s2 = sheep.sheep2()
    h.add_figure(s2, ('sheep2leg1', 'sheep2leg2', 'leftEar2', 'rightEar2', 'sheep2middle', 'sheepface2',
                      'leftHand2', 'rightHand2'), 1020, 1480, 0.72)
    h.add('ball', scenery.ball(), 'translate(1118 1400) scale(0.8)')

    s11 = sheep.sheep11()
    h.add_figure(s11, ('sheep11leg1', 'sheep11leg2', 'sheep11body', 'sheep11leg3', 'sheep11leg4', 'sheep11ear2',
                       'sheep11head', 'sheep11ear1'), 640, 1500, 0.7)

    s10 = sheep.sheep10()
    h.add_figure(s10, ('sheep10leg3', 'sheep10leg2', 'sheep10body', 'sheep10leg1', 'sheep10ear2', 'sheep10head',
                       'sheep10ear1'), 1760, 1520, 0.7)

    butterfly(h, (1170, 1075))
    h.add('rateUs_mc', scenery.rate_us(), 'translate(40 740)')

    h.add('loadGame_mc', levels.load_game_panel(), 'translate(2200 40)')
    h.add('loadBox', levels.load_box(), 'translate(3200 1560)')
    h.add('lock', levels.lock(), 'translate(3500 1560)')
    h.add('arrow_mc', levels.arrow(), 'translate(3700 1560)')
    return h


def main():
    h = build()
    svg = ('<?xml version="1.0" encoding="UTF-8"?>\n'
           '<!-- Generated by tools/art/menu/make_assets_holder.py; edit the generator, not this file. -->\n'
           '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
           'viewBox="0 0 4300 1900" width="4300" height="1900">\n'
           f'<defs>{scenery.gradients()}</defs>\n' + '\n'.join(h.children) + '\n</svg>\n')
    os.makedirs(os.path.dirname(OUT), exist_ok=True)
    with open(OUT, 'w') as f:
        f.write(svg)
    print(f'{OUT}: {len(h.children)} named children')


if __name__ == '__main__':
    main()
