#!/usr/bin/env python3
"""Serves a built web app folder on 127.0.0.1, as any static host would.

Usage: serve.py FOLDER [PORT] [--log FILE] [--fault NAME=HOW]... PORT 0 (the default), or a port that is taken,
means any free one. Prints the address on a line of its own once it listens. Files go
gzip-compressed to clients that accept it (as most hosts send them), with the MIME types
browsers need (.wasm for streaming compilation, the manifest's), and an ETag, so that a
browser holding a file revalidates it instead of fetching it again. --log appends
"PATH BYTES" for each response body sent.

--fault answers the file NAME (a path in the folder) as a host gone wrong would, for tests:
html (a page of HTML instead, as a captive portal), empty (a 200 with no body), redirect (to
itself, for ever), 404, 500, truncated (the first half of the body, the connection closed),
half (the first half of the file, whole as far as HTTP goes: a deploy half uploaded), stall
(headers and a little of the body, then nothing, the connection held open).
"""
import gzip
import http.server
import os
import socketserver
import sys
import threading
import time
import urllib.parse

TYPES = {
    ".wasm": "application/wasm",
    ".js": "text/javascript",
    ".json": "application/json",
    ".webmanifest": "application/manifest+json",
    ".svg": "image/svg+xml",
    ".png": "image/png",
    ".html": "text/html; charset=utf-8",
    ".css": "text/css",
    ".data": "application/octet-stream",
}
COMPRESSIBLE = {".wasm", ".js", ".json", ".webmanifest", ".svg", ".html", ".css", ".data"}
FAULTS = {"html", "empty", "redirect", "404", "500", "truncated", "half", "stall"}
PORTAL_PAGE = b"<!doctype html><title>Sign in</title><p>Sign in to use this network.</p>"
STALL_SECONDS = 600


class Handler(http.server.BaseHTTPRequestHandler):
    folder = "."
    log_file = None
    log_lock = threading.Lock()
    faults = {}

    def log_message(self, *args):
        pass

    def do_HEAD(self):
        self.respond(body=False)

    def do_GET(self):
        self.respond(body=True)

    def resolve(self):
        path = urllib.parse.unquote(urllib.parse.urlsplit(self.path).path)
        parts = [p for p in path.split("/") if p and p not in (".", "..")]
        target = os.path.join(self.folder, *parts)
        if os.path.isdir(target):
            target = os.path.join(target, "index.html")
        return target if os.path.isfile(target) else None

    def log_sent(self, length):
        if self.log_file:
            with self.log_lock, open(self.log_file, "a", encoding="utf-8") as log:
                log.write("%s %d\n" % (self.path, length))

    def send_plain(self, status, data, content_type="text/html; charset=utf-8", headers=()):
        self.send_response(status)
        self.send_header("Content-Type", content_type)
        self.send_header("Content-Length", str(len(data)))
        self.send_header("Cache-Control", "no-cache")
        for name, value in headers:
            self.send_header(name, value)
        self.end_headers()
        self.wfile.write(data)
        self.log_sent(len(data))

    # The file answered as the fault says; the real file's bytes where the fault sends some.
    def fault(self, how, target):
        if how == "html":
            self.send_plain(200, PORTAL_PAGE)
        elif how == "empty":
            self.send_plain(200, b"", "application/octet-stream")
        elif how == "redirect":
            self.send_plain(302, b"", headers=[("Location", self.path)])
        elif how in ("404", "500"):
            self.send_plain(int(how), b"")
        elif how == "half":
            with open(target, "rb") as f:
                data = f.read()
            self.send_plain(200, data[:len(data) // 2], "application/octet-stream")
        else:
            with open(target, "rb") as f:
                data = f.read()
            part = data[:len(data) // 2] if how == "truncated" else data[:4096]
            ext = os.path.splitext(target)[1]
            self.send_response(200)
            self.send_header("Content-Type", TYPES.get(ext, "application/octet-stream"))
            self.send_header("Content-Length", str(len(data)))
            self.send_header("Cache-Control", "no-cache")
            self.end_headers()
            self.wfile.write(part)
            self.wfile.flush()
            self.log_sent(len(part))
            if how == "stall":
                time.sleep(STALL_SECONDS)
            self.close_connection = True

    def respond(self, body):
        name = urllib.parse.unquote(urllib.parse.urlsplit(self.path).path).lstrip("/")
        if name in self.faults and body:
            self.fault(self.faults[name], os.path.join(self.folder, name))
            return
        target = self.resolve()
        if target is None:
            self.send_error(404)
            return
        stat = os.stat(target)
        ext = os.path.splitext(target)[1]
        compress = ext in COMPRESSIBLE and "gzip" in self.headers.get("Accept-Encoding", "")
        tag = '"%x-%x%s"' % (stat.st_mtime_ns, stat.st_size, "-gz" if compress else "")
        if self.headers.get("If-None-Match") == tag:
            self.send_response(304)
            self.send_header("ETag", tag)
            self.end_headers()
            return
        with open(target, "rb") as f:
            data = f.read()
        if compress:
            data = gzip.compress(data, 6)
        self.send_response(200)
        self.send_header("Content-Type", TYPES.get(ext, "application/octet-stream"))
        if compress:
            self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(len(data)))
        self.send_header("ETag", tag)
        # Always asked again, answered with 304 while unchanged: a new build shows at once.
        self.send_header("Cache-Control", "no-cache")
        self.end_headers()
        if body:
            self.wfile.write(data)
            self.log_sent(len(data))


class Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True
    allow_reuse_address = True


def main():
    args = sys.argv[1:]
    log_file = None
    if "--log" in args:
        at = args.index("--log")
        log_file = os.path.abspath(args[at + 1])
        del args[at:at + 2]
    faults = {}
    while "--fault" in args:
        at = args.index("--fault")
        name, _, how = args[at + 1].partition("=")
        if how not in FAULTS:
            sys.exit("serve.py: --fault %s: HOW is one of %s" % (args[at + 1], ", ".join(sorted(FAULTS))))
        faults[name] = how
        del args[at:at + 2]
    folder = os.path.abspath(args[0])
    port = int(args[1]) if len(args) > 1 else 0
    handler = type("SiteHandler", (Handler,),
                   {"folder": folder, "log_file": log_file, "faults": faults})
    try:
        server = Server(("127.0.0.1", port), handler)
    except OSError:
        # The port asked for is taken: any free one will do.
        server = Server(("127.0.0.1", 0), handler)
    with server:
        print("http://127.0.0.1:%d/" % server.server_address[1], flush=True)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass


if __name__ == "__main__":
    main()
