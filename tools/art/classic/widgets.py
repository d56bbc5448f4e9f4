"""Buttons, panels and the scrim shared by the classic screens. Every button has its
origin at its top-left corner, so the press feedback shrinks it about its centre."""

from kit import (GREEN, GREEN_DARK, GREEN_LIGHT, INK, ORANGE, ORANGE_DARK, OUTLINE, WOOD, WOOD_DARK, WOOD_LIGHT,
                 WOOL, WOOL_SHADE, n, text_width)

PLATES = {
    # base, shade, highlight, caption colour, icon colour
    "green": (GREEN, GREEN_DARK, GREEN_LIGHT, INK, WOOL),
    "orange": (ORANGE, ORANGE_DARK, "#FFC266", INK, WOOL),
    "cream": (WOOL, WOOL_SHADE, "#FFFFFF", INK, ORANGE),
    "wood": (WOOD_DARK, WOOD, WOOD_LIGHT, WOOL, WOOL),
}


def plate_path(x, y, w, h, r, flush=None):
    """A rounded plate; flush="left"/"right" keeps that side square so it can sit on a screen edge."""
    rl = 0 if flush == "left" else r
    rr = 0 if flush == "right" else r
    return ("M%s,%s L%s,%s A%s,%s 0 0 1 %s,%s L%s,%s A%s,%s 0 0 1 %s,%s L%s,%s A%s,%s 0 0 1 %s,%s "
            "L%s,%s A%s,%s 0 0 1 %s,%s Z") % (
        n(x + rl), n(y), n(x + w - rr), n(y), n(rr), n(rr), n(x + w), n(y + rr), n(x + w), n(y + h - rr),
        n(rr), n(rr), n(x + w - rr), n(y + h), n(x + rl), n(y + h), n(rl), n(rl), n(x), n(y + h - rl),
        n(x), n(y + rl), n(rl), n(rl), n(x + rl), n(y))


def outline_path(w, h, r, flush):
    """The plate's outline without its flush side, so no stroke runs along the screen edge."""
    if flush == "left":
        return ("M0,0 L%s,0 A%s,%s 0 0 1 %s,%s L%s,%s A%s,%s 0 0 1 %s,%s L0,%s"
                % (n(w - r), n(r), n(r), n(w), n(r), n(w), n(h - r), n(r), n(r), n(w - r), n(h), n(h)))
    return ("M%s,0 L%s,0 A%s,%s 0 0 0 %s,%s L%s,%s A%s,%s 0 0 0 %s,%s L%s,%s"
            % (n(w), n(r), n(r), n(r), n(0), n(r), n(0), n(h - r), n(r), n(r), n(r), n(h), n(w), n(h)))


def icon(p, kind, cx, cy, s, colour):
    if kind == "tick":
        p.line("M%s,%s L%s,%s L%s,%s" % (n(cx - s * 0.5), n(cy), n(cx - s * 0.12), n(cy + s * 0.38),
                                          n(cx + s * 0.55), n(cy - s * 0.42)), OUTLINE, s * 0.42)
        p.line("M%s,%s L%s,%s L%s,%s" % (n(cx - s * 0.5), n(cy), n(cx - s * 0.12), n(cy + s * 0.38),
                                          n(cx + s * 0.55), n(cy - s * 0.42)), colour, s * 0.24)
    elif kind == "cross":
        d = "M%s,%s L%s,%s M%s,%s L%s,%s" % (n(cx - s * 0.4), n(cy - s * 0.4), n(cx + s * 0.4), n(cy + s * 0.4),
                                             n(cx + s * 0.4), n(cy - s * 0.4), n(cx - s * 0.4), n(cy + s * 0.4))
        p.line(d, OUTLINE, s * 0.42)
        p.line(d, colour, s * 0.24)
    elif kind in ("next", "skip"):
        heads = [0] if kind == "next" else [-s * 0.28, s * 0.28]
        for dx in heads:
            q = [(cx + dx - s * 0.3, cy - s * 0.45), (cx + dx + s * 0.35, cy), (cx + dx - s * 0.3, cy + s * 0.45)]
            p.polygon(q, colour, width=5)
    elif kind == "retry":
        p.line("M%s,%s A%s,%s 0 1 1 %s,%s" % (n(cx + s * 0.42), n(cy + s * 0.05), n(s * 0.42), n(s * 0.42),
                                              n(cx), n(cy - s * 0.42)), OUTLINE, s * 0.3)
        p.line("M%s,%s A%s,%s 0 1 1 %s,%s" % (n(cx + s * 0.42), n(cy + s * 0.05), n(s * 0.42), n(s * 0.42),
                                              n(cx), n(cy - s * 0.42)), colour, s * 0.15)
        p.polygon([(cx - s * 0.05, cy - s * 0.68), (cx + s * 0.28, cy - s * 0.42), (cx - s * 0.05, cy - s * 0.16)],
                  colour, width=5)
    elif kind == "home":
        p.polygon([(cx - s * 0.5, cy - s * 0.02), (cx, cy - s * 0.5), (cx + s * 0.5, cy - s * 0.02)], colour, width=5)
        p.rect(cx - s * 0.34, cy - s * 0.06, s * 0.68, s * 0.5, colour, width=5)
        p.rect(cx - s * 0.1, cy + s * 0.12, s * 0.2, s * 0.32, WOOD, width=4)


def button(p, ident, x, y, w, h, label, style="green", kind=None, flush=None, size=None):
    """A named button clip placed at (x, y) with its plate from (0, 0) to (w, h)."""
    base, shade, light, ink, mark = PLATES[style]
    r = h * 0.42
    p.open(x, y, ident=ident)
    p.path(plate_path(0, 0, w, h, r, flush), shade, outline=False)
    p.path(plate_path(6 if flush != "left" else 0, 5, w - (12 if flush is None else 6), h * 0.74, r * 0.86,
                      flush), base, outline=False)
    p.path(plate_path(w * 0.08 if flush != "left" else 0, h * 0.1, w * (0.84 if flush is None else 0.9),
                      h * 0.16, h * 0.08, flush), light, outline=False, extra='fill-opacity="0.55"')
    if flush:
        p.line(outline_path(w, h, r, flush), OUTLINE, 6)
    else:
        p.path(plate_path(0, 0, w, h, r), "none", width=6)
    size = size or h * 0.42
    icon_w = h * 0.55 if kind else 0
    gap = h * 0.16 if kind else 0
    tw = text_width(label, size)
    inner_x0 = 0 if flush != "left" else r * 0.3
    inner_x1 = w if flush != "right" else w - r * 0.3
    left = inner_x0 + (inner_x1 - inner_x0 - (tw + gap + icon_w)) / 2
    if kind in ("next", "skip"):
        p.caption(left + tw / 2, h * 0.5 + size * 0.36, label, size, ink)
        icon(p, kind, left + tw + gap + icon_w / 2, h * 0.47, icon_w, mark)
    elif kind:
        icon(p, kind, left + icon_w / 2, h * 0.47, icon_w, mark)
        p.caption(left + icon_w + gap + tw / 2, h * 0.5 + size * 0.36, label, size, ink)
    else:
        p.caption(left + tw / 2, h * 0.5 + size * 0.36, label, size, ink)
    p.close()


def scrim(p, ident="whiteBackground_mc", size=100):
    """The full-screen backdrop of a popup: a translucent square the code stretches."""
    p.open(0, 0, ident=ident)
    p.rect(0, 0, size, size, "#2B2110", outline=False, extra='fill-opacity="0.55"')
    p.close()


def panel(p, x, y, w, h, r=60):
    """A cream card in a wooden frame."""
    p.rect(x, y + 14, w, h, OUTLINE, rx=r, outline=False, extra='fill-opacity="0.25"')
    p.rect(x, y, w, h, WOOD, rx=r, width=6)
    p.rect(x + 8, y + 6, w - 16, h * 0.45, WOOD_LIGHT, rx=r * 0.9, outline=False, extra='fill-opacity="0.6"')
    p.rect(x + 30, y + 30, w - 60, h - 60, WOOL_SHADE, rx=r * 0.6, width=5)
    p.rect(x + 30, y + 30, w - 60, h - 76, WOOL, rx=r * 0.6, outline=False)
    p.rect(x + 30, y + 30, w - 60, h - 60, "none", rx=r * 0.6, width=5)
    # nails sit on the wood inside the rounded corners, clear of the card
    d = r * 0.43
    for cx, cy in ((x + d, y + d), (x + w - d, y + d), (x + d, y + h - d), (x + w - d, y + h - d)):
        p.circle(cx, cy, 6, WOOD_DARK, outline=False)


def sign(p, cx, y, text, size, min_w=0):
    """A dark wooden name sign centred on cx with its top at y, cream letters; returns its height."""
    tw = text_width(text, size)
    w = max(min_w, tw + size * 1.6)
    h = size * 1.7
    x = cx - w / 2
    p.rect(x, y + 10, w, h, OUTLINE, rx=h * 0.3, outline=False, extra='fill-opacity="0.25"')
    p.rect(x, y, w, h, WOOD_DARK, rx=h * 0.3, width=6)
    p.rect(x + 14, y + 7, w - 28, h * 0.12, WOOD, rx=h * 0.06, outline=False)
    for i in (1, 2):
        yy = y + h * i / 3
        for x0, x1 in ((x + 24, cx - tw / 2 - 20), (cx + tw / 2 + 20, x + w - 24)):
            if x1 > x0:
                p.line("M%s,%s L%s,%s" % (n(x0), n(yy), n(x1), n(yy)), OUTLINE, 3, extra='stroke-opacity="0.5"')
    p.caption(cx, y + h * 0.5 + size * 0.36, text, size, WOOL)
    return h


def ribbon(p, cx, y, text, size, colour=ORANGE, shade=ORANGE_DARK, light="#FFC266", ink=INK):
    """A banner with folded tails, centred on cx, top at y."""
    tw = text_width(text, size)
    w = tw + size * 1.8
    h = size * 1.6
    x = cx - w / 2
    for side in (-1, 1):
        ex = x if side < 0 else x + w
        tail = [(ex - side * 20, y + h * 0.3), (ex + side * h * 0.9, y + h * 0.3), (ex + side * h * 0.55,
                y + h * 0.8), (ex + side * h * 0.9, y + h * 1.3), (ex - side * 20, y + h * 1.3)]
        p.polygon(tail, shade, width=6)
    p.rect(x, y, w, h, colour, rx=18, width=6)
    p.rect(x + 10, y + 8, w - 20, h * 0.35, light, rx=12, outline=False, extra='fill-opacity="0.6"')
    p.caption(cx, y + h * 0.5 + size * 0.36, text, size, ink)
    return w, h
