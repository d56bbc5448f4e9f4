#!/usr/bin/env python3
"""Renders the classic symbols with rsvg-convert, laid out as the game places them on
a device screen, for a look before the game's own renderer draws them.

    python3 tools/artpreview/classic_preview.py OUTDIR [WxH ...]     (default 1024x768 1920x1080)

rsvg knows neither our embedded face name, nor the art-carried glow, nor dynamic text
fields, nor root timelines, so a copy of each file is translated first: the face
becomes the installed Comfortaa Bold, glows become SVG filters, text fields become
centred lines of their placeholder, and only the chosen frame is kept."""

import copy
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))
ART = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "art"))
NS = "http://www.w3.org/2000/svg"
IMAGEMAGICK = "/usr/bin/convert-im6.q16"
ET.register_namespace("", NS)
ET.register_namespace("xlink", "http://www.w3.org/1999/xlink")


def q(tag):
    return "{%s}%s" % (NS, tag)


def load(name):
    return ET.parse(os.path.join(ART, name + ".svg")).getroot()


def named(root, ident):
    for e in root.iter():
        if e.get("id") == ident:
            return e
    raise KeyError(ident)


def translate_for_rsvg(root, px_per_unit):
    """Glows, fonts and text fields into plain SVG that rsvg draws."""
    defs = root.find(q("defs"))
    if defs is None:
        defs = ET.Element(q("defs"))
        root.insert(0, defs)
    count = 0
    for parent in list(root.iter()):
        for i, e in enumerate(list(parent)):
            if e.get("font-family") == "Allgemeine":
                e.set("font-family", "Comfortaa")
                e.set("font-weight", "bold")
            m = re.match(r"glow\((#[0-9A-Fa-f]+) ([\d.]+) ([\d.]+) ([\d.]+) ([\d.]+)\)", e.get("data-filter", ""))
            if m:
                count += 1
                fid = "pv_glow%d" % count
                blur = float(m.group(3)) / px_per_unit
                f = ET.SubElement(defs, q("filter"), {"id": fid, "x": "-20%", "y": "-40%", "width": "140%",
                                                      "height": "180%", "filterUnits": "objectBoundingBox"})
                ET.SubElement(f, q("feMorphology"), {"in": "SourceAlpha", "operator": "dilate",
                                                     "radius": "%.2f" % (blur * 0.35), "result": "d"})
                ET.SubElement(f, q("feGaussianBlur"), {"in": "d", "stdDeviation": "%.2f" % (blur * 0.2),
                                                       "result": "b"})
                ET.SubElement(f, q("feFlood"), {"flood-color": m.group(1), "flood-opacity": m.group(2)})
                ET.SubElement(f, q("feComposite"), {"in2": "b", "operator": "in", "result": "g"})
                merge = ET.SubElement(f, q("feMerge"))
                ET.SubElement(merge, q("feMergeNode"), {"in": "g"})
                ET.SubElement(merge, q("feMergeNode"), {"in": "SourceGraphic"})
                e.set("filter", "url(#%s)" % fid)
            if e.tag == q("text") and e.get("data-textfield") is not None:
                size = float(e.get("font-size"))
                x, y, w = float(e.get("x")), float(e.get("y")), float(e.get("data-width"))
                anchor = {"left": ("start", x), "center": ("middle", x + w / 2), "right": ("end", x + w)}[
                    e.get("data-align", "left")]
                g = ET.Element(q("g"), {k: v for k, v in e.attrib.items()
                                        if k in ("id", "filter", "transform")})
                for k, line in enumerate((e.text or "").split("\\n")):
                    t = ET.SubElement(g, q("text"), {"x": str(anchor[1]), "y": str(y + size * (0.9 + 1.2 * k)),
                                                     "font-family": "Comfortaa", "font-weight": "bold",
                                                     "font-size": str(size), "fill": e.get("fill"),
                                                     "text-anchor": anchor[0]})
                    t.text = line
                parent.remove(e)
                parent.insert(i, g)
    return root


def keep_frame(root, frame):
    frames = [e for e in root if e.get("data-frame") is not None]
    for k, e in enumerate(frames):
        if k != frame - 1:
            root.remove(e)


def document(width, height, content, defs_from):
    svg = ET.Element(q("svg"), {"width": str(width), "height": str(height),
                                "viewBox": "0 0 %s %s" % (width, height)})
    for d in defs_from:
        svg.append(copy.deepcopy(d))
    svg.append(content)
    return svg


def rsvg(svg, out_png, width=None):
    with tempfile.NamedTemporaryFile("wb", suffix=".svg", delete=False) as f:
        f.write(ET.tostring(svg))
        path = f.name
    cmd = ["rsvg-convert", path, "-o", out_png]
    if width:
        cmd[1:1] = ["-w", str(width)]
    subprocess.run(cmd, check=True)
    os.unlink(path)


def png_alpha_box(path):
    """Bounding box (x0, y0, x1, y1) of the non-transparent pixels, through ImageMagick's trim."""
    out = subprocess.run([IMAGEMAGICK, path, "-alpha", "extract", "-format", "%@", "info:"],
                         capture_output=True, text=True, check=True).stdout
    w, h, x, y = (int(v) for v in re.match(r"(\d+)x(\d+)\+(\d+)\+(\d+)", out).groups())
    return (x, y, x + w - 1, y + h - 1)


def bounds(element, defs, reach=4000, res=0.08):
    """Bounds of an element in its own coordinates, measured from a coarse render."""
    e = copy.deepcopy(element)
    e.attrib.pop("transform", None)
    e.attrib.pop("display", None)
    g = ET.Element(q("g"), {"transform": "translate(%d,%d)" % (reach, reach)})
    g.append(e)
    svg = document(3 * reach, 3 * reach, g, defs)
    with tempfile.NamedTemporaryFile(suffix=".png", delete=False) as f:
        out = f.name
    rsvg(svg, out, int(3 * reach * res))
    box = png_alpha_box(out)
    os.unlink(out)
    x0, y0, x1, y1 = box
    return (x0 / res - reach, y0 / res - reach, (x1 + 1) / res - reach, (y1 + 1) / res - reach)


def place(e, x, y, sx, sy=None):
    e.set("transform", "translate(%.3f,%.3f) scale(%.5f,%.5f)" % (x, y, sx, sx if sy is None else sy))


def defs_of(root):
    return [d for d in root if d.tag == q("defs")]


def body(root):
    g = ET.Element(q("g"))
    for e in list(root):
        if e.tag != q("defs"):
            g.append(e)
    return g


def resize(e, box, x, y, w, h):
    """Sets an element's bounds to the rectangle, as the game's width/height setters do."""
    sx, sy = w / (box[2] - box[0]), h / (box[3] - box[1])
    place(e, x - box[0] * sx, y - box[1] * sy, sx, sy)


def screens(W, H):
    """Yields (file stem, svg) for every symbol, frame and panel at one device size."""
    w, h = W // 2, H // 2
    fit = min(w / 2048, h / 1536)
    ppu = fit * 2

    # splash: back cover-fitted, title and bar at the background's scale
    root = translate_for_rsvg(load("SplashScreen"), ppu)
    defs = defs_of(root)
    back, title = named(root, "back_mc"), named(root, "title")
    bb = bounds(back, defs)
    s = h / (bb[3] - bb[1])
    if (bb[2] - bb[0]) * s < w:
        s = w / (bb[2] - bb[0])
    place(back, (w - (bb[2] - bb[0]) * s) / 2 - bb[0] * s, (h - (bb[3] - bb[1]) * s) / 2 - bb[1] * s, s)
    bar_root = translate_for_rsvg(load("progressBar"), ppu)
    pb = bounds(body(copy.deepcopy(bar_root)), defs_of(bar_root))
    tb = bounds(title, defs)
    place(title, (w - (tb[2] - tb[0]) * s) / 2 - tb[0] * s, h - (pb[3] - pb[1]) * s - (tb[3] - tb[1]) * s - tb[1] * s, s)
    for p_value in (0.11, 0.6, 1.0):
        r = copy.deepcopy(root)
        br = copy.deepcopy(bar_root)
        named(br, "bar").set("transform", named(br, "bar").get("transform") + " scale(%.3f,1)" % p_value)
        prog = body(br)
        place(prog, (w - (pb[2] - pb[0]) * s) / 2 - pb[0] * s, h - 20 * s - (pb[3] - pb[1]) * s - pb[1] * s, s)
        g = body(r)
        g.append(prog)
        g.set("transform", "scale(2)")
        yield "SplashScreen_%d" % int(p_value * 100), document(W, H, g, defs_of(r) + defs_of(br))

    # the popups: box centred on the device screen, backdrop over all of it
    for name, question in (("MessageBoxPopup", "Are you sure you \\nwant to leave?"), ("LoadingBox", None)):
        root = load(name)
        if question:
            named(root, "title_txt").text = question
        root = translate_for_rsvg(root, ppu)
        defs = defs_of(root)
        scrim = named(root, "whiteBackground_mc")
        sb = bounds(scrim, defs)
        scrim.set("transform", "scale(%.6f)" % (1 / (sb[2] - sb[0])))
        g = body(root)
        box = bounds(g, defs)
        k = fit * 2
        bx, by = (W - (box[2] - box[0]) * k) / 2 - box[0] * k, (H - (box[3] - box[1]) * k) / 2 - box[1] * k
        resize(scrim, sb, -bx / k, -by / k, W / k, H / k)
        place(g, bx, by, k)
        backdrop = ET.Element(q("rect"), {"width": str(W), "height": str(H), "fill": "#B5D98A"})
        holder = ET.Element(q("g"))
        holder.append(backdrop)
        holder.append(g)
        yield name, document(W, H, holder, defs)

    # boss: scaled by fit, centred by its own size, back stretched, continue on the right edge
    for frame in range(1, 7):
        root = translate_for_rsvg(load("BossesAssets"), ppu)
        keep_frame(root, frame)
        defs = defs_of(root)
        g = body(root)
        box = bounds(g, defs)
        cx, cy = (w - (box[2] - box[0]) * fit) / 2 - box[0] * fit, (h - (box[3] - box[1]) * fit) / 2 - box[1] * fit
        back = named(g, "back_mc")
        resize(back, bounds(back, defs), -cx / fit, -cy / fit, w / fit, h / fit)
        cont = named(g, "continue_btn")
        cb = bounds(cont, defs)
        m = re.search(r"translate\(([-\d.]+),([-\d.]+)\)", cont.get("transform", ""))
        cont.set("transform", "translate(%.3f,%s)" % ((w - cx) / fit - cb[2], m.group(2)))
        place(g, cx * 2, cy * 2, fit * 2)
        yield "BossesAssets_%d" % frame, document(W, H, g, defs)

    # story: a 2048-wide band centred, back over the stage, buttons on the edges, one panel shown
    for panel in range(1, 12):
        root = translate_for_rsvg(load("StoryAssets"), ppu)
        defs = defs_of(root)
        g = body(root)
        k = fit * 2
        box = bounds(g, defs)
        x = (W - 2048 * k) / 2
        y = (H - (box[3] - box[1]) * k) / 2 - box[1] * k
        resize(named(g, "back_mc"), bounds(named(g, "back_mc"), defs), -x / k, -y / k, W / k, H / k)
        for ident, right in (("skip_mc", False), ("next_mc", True)):
            e = named(g, ident)
            eb = bounds(e, defs)
            m = re.search(r"translate\(([-\d.]+),([-\d.]+)\)", e.get("transform", ""))
            ex = (W - x) / k - eb[2] if right else -x / k - eb[0]
            e.set("transform", "translate(%.3f,%s)" % (ex, m.group(2)))
        for i in range(1, 12):
            if i != panel:
                named(g, "story%d" % i).set("opacity", "0")
        place(g, x, y, k)
        yield "StoryAssets_%02d" % panel, document(W, H, g, defs)

    # win / retry: centred by its own size over the game's background
    for victory in (True, False):
        root = translate_for_rsvg(load("WinRetryAssets"), ppu)
        defs = defs_of(root)
        g = body(root)
        for ident, shown in (("win_mc", victory), ("nextButton", victory), ("loose_mc", not victory),
                             ("tryAgain", not victory)):
            if not shown:
                named(g, ident).set("display", "none")
        k = fit * 2
        box = bounds(g, defs)
        place(g, (W - (box[2] - box[0]) * k) / 2 - box[0] * k, (H - (box[3] - box[1]) * k) / 2 - box[1] * k, k)
        holder = ET.Element(q("g"))
        holder.append(ET.Element(q("rect"), {"width": str(W), "height": str(H), "fill": "#B5D98A"}))
        holder.append(g)
        yield "WinRetryAssets_%s" % ("win" if victory else "lose"), document(W, H, holder, defs)

    # the end: scale 2 only; back to the stage, the picture 16/15 of the stage high and centred
    root = translate_for_rsvg(load("EndViewAssets"), ppu)
    defs = defs_of(root)
    g = body(root)
    back, end, cont = named(g, "back_mc"), named(g, "theEnd"), named(g, "continue_btn")
    resize(back, bounds(back, defs), 0, 0, w, h)
    eb = bounds(end, defs)
    s = h * 16 / 15 / (eb[3] - eb[1])
    place(end, (w - (eb[2] - eb[0]) * s) / 2 - eb[0] * s, -h / 30 - eb[1] * s, s)
    cb = bounds(cont, defs)
    m = re.search(r"translate\(([-\d.]+),([-\d.]+)\)", cont.get("transform", ""))
    place(cont, w - cb[2] * fit, float(m.group(2)), fit)
    g.set("transform", "scale(2)")
    yield "EndViewAssets", document(W, H, g, defs)


def main():
    out = sys.argv[1]
    sizes = sys.argv[2:] or ["1024x768", "1920x1080"]
    os.makedirs(out, exist_ok=True)
    for size in sizes:
        W, H = (int(v) for v in size.split("x"))
        for stem, svg in screens(W, H):
            rsvg(svg, os.path.join(out, "%s_%s.png" % (stem, size)))
            print("%s_%s.png" % (stem, size))


if __name__ == "__main__":
    main()
