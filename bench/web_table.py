"""The web app's rows of the figures table, from the "name value" lines bench/web_figures.js
writes; None for the figures when they were not measured."""

FIRST_VISIT_BUDGET_BYTES = 2_000_000
WEB_FIRST_FRAME_BUDGET_MS = 1500
WEB_MOVE_BUDGET_MS = 0.5
WEB_IDLE_BUDGET_PERCENT = 1.0
UPDATE_BUDGET_BYTES = 50_000


def web_rows(figures, skipped_because):
    rows = []

    def number(name):
        try:
            return float(figures[name])
        except (TypeError, KeyError, ValueError):
            return None

    def row(label, value, budget, met):
        if figures is None:
            rows.append((label, f"skipped ({skipped_because})", budget, ""))
        elif value is None:
            rows.append((label, "not measured", budget, "NO"))
        else:
            rows.append((label, value, budget, "yes" if met else "NO"))

    visits = int(number("web_visits") or 5)
    where = f"headless Chromium, phone, median of {visits}"
    size = number("web_first_visit_bytes")
    row(f"Web: bytes of a first visit, gzip, service worker's included ({where})",
        None if size is None else f"{size / 1e6:.2f} MB",
        f"< {FIRST_VISIT_BUDGET_BYTES / 1e6:.0f} MB",
        size is not None and size < FIRST_VISIT_BUDGET_BYTES)
    first = number("web_first_frame_ms")
    row(f"Web: navigation start to the title's first frame ({where})",
        None if first is None else
        f"{first:.0f} ms ({number('web_first_frame_min_ms'):.0f} to "
        f"{number('web_first_frame_max_ms'):.0f})",
        f"< {WEB_FIRST_FRAME_BUDGET_MS} ms",
        first is not None and first < WEB_FIRST_FRAME_BUDGET_MS)
    move = number("web_move_ms")
    floor = number("web_move_floor_ms")
    canvas = number("web_move_canvas_ms")
    handled = number("web_move_handled_ms")
    beside = [f"{label}: {value:.3f} ms" for label, value in
              (("in the app's handling", handled), ("a bare page drawing nothing", floor),
               ("a bare WebGL page drawing each move", canvas))
              if value is not None]
    row(f"Web: main-thread time per touch move, scribble of {int(number('web_moves') or 2000)}"
        f" moves ({where})",
        None if move is None else f"{move:.3f} ms" + (f" ({'; '.join(beside)})" if beside else ""),
        f"< {WEB_MOVE_BUDGET_MS} ms", move is not None and move < WEB_MOVE_BUDGET_MS)
    idle = number("web_idle_percent")
    row(f"Web: main thread busy, idle on a page for {int(number('web_idle_seconds') or 10)} s "
        f"({where})",
        None if idle is None else f"{idle:.2f}%",
        f"< {WEB_IDLE_BUDGET_PERCENT:.0f}%", idle is not None and idle < WEB_IDLE_BUDGET_PERCENT)
    update = number("web_update_bytes")
    row(f"Web: bytes of an update after a one-line change to the page's style, gzip ({where})",
        None if update is None else f"{update / 1e3:.1f} KB",
        f"< {UPDATE_BUDGET_BYTES / 1e3:.0f} KB", update is not None and update < UPDATE_BUDGET_BYTES)
    return rows
