"""Landscapes in a rectangle: sky bands and rolling hills that stay inside it, since
the art format has no clipping."""

from kit import GREEN, GREEN_DARK, GREEN_LIGHT, MOSS, OUTLINE, SKY, SKY_LIGHT, hill_path, n, smooth
import figures as F

DAY = {"sky": (SKY, SKY_LIGHT), "far": GREEN_LIGHT, "mid": GREEN, "near": GREEN_DARK, "moss": MOSS}
GREY = {"sky": ("#9AA3AD", "#C9CDD1"), "far": "#C2C4B8", "mid": "#A4A89A", "near": "#8A8E80", "moss": "#777B6E"}
STORMY = {"sky": ("#3E4A6B", "#8C9AB5"), "far": "#7F9A5A", "mid": "#5E7D3A", "near": "#4A6A2C", "moss": "#3F5A24"}
NIGHT = {"sky": ("#1E2A4A", "#3D5078"), "far": "#3F5E3A", "mid": "#31502E", "near": "#264226", "moss": "#1F3820"}
DUSK = {"sky": ("#F7A65A", "#FFE1A8"), "far": "#B8D86A", "mid": "#8CC63F", "near": "#5DA130", "moss": MOSS}


def sky(p, x, y, w, h, tones):
    p.rect(x, y, w, h, p.gradient([(0, tones[0]), (1, tones[1])]), outline=False)


def hills(p, x, y, w, h, tones, far=0.52, mid=0.66, near=0.82, outline=True):
    """Three hill bands across the rectangle; the crests are fractions of its height."""
    def crest(base, amp, phase):
        pts = []
        for i in range(9):
            t = i / 8
            wave = [0, -1, -0.4, 0.6, 0.1, -0.8, -0.2, 0.7, 0][(i + phase) % 9]
            pts.append((x + w * t, y + h * base + amp * wave))
        return pts

    for base, colour, amp, phase in ((far, tones["far"], h * 0.05, 0), (mid, tones["mid"], h * 0.045, 3),
                                     (near, tones["near"], h * 0.035, 5)):
        line = crest(base, amp, phase)
        p.path(hill_path(x, x + w, y + h, line), colour, outline=False)
        if outline:
            # butt caps: the crest line ends exactly on the rectangle's sides
            p.line(smooth(line, closed=False), OUTLINE, 5, extra='stroke-linecap="butt"')


def landscape(p, w, h, tones=DAY, far=0.52, mid=0.66, near=0.82):
    sky(p, 0, 0, w, h, tones["sky"])
    hills(p, 0, 0, w, h, tones, far, mid, near)


def frame_ring(p, x, y, w, h, border=34, r=40):
    """A wooden picture frame drawn as a ring, laid over a picture to hide its edges."""
    outer = ("M%s,%s h%s a%s,%s 0 0 1 %s,%s v%s a%s,%s 0 0 1 %s,%s h%s a%s,%s 0 0 1 %s,%s v%s "
             "a%s,%s 0 0 1 %s,%s Z") % (
        n(x + r), n(y), n(w - 2 * r), n(r), n(r), n(r), n(r), n(h - 2 * r), n(r), n(r), n(-r), n(r),
        n(-(w - 2 * r)), n(r), n(r), n(-r), n(-r), n(-(h - 2 * r)), n(r), n(r), n(r), n(-r))
    ix, iy, iw, ih = x + border, y + border, w - 2 * border, h - 2 * border
    ri = max(6, r - border * 0.6)
    inner = ("M%s,%s v%s a%s,%s 0 0 0 %s,%s h%s a%s,%s 0 0 0 %s,%s v%s a%s,%s 0 0 0 %s,%s h%s "
             "a%s,%s 0 0 0 %s,%s Z") % (
        n(ix), n(iy + ri), n(ih - 2 * ri), n(ri), n(ri), n(ri), n(ri), n(iw - 2 * ri), n(ri), n(ri), n(ri),
        n(-ri), n(-(ih - 2 * ri)), n(ri), n(ri), n(-ri), n(-ri), n(-(iw - 2 * ri)), n(ri), n(ri), n(-ri), n(ri))
    p.path(outer + " " + inner, "#8B5A2B", width=6, extra='fill-rule="evenodd"')
    p.rect(x + border * 0.3, y + border * 0.3, w - border * 0.6, h - border * 0.6, "none", rx=r - border * 0.3,
           outline="#A8743F", width=border * 0.25)
    for cx, cy in ((x + border / 2, y + border / 2), (x + w - border / 2, y + border / 2),
                   (x + border / 2, y + h - border / 2), (x + w - border / 2, y + h - border / 2)):
        p.circle(cx, cy, 6, "#6E4520", outline=False)


def tufts_and_flowers(p, x0, x1, y, colours=("#FFFDF5", "#FFD23F")):
    F.grass_tufts(p, x0, x1, y)
    k = 0
    xx = x0 + 40
    while xx < x1 - 20:
        F.flower(p, xx, y - 12 - (k % 3) * 14, colours[k % len(colours)], 10)
        xx += 170 + (k * 53) % 90
        k += 1
