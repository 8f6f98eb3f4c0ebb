#!/usr/bin/env python3
"""Writes the site's service worker: the template with the build's manifest filled in, each
file of the site by name with the SHA-256 of its content and its size. The worker keeps each
file under a name that carries that hash, so a new build fetches only the files whose
content changed; and any change to any file changes the worker itself, which is what makes
the browser install the new build.

    service_worker.py SITE_DIR TEMPLATE
"""
import hashlib
import json
import pathlib
import sys

WORKER = "sw.js"


def main():
    site, template = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    files = {}
    for path in sorted(p for p in site.rglob("*") if p.is_file() and p.name != WORKER):
        data = path.read_bytes()
        files[path.relative_to(site).as_posix()] = [hashlib.sha256(data).hexdigest(), len(data)]
    text = template.read_text(encoding="utf-8")
    manifest = ",\n".join("  %s: %s" % (json.dumps(name), json.dumps(entry))
                           for name, entry in files.items())
    text = text.replace("@FILES@", "{\n" + manifest + "\n}")
    (site / WORKER).write_text(text, encoding="utf-8")


if __name__ == "__main__":
    main()
