#!/usr/bin/env python3
"""Makes the web app's icons from the project's own: the art centred on a square of the
title screen's colour. The maskable one, which a launcher may cut to a circle, keeps the
whole art, its tile's rounded frame included, inside the safe zone: the middle circle of 80 %
of the side.

    web_icons.py ART_SVG BACKGROUND OUT_DIR SIZE...

Writes icon.svg (the square, for the page), icon-SIZE.png for each size and
icon-maskable-SIZE.png for the largest (rsvg-convert, from Debian's librsvg2-bin). The PNGs
are stored with a palette (pngquant, from Debian's pngquant): the art is a few flat colours
and their smoothed edges, so a palette looks the same and takes well under half the bytes,
which every first visit fetches.
"""
import math
import pathlib
import subprocess
import sys
import xml.etree.ElementTree as ET

SVG = "http://www.w3.org/2000/svg"
# The art fills this share of the side of the plain icons.
ART_SHARE = 0.8
# The safe zone's radius over the side, less a pixel's worth at 512 for the edge's smoothing.
SAFE_RADIUS = 0.4 - 1 / 512


def reach(art):
    """How far the art's tile (its first rect, rounded and stroked) reaches from the middle
    of the art's square, over the square's side."""
    side = float(art.get("viewBox").split()[2])
    tile = art.find("{%s}rect" % SVG)
    half_w = float(tile.get("width")) / 2
    half_h = float(tile.get("height")) / 2
    corner = float(tile.get("rx", "0"))
    stroke = float(tile.get("stroke-width", "0")) / 2
    # The farthest points are on the corners' arcs, on the diagonal through their centres.
    return (math.hypot(half_w - corner, half_h - corner) + corner + stroke) / side


def icon_svg(art_file, background, share):
    art = ET.parse(art_file).getroot()
    side = 100.0
    inset = side * (1 - share) / 2
    art.set("x", str(inset))
    art.set("y", str(inset))
    art.set("width", str(side * share))
    art.set("height", str(side * share))
    icon = ET.Element("{%s}svg" % SVG, {"viewBox": "0 0 100 100", "width": "512",
                                         "height": "512"})
    ET.SubElement(icon, "{%s}rect" % SVG, {"width": "100", "height": "100",
                                            "fill": background})
    icon.append(art)
    return ET.ElementTree(icon)


def draw(svg, size, png):
    subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size), "-o", str(png),
                    str(svg)], check=True)
    # A quality floor: pngquant refuses (and the build stops) rather than store a visibly
    # worse icon.
    subprocess.run(["pngquant", "--quality=85-100", "--speed=1", "--strip", "--force",
                    "--output", str(png), str(png)], check=True)


def main():
    art_file, background, out = sys.argv[1], sys.argv[2], pathlib.Path(sys.argv[3])
    sizes = [int(s) for s in sys.argv[4:]]
    ET.register_namespace("", SVG)
    out.mkdir(parents=True, exist_ok=True)
    svg = out / "icon.svg"
    icon_svg(art_file, background, ART_SHARE).write(svg, encoding="utf-8",
                                                    xml_declaration=True)
    for size in sizes:
        draw(svg, size, out / ("icon-%d.png" % size))
    share = SAFE_RADIUS / reach(ET.parse(art_file).getroot())
    maskable = out / "icon-maskable.svg"
    icon_svg(art_file, background, share).write(maskable, encoding="utf-8",
                                                xml_declaration=True)
    draw(maskable, max(sizes), out / ("icon-maskable-%d.png" % max(sizes)))
    maskable.unlink()


if __name__ == "__main__":
    main()
