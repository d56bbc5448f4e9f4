#!/usr/bin/python3
"""Renders the play-view and map art for a look, placed the way the game places it.

    /usr/bin/python3 tools/artpreview/play_preview.py [OUTPUT_DIR]

Writes into OUTPUT_DIR (default /tmp/play-preview):
  sheet_game.png             every named child of GameAssets on its own, with its name
  sheet_map.png              the map with its numbered spots, the snow mask tinted over it, the blink,
                             the walking sheep's frames and both butterflies at rest and at their deepest fold
  grass.png                  grassSymbol's 28 blades at their spacing, and a lit and faded bar
  play_WxH.png, pause_WxH.png  the gameplay screen (background, picture frame, HUD, grass bar at 60 %, a bubble,
                             a bonus mark on a piece) and the pause overlay, for 1024 x 768 and 1920 x 1080

Parts are rasterised with rsvg-convert (the embedded face is mapped to the installed Comfortaa) and placed
from their bounds, as the atlas builder crops them. Needs python3-pil.
"""
import io
import math
import os
import re
import subprocess
import sys

from PIL import Image, ImageChops, ImageDraw, ImageFont

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), '..', '..'))
ART = os.path.join(ROOT, 'assets', 'art')
FONT = os.path.join(ROOT, 'assets', 'fonts', 'Comfortaa-Bold.ttf')
PICTURE = os.path.join(ROOT, 'assets', 'images', '1.jpg')
DEVICES = ((1024, 768), (1920, 1080))

CHILD = re.compile(r'^<g id="([^"]+)"(?: transform="translate\(([-\d.]+) ([-\d.]+)\)")?>(.*)</g>$', re.M)


class Symbol:
    """The named children of one art file, each rasterised on its own in its own coordinates."""

    def __init__(self, name):
        self.dir = ART
        text = open(os.path.join(ART, name + '.svg'), encoding='utf-8').read()
        text = text.replace('font-family="Allgemeine"', 'font-family="Comfortaa"')
        m = re.search(r'<defs>.*?</defs>', text, re.S)
        self.defs = m.group(0) if m else ''
        self.order = []
        self.children = {}
        for ident, x, y, markup in CHILD.findall(text):
            self.order.append(ident)
            self.children[ident] = (float(x or 0), float(y or 0), markup)
        self.bounds = {}

    def _svg(self, markup, box, scale):
        x, y, w, h = box
        return (f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
                f'viewBox="{x} {y} {w} {h}" width="{max(1, round(w * scale))}" height="{max(1, round(h * scale))}">'
                f'{self.defs}{markup}</svg>')

    def _render(self, markup, box, scale):
        png = subprocess.run(['rsvg-convert'], input=self._svg(markup, box, scale).encode(),
                             capture_output=True, check=True).stdout
        return Image.open(io.BytesIO(png)).convert('RGBA')

    def child_bounds(self, name):
        """Bounds in the child's own coordinates, to a quarter unit."""
        if name not in self.bounds:
            markup = self.children[name][2]
            box = (-400, -400, 3000, 2400)
            img = self._render(markup, box, 0.25)
            l, t, r, b = img.getchannel('A').getbbox()
            coarse = (box[0] + l * 4 - 8, box[1] + t * 4 - 8, (r - l) * 4 + 16, (b - t) * 4 + 16)
            img = self._render(markup, coarse, 4)
            l, t, r, b = img.getchannel('A').getbbox()
            self.bounds[name] = (coarse[0] + l / 4, coarse[1] + t / 4, coarse[0] + r / 4, coarse[1] + b / 4)
        return self.bounds[name]

    def size(self, name):
        l, t, r, b = self.child_bounds(name)
        return r - l, b - t

    def picture(self, name, sx, sy=None):
        """The child cropped to its bounds at sx x sy pixels per unit, as the atlas holds it."""
        sy = sx if sy is None else sy
        l, t, r, b = self.child_bounds(name)
        w, h = max(1, math.ceil((r - l) * sx)), max(1, math.ceil((b - t) * sy))
        markup = f'<g transform="scale({sx / sy} 1)">{self.children[name][2]}</g>' if sx != sy else \
            self.children[name][2]
        box_l = l * (sx / sy) if sx != sy else l
        return self._render(markup, (box_l, t, w / sy, h / sy), sy).resize((w, h))


def font(px):
    return ImageFont.truetype(FONT, max(8, int(px)))


def paste(canvas, img, x, y, alpha=1.0, rotate=0.0):
    if rotate:
        img = img.rotate(-rotate, resample=Image.BICUBIC, expand=True)
    if alpha < 1:
        a = img.getchannel('A').point(lambda v: int(v * alpha))
        img = img.copy()
        img.putalpha(a)
    canvas.alpha_composite(img, (int(round(x)), int(round(y))))


def centred(canvas, img, cx, cy, alpha=1.0, rotate=0.0):
    if rotate:
        img = img.rotate(-rotate, resample=Image.BICUBIC, expand=True)
    paste(canvas, img, cx - img.width / 2, cy - img.height / 2, alpha)


def grass_layout(grass, width, s):
    """The time bar's blades: (texture index, x) in device pixels, as the bar lays them out."""
    names = grass.order
    gaps = []
    for i in range(27):
        x0 = grass.children[names[i]][0]
        x1 = grass.children[names[i + 1]][0]
        gaps.append(x1 - grass.size(names[i])[0] - x0)
    gaps.append(3)
    out, x, k = [], 0.0, 0
    prev = None
    while True:
        w = math.ceil(grass.size(names[k % 28])[0] * s)
        if prev is not None:
            px, pw, pk = prev
            x = math.ceil(px + pw + gaps[pk % 28] * s) + s
        if x + w >= width:
            break
        out.append((k % 28, x))
        prev = (x, w, k)
        k += 1
    return out


def gameplay(game, grass, back, W, H, paused):
    s = min(W / 2048, H / 1536)          # device pixels per design unit (fitInRatio x 2)
    wd, hd = W / s, H / s
    canvas = Image.new('RGBA', (W, H), (0, 0, 0, 255))
    cover = max(wd / 2048, hd / 1536) * s
    paste(canvas, back.picture('backdrop', cover), 0, 0)
    # the picture frame: six pieces' worth of the level picture, two of them still loose in the strips
    x0, y0 = (wd - 1761) / 2 * s, (hd - 1321 - 130) / 2 * s
    pic = Image.open(PICTURE).convert('RGBA').crop((0, 0, 1761, 1321)).resize((round(1761 * s), round(1321 * s)))
    veil = Image.new('RGBA', pic.size, (255, 255, 255, 66))
    paste(canvas, veil, x0, y0)
    ImageDraw.Draw(canvas).rectangle((x0, y0, x0 + pic.width, y0 + pic.height), outline=(27, 20, 100, 66), width=2)
    cw, ch = pic.width / 3, pic.height / 2
    loose = {(1, 0): (x0 + cw * 0.45, y0 + ch * 1.45, -45), (2, 1): (x0 + cw * 1.5, y0 + ch * 0.35, 90)}
    for c in range(3):
        for r in range(2):
            cell = pic.crop((round(c * cw), round(r * ch), round((c + 1) * cw), round((r + 1) * ch)))
            if (c, r) in loose:
                lx, ly, rot = loose[(c, r)]
                shadow = Image.new('RGBA', cell.size, (0, 0, 0, 90))
                centred(canvas, shadow, lx + 5 * s, ly + 8 * s, rotate=rot)
                centred(canvas, cell, lx, ly, rotate=rot)
                if (c, r) == (1, 0):
                    side = 0.6 * min(cw, ch * 1.0)
                    mark = game.picture('bonusPiece', side / game.size('bonusPiece')[0] * 1,
                                        side / game.size('bonusPiece')[1])
                    centred(canvas, mark, lx, ly, rotate=30)
            else:
                paste(canvas, cell, x0 + c * cw, y0 + r * ch)
    # the HUD along the bottom
    menu, pause, hint = (game.picture(k, s) for k in ('menu_btn', 'pause_btn', 'hint_btn'))
    top = H - menu.height + 20 * s
    paste(canvas, menu, 0, top)
    paste(canvas, pause, menu.width, top)
    paste(canvas, hint, W - hint.width + 10 * s, top)
    tx = menu.width + pause.width - 25 * s
    tw, th = 478 * s, 223 * s
    d = ImageDraw.Draw(canvas)
    d.text((tx + tw / 2, top + th / 2), '01:27', font=font(119 * s), fill=(255, 255, 255, 255), anchor='mm')
    bar_w = W - tw - tx - pause.width + 65 * s
    blades = [game.picture(f'grassPart{i + 1}', s) for i in range(28)]
    layout = grass_layout(grass, bar_w, s)
    lit = int(int(60) / 100 * len(layout))
    for i, (k, x) in enumerate(layout):
        paste(canvas, blades[k], tx + tw + x, H - 136 * s, 1.0 if i <= lit else 0.4)
    # a bubble carrying the magnet, screen-blended
    bub = game.picture('bubble', s * 1.5)
    icon = game.picture('bonusMagnet', s * 1.5 * 0.7 * game.size('bubble')[0] / game.size('bonusMagnet')[0])
    holder = Image.new('RGBA', bub.size, (0, 0, 0, 0))
    holder.alpha_composite(bub)
    holder.alpha_composite(icon, ((bub.width - icon.width) // 2, (bub.height - icon.height) // 2))
    bx, by = int(W * 0.7), int(H * 0.42)
    region = canvas.crop((bx, by, bx + bub.width, by + bub.height))
    premult = Image.new('RGBA', holder.size, (0, 0, 0, 255))
    premult.paste(holder, (0, 0), holder)
    blended = ImageChops.screen(region.convert('RGB'), premult.convert('RGB')).convert('RGBA')
    canvas.paste(blended, (bx, by))
    if paused:
        canvas.alpha_composite(Image.new('RGBA', (W, H), (255, 255, 255, 191)))
        panel = game.picture('pauseBG', s)
        px, py = (W - panel.width) / 2, (H - panel.height) / 2
        paste(canvas, panel, px, py)
        ax, ay = px + 803 * s, py + 253 * s
        paste(canvas, game.picture('sleep7', s), ax - 3.25 * s, ay + 419.25 * s)
        paste(canvas, game.picture('Z5', s), ax + 655 * s, ay + 300 * s, 0.6)
        paste(canvas, game.picture('resume_btn', s), px, py + 1165.5 * s)
    return canvas


def label(img, text, w):
    out = Image.new('RGBA', (w, img.height + 26), (255, 255, 255, 0))
    out.alpha_composite(img, ((w - img.width) // 2, 0))
    ImageDraw.Draw(out).text((w / 2, img.height + 4), text, font=font(16), fill=(59, 42, 20, 255), anchor='ma')
    return out


def sheet(symbol, names, cell=200, cols=10):
    rows = (len(names) + cols - 1) // cols
    out = Image.new('RGBA', (cols * cell, rows * (cell + 30)), (191, 230, 245, 255))
    for i, name in enumerate(names):
        w, h = symbol.size(name)
        scale = min((cell - 12) / w, (cell - 12) / h, 1.0)
        pic = symbol.picture(name, scale)
        tile = label(pic, f'{name} {w:.0f}x{h:.0f}', cell)
        out.alpha_composite(tile, ((i % cols) * cell, (i // cols) * (cell + 30) + (cell - pic.height) // 2))
    return out


def map_sheet(mp, walk, bf):
    s = 0.5
    base = mp.picture('mapBack', s)
    l, t, _, _ = mp.child_bounds('mapBack')
    out = Image.new('RGBA', (base.width + 700, base.height + 420), (255, 255, 255, 255))
    paste(out, base, l * s, t * s)
    d = ImageDraw.Draw(out)
    for i in range(49):
        sl, st, sr, sb = mp.child_bounds(f'spot{i}')
        spot = mp.picture(f'spot{i}', s)
        paste(out, spot, sl * s, st * s)
        d.text(((sl + sr) / 2 * s, (st + sb) / 2 * s), str(i), font=font(14), fill=(59, 42, 20, 255), anchor='mm')
    mask = Image.open(os.path.join(ART, 'MapSnowMask.png')).convert('RGBA')
    tint = Image.new('RGBA', mask.size, (247, 147, 30, 70))
    tint.putalpha(mask.getchannel('A').point(lambda a: 70 if a else 0))
    tint = tint.resize((round(mask.width * s), round(mask.height * s)))
    paste(out, tint, 1075.2 * s, 577.6 * s)
    d.rectangle(((1198.25) * s, 588.15 * s, (1198.25 + 726) * s, (588.15 + 600) * s), outline=(200, 60, 20, 255))
    el, et, _, _ = mp.child_bounds('snowManEyes')
    eyes = mp.picture('snowManEyes', s * 4)
    zx, zy = el - 40, et - 40
    zoom = base.crop((int(zx * s), int(zy * s), int((zx + 160) * s), int((zy + 120) * s))).resize((320, 240))
    paste(out, zoom, 20, base.height + 20)
    zoom2 = zoom.copy()
    paste(zoom2, eyes.resize((round(eyes.width / 2), round(eyes.height / 2))), 80, 80)
    paste(out, zoom2, 360, base.height + 20)
    paste(out, mp.picture('snowFlake', 3), 700, base.height + 30)
    for k in range(8):
        paste(out, walk.picture(f'sheepWalk{k + 1}', 1), 20 + k * 170, base.height + 280)
    # butterflies: rest pose and the deepest fold, assembled as their tracks place them
    for j, (wing, body, poses, body_at, body_first) in enumerate((
            ('butterfly1Wing', 'butterfly1Body',
             (((2.85, 0), (1, 0)), ((139.75, 0), (-1, 0)), ((40.75, 17.05), (0.4397, -0.2520)),
              ((99.25, 21.95), (-0.4018, -0.3268))), (66, 36), False),
            ('butterfly3Wing', 'butterfly3Body',
             (((0.4, 11.25), (1, 0)), ((150.8, 11.25), (-1, 0)), ((46.1, 15.45), (0.3855, -0.1)),
              ((100.8, 15.65), (-0.3278, -0.1))), (59.45, 0), True))):
        wpic = bf.picture(wing, 2)
        bpic = bf.picture(body, 2)
        for pose in range(2):
            ox, oy = 800 + pose * 200 + j * 420, base.height + 40
            frame = Image.new('RGBA', (200, 160), (0, 0, 0, 0))
            if body_first:
                paste(frame, bpic, body_at[0] * 2 * 0.6, body_at[1] * 2 * 0.6 + 10)
            for (px, py), (a, b) in poses[pose * 2: pose * 2 + 2]:
                wp = wpic.resize((max(1, round(wpic.width * abs(a) * 0.6)), round(wpic.height * 0.6)))
                if a < 0:
                    wp = wp.transpose(Image.FLIP_LEFT_RIGHT)
                    paste(frame, wp, px * 1.2 - wp.width, py * 1.2 + 10)
                else:
                    paste(frame, wp, px * 1.2, py * 1.2 + 10)
            if not body_first:
                paste(frame, bpic.resize((round(bpic.width * 0.6), round(bpic.height * 0.6))),
                      body_at[0] * 1.2, body_at[1] * 1.2 + 10)
            paste(out, frame, ox, oy)
    return out


def grass_sheet(grass, game):
    s = 1.0
    names = grass.order
    xs = [grass.children[k][0] for k in names]
    width = int(xs[-1] + grass.size(names[-1])[0] + 20)
    out = Image.new('RGBA', (width, 380), (191, 230, 245, 255))
    for k, x in zip(names, xs):
        l, t, _, _ = grass.child_bounds(k)
        paste(out, grass.picture(k, s), 10 + x + l, 10 + t + 2)
    layout = grass_layout(grass, width - 20, 1.0)
    for i, (k, x) in enumerate(layout):
        paste(out, game.picture(f'grassPart{k + 1}', 1.0), 10 + x, 200, 1.0 if i <= len(layout) // 2 else 0.4)
    return out


def main():
    out_dir = sys.argv[1] if len(sys.argv) > 1 else '/tmp/play-preview'
    os.makedirs(out_dir, exist_ok=True)
    game = Symbol('GameAssets')
    grass = Symbol('grassSymbol')
    back = Symbol('BackgoundViewAssets')
    back.children = {'backdrop': (0, 0, open(os.path.join(ART, 'BackgoundViewAssets.svg')).read()
                                  .split('</defs>', 1)[1].rsplit('</svg>', 1)[0])}
    back.bounds = {'backdrop': (0, 0, 2048, 1536)}
    sheet(game, game.order).save(os.path.join(out_dir, 'sheet_game.png'))
    map_sheet(Symbol('MapAssets'), Symbol('MapSheepWalk'), Symbol('MapButterflies')).save(
        os.path.join(out_dir, 'sheet_map.png'))
    grass_sheet(grass, game).save(os.path.join(out_dir, 'grass.png'))
    for W, H in DEVICES:
        gameplay(game, grass, back, W, H, False).convert('RGB').save(os.path.join(out_dir, f'play_{W}x{H}.png'))
        gameplay(game, grass, back, W, H, True).convert('RGB').save(os.path.join(out_dir, f'pause_{W}x{H}.png'))


if __name__ == '__main__':
    main()
