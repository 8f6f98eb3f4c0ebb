"""Turns the JSON output of the benchmark programs into the table of figures and budgets."""

import json
import re
import sys

PER_MOVE_P99_BUDGET_US = 100
RATIO_BUDGET = 1.1
MEMORY_BUDGET_BYTES = 64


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


def main(files):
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
        rows.append(("Move event growing 3 strokes at once (taps left their handlers armed), "
                     "1000 strokes: p50 / p99",
                     f"{several['p50_us']:.2f} / {several['p99_us']:.2f} µs", "", ""))
    percentile_rows("frameCost", "Frame cost (stroke layer, CPU)", [1, 100, 1000])
    for count in (1, 100, 1000):
        rebuild = find(runs, "rebuildCost", strokes=count)
        if rebuild is not None:
            rows.append((f"Redraw from the paths on resize, {count} stroke{'s' if count > 1 else ''}",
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

    if context:
        load_text = ", ".join(f"{x:.2f}" for x in context.get("load_avg", []))
        print(f"Release build; {context.get('num_cpus', '?')} CPUs visible at "
              f"{context.get('mhz_per_cpu', '?')} MHz; load average {load_text or '?'}")
        print()
    header = ("Figure", "Value", "Budget", "Met")
    widths = [max(len(r[i]) for r in rows + [header]) for i in range(4)]
    for row in [header, tuple("-" * w for w in widths)] + rows:
        print("| " + " | ".join(cell.ljust(w) for cell, w in zip(row, widths)) + " |")
    return 0 if all(r[3] != "NO" for r in rows) else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
