#!/usr/bin/env python3
"""Writes the classic-display symbols into assets/art/: the splash and its progress
bar, the question and loading boxes, and the story, boss, win/retry and end screens.

    npm install --prefix tools/art/classic opentype.js@1   # once, for the title outlines
    python3 tools/art/classic/make_classic.py

Design units are those of the 2048 x 1536 design screen, except inside SplashScreen and
EndViewAssets, which the game sizes to the stage itself."""

import math
import os

from kit import (FACE, GLOW, GREEN, GREEN_DARK, GREEN_LIGHT, MOSS, ORANGE, ORANGE_DARK, OUTLINE, ROOT,
                 SKY, SKY_LIGHT, WOOD, WOOD_DARK, WOOD_LIGHT, WOOL, WOOL_SHADE, YELLOW, Pen,
                 bumps_path, glyph_outlines, n, smooth, text_width)
import bosssettings as BS
import figures as F
import scenery as S
import story
import widgets as UI

ART = os.path.join(ROOT, "assets", "art")

SPLASH_W, SPLASH_H = 2732, 1536
BAR_W = 962
BOSSES = [
    ("Grumble the Storm Cloud", F.storm_cloud, 0.95),
    ("Rufus the Sly Fox", F.fox, 1.05),
    ("Greyfang the Wolf", F.wolf, 1.0),
    ("King Caw the Crow", F.crow_king, 0.95),
    ("Thunderhorn the Ram", F.thunder_ram, 0.95),
    ("The Shadow Shearer", F.shadow_shearer, 0.98),
]


def write(name, text):
    with open(os.path.join(ART, name + ".svg"), "w", encoding="utf-8") as f:
        f.write(text)


def at(p, x, y, s, fn, *args, flip=False, rot=0, **kw):
    p.open(x, y, s, rot=rot, flip=flip)
    fn(p, *args, **kw)
    p.close()


# --- splash ---------------------------------------------------------------------
def splash_back(p):
    w, h = SPLASH_W, SPLASH_H
    S.sky(p, 0, 0, w, h, (SKY, "#E4F5FB"))
    at(p, 640, 300, 1, F.sun, 130)
    for x, y, cw in ((260, 200, 320), (1150, 170, 360), (1780, 280, 300), (2460, 180, 340)):
        p.open(x, y)
        F.cloud(p, cw)
        p.close()
    S.hills(p, 0, 0, w, h, S.DAY, far=0.52, mid=0.63, near=0.8)
    at(p, 1840, 940, 1.0, F.barn, 400)
    at(p, 2160, 960, 1.0, F.tree, 380)
    at(p, 1040, 900, 0.85, F.tree, 320)
    F.fence(p, 1250, 1700, 1000, 100, 90)
    # a 4:3 screen shows x 342..2390 of the back: every sheep stands inside that
    at(p, 600, 1080, 0.6, F.sheep)
    at(p, 900, 1010, 0.5, F.sheep, flip=True)
    at(p, 1460, 1060, 0.55, F.sheep_front)
    at(p, 2240, 1070, 0.6, F.sheep, flip=True)
    for x in (190, 700, 1400, 2100, 2540):
        p.path(bumps_path(x, 1440, 150, 68, 9), MOSS, width=5)
        p.path(bumps_path(x - 20, 1420, 105, 34, 7), "#88B03A", outline=False)
    S.tufts_and_flowers(p, 40, w - 40, 1250)


def title_art(p, text="Mossbank", size=300):
    """The game's name in the game's font, each letter bouncing, cream- and brown-rimmed."""
    data = glyph_outlines(text, size)
    glyphs = data["glyphs"]
    rim, ink = 54, 30
    x_min = min(g["x0"] for g in glyphs if g["x1"] > g["x0"])
    y_min = min(g["y0"] for g in glyphs if g["x1"] > g["x0"])
    shift = [(-4, -6), (3, 8), (-3, 2), (4, -4), (-3, 6), (2, -3), (-4, 5), (3, -6)]
    ox, oy = rim / 2 - x_min + 4, rim / 2 - y_min + 14
    fill = p.gradient([(0, YELLOW), (0.55, ORANGE), (1, ORANGE_DARK)])
    layers = ((rim, WOOL, None), (ink, GLOW, None), (0, fill, None))
    for width, colour, _ in layers:
        for i, g in enumerate(glyphs):
            if not g["d"]:
                continue
            rot, dy = shift[i % len(shift)]
            cx = (g["x0"] + g["x1"]) / 2 + ox
            cy = (g["y0"] + g["y1"]) / 2 + oy + dy
            t = 'transform="translate(%s,%s) rotate(%s %s %s)"' % (n(ox), n(oy + dy), n(rot), n(cx - ox),
                                                                 n(cy - oy - dy))
            if width:
                p.raw('<path d="%s" fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round" '
                      'stroke-linecap="round" %s/>' % (g["d"], colour, colour, n(width), t))
            else:
                p.raw('<path d="%s" fill="%s" %s/>' % (g["d"], colour, t))
    # a sheep beside the end of the word; its feet hang lower than the letters and set the
    # title's bottom edge, which the game puts at the progress bar's top, so the letters clear it
    last = glyphs[-1]
    p.open(last["x1"] + ox + 150, oy + last["y1"] + 70, 0.8)
    F.sheep_front(p, "cheer")
    p.close()
    return data["width"]


def make_splash():
    p = Pen()
    p.open(ident="back_mc")
    splash_back(p)
    p.close()
    p.open(560, 1080, 1, ident="title")
    title_art(p)
    p.close()
    write("SplashScreen", p.document(SPLASH_W, SPLASH_H))


def make_progress_bar():
    p = Pen()
    w, h = BAR_W + 60, 100
    p.rect(0, 10, w, h - 10, OUTLINE, rx=45, outline=False, extra='fill-opacity="0.25"')
    p.rect(0, 0, w, h - 10, WOOD, rx=45, width=6)
    p.rect(14, 8, w - 28, 26, WOOD_LIGHT, rx=13, outline=False, extra='fill-opacity="0.7"')
    p.rect(26, 20, BAR_W + 8, 50, "#4A3018", rx=12, width=5)
    p.open(30, 21, ident="bar")
    p.rect(0, 0, BAR_W, 48, GREEN, rx=10, outline=False)
    p.rect(0, 30, BAR_W, 18, GREEN_DARK, rx=9, outline=False)
    p.rect(0, 6, BAR_W, 11, GREEN_LIGHT, rx=5, outline=False)
    p.close()
    p.rect(34, 24, BAR_W, 12, "#FFFFFF", rx=6, outline=False, extra='fill-opacity="0.18"')
    for x in (10, w - 10):
        p.circle(x + (12 if x < w / 2 else -12), 45, 7, WOOD_DARK, outline=False)
    write("progressBar", p.document(w, h))


# --- popups -----------------------------------------------------------------------
def make_message_box():
    p = Pen()
    UI.scrim(p)
    w, top, h = 1240, 130, 700
    UI.panel(p, 0, top, w, h)
    p.open(w / 2, top + 150, 0.9)
    F.sheep_front(p, "worried")
    p.close()
    p.textfield("title_txt", 90, top + 160, w - 180, 260, "Are you sure you \\nwant to exit?", 84)
    UI.button(p, "yes_btn", 150, top + h - 230, 420, 160, "yes", "green", "tick")
    UI.button(p, "no_btn", w - 150 - 420, top + h - 230, 420, 160, "no", "orange", "cross")
    write("MessageBoxPopup", p.document(w, top + h + 20))


def make_loading_box():
    p = Pen()
    UI.scrim(p)
    w, h = 760, 560
    UI.panel(p, 0, 0, w, h)
    cx = w / 2
    for i in range(10):
        a = math.radians(i * 36 - 90)
        alpha = 0.25 + 0.75 * i / 9
        p.circle(cx + math.cos(a) * 170, 230 + math.sin(a) * 150, 16 + i * 1.2, ORANGE, width=4,
                 extra='fill-opacity="%.2f" stroke-opacity="%.2f"' % (alpha, alpha))
    at(p, cx - 10, 330, 0.62, F.sheep, "happy", pose="run")
    p.caption(cx, h - 75, "loading...", 76)
    write("LoadingBox", p.document(w, h))


# --- boss introduction --------------------------------------------------------------
def boss_frame(p, index):
    name, fn, scale = BOSSES[index]
    p.raw('<use id="back_mc" href="#bossBack"/>')
    p.open()
    BS.SETTINGS[index](p)
    p.close()
    p.raw('<use href="#bossHeader"/>')
    p.open(1024, 1130, scale)
    fn(p)
    p.close()
    UI.sign(p, 1024, 1150, name, 84, min_w=900)
    p.raw('<use id="continue_btn" href="#bossContinue" transform="translate(1588,1336)"/>')


def make_bosses():
    p = Pen()
    body = p.body
    p.body = []
    # the game stretches back_mc over the stage by its bounds: one plain rectangle with no
    # outline, so the stretch covers the stage to its very edges
    p.open(ident="bossBack")
    p.rect(0, 0, 2048, 1536, "#2B2540", outline=False)
    p.close()
    p.open(ident="bossHeader")
    UI.ribbon(p, 1024, 40, "Boss level!", 88)
    p.close()
    UI.button(p, "bossContinue", 0, 0, 460, 150, "continue", "green", "next", flush="right")
    p.defs += p.body
    p.body = body
    for i in range(len(BOSSES)):
        p.open(attrs='data-frame="" data-label="boss%d"' % (i + 1))
        boss_frame(p, i)
        p.close()
    write("BossesAssets", p.document(2048, 1536, 'data-timeline=""'))


# --- story ---------------------------------------------------------------------------
PIC_X, PIC_Y = 274, 110
TEXT_Y = 1020


def make_story():
    p = Pen()
    p.open(ident="back_mc")
    S.sky(p, 0, 0, 2048, 1536, (SKY_LIGHT, "#E9F3D2"))
    p.rect(0, 1240, 2048, 296, GREEN_LIGHT, outline=False)
    p.rect(0, 1240, 2048, 10, GREEN, outline=False)
    p.close()
    p.rect(PIC_X - 6, PIC_Y - 6, story.W + 12, story.H + 12, WOOL_SHADE, rx=30, outline=False)
    p.rect(PIC_X - 40, TEXT_Y, story.W + 80, 250, WOOL, rx=50, width=6)
    p.rect(PIC_X - 40, TEXT_Y + 200, story.W + 80, 50, WOOL_SHADE, rx=25, outline=False)
    p.rect(PIC_X - 40, TEXT_Y, story.W + 80, 250, "none", rx=50, width=6)
    for i, draw in enumerate(story.PANELS):
        p.open(ident="story%d" % (i + 1))
        p.open(PIC_X, PIC_Y)
        draw(p)
        p.close()
        lines = story.TEXTS[i]
        size = 66
        while max(text_width(l, size) for l in lines) > story.W - 20:
            size -= 2
        p.caption_lines(1024, TEXT_Y + 40, lines, size)
        p.close()
    S.frame_ring(p, PIC_X - 40, PIC_Y - 40, story.W + 80, story.H + 80, border=44, r=50)
    UI.button(p, "skip_mc", 0, 1330, 380, 150, "skip", "cream", "skip", flush="left")
    UI.button(p, "next_mc", 2048 - 380, 1330, 380, 150, "next", "green", "next", flush="right")
    write("StoryAssets", p.document(2048, 1536))


# --- win / retry ---------------------------------------------------------------------
WR_W, WR_H = 1700, 1240
WR_PANEL_H = 1120


def win_scene(p, win):
    UI.panel(p, 0, 60, WR_W, WR_PANEL_H - 60)
    x, y, w, h = 90, 230, WR_W - 180, 640
    p.open(x, y)
    if win:
        # the rainbow stands behind the hills with its feet hidden in them
        S.sky(p, 0, 0, w, h, S.DAY["sky"])

        def arc(r):
            return "M%s,%s A%s,%s 0 0 1 %s,%s" % (n(w / 2 - r), n(h * 0.8), n(r), n(r * 0.8), n(w / 2 + r),
                                                  n(h * 0.8))
        p.line(arc(500 - 60), OUTLINE, 4 * 40 + 8, extra='stroke-linecap="butt"')
        for i, c in enumerate(("#F7931E", "#FFD23F", "#8CC63F", "#7EC8E3")):
            p.line(arc(500 - i * 40), c, 38, extra='stroke-linecap="butt"')
        S.hills(p, 0, 0, w, h, S.DAY, far=0.55, mid=0.68, near=0.84)
        at(p, w - 170, 150, 1, F.sun, 80)
        at(p, w * 0.3, h - 40, 1.0, F.sheep_front, "cheer")
        at(p, w * 0.55, h - 60, 0.95, F.sheep, "cheer", pose="jump")
        p.open(w * 0.78, h * 0.45, rot=10)
        F.mini_picture(p, 250, 170, 0)
        p.close()
        for sx, sy in ((90, 90), (w * 0.45, 70), (w - 90, h * 0.55)):
            story.sparkle(p, sx, sy, 28)
    else:
        S.landscape(p, w, h, S.GREY, far=0.55, mid=0.68, near=0.84)
        for cx in (w * 0.3, w * 0.7):
            p.open(cx, 150)
            F.cloud(p, 420, "#B8BEC6", "#9AA1AB")
            p.close()
        F.raindrops(p, 80, 220, w - 160, 260, 18)
        clock_x = w * 0.78
        story.clock(p, clock_x, h * 0.5, 120)
        at(p, w * 0.38, h - 40, 1.05, F.sheep_front, "sad", wool=("#CFCBC0", "#E4E1D8"))
        for i, (px, py, rot) in enumerate([(w * 0.14, h - 70, 20), (w * 0.57, h - 50, -25), (w * 0.92, h - 60, 40)]):
            p.open(px, py, rot=rot)
            F.puzzle_piece(p, 70, [ORANGE, GREEN, YELLOW][i])
            p.close()
    p.close()
    S.frame_ring(p, x - 24, y - 24, w + 48, h + 48, border=28, r=34)
    if win:
        UI.ribbon(p, WR_W / 2, 0, "Well done!", 92)
    else:
        UI.ribbon(p, WR_W / 2, 0, "Time's up!", 92, "#646878", "#4E5262", "#727687", WOOL)
    tag = "The picture is whole again!" if win else "So close! Try once more?"
    p.caption(WR_W / 2, 950, tag, 64)


def make_win_retry():
    p = Pen()
    p.open(ident="win_mc")
    win_scene(p, True)
    p.close()
    p.open(ident="loose_mc")
    win_scene(p, False)
    p.close()
    y = WR_H - 170
    UI.button(p, "menuButton", 210, y, 520, 170, "menu", "cream", "home")
    UI.button(p, "nextButton", WR_W - 210 - 520, y, 520, 170, "next", "green", "next")
    UI.button(p, "tryAgain", WR_W - 210 - 520, y, 520, 170, "try again", "orange", "retry", size=64)
    write("WinRetryAssets", p.document(WR_W, WR_H))


# --- the end ---------------------------------------------------------------------------
END_W, END_H = 1900, 1536
END_GROUND = 1100


def end_back(p):
    """Sky and the same two ground bands as theEnd, at the heights where the game puts them,
    so the picture's sides meet the background without a seam on wide screens."""
    S.sky(p, 0, 0, 2048, 1536, ("#FFC98A", "#FFF1C9"))

    def stage_y(y):
        return 1536 * ((y / END_H) * 16 / 15 - 1 / 30)

    top, low = stage_y(END_GROUND), stage_y(END_GROUND + 150)
    p.rect(0, top, 2048, low - top, GREEN, outline=False)
    p.rect(0, low, 2048, 1536 - low, GREEN_DARK, outline=False)
    for y in (top, low):
        p.rect(0, y - 2.5, 2048, 5, OUTLINE, outline=False)


def the_end(p):
    w, h = END_W, END_H
    for i in range(7):
        a = math.radians(200 + i * 23)
        x0, y0 = w / 2, 900
        p.path("M%s,%s L%s,%s L%s,%s Z" % (n(x0), n(y0), n(x0 + math.cos(a - 0.06) * 900),
                                           n(y0 + math.sin(a - 0.06) * 900), n(x0 + math.cos(a + 0.06) * 900),
                                           n(y0 + math.sin(a + 0.06) * 900)), "#FFFFFF", outline=False,
               extra='fill-opacity="0.35"')
    # the game lets the top and bottom 1/30 of the picture overhang the screen: fireworks stay below
    for x, y, r, c in [(250, 330, 110, ORANGE), (560, 200, 60, YELLOW), (1470, 360, 85, GREEN),
                       (1330, 200, 45, "#7EC8E3"), (330, 580, 70, "#F2A2C0")]:
        firework(p, x, y, r, c)
    # the ground runs far past both sides, so on a wide screen it covers the background's bands
    # instead of meeting them in a seam
    reach = 1200
    crest = [(-reach, END_GROUND), (w * 0.2, END_GROUND), (w * 0.35, END_GROUND - 60), (w * 0.5, END_GROUND - 90),
             (w * 0.65, END_GROUND - 60), (w * 0.8, END_GROUND), (w + reach, END_GROUND)]
    p.path(S.hill_path(-reach, w + reach, h, crest), GREEN, outline=False)
    p.line(smooth(crest, closed=False), OUTLINE, 5)
    p.rect(-reach, END_GROUND + 150, w + 2 * reach, h - END_GROUND - 150, GREEN_DARK, outline=False)
    p.line("M%s,%s L%s,%s" % (n(-reach), n(END_GROUND + 150), n(w + reach), n(END_GROUND + 150)), OUTLINE, 5)
    at(p, 1660, END_GROUND - 10, 1.1, F.barn, 400)
    at(p, 230, END_GROUND + 10, 1.1, F.tree, 400)
    p.open(w / 2, 570, rot=-2)
    F.mini_picture(p, 560, 370, 0)
    p.close()
    UI.ribbon(p, w / 2, 90, "The End", 120)
    lines = ("Mossbank is green again.", "Thank you!")
    size = 62
    lw = max(text_width(line, size) for line in lines) + 120
    p.rect((w - lw) / 2, 772, lw, 186, WOOL, rx=60, width=5, extra='fill-opacity="0.9"')
    p.caption_lines(w / 2, 788, lines, size, leading=1.25)
    at(p, 560, END_GROUND + 200, 1.15, F.sheep_front, "cheer")
    at(p, 950, END_GROUND + 260, 1.2, F.sheep, "cheer", pose="jump")
    at(p, 1360, END_GROUND + 210, 1.1, F.sheep_front, "happy")
    at(p, 200, END_GROUND + 260, 0.8, F.sheep, "happy")
    at(p, 1740, END_GROUND + 270, 0.8, F.sheep, "cheer", flip=True)
    S.tufts_and_flowers(p, 40, w - 40, END_GROUND + 360, ("#FFFDF5", "#FFD23F", "#F2A2C0"))


def firework(p, x, y, r, colour):
    for i in range(12):
        a = math.radians(i * 30)
        p.line("M%s,%s L%s,%s" % (n(x + math.cos(a) * r * 0.35), n(y + math.sin(a) * r * 0.35),
                                  n(x + math.cos(a) * r), n(y + math.sin(a) * r)), colour, 12)
        p.circle(x + math.cos(a) * r * 1.15, y + math.sin(a) * r * 1.15, 8, colour, outline=False)


def make_end():
    p = Pen()
    p.open(ident="back_mc")
    end_back(p)
    p.close()
    p.open(74, 0, ident="theEnd")
    the_end(p)
    p.close()
    # continue_btn is scaled by the game to design units; its y is in stage units.
    p.open(2048 - 460, 10, ident="continue_btn")
    UI.button(p, None, 0, 0, 460, 150, "continue", "green", "next", flush="right")
    p.close()
    write("EndViewAssets", p.document(2048, 1536))


def main():
    os.makedirs(ART, exist_ok=True)
    make_splash()
    make_progress_bar()
    make_message_box()
    make_loading_box()
    make_bosses()
    make_story()
    make_win_retry()
    make_end()


if __name__ == "__main__":
    main()
