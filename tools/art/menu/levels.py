"""Level-selection parts, in design units: the panel, a level box, the lock, the page arrow."""
import math

from shapes import *  # noqa: F401,F403
from scenery import flower, grass_tuft

PANEL_W, PANEL_H = 2030, 1470
BOX = 240


def load_game_panel():
    """A wooden board with a parchment face: boxes go at (255 + 320 c, 445 + 320 r)."""
    w, h = PANEL_W, PANEL_H
    out = [rect(3, 3, w - 6, h - 6, 70, WOOD, OUTLINE, 6),
           rect(14, 12, w - 28, 60, 30, WOOD_LIGHT, None),
           rect(40, 40, w - 80, h - 80, 50, '#F6E9CC', OUTLINE, 5),
           rect(52, 52, w - 104, 220, 40, '#FBF3E0', None),
           path(f'M40 {h - 190}Q{w / 2} {h - 250} {w - 40} {h - 190}L{w - 40} {h - 90}'
                f'Q{w - 40} {h - 40} {w - 90} {h - 40}L90 {h - 40}Q40 {h - 40} 40 {h - 90}Z', MEADOW_LIGHT, None),
           path(f'M40 {h - 120}Q{w / 2} {h - 170} {w - 40} {h - 120}L{w - 40} {h - 90}'
                f'Q{w - 40} {h - 40} {w - 90} {h - 40}L90 {h - 40}Q40 {h - 40} 40 {h - 90}Z', MEADOW, None),
           rect(40, 40, w - 80, h - 80, 50, 'none', OUTLINE, 5)]
    # header plank with the caption: cream letters on dark wood (over 7 : 1), nails beyond the words
    out.append(rect(w / 2 - 560, 130, 1120, 170, 40, WOOD_DARK, OUTLINE, 6))
    out.append(rect(w / 2 - 540, 140, 1080, 24, 12, WOOD, None))
    out.append(circle(w / 2 - 520, 215, 9, WOOD_LIGHT, OUTLINE, 3))
    out.append(circle(w / 2 + 520, 215, 9, WOOD_LIGHT, OUTLINE, 3))
    caption = 'CHOOSE A LEVEL'
    out.append(f'<text x="{n(w / 2)}" y="248" font-family="Allgemeine" font-size="92" fill="{WOOL}" '
               f'text-anchor="middle">{caption}</text>')
    # moss and flowers in the corners, clear of the grid
    for x, y, rx in ((150, 52, 110), (w - 170, 52, 120)):
        out.append(path(scallop_d(x, y, rx, 22, 8, 0.35, math.pi), MEADOW, OUTLINE, 4))
        out.append(path(scallop_d(x - 8, y - 6, rx * 0.6, 10, 6, 0.3, math.pi), MEADOW_LIGHT, None))
    for x, y, c in ((110, 60, WHITE), (210, 48, YELLOW), (w - 230, 54, WHITE), (w - 110, 62, YELLOW)):
        out.append(flower(x, y, 1.3, c, ORANGE if c == YELLOW else YELLOW))
    for x in (70, 200, w - 200, w - 70):
        out.append(grass_tuft(x, h - 42, 1.2, MEADOW_DARK))
    return ''.join(out)


def load_box():
    s = BOX
    return (rect(6, 14, s - 12, s - 20, 44, '#3B2A14', None, extra=' opacity="0.25"')
            + rect(3, 3, s - 12, s - 18, 44, MEADOW_DARK, OUTLINE, 6)
            + rect(14, 12, s - 34, (s - 18) * 0.45, 34, MEADOW, None)
            + path(scallop_d(46, 10, 40, 10, 5, 0.35, math.pi), MEADOW_LIGHT, OUTLINE, 4)
            + circle(s - 40, s - 44, 8, '#4E8A27', None) + circle(s - 62, s - 34, 5, '#4E8A27', None))


def lock():
    return (stroke_path('M28 70V46a32 32 0 0 1 64 0V70', OUTLINE, 24)
            + stroke_path('M28 70V46a32 32 0 0 1 64 0V70', '#B9B3A3', 13)
            + rect(3, 62, 114, 92, 22, YELLOW, OUTLINE, 6)
            + rect(12, 70, 96, 30, 14, '#FFE57A', None)
            + circle(60, 100, 12, ORANGE_GLOW, None)
            + path('M54 104L66 104L70 132L50 132Z', ORANGE_GLOW, None))


def arrow():
    """The next-page arrow, pointing right; the previous one is its mirror."""
    d = 'M6 34Q6 24 16 24L52 24L52 10Q52 0 62 6L106 42Q114 48 106 54L62 90Q52 96 52 86L52 72L16 72Q6 72 6 62Z'
    return (path(d, ORANGE_GLOW, None, extra=' transform="translate(0 6)"')
            + path(d, ORANGE, OUTLINE, 6)
            + path('M14 32L54 32L56 16L96 46L60 40L18 44Z', YELLOW, None))
