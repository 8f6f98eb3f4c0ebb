"""The web app's rows of the figures table, from the "name value" lines bench/web_figures.js
writes: each figure of this build beside the same figure of the build before it (web_before_*),
measured in the same run, where there is one; None for the figures when they were not
measured. Each row is one entry of ROWS: a new figure is one more function there."""

FIRST_VISIT_BUDGET_BYTES = 1_000_000
WASM_BUDGET_BYTES = 2_000_000
FIRST_FRAME_BUDGET_OF_BEFORE = 0.7  # of the build before's, same run
MOVE_BUDGET_OF_BARE_WEBGL = 1.1     # of a bare WebGL page's, same run
IDLE_BUDGET_PERCENT = 0.5
UPDATE_BUDGET_BYTES = 50_000


def megabytes(value):
    return f"{value / 1e6:.2f} MB"


def first_visit_bytes(f):
    size, before = f("web_first_visit_bytes"), f("web_before_first_visit_bytes")
    return ("Web: bytes of a first visit, gzip, service worker's included",
            size, lambda: megabytes(size) + f.before(before, megabytes),
            f"< {FIRST_VISIT_BUDGET_BYTES / 1e6:.1f} MB",
            lambda: size < FIRST_VISIT_BUDGET_BYTES)


def wasm_bytes(f):
    size, before = f("web_wasm_bytes"), f("web_before_wasm_bytes")
    return ("Web: the wasm, raw", size, lambda: megabytes(size) + f.before(before, megabytes),
            f"< {WASM_BUDGET_BYTES / 1e6:.1f} MB", lambda: size < WASM_BUDGET_BYTES)


def first_frame(f):
    ms, before = f("web_first_frame_ms"), f("web_before_first_frame_ms")

    def shown():
        text = f"{ms:.0f} ms ({f('web_first_frame_min_ms'):.0f} to " \
               f"{f('web_first_frame_max_ms'):.0f})"
        if before is not None:
            text += f"; before: {before:.0f} ms ({f('web_before_first_frame_min_ms'):.0f} to " \
                    f"{f('web_before_first_frame_max_ms'):.0f}), ratio {ms / before:.2f}"
        return text
    return ("Web: navigation start to the title's first frame", ms, shown,
            f"≤ {FIRST_FRAME_BUDGET_OF_BEFORE} of before",
            lambda: before is not None and ms <= FIRST_FRAME_BUDGET_OF_BEFORE * before)


def move(f):
    ms, canvas = f("web_move_ms"), f("web_move_canvas_ms")

    def shown():
        parts = [(label, f(name)) for label, name in
                 (("in the app's handling", "web_move_handled_ms"),
                  ("a bare page drawing nothing", "web_move_floor_ms"),
                  ("a bare WebGL page drawing each move", "web_move_canvas_ms"),
                  ("before", "web_before_move_ms"),
                  ("before, in its handling", "web_before_move_handled_ms"))]
        beside = [f"{label}: {value:.3f} ms" for label, value in parts if value is not None]
        ratio = f", ratio to the bare WebGL page {ms / canvas:.2f}" if canvas else ""
        return f"{ms:.3f} ms ({'; '.join(beside)}{ratio})"
    return (f"Web: main-thread time per touch move, scribble of {int(f('web_moves') or 2000)} "
            "moves", ms, shown, f"≤ {MOVE_BUDGET_OF_BARE_WEBGL} of the bare WebGL page",
            lambda: canvas is not None and ms <= MOVE_BUDGET_OF_BARE_WEBGL * canvas)


def idle(f):
    percent, before = f("web_idle_percent"), f("web_before_idle_percent")
    return (f"Web: main thread busy, idle on a page for {int(f('web_idle_seconds') or 10)} s",
            percent, lambda: f"{percent:.3f}%" + f.before(before, lambda v: f"{v:.3f}%"),
            f"< {IDLE_BUDGET_PERCENT}%", lambda: percent < IDLE_BUDGET_PERCENT)


def update_bytes(f):
    size = f("web_update_bytes")
    return ("Web: bytes of an update after a one-line change to the page's style, gzip",
            size, lambda: f"{size / 1e3:.1f} KB", f"< {UPDATE_BUDGET_BYTES / 1e3:.0f} KB",
            lambda: size < UPDATE_BUDGET_BYTES)


ROWS = [first_visit_bytes, wasm_bytes, first_frame, move, idle, update_bytes]


class Figures:
    def __init__(self, figures):
        self.figures = figures or {}

    def __call__(self, name):
        try:
            return float(self.figures[name])
        except (TypeError, KeyError, ValueError):
            return None

    @staticmethod
    def before(value, shown):
        return "" if value is None else f" (before: {shown(value)})"


def web_rows(figures, skipped_because):
    f = Figures(figures)
    visits = int(f("web_visits") or 5)
    where = f" (headless Chromium, phone, median of {visits})"
    rows = []
    for make in ROWS:
        label, value, shown, budget, met = make(f)
        if figures is None:
            rows.append((label + where, f"skipped ({skipped_because})", budget, ""))
        elif value is None:
            rows.append((label + where, "not measured", budget, "NO"))
        else:
            rows.append((label + where, shown(), budget, "yes" if met() else "NO"))
    return rows
