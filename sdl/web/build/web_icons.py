#!/usr/bin/env python3
"""Makes the web app's icons from the project's own: the art centred on a square of the
title screen's colour, inside the safe zone that lets a launcher cut it to any shape.

    web_icons.py ART_SVG BACKGROUND OUT_DIR SIZE...

Writes icon.svg (the square, for the page) and icon-SIZE.png for each size (rsvg-convert,
from Debian's librsvg2-bin).
"""
import pathlib
import subprocess
import sys
import xml.etree.ElementTree as ET

SVG = "http://www.w3.org/2000/svg"
# The art fills this share of the side: a launcher's mask keeps the middle 80 % circle.
ART_SHARE = 0.8


def main():
    art_file, background, out = sys.argv[1], sys.argv[2], pathlib.Path(sys.argv[3])
    sizes = [int(s) for s in sys.argv[4:]]
    ET.register_namespace("", SVG)
    art = ET.parse(art_file).getroot()
    side = 100.0
    inset = side * (1 - ART_SHARE) / 2
    art.set("x", str(inset))
    art.set("y", str(inset))
    art.set("width", str(side * ART_SHARE))
    art.set("height", str(side * ART_SHARE))
    icon = ET.Element("{%s}svg" % SVG, {"viewBox": "0 0 100 100", "width": "512",
                                         "height": "512"})
    ET.SubElement(icon, "{%s}rect" % SVG, {"width": "100", "height": "100",
                                            "fill": background})
    icon.append(art)
    out.mkdir(parents=True, exist_ok=True)
    svg = out / "icon.svg"
    ET.ElementTree(icon).write(svg, encoding="utf-8", xml_declaration=True)
    for size in sizes:
        subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size), "-o",
                        str(out / ("icon-%d.png" % size)), str(svg)], check=True)


if __name__ == "__main__":
    main()
