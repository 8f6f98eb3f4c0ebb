"""The web app's rows of the figures table, from the "name value" lines bench/web_figures.js
writes: each figure of this build beside the same figure of the build before it (web_before_*),
measured in the same run, where there is one; None for the figures when they were not
measured. Each row is one entry of ROWS: a new figure is one more function there."""

FIRST_VISIT_BUDGET_BYTES = 1_000_000
WASM_BUDGET_BYTES = 2_000_000
FIRST_FRAME_BUDGET_OF_FLOOR = 1.15  # of the floor page's, same run
LONGEST_TASK_BUDGET_MS = 50          # from navigation to the first frame, CPU slowed 4x
STROKE_BUDGET_OF_MOVES = 1.5         # a short stroke, of as many moves inside a long one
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


def first_frame(f, cached=False):
    name = "web_cached_first_frame_ms" if cached else "web_first_frame_ms"
    ms = f(name)
    before = f(name.replace("web_", "web_before_"))
    floor = f(name.replace("web_", "web_floor_"))

    def shown():
        text = f"{ms:.0f} ms"
        if not cached:
            text += f" ({f('web_first_frame_min_ms'):.0f} to {f('web_first_frame_max_ms'):.0f})"
        if floor is not None:
            text += f"; the floor page: {floor:.0f} ms, ratio {ms / floor:.2f}"
        if before is not None:
            text += f"; before: {before:.0f} ms"
        return text
    label = ("Web: navigation start to the title's first frame, " +
             ("the visit after, from the worker's cache" if cached else "first visit"))
    return (label, ms, shown, f"≤ {FIRST_FRAME_BUDGET_OF_FLOOR} of the floor page",
            lambda: floor is not None and ms <= FIRST_FRAME_BUDGET_OF_FLOOR * floor)


def cached_first_frame(f):
    return first_frame(f, cached=True)


def longest_task(f):
    ms, before = f("web_longest_task_ms"), f("web_before_longest_task_ms")

    def shown():
        text = f"{ms:.0f} ms (blocking time {f('web_blocking_ms'):.0f} ms)"
        if before is not None:
            text += f"; before: {before:.0f} ms (blocking time " \
                    f"{f('web_before_blocking_ms'):.0f} ms)"
        return text
    return ("Web: longest main-thread task, navigation to the first frame, CPU slowed 4x",
            ms, shown, f"< {LONGEST_TASK_BUDGET_MS} ms", lambda: ms < LONGEST_TASK_BUDGET_MS)


def short_stroke(f):
    ms, move_ms = f("web_stroke_ms"), f("web_move_ms")
    moves = int(f("web_stroke_moves") or 10)

    def shown():
        text = f"{ms:.2f} ms (the touch-down alone {f('web_touch_down_ms'):.2f} ms; " \
               f"{moves} moves inside a long stroke {moves * move_ms:.2f} ms, " \
               f"ratio {ms / (moves * move_ms):.2f}"
        before, before_move = f("web_before_stroke_ms"), f("web_before_move_ms")
        if before is not None and before_move:
            text += f"; before: {before:.2f} ms, the touch-down alone " \
                    f"{f('web_before_touch_down_ms'):.2f} ms, ratio " \
                    f"{before / (moves * before_move):.2f}"
        return text + ")"
    return (f"Web: main-thread time of a stroke of {moves} moves, touch-down to lift", ms, shown,
            f"≤ {STROKE_BUDGET_OF_MOVES} of {moves} moves inside a long stroke",
            lambda: move_ms is not None and ms <= STROKE_BUDGET_OF_MOVES * moves * move_ms)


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


ROWS = [first_visit_bytes, wasm_bytes, first_frame, cached_first_frame, longest_task, move,
        short_stroke, idle, update_bytes]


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
