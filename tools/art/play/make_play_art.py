#!/usr/bin/python3
"""Writes the play-view and map art:

    assets/art/GameAssets.svg           the 84 children of the play-view atlas set
    assets/art/grassSymbol.svg          the 28 grass blades, spaced as the time bar spaces them
    assets/art/BackgoundViewAssets.svg  the background behind every screen
    assets/art/MapAssets.svg            the map, its 49 level spots, the snowman's blink, a snow flake, the snow mask
    assets/art/MapSnowMask.png          the snow mask, one pixel per design unit
    assets/art/MapSheepWalk.svg         the walking sheep's eight frames
    assets/art/MapButterflies.svg       wing and body of Butterfly1 and Butterfly3

Needs python3-pil and rsvg-convert (to draw the snow mask).

    /usr/bin/python3 tools/art/play/make_play_art.py
"""
import io
import os
import subprocess
import sys

from PIL import Image

sys.path.insert(0, os.path.dirname(__file__))
import hud  # noqa: E402
import mapart  # noqa: E402
import scenery  # noqa: E402
import sheep  # noqa: E402
from kit import document, group, n, path  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), '..', '..', '..'))
ART = os.path.join(ROOT, 'assets', 'art')
WALK_FRAMES = 8


def child(name, markup, x=0, y=0):
    t = f' transform="translate({n(x)} {n(y)})"' if (x or y) else ''
    return f'<g id="{name}"{t}>{markup}</g>'


def blades():
    """Each blade moved so its left edge lies on its own origin, with its exact width."""
    out = []
    for i in range(scenery.BLADES):
        markup = scenery.blade(i)
        l, r = scenery.blade_x_range(i)
        out.append((group([markup], f'translate({n(-l)} 0)'), r - l))
    return out


def game_assets(blade_parts):
    kids = []
    fw = scenery.FLIP[0] + 100
    for k in range(7):
        kids.append(child(f'ele{k + 1}', scenery.flip(k), k * fw, 0))
    for i, (markup, _) in enumerate(blade_parts):
        kids.append(child(f'grassPart{i + 1}', markup, i * 80, 1700))
    for k in range(12):
        kids.append(child(f'Z{k + 1}', sheep.z_letter(k), k * 200, 1950))
    for k in range(12):
        kids.append(child(f'sleep{k + 1}', sheep.sleeping(k), k * 650, 2200))
    # the pause overlay as it is assembled: panel, then its resume ribbon 1165.5 below its top
    py = 2700
    kids.append(child('pauseBG', scenery.pause_panel(), 0, py))
    kids.append(child('resume_btn', hud.resume_button(), 0, py + hud.RESUME_TOP))
    x = 2000
    kids.append(child('ray', scenery.ray(), x + scenery.RAY_LENGTH / 2 + 10, py + 40))
    for k in range(4):
        kids.append(child(f'star{k + 1}', scenery.star(k), x + k * 110, py + 120))
    kids.append(child('sheepAmazingEffect', sheep.cheering(), x, py + 260))
    for k, (name, make) in enumerate((('bonusPiece', hud.bonus_piece), ('bonusMagnet', hud.bonus_magnet),
                                      ('bonusTime', hud.bonus_time), ('bonusBulb', hud.bonus_bulb))):
        kids.append(child(name, make(), x + 700 + k * 330, py))
    kids.append(child('clickText', hud.click_text(), x + 700, py + 350))
    kids.append(child('bubble', hud.bubble(), x + 1030, py + 350))
    for k, (name, make) in enumerate((('menu_btn', hud.menu_button), ('pause_btn', hud.pause_button),
                                      ('hint_btn', hud.hint_button), ('continue_btn', hud.continue_button))):
        kids.append(child(name, make(), x + 700 + k * 240, py + 660))
    kids.append(child('menuPanel', hud.menu_panel(), x + 2100, py))
    for k in range(3):
        kids.append(child(f't{k + 1}', hud.target(k), x + 3100 + k * 680, py))
    kids.append(child('openClosePanel', hud.fact_panel(), x + 700, py + 960))
    fx = x + 700 + hud.FACT_PANEL[0] / 2 - 85
    kids.append(child('panelCloseButton', hud.panel_tab(False), fx - 100, py + 960 - 85))
    kids.append(child('panelOpenButton', hud.panel_tab(True), fx + 100, py + 960 - 85))
    note = ('Every named child is one still picture of the play-view atlas. The sleeping sheep\'s top-left y in '
            'the pause track, sleep1..sleep12: ' + ', '.join(n(y) for y in sheep.SLEEP_Y) +
            ' (each picture is exactly as much taller as it rises).')
    return document(14636, 4300, hud.defs() + scenery.defs(), kids, note)


def grass_symbol(blade_parts):
    kids = []
    x = 0.0
    gaps = scenery.blade_gaps()
    for i, (markup, width) in enumerate(blade_parts):
        kids.append(child(f'blade{i + 1}', markup, x, 0))
        x += width + gaps[i]
    note = 'Child i stands at the x where blade i - 1 ends plus its gap; the time bar reads the gaps from here.'
    return document(x, scenery.BLADE_HEIGHT + 4, [], kids, note, origin=(0, -2))


def background():
    return document(2048, 1536, scenery.defs(), [scenery.background()],
                    'Top-left registration: it is cover-fitted from the top-left corner.')


def snow_mask():
    mx, my = mapart.MASK_ORIGIN
    w, h = mapart.MASK_SIZE
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{mx} {my} {w} {h}" width="{w}" height="{h}">'
           f'{path(mapart.snow_region_path(), "#000", None)}</svg>')
    png = subprocess.run(['rsvg-convert'], input=svg.encode(), capture_output=True, check=True).stdout
    alpha = Image.open(io.BytesIO(png)).getchannel('A').point(lambda a: 255 if a >= 128 else 0)
    out = Image.new('RGBA', (w, h), (0, 0, 0, 0))
    out.paste(Image.new('RGBA', (w, h), (255, 255, 255, 255)), (0, 0), alpha)
    out.save(os.path.join(ART, 'MapSnowMask.png'), optimize=True)


def map_assets():
    mx, my = mapart.MASK_ORIGIN
    w, h = mapart.MASK_SIZE
    kids = [child('snowMask', f'<image href="MapSnowMask.png" x="{n(mx)}" y="{n(my)}" width="{w}" height="{h}"/>'),
            child('mapBack', mapart.map_back())]
    for i, c in enumerate(mapart.spot_centres()):
        kids.append(child(f'spot{i}', mapart.spot(i, c)))
    kids.append(child('snowManEyes', mapart.snowman_eyes()))
    kids.append(child('snowFlake', mapart.snow_flake(), 2100, 40))
    kids.append(child('playButton', mapart.play_button(), 2100, 120))
    note = ('Map screen art in design units, top-left registration. spot0..spot48 are the level spots for '
            'currentMapIndex 0..48 (the centre of each spot\'s bounds is the place). snowManEyes lies exactly '
            'over the snowman\'s eyes. playButton is the map\'s play control. The Snow object goes at the map\'s origin: its flakes fall in '
            '(1198.25, 588.15) + 726 x 600 and show where snowMask (at 1075.2, 577.6) is opaque.')
    return document(2200, 1536, mapart.defs(), kids, note)


def sheep_walk():
    kids = [child(f'sheepWalk{k + 1}', sheep.walking(k, WALK_FRAMES), k * 200, 0) for k in range(WALK_FRAMES)]
    return document(WALK_FRAMES * 200, 140, [], kids,
                    'The map\'s walking sheep: eight frames of one stride, all one size, facing right.')


def butterflies():
    kids = [child('butterfly1Wing', mapart.butterfly1_wing(), 2.85, 0),
            child('butterfly1Body', mapart.butterfly1_body(), 66, 36),
            child('butterfly3Wing', mapart.butterfly3_wing(), 300.4, 11.25),
            child('butterfly3Body', mapart.butterfly3_body(), 359.45, 0)]
    return document(460, 120, [], kids,
                    'Each wing is drawn as the left wing at its rest pose; the right wing is the same picture '
                    'mirrored. Butterfly1: wing 66 wide at (2.85, 0), body at (66, 36). Butterfly3: wing at '
                    '(0.4, 11.25), body at (59.45, 0) (shown here 300 to the right).')


def write(name, text):
    with open(os.path.join(ART, name), 'w', encoding='utf-8') as f:
        f.write(text)


def main():
    parts = blades()
    write('GameAssets.svg', game_assets(parts))
    write('grassSymbol.svg', grass_symbol(parts))
    write('BackgoundViewAssets.svg', background())
    snow_mask()
    write('MapAssets.svg', map_assets())
    write('MapSheepWalk.svg', sheep_walk())
    write('MapButterflies.svg', butterflies())


if __name__ == '__main__':
    main()
