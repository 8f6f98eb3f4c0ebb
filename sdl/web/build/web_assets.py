#!/usr/bin/env python3
"""Makes the web build's assets folder from the native build's: the same files, with each
font cut down to the characters the app draws (the fonts are most of the first visit's
bytes, and the app sets only a few words).

    web_assets.py NATIVE_ASSETS OUT_DIR STAMP

The characters: printable ASCII (the stand-in ads' captions and any number), and every
character of the texts in the layouts. pyftsubset comes from Debian's fonttools. The sounds
go at half their sample rate where nothing above the lower rate's limit is lost
(web_sounds.py).
"""
import json
import pathlib
import shutil
import subprocess
import sys

import web_sounds


def layout_texts(layouts):
    texts = []
    for file in sorted(layouts.rglob("*.json")):
        def walk(node):
            if isinstance(node, dict):
                if isinstance(node.get("text"), str):
                    texts.append(node["text"])
                for value in node.values():
                    walk(value)
            elif isinstance(node, list):
                for value in node:
                    walk(value)
        walk(json.loads(file.read_text(encoding="utf-8")))
    return texts


def main():
    native, out, stamp = (pathlib.Path(a) for a in sys.argv[1:4])
    characters = {chr(c) for c in range(0x20, 0x7F)}
    for text in layout_texts(native / "layouts"):
        characters.update(text)
    unicodes = ",".join("U+%04X" % ord(c) for c in sorted(characters))
    staging = out.with_name(out.name + ".new")
    shutil.rmtree(staging, ignore_errors=True)
    # The build system's own files in the native folder are no asset.
    shutil.copytree(native, staging, ignore=shutil.ignore_patterns(
        "*.ttf", "*.otf", "CMakeFiles", "Makefile", "*.cmake"))
    for font in sorted(native.rglob("*.[ot]tf")):
        target = staging / font.relative_to(native)
        target.parent.mkdir(parents=True, exist_ok=True)
        subprocess.run(["pyftsubset", str(font), "--unicodes=" + unicodes,
                        "--layout-features=*", "--no-hinting", "--desubroutinize",
                        # SIL's Graphite tables: SDL_ttf shapes without them.
                        "--drop-tables+=Silf,Silt,Glat,Gloc,Feat,Sill",
                        "--output-file=" + str(target)], check=True)
    for sound in sorted(staging.rglob("*.wav")):
        web_sounds.halve_rate(sound)
    shutil.rmtree(out, ignore_errors=True)
    staging.rename(out)
    stamp.write_text(unicodes + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
