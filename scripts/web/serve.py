#!/usr/bin/env python3
"""Serves a built web app folder on 127.0.0.1, as any static host would.

Usage: serve.py FOLDER [PORT] [--log FILE]. PORT 0 (the default), or a port that is taken,
means any free one. Prints the address on a line of its own once it listens. Files go
gzip-compressed to clients that accept it (as most hosts send them), with the MIME types
browsers need (.wasm for streaming compilation, the manifest's), and an ETag, so that a
browser holding a file revalidates it instead of fetching it again. --log appends
"PATH BYTES" for each response body sent.
"""
import gzip
import http.server
import os
import socketserver
import sys
import threading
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


class Handler(http.server.BaseHTTPRequestHandler):
    folder = "."
    log_file = None
    log_lock = threading.Lock()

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

    def respond(self, body):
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
            if self.log_file:
                with self.log_lock, open(self.log_file, "a", encoding="utf-8") as log:
                    log.write("%s %d\n" % (self.path, len(data)))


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
    folder = os.path.abspath(args[0])
    port = int(args[1]) if len(args) > 1 else 0
    handler = type("SiteHandler", (Handler,), {"folder": folder, "log_file": log_file})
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
