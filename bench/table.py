"""Turns the JSON output of the benchmark programs, and the figures the window scripts report,
into the one table of figures and budgets.

    table.py RESULTS.json... [--window=FILE] [--web=FILE]

FILE holds the window scripts' (or bench/web_figures.js's) "name value" lines; without
--window (--web) those rows say they were skipped. Exits non-zero when a figure misses its budget or a window figure is missing."""

import json
import os
import re
import sys

from web_table import web_rows

PER_MOVE_P99_BUDGET_US = 100
RATIO_BUDGET = 1.1
MEMORY_BUDGET_BYTES = 64
FIRST_FRAME_BUDGET_MS = 100
IDLE_BUDGET_PERCENT = 0.5
# At 60 Hz: the newest event a frame shows within one refresh, the oldest within two.
REFRESH_HZ = 60
NEWEST_TO_PRESENT_P99_BUDGET_MS = 16.7
OLDEST_TO_PRESENT_P99_BUDGET_MS = 33.3
# At most one present per refresh, and a little for the clock's rounding.
PRESENTS_PER_S_BUDGET = REFRESH_HZ * 1.05
CPU_PER_1000_MOVES_BUDGET_MS = 500
SLOWEST_PICTURE_BUDGET_MS = 100
# What the drawing limits promise for any drawing they admit, fitted to a 3840 x 2160 screen.
COSTLIEST_ADMITTED_BUDGET_MS = 1500
# The X server's time for the app, beyond what the harness alone costs it: a quarter of what
# it took when every move presented the whole window (about 215 ms per 1000 moves), and half
# of its 0.215 ms per present.
DISPLAY_SHARE_PER_1000_MOVES_BUDGET_MS = 54
DISPLAY_SHARE_PER_PRESENT_BUDGET_MS = 0.108
# A short stroke (a touch-down, its moves and the lift) against as many moves inside a long one.
SHORT_STROKE_BUDGET_OF_MOVES = 1.5


def load(files):
    runs = {}
    context = None
    for name in files:
        try:
            with open(name, encoding="utf-8") as f:
                data = json.load(f)
        except (OSError, ValueError):
            continue  # a program whose benchmarks the filter left out writes no results
        context = context or data.get("context", {})
        for run in data.get("benchmarks", []):
            if run.get("error_occurred"):
                continue
            # Repeated benchmarks count by the median of their repetitions.
            if run.get("run_type") == "aggregate":
                if run.get("aggregate_name") == "median":
                    runs[run["run_name"]] = run
            elif run.get("repetitions", 1) <= 1:
                runs[run["name"]] = run
    return runs, context


def find(runs, family, **args):
    """The run of a family whose name carries these arguments, or None."""
    for name, run in runs.items():
        parts = name.split("/")
        if parts[0] != family:
            continue
        given = dict(p.split(":", 1) for p in parts[1:] if re.match(r"^\w+:\d+$", p))
        given.pop("iterations", None)
        given.pop("repeats", None)
        if given == {k: str(v) for k, v in args.items()}:
            return run
    return None


def verdict(ok):
    return "yes" if ok else "NO"


def load_window(name):
    figures = {}
    with open(name, encoding="utf-8") as f:
        for line in f:
            parts = line.split()
            if len(parts) == 2:
                figures[parts[0]] = parts[1]
    return figures


def window_rows(figures):
    """The figures of the app under Xvfb; None for figures when they were not measured."""
    rows = []

    def number(name):
        if figures is None or name not in figures:
            return None
        try:
            return float(figures[name])
        except ValueError:
            return None

    def row(label, value, budget, met):
        if figures is None:
            rows.append((label, "skipped (--no-window)", budget, ""))
        elif value is None:
            rows.append((label, "not measured", budget, "NO"))
        else:
            rows.append((label, value, budget, met))

    median = number("first_frame_median_ms")
    launches = number("first_frame_launches")
    row(f"Exec to first presented frame on a 1280 x 800 screen, median of {int(launches or 10)} "
        "launches",
        None if median is None else
        f"{median:.0f} ms ({number('first_frame_min_ms'):.0f} to "
        f"{number('first_frame_max_ms'):.0f})",
        f"≤ {FIRST_FRAME_BUDGET_MS} ms",
        verdict(median is not None and median <= FIRST_FRAME_BUDGET_MS))
    seconds = int(number("idle_seconds") or 10)
    for key, where in (("idle_title_percent", "title screen"),
                       ("idle_page_percent", "page with 100 strokes")):
        idle = number(key)
        row(f"Idle CPU over {seconds} s, {where}",
            None if idle is None else f"{idle:.2f}% of a core",
            f"< {IDLE_BUDGET_PERCENT}% of a core",
            verdict(idle is not None and idle < IDLE_BUDGET_PERCENT))
    moves = int(number("scribble_moves") or 10000)
    frames = number("scribble_auto_frames")
    for kind, budget in (("newest", NEWEST_TO_PRESENT_P99_BUDGET_MS),
                         ("oldest", OLDEST_TO_PRESENT_P99_BUDGET_MS)):
        prefix = "scribble_auto_newest" if kind == "newest" else "scribble_auto"
        p50, p99 = number(f"{prefix}_p50_ms"), number(f"{prefix}_p99_ms")
        row(f"{kind.capitalize()} event a frame shows to its present, scribble of {moves} moves "
            "(app's renderer): p50 / p99",
            None if p99 is None else f"{p50:.0f} / {p99:.0f} ms ({int(frames or 0)} frames, "
            "1 ms steps)",
            f"p99 < {budget} ms",
            verdict(p99 is not None and p99 < budget))
    rate = number("scribble_auto_presents_per_s")
    row("Presents per second during the scribble (app's renderer)",
        None if rate is None else f"{rate:.0f}",
        f"≤ {PRESENTS_PER_S_BUDGET:.0f} ({REFRESH_HZ} Hz)",
        verdict(rate is not None and rate <= PRESENTS_PER_S_BUDGET))
    gpu = figures.get("gpu_device") if figures else None
    chosen = {"no": "software, the app's choice with no GPU",
              "yes": "the app's choice: a GPU is present"}.get(gpu, "the app's choice")
    cpu = number("scribble_auto_cpu_ms_per_1000_moves")
    row(f"CPU per 1000 moves, scribble at 1 move / 4 ms ({chosen})",
        None if cpu is None else f"{cpu:.0f} ms",
        f"< {CPU_PER_1000_MOVES_BUDGET_MS} ms",
        verdict(cpu is not None and cpu < CPU_PER_1000_MOVES_BUDGET_MS))
    display = number("scribble_auto_display_cpu_ms_per_1000_moves")
    floor = number("scribble_auto_display_floor_ms_per_1000_moves")
    share = number("scribble_auto_display_share_ms_per_1000_moves")
    row("X server CPU per 1000 moves, same scribble: the app's share (all; the harness's)",
        None if share is None else f"{share:.0f} ms ({display:.0f}; {floor:.0f})",
        f"share < {DISPLAY_SHARE_PER_1000_MOVES_BUDGET_MS} ms",
        verdict(share is not None and share < DISPLAY_SHARE_PER_1000_MOVES_BUDGET_MS))
    per_present = number("scribble_auto_display_share_ms_per_present")
    all_per_present = number("scribble_auto_display_cpu_ms_per_present")
    row("X server CPU per present, same scribble: the app's share (all)",
        None if per_present is None else f"{per_present:.3f} ms ({all_per_present:.3f})",
        f"share < {DISPLAY_SHARE_PER_PRESENT_BUDGET_MS} ms",
        verdict(per_present is not None and per_present < DISPLAY_SHARE_PER_PRESENT_BUDGET_MS))
    stroke = number("short_stroke_ms")
    stroke_moves = number("short_stroke_moves_ms")
    count = int(number("short_stroke_moves") or 10)
    row(f"CPU of a stroke of {count} moves, touch-down to lift, against {count} moves inside a "
        "long stroke (app's renderer)",
        None if stroke is None or not stroke_moves else
        f"{stroke:.2f} ms against {stroke_moves:.2f} ms, ratio {stroke / stroke_moves:.2f}",
        f"ratio ≤ {SHORT_STROKE_BUDGET_OF_MOVES}",
        verdict(stroke is not None and bool(stroke_moves) and
                stroke <= SHORT_STROKE_BUDGET_OF_MOVES * stroke_moves))
    gl = number("scribble_opengl_cpu_ms_per_1000_moves")
    gl99 = number("scribble_opengl_p99_ms")
    gl_rate = number("scribble_opengl_presents_per_s")
    gl_text = None
    if gl is not None:
        notes = [f"oldest event to present p99 {gl99:.0f} ms"] if gl99 is not None else []
        if gl_rate is not None:
            notes.append(f"{gl_rate:.0f} presents/s")
        gl_text = f"{gl:.0f} ms" + (f" ({', '.join(notes)})" if notes else "")
    # SDL's default renderer is measured to show why the app passes it over without a GPU; the
    # budget holds the renderer the app runs on.
    if gpu == "no":
        row("CPU per 1000 moves, same scribble, SDL's default renderer (OpenGL)", gl_text,
            "not the app's choice", "")
    else:
        row("CPU per 1000 moves, same scribble, SDL's default renderer (OpenGL)", gl_text,
            f"< {CPU_PER_1000_MOVES_BUDGET_MS} ms",
            verdict(gl is not None and gl < CPU_PER_1000_MOVES_BUDGET_MS))
    return rows


def machine():
    model = "?"
    try:
        with open("/proc/cpuinfo", encoding="utf-8") as f:
            for line in f:
                if line.startswith("model name"):
                    model = line.split(":", 1)[1].strip()
                    break
    except OSError:
        pass
    return model, os.cpu_count()


def main(args):
    window_file = None
    web_file = None
    files = []
    for arg in args:
        if arg.startswith("--web="):
            web_file = arg[len("--web="):]
        elif arg.startswith("--window="):
            window_file = arg[len("--window="):]
        else:
            files.append(arg)
    runs, context = load(files)
    rows = []

    def percentile_rows(family, label, counts, budget_p99=None, **extra):
        found = {}
        for count in counts:
            run = find(runs, family, strokes=count, **extra)
            if run is None:
                continue
            found[count] = run
            p50, p99 = run["p50_us"], run["p99_us"]
            budget = f"p99 < {budget_p99} µs" if budget_p99 else ""
            met = verdict(p99 < budget_p99) if budget_p99 else ""
            rows.append((f"{label}, {count} stroke{'s' if count > 1 else ''}: p50 / p99",
                         f"{p50:.2f} / {p99:.2f} µs", budget, met))
        first, last = counts[0], counts[-1]
        if first in found and last in found:
            r50 = found[last]["p50_us"] / found[first]["p50_us"]
            r99 = found[last]["p99_us"] / found[first]["p99_us"]
            # The budget holds the typical cost; the tail ratio is shown beside it, but on a
            # shared machine it mostly measures the neighbours.
            rows.append((f"{label}, ratio {last}/{first}: p50 (p99)", f"{r50:.2f} ({r99:.2f})",
                         f"p50 ≤ {RATIO_BUDGET}", verdict(r50 <= RATIO_BUDGET)))

    percentile_rows("moveCost", "Per-move cost", [1, 100, 1000], PER_MOVE_P99_BUDGET_US,
                    moves_per_stroke=200)
    long_stroke = find(runs, "moveCost", strokes=1, moves_per_stroke=10000)
    if long_stroke is not None:
        rows.append(("Per-move cost, one stroke of 10000 moves: p50 / p99",
                     f"{long_stroke['p50_us']:.2f} / {long_stroke['p99_us']:.2f} µs",
                     f"p99 < {PER_MOVE_P99_BUDGET_US} µs",
                     verdict(long_stroke["p99_us"] < PER_MOVE_P99_BUDGET_US)))
    several = find(runs, "moveCostSeveralGrowing", strokes=1000, growing=3)
    if several is not None:
        rows.append(("Move event growing 3 strokes at once, "
                     "1000 strokes: p50 / p99",
                     f"{several['p50_us']:.2f} / {several['p99_us']:.2f} µs", "", ""))
    percentile_rows("frameCost", "Frame cost (stroke layer, CPU)", [1, 100, 1000])
    for count in (1, 100, 1000):
        rebuild = find(runs, "rebuildCost", strokes=count)
        if rebuild is not None:
            rows.append((f"Redraw from the paths on resize (2560 x 1600), {count} "
                         f"stroke{'s' if count > 1 else ''}",
                         f"{rebuild['real_time']:.0f} ms", "", ""))

    memory = find(runs, "simMemoryPerSegment")
    if memory is not None:
        per_segment = memory["bytes_per_segment"]
        rows.append((f"Memory after {int(memory['segments'])} segments in the sim",
                     f"{per_segment:.1f} B/segment ({memory['resident_growth_MiB']:.1f} MiB)",
                     f"< {MEMORY_BUDGET_BYTES} B/segment",
                     verdict(per_segment < MEMORY_BUDGET_BYTES)))
    throughput = find(runs, "simThroughput")
    if throughput is not None:
        rows.append((f"Headless driver, session of {int(throughput['events'])} events",
                     f"{throughput['events_per_s'] / 1e6:.2f} M events/s", "", ""))
    picture = find(runs, "slowestPicture")
    if picture is not None:
        rows.append((f"Slowest of the {int(picture['pictures'])} pictures rasterised at its size "
                     f"({picture.get('label', '?')})",
                     f"{picture['slowest_ms']:.1f} ms", f"< {SLOWEST_PICTURE_BUDGET_MS} ms",
                     verdict(picture["slowest_ms"] < SLOWEST_PICTURE_BUDGET_MS)))
    for family, what in (("costliestAdmittedDrawing", "costliest drawings the limits admit"),
                         ("shippedDrawingAtScreenSize", "shipped drawings")):
        drawing = find(runs, family)
        if drawing is not None:
            rows.append((f"Slowest of the {int(drawing['drawings'])} {what}, fitted to "
                         f"3840 x 2160 ({drawing.get('label', '?')})",
                         f"{drawing['slowest_ms']:.1f} ms", f"< {COSTLIEST_ADMITTED_BUDGET_MS} ms",
                         verdict(drawing["slowest_ms"] < COSTLIEST_ADMITTED_BUDGET_MS)))
    rows += window_rows(load_window(window_file) if window_file else None)
    web_figures = None
    if web_file:
        web_figures = load_window(web_file) if os.path.exists(web_file) else {}
    rows += web_rows(web_figures, "--no-web")

    model, cpus = machine()
    load_text = ", ".join(f"{x:.2f}" for x in context.get("load_avg", [])) if context else ""
    print(f"Release build; {model}, {cpus} CPUs visible; load average {load_text or '?'}")
    print()
    header = ("Figure", "Value", "Budget", "Met")
    widths = [max(len(r[i]) for r in rows + [header]) for i in range(4)]
    for row in [header, tuple("-" * w for w in widths)] + rows:
        print("| " + " | ".join(cell.ljust(w) for cell, w in zip(row, widths)) + " |")
    return 0 if all(r[3] != "NO" for r in rows) else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
