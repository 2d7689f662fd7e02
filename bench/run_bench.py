#!/usr/bin/python3
"""The clock's benchmarks, each beside its reference in the same run, as one
table: a bell on time to the millisecond, and nearly free while it waits.

    bench/run_bench.py [--build BUILD] [--only FIGURE ...]

FIGURE is one of: lateness, idle, startup, day, growth (all by default).
The table goes to the terminal and to bench/results/DATE-TIME-COMMIT.md; a
full run also puts it in the README's "Benchmarks" section. The machines
these run on are shared and noisy: ratios to the reference hold, absolute
times do not.
"""

import argparse
import os
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
sys.path.insert(0, HERE)
# The desktop tests' modules are imported from the source tree; no caches
# are left beside them.
sys.dont_write_bytecode = True

FIGURES = ["lateness", "idle", "startup", "day", "growth"]
GOAL_RATIO = 1.5
GOAL_LATENESS = 0.030
GOAL_DAY_SECONDS = 2.0
GOAL_GROWTH = 0.05
README_BEGIN = "<!-- bench table: written by bench/run_bench.py -->"
README_END = "<!-- end of bench table -->"


def log(message):
    print(f"[{time.strftime('%H:%M:%S')}] {message}", flush=True)


def load_average():
    with open("/proc/loadavg") as f:
        return " ".join(f.read().split()[:3])


def git(*args):
    result = subprocess.run(["git", "-C", ROOT, *args], capture_output=True, text=True)
    return result.stdout.strip() if result.returncode == 0 else ""


# --------------------------------------------------------------------------
# The scenario runner: days in a virtual clock

def run_scenario(build_dir, script):
    """Runs the scenario runner as the tests do; returns the wall time, the
    CPU time and the peak resident memory (kB) of the run."""
    argv = [os.path.join(ROOT, "tests", "isolated.sh"), os.path.join(build_dir, "tessaly-scenario"),
            os.path.join(HERE, script)]
    started = time.monotonic()
    proc = subprocess.Popen(argv, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    # The trace is thrown away; the runner's complaints are few and small.
    errors = proc.stderr.read()
    _pid, status, usage = os.wait4(proc.pid, 0)
    wall = time.monotonic() - started
    proc.returncode = os.waitstatus_to_exitcode(status)
    if proc.returncode != 0:
        raise RuntimeError(f"{' '.join(argv)} ended with {proc.returncode}: "
                           f"{errors.decode(errors='replace')[-500:]}")
    # wait4's figures cover the wrapper and the runner it waited for; the
    # peak is the runner's.
    return {"wall": wall, "cpu": usage.ru_utime + usage.ru_stime, "maxrss": usage.ru_maxrss}


def measure_days(build_dir, runs):
    days = []
    for run in range(runs):
        days.append(run_scenario(build_dir, "simulated-day.scenario"))
        log(f"simulated day, run {run + 1}: {days[-1]['wall']:.2f} s, CPU {days[-1]['cpu']:.2f} s, "
            f"peak {days[-1]['maxrss']} kB")
    return days


def measure_growth(build_dir):
    day = run_scenario(build_dir, "simulated-day.scenario")
    month = run_scenario(build_dir, "simulated-30-days.scenario")
    log(f"peak memory: {day['maxrss']} kB after 1 day, {month['maxrss']} kB after 30 days "
        f"({month['wall']:.1f} s)")
    return {"day": day, "month": month}


# --------------------------------------------------------------------------
# The table

class Row:
    def __init__(self, figure, value, reference, goal, passed, command):
        self.figure, self.value, self.reference = figure, value, reference
        self.goal, self.passed, self.command = goal, passed, command

    def cells(self):
        verdict = {True: "pass", False: "**FAIL**", None: "info"}[self.passed]
        return [self.figure, self.value, self.reference, self.goal, verdict, f"`{self.command}`"]


def ms(seconds):
    return f"{seconds * 1000:.1f} ms"


def mib(kb):
    return f"{kb / 1024:.1f} MiB"


def ratio_row(figure, value, reference, text, command):
    ratio = value / reference if reference > 0 else float("inf")
    return Row(figure, f"{text(value)} ({ratio:.2f} ×)", text(reference),
               f"≤ {GOAL_RATIO} × reference", ratio <= GOAL_RATIO, command)


def build_rows(results, build_rel):
    import desktop_bench
    median = desktop_bench.median
    rows = []
    bench = "bench/run_bench.py --build " + build_rel
    scenario = f"tests/isolated.sh {build_rel}/tessaly-scenario"

    if "lateness" in results:
        clock, reference = results["lateness"]["clock"], results["lateness"]["reference"]
        n = len(clock)
        command = f"{bench} --only lateness"
        rows.append(Row(f"bell onset lateness p50 ({n} full hours)", ms(median(clock)),
                        ms(median(reference)), "below the reference",
                        median(clock) < median(reference), command))
        rows.append(Row(f"bell onset lateness max ({n} full hours)", ms(max(clock)),
                        ms(max(reference)), f"≤ {GOAL_LATENESS * 1000:.0f} ms, below the reference",
                        max(clock) <= GOAL_LATENESS and max(clock) < max(reference), command))

    if "idle" in results:
        idle = results["idle"]
        clock, reference = idle["clock"], idle["reference"]
        command = f"{bench} --only idle"
        seconds = round(clock["window"])
        rows.append(ratio_row(f"idle CPU per hour (over {seconds} s, hidden)",
                              clock["cpu_per_hour"], reference["cpu_per_hour"],
                              lambda v: f"{v:.2f} s", command))
        rows.append(ratio_row("private memory when idle (Private_Dirty)",
                              clock["memory"]["Private_Dirty"], reference["memory"]["Private_Dirty"],
                              mib, command))
        pss = Row("proportional set size when idle (Pss)", mib(clock["memory"]["Pss"]),
                  mib(reference["memory"]["Pss"]), "– (shared pages split with whatever else runs)",
                  None, command)
        rows.append(pss)

    if "startup" in results:
        startup = results["startup"]
        reference = median(startup["reference"])
        command = f"{bench} --only startup"
        for kind, what in [("first run", "start-up: exec to first-run window mapped"),
                           ("returning", "start-up: exec to tray icon docked (returning user)")]:
            n = len(startup[kind])
            rows.append(ratio_row(f"{what}, median of {n}", median(startup[kind]), reference,
                                  lambda v: f"{v * 1000:.0f} ms", command))

    if "day" in results:
        days = results["day"]
        wall = median([d["wall"] for d in days])
        cpu = median([d["cpu"] for d in days])
        rows.append(Row(f"simulated day, median of {len(days)} (CPU {cpu:.2f} s)", f"{wall:.2f} s",
                        "–", f"≤ {GOAL_DAY_SECONDS:.0f} s", wall <= GOAL_DAY_SECONDS,
                        f"{scenario} bench/simulated-day.scenario >/dev/null"))

    if "growth" in results:
        day, month = results["growth"]["day"]["maxrss"], results["growth"]["month"]["maxrss"]
        growth = (month - day) / day
        rows.append(Row("memory over time: peak RSS, 1 day → 30 days",
                        f"{mib(day)} → {mib(month)} ({growth * 100:+.1f} %)", "–",
                        f"growth ≤ {GOAL_GROWTH * 100:.0f} %", growth <= GOAL_GROWTH,
                        f"/usr/bin/time -f %M {scenario} bench/simulated-30-days.scenario >/dev/null"))
    return rows


def render(rows):
    header = ["figure", "Tessaly Clock", "reference, same run", "goal", "result", "reproduce"]
    lines = ["| " + " | ".join(header) + " |", "|" + "---|" * len(header)]
    for row in rows:
        lines.append("| " + " | ".join(row.cells()) + " |")
    return "\n".join(lines)


def details(results):
    """The single runs behind the table's figures."""
    lines = []
    if "lateness" in results:
        for kind in ("clock", "reference"):
            values = ", ".join(f"{v * 1000:+.1f}" for v in results["lateness"][kind])
            lines.append(f"- bell onset lateness, {kind}, ms per hour: {values}")
    if "idle" in results:
        for kind in ("clock", "reference"):
            idle = results["idle"][kind]
            mem = idle["memory"]
            lines.append(
                f"- idle, {kind}: CPU {idle['cpu_per_hour']:.3f} s/h by the kernel's nanosecond "
                f"count, {idle['cpu_ticks_per_hour']:.2f} s/h by clock ticks; threads "
                f"{idle['threads'][0]}→{idle['threads'][1]}; Rss {mem.get('Rss')} kB, Pss "
                f"{mem.get('Pss')} kB, Private_Clean {mem.get('Private_Clean')} kB, "
                f"Private_Dirty {mem.get('Private_Dirty')} kB, Anonymous {mem.get('Anonymous')} kB")
    if "startup" in results:
        for kind, values in results["startup"].items():
            lines.append(f"- start-up, {kind}, ms: " + ", ".join(f"{v * 1000:.0f}" for v in values))
    if "day" in results:
        lines.append("- simulated day, wall/CPU s: " + ", ".join(
            f"{d['wall']:.2f}/{d['cpu']:.2f}" for d in results["day"]))
    if "growth" in results:
        g = results["growth"]
        lines.append(f"- 30 simulated days took {g['month']['wall']:.1f} s "
                     f"(CPU {g['month']['cpu']:.1f} s)")
    return "\n".join(lines)


def save(table, detail, header, partial):
    commit = git("rev-parse", "--short", "HEAD") or "unknown"
    dirty = bool(git("status", "--porcelain", "--untracked-files=no"))
    name = time.strftime("%Y-%m-%d-%H%M") + f"-{commit}{'-dirty' if dirty else ''}.md"
    path = os.path.join(HERE, "results", name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as out:
        out.write(f"# Benchmarks of {time.strftime('%Y-%m-%d %H:%M')}, commit {commit}"
                  f"{' with uncommitted changes' if dirty else ''}"
                  f"{' (some figures only)' if partial else ''}\n\n{header}\n\n{table}\n\n"
                  f"Single runs:\n\n{detail}\n")
    return path


def update_readme(table, header, results_path):
    readme = os.path.join(ROOT, "README.md")
    with open(readme) as f:
        text = f.read()
    rel = os.path.relpath(results_path, ROOT)
    block = f"{README_BEGIN}\n{header} ([{rel}]({rel}))\n\n{table}\n{README_END}"
    if README_BEGIN in text and README_END in text:
        before = text.split(README_BEGIN, 1)[0]
        after = text.split(README_END, 1)[1]
        text = before + block + after
    else:
        text = (text.rstrip("\n") + "\n\n## Benchmarks\n\n"
                "`make bench` builds in Release and measures each figure beside its reference\n"
                "in the same run ([bench/README.md](bench/README.md) says how); every run's\n"
                "table is kept in `bench/results/`. The latest:\n\n" + block + "\n")
    with open(readme, "w") as f:
        f.write(text)


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", default=os.path.join(ROOT, "build"),
                        help="the Release build folder (default: build)")
    parser.add_argument("--only", nargs="+", choices=FIGURES, default=FIGURES)
    parser.add_argument("--bell-runs", type=int, default=8, help="full hours for each (at least 5)")
    parser.add_argument("--startup-runs", type=int, default=9)
    parser.add_argument("--idle-seconds", type=float, default=60.0)
    parser.add_argument("--day-runs", type=int, default=3)
    parser.add_argument("--no-save", action="store_true",
                        help="print only; neither bench/results/ nor the README")
    parser.add_argument("--strict", action="store_true", help="exit 1 when a goal is missed")
    args = parser.parse_args()
    build_dir = os.path.abspath(args.build)
    build_rel = os.path.relpath(build_dir, ROOT)
    which = [f for f in FIGURES if f in args.only]
    artifacts = os.path.join(build_dir, "bench", "artifacts")

    load_before = load_average()
    log(f"load average {load_before} on {os.cpu_count()} cores")
    started = time.monotonic()
    results = {}
    if "day" in which:
        results["day"] = measure_days(build_dir, args.day_runs)
    if "growth" in which:
        results["growth"] = measure_growth(build_dir)
    desktop = [f for f in which if f in ("lateness", "idle", "startup")]
    if desktop:
        # Outside the desktop tests' ctest wrapper the session still needs
        # folders of its own to live in.
        os.environ.setdefault("XDG_RUNTIME_DIR", "/tmp")
        import desktop_bench
        try:
            results.update(desktop_bench.run(build_dir, artifacts, desktop, args.bell_runs,
                                             args.startup_runs, args.idle_seconds))
        except desktop_bench.TestFailure as failure:
            print(f"FAILED: {failure} (logs in {artifacts})", file=sys.stderr)
            return 2
    minutes = (time.monotonic() - started) / 60

    rows = build_rows(results, build_rel)
    table = render(rows)
    header = (f"{os.cpu_count()} cores; load average {load_before} before, {load_average()} after; "
              f"{minutes:.1f} min")
    print()
    print(table)
    print()
    print(header)
    detail = details(results)
    if not args.no_save:
        path = save(table, detail, header, partial=which != FIGURES)
        print(f"saved in {os.path.relpath(path, ROOT)}")
        if which == FIGURES:
            update_readme(table, header, path)
    missed = [row.figure for row in rows if row.passed is False]
    if missed:
        print("goals missed: " + "; ".join(missed))
    return 1 if missed and args.strict else 0


if __name__ == "__main__":
    sys.exit(main())
