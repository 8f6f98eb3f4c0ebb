#!/usr/bin/env python3
"""The mount points at or under a folder, as the kernel records them, deepest first.

    mount_points.py FOLDER            this process's mount namespace (its /proc/self/mountinfo)
    mount_points.py --anywhere FOLDER every namespace a running process is in, and every
                                      process whose root or working directory lies inside

The folder is resolved first (symbolic links, doubled slashes, "..") as the kernel writes mount
points, and the kernel's octal escapes (a space is \\040) are read back. Each point is printed
once, ending in a NUL byte, so that any name passes whole; with --anywhere a process inside is
printed as "process PID". Nothing is printed when nothing is there."""

import os
import re
import sys

ESCAPE = re.compile(rb"\\([0-7]{3})")


def unescape(field):
    return ESCAPE.sub(lambda m: bytes([int(m.group(1), 8)]), field)


def inside(path, folder):
    return path == folder or path.startswith(folder.rstrip(b"/") + b"/")


def points_in(mountinfo, folder):
    try:
        with open(mountinfo, "rb") as lines:
            for line in lines:
                point = unescape(line.split(b" ")[4])
                if inside(point, folder):
                    yield point
    except OSError:
        return


def main(args):
    anywhere = args[:1] == ["--anywhere"]
    if anywhere:
        args = args[1:]
    if len(args) != 1:
        sys.exit(__doc__)
    folder = os.path.realpath(os.fsencode(args[0]))
    found = set(points_in("/proc/self/mountinfo", folder))
    if anywhere:
        for pid in filter(str.isdigit, os.listdir("/proc")):
            found.update(points_in(f"/proc/{pid}/mountinfo", folder))
            for link in ("root", "cwd"):
                try:
                    where = os.readlink(f"/proc/{pid}/{link}".encode())
                except OSError:
                    continue
                if inside(where, folder):
                    found.add(f"process {pid}".encode())
    out = sys.stdout.buffer
    for point in sorted(found, key=lambda p: (p.count(b"/"), p), reverse=True):
        out.write(point + b"\0")


if __name__ == "__main__":
    main(sys.argv[1:])
