#!/usr/bin/env python3
"""Prints deb-src twins of the apt entries that serve Debian's own packages here.

apt says, for each binary index it reads, which entry of which sources file made it
(`apt-get indextargets`). Each such entry of Debian's origin is copied with its type turned
into deb-src, so source packages come from the same archive, suites and keys as the
binaries. Prints nothing when the machine already reads Debian's source indexes.
With --binary it prints the binary entries themselves instead: the sources of a fresh
Debian root that reads the same archive as this machine (scripts/fresh_root).
Output: a deb822 file (stanzas from .sources files, and one-line entries rewritten as
stanzas), ready for sources.list.d.
"""
import subprocess
import sys


def index_targets(created_by):
    out = subprocess.run(
        ["apt-get", "indextargets", "--format", "$(SOURCESENTRY)",
         "Created-By: " + created_by, "Origin: Debian"],
        check=True, capture_output=True, text=True).stdout
    return [line for line in out.splitlines() if line.strip()]


def deb822_stanza(path, index, kind):
    with open(path, encoding="utf-8") as f:
        stanzas = [s for s in f.read().split("\n\n") if s.strip()]
    lines = []
    for line in stanzas[index - 1].splitlines():
        # Comments are dropped: a commented-out field must not come back to life.
        if line.startswith("#"):
            continue
        if line.lower().startswith("types:"):
            line = "Types: " + kind
        lines.append(line)
    return "\n".join(lines)


def one_line_stanza(path, number, kind):
    with open(path, encoding="utf-8") as f:
        words = f.read().splitlines()[number - 1].split("#", 1)[0].split()
    words = words[1:]  # the type
    options = {}
    if words and words[0].startswith("["):
        text = []
        while words:
            word = words.pop(0)
            text.append(word)
            if word.endswith("]"):
                break
        for pair in " ".join(text).strip("[]").split():
            key, _, value = pair.partition("=")
            options[key] = value
    uri, suite, components = words[0], words[1], words[2:]
    lines = ["Types: " + kind, "URIs: " + uri, "Suites: " + suite]
    if components:
        lines.append("Components: " + " ".join(components))
    names = {"signed-by": "Signed-By", "trusted": "Trusted", "arch": "Architectures"}
    for key, value in options.items():
        if key in names:
            lines.append(names[key] + ": " + value.replace(",", " "))
    return "\n".join(lines)


def main():
    kind = "deb" if sys.argv[1:] == ["--binary"] else "deb-src"
    if kind == "deb-src" and index_targets("Sources"):
        return 0
    stanzas = []
    for entry in dict.fromkeys(index_targets("Packages")):
        path, _, number = entry.rpartition(":")
        if path.endswith(".sources"):
            stanza = deb822_stanza(path, int(number), kind)
        else:
            stanza = one_line_stanza(path, int(number), kind)
        if stanza not in stanzas:
            stanzas.append(stanza)
    if stanzas:
        print("\n\n".join(stanzas))
    return 0


if __name__ == "__main__":
    sys.exit(main())
