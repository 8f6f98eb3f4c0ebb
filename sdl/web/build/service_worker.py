#!/usr/bin/env python3
"""Writes the site's service worker: the template with the build's version and the list of
its files filled in. The version hashes every file of the site, so any change to any of
them is a new version, whose worker caches the whole new set under its own name.

    service_worker.py SITE_DIR TEMPLATE
"""
import hashlib
import json
import pathlib
import sys

WORKER = "sw.js"


def main():
    site, template = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    files = sorted(p for p in site.rglob("*") if p.is_file() and p.name != WORKER)
    digest = hashlib.sha256()
    for path in files:
        digest.update(path.relative_to(site).as_posix().encode() + b"\0")
        digest.update(path.read_bytes())
    names = ["./"] + [p.relative_to(site).as_posix() for p in files]
    text = template.read_text(encoding="utf-8")
    text = text.replace("@VERSION@", digest.hexdigest()[:16])
    text = text.replace("@FILES@", json.dumps(names))
    (site / WORKER).write_text(text, encoding="utf-8")


if __name__ == "__main__":
    main()
