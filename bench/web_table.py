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
PHOTON_BUDGET_OF_BARE_WEBGL = 1.1   # p50 and p99, of the bare WebGL page's, same run
GPU_BUDGET_OF_BARE_WEBGL = 1.5      # the GPU process's CPU per move, of the bare WebGL page's
# Awaited moves: one per refresh of headless Chromium's 60 Hz display, less 5% for its clock.
DISPLAY_HZ = 60
AWAITED_BUDGET_PER_S = DISPLAY_HZ * 0.95
IDLE_BUDGET_PERCENT = 0.5
UPDATE_BUDGET_BYTES = 50_000

# The trace's names of the stages of a move's latency, as the rows say them.
STAGE_NAMES = {
    "GenerationToBrowserMain": "time stamp to the browser",
    "RendererCompositorToMain": "to the page's thread",
    "RendererMainProcessing": "the page's handling",
    "RendererMainFinishedToBeginImplFrame": "waiting for the frame",
    "SendBeginMainFrameToCommit": "the page's frame",
    "EndActivateToSubmitCompositorFrame": "activation to submit",
    "SubmitCompositorFrameToPresentationCompositorFrame": "presentation after submit",
    "SubmitToReceiveCompositorFrame": "submit to its receipt",
    "ReceiveCompositorFrameToStartDraw": "receipt to drawing",
    "StartDrawToSwapStart": "drawing",
    "SwapStartToPresentation": "swap to presentation",
}
ENGINES = {"firefox": "Firefox ESR", "webkit": "WebKitGTK"}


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


def awaited_moves(f):
    rate = f("web_awaited_moves_per_s")

    def shown():
        parts = [(label, f(name)) for label, name in
                 (("a bare WebGL page drawing each move", "web_awaited_moves_canvas_per_s"),
                  ("a bare page drawing nothing", "web_awaited_moves_floor_per_s"),
                  ("before", "web_before_awaited_moves_per_s"))]
        beside = [f"{label}: {value:.1f}" for label, value in parts if value is not None]
        return f"{rate:.1f} a second" + (f" ({'; '.join(beside)})" if beside else "")
    return (f"Web: awaited moves, each sent once the last was answered, scribble of "
            f"{int(f('web_moves') or 2000)} moves", rate, shown,
            f"≥ {AWAITED_BUDGET_PER_S:.0f} a second ({DISPLAY_HZ} Hz)",
            lambda: rate >= AWAITED_BUDGET_PER_S)


def stage_differing_most(f, parent=""):
    """The stage of the app's moves whose mean differs most from the bare WebGL page's: its
    name and the two means; within parent, the stages nested in it."""
    prefix = "web_photon_stage_" + (parent + "." if parent else "")
    found = None
    for name in f.names(prefix):
        stage = name[len(prefix):-len("_ms")]
        if "." in stage:
            continue
        app = f(name)
        bare = f(name.replace("web_photon_stage_", "web_photon_canvas_stage_")) or 0.0
        if found is None or abs(app - bare) > abs(found[1] - found[2]):
            found = (stage, app, bare)
    return found


def touch_to_photon(f):
    p50, p99 = f("web_photon_p50_ms"), f("web_photon_p99_ms")
    bare50, bare99 = f("web_photon_canvas_p50_ms"), f("web_photon_canvas_p99_ms")

    def shown():
        text = f"{p50:.1f} / {p99:.1f} ms"
        beside = []
        if bare50 and bare99:
            beside.append(f"the bare WebGL page: {bare50:.1f} / {bare99:.1f} ms, ratios "
                          f"{p50 / bare50:.2f} / {p99 / bare99:.2f}")
        b50, b99 = f("web_before_photon_p50_ms"), f("web_before_photon_p99_ms")
        if b50 is not None:
            beside.append(f"before: {b50:.1f} / {b99:.1f} ms")
        stage = stage_differing_most(f)
        if stage:
            name, app, bare = stage
            said = f"the stage that differs most, mean: {STAGE_NAMES.get(name, name)} " \
                   f"{app:.1f} ms against {bare:.1f}"
            inner = stage_differing_most(f, name)
            if inner:
                said += f" (of it, {STAGE_NAMES.get(inner[0], inner[0])} {inner[1]:.1f} " \
                        f"against {inner[2]:.1f})"
            beside.append(said)
        return text + (f" ({'; '.join(beside)})" if beside else "")
    sent, pace = int(f("web_photon_sent") or 1000), int(f("web_photon_pace_ms") or 8)
    return (f"Web: touch to photon (the trace's EventLatency), {sent} moves sent every "
            f"{pace} ms: p50 / p99", p50, shown,
            f"≤ {PHOTON_BUDGET_OF_BARE_WEBGL} of the bare WebGL page's, both",
            lambda: bare50 is not None and p50 <= PHOTON_BUDGET_OF_BARE_WEBGL * bare50 and
            p99 <= PHOTON_BUDGET_OF_BARE_WEBGL * bare99)


def gpu_per_move(f):
    ms, bare = f("web_gpu_move_ms"), f("web_gpu_move_canvas_ms")

    def shown():
        text = f"{ms:.2f} ms"
        beside = []
        if bare:
            beside.append(f"the bare WebGL page: {bare:.2f} ms, ratio {ms / bare:.2f}")
        before = f("web_before_gpu_move_ms")
        if before is not None:
            beside.append(f"before: {before:.2f} ms")
        return text + (f" ({'; '.join(beside)})" if beside else "")
    return ("Web: the GPU process's CPU per move (SwiftShader), same moves", ms, shown,
            f"≤ {GPU_BUDGET_OF_BARE_WEBGL} of the bare WebGL page's",
            lambda: bare is not None and ms <= GPU_BUDGET_OF_BARE_WEBGL * bare)


def engine_short_stroke(engine):
    def row(f):
        ms, move_ms = f(f"web_{engine}_stroke_ms"), f(f"web_{engine}_move_ms")
        moves = int(f("web_stroke_moves") or 10)

        def shown():
            text = f"{ms:.2f} ms (the press alone {f(f'web_{engine}_touch_down_ms'):.2f} ms"
            if move_ms:
                text += f"; {moves} moves inside a long stroke {moves * move_ms:.2f} ms, " \
                        f"ratio {ms / (moves * move_ms):.2f}"
            before, before_move = f(f"web_before_{engine}_stroke_ms"), \
                f(f"web_before_{engine}_move_ms")
            if before is not None and before_move:
                text += f"; before: {before:.2f} ms, the press alone " \
                        f"{f(f'web_before_{engine}_touch_down_ms'):.2f} ms, ratio " \
                        f"{before / (moves * before_move):.2f}"
            return text + ")"
        return (f"Web: main-thread time of a stroke of {moves} moves, press to lift, timed in "
                "the page", ms, shown,
                f"≤ {STROKE_BUDGET_OF_MOVES} of {moves} moves inside a long stroke",
                lambda: bool(move_ms) and ms <= STROKE_BUDGET_OF_MOVES * moves * move_ms)
    return row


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


# Each row: how it is made, the name of WEB_ROWS that measures it, the engine it is taken in,
# and whether it depends on the screen (then it is taken on every profile).
ROWS = [
    (first_visit_bytes, "bytes", "chromium", False),
    (wasm_bytes, "bytes", "chromium", False),
    (first_frame, "first_frame", "chromium", True),
    (cached_first_frame, "first_frame", "chromium", True),
    (longest_task, "longest_task", "chromium", True),
    (move, "move", "chromium", True),
    (awaited_moves, "awaited", "chromium", True),
    (touch_to_photon, "photon", "chromium", True),
    (gpu_per_move, "photon", "chromium", True),
    (short_stroke, "stroke", "chromium", True),
    (engine_short_stroke("firefox"), "engine_stroke", "firefox", True),
    (engine_short_stroke("webkit"), "engine_stroke", "webkit", True),
    (idle, "idle", "chromium", True),
    (update_bytes, "update", "chromium", False),
]
ENGINE_NAMES = {"chromium": "headless Chromium", **ENGINES}
PROFILES = ["phone", "tablet"]


class Figures:
    """The figures of one profile: the phone's by their own names, another's by its name
    after web_ (web_tablet_move_ms)."""

    def __init__(self, figures, profile="phone"):
        self.figures = figures or {}
        self.prefix = "web_" if profile == "phone" else f"web_{profile}_"

    def key(self, name):
        return self.prefix + name[len("web_"):]

    def __call__(self, name):
        try:
            return float(self.figures[self.key(name)])
        except (TypeError, KeyError, ValueError):
            return None

    def names(self, start):
        """The names (as the phone's) of the figures that begin so."""
        return [("web_" + key[len(self.prefix):]) for key in self.figures
                if key.startswith(self.key(start))]

    @staticmethod
    def before(value, shown):
        return "" if value is None else f" (before: {shown(value)})"


def web_rows(figures, skipped_because):
    listed = (figures or {}).get("web_rows")
    picked = set(listed.split(",")) if listed else None
    listed = (figures or {}).get("web_profiles")
    profiles_taken = set(listed.split(",")) if listed else None
    visits = int(Figures(figures)("web_visits") or 5)
    rows = []
    for make, measure, engine, per_profile in ROWS:
        for profile in PROFILES if per_profile else PROFILES[:1]:
            f = Figures(figures, profile)
            label, value, shown, budget, met = make(f)
            where = f" ({ENGINE_NAMES[engine]}, {profile}, median of {visits})"
            if figures is None:
                rows.append((label + where, f"skipped ({skipped_because})", budget, ""))
            elif picked is not None and measure not in picked:
                rows.append((label + where, "skipped (WEB_ROWS)", budget, ""))
            elif value is None and profiles_taken is not None and profile not in profiles_taken:
                rows.append((label + where, "skipped (WEB_PROFILES)", budget, ""))
            elif value is None:
                rows.append((label + where, "not measured", budget, "NO"))
            else:
                rows.append((label + where, shown(), budget, "yes" if met() else "NO"))
    # What the other engines' drivers cannot give.
    rows.append(("Web: touch to photon, the GPU process's CPU and awaited moves in Firefox ESR "
                 "and WebKitGTK", "not measurable there: their drivers send no touch, and "
                 "neither shows the page when its frame reached the screen, nor which process "
                 "did the GPU's work", "", ""))
    return rows
