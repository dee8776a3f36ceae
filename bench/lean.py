#!/usr/bin/env python3
"""The lean bench: the game beside a bare SDL window (bench/floor), in one run.

Reports start to first frame and peak memory of each and their ratio, the longest frame and
the CPU per frame while a playthrough of all twenty levels is shown in a window (and how
often and how long a screen waited for its pictures), the memory
after the first level and after the last, and the CPU on the still start screen over 10 s.
Everything runs on a private Xvfb (a display from :40 to :49) with a 1920x1080 screen.

    cmake -S . -B build-rel -G Ninja -DCMAKE_BUILD_TYPE=Release && cmake --build build-rel
    bench/lean.py [--build build-rel] [--runs 11] [--display :40]
"""
import argparse
import os
import shlex
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
WALK = os.path.join(ROOT, "tests", "scripts", "whole_game.txt")  # levels 1-20, fresh save
CLOCK_TICKS = os.sysconf("SC_CLK_TCK")


def start_xvfb(wanted):
    """A private X server on the first free display of :40..:49 (or the one asked for)."""
    numbers = [int(wanted.lstrip(":"))] if wanted else range(40, 50)
    for n in numbers:
        if os.path.exists(f"/tmp/.X{n}-lock") or os.path.exists(f"/tmp/.X11-unix/X{n}"):
            continue
        proc = subprocess.Popen(
            ["Xvfb", f":{n}", "-screen", "0", "1920x1080x24", "-nolisten", "tcp", "-noreset"],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for _ in range(50):
            if os.path.exists(f"/tmp/.X11-unix/X{n}"):
                return proc, f":{n}"
            if proc.poll() is not None:
                break
            time.sleep(0.1)
        proc.kill()
    sys.exit("lean.py: no free display from :40 to :49 for Xvfb")


def first_frame(cmd, env):
    """Seconds from starting cmd to its 'first frame' line, and its peak resident memory (MiB)."""
    t0 = time.perf_counter()
    proc = subprocess.Popen(cmd, env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    line = proc.stdout.readline()
    shown = time.perf_counter() - t0
    proc.stdout.read()
    _, status, usage = os.wait4(proc.pid, 0)
    proc.returncode = os.waitstatus_to_exitcode(status)
    if not line.startswith(b"first frame") or proc.returncode != 0:
        sys.exit(f"lean.py: {' '.join(cmd)} showed no first frame (exit {proc.returncode})")
    return shown * 1000, usage.ru_maxrss / 1024


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / CLOCK_TICKS  # utime + stime, all threads


def resident_mib(pid):
    with open(f"/proc/{pid}/statm") as f:
        return int(f.read().split()[1]) * os.sysconf("SC_PAGE_SIZE") / (1 << 20)


def still_screen(game, env, save, shot):
    """CPU of the game on its start screen (the intro over), music on, over 10 s, and its
    resident memory there. Where no sound card answers, SDL's dummy device stands in (it
    calls the mixer at the real rate), so that the audio is counted all the same."""
    def run(run_env):
        with tempfile.TemporaryFile() as err:
            proc = subprocess.Popen([game, "--windowed", "--save-dir", save], env=run_env,
                                    stdout=subprocess.DEVNULL, stderr=err)
            time.sleep(6)  # the intro plays 3.5 s, then the start screen stands still
            if shot:
                subprocess.run(["import", "-window", "root", shot], env=run_env, check=False)
            c0, t0 = cpu_seconds(proc.pid), time.perf_counter()
            time.sleep(10)
            c1, t1 = cpu_seconds(proc.pid), time.perf_counter()
            rss = resident_mib(proc.pid)
            proc.send_signal(signal.SIGTERM)
            proc.wait(timeout=10)
            err.seek(0)
            silent = b"no audio device" in err.read()
        return 100 * (c1 - c0) / (t1 - t0), rss, silent

    cpu, rss, silent = run(env)
    audio = "the sound card"
    if silent:
        cpu, rss, silent = run(dict(env, SDL_AUDIODRIVER="dummy"))
        audio = "no audio" if silent else "SDL's dummy audio device (no sound card here)"
    return cpu, rss, audio


def walk(program, size, env, on_the_spot=False):
    cmd = [program, "--size", size, "--script", WALK]
    if on_the_spot:
        cmd.append("--on-the-spot")
    out = subprocess.run(cmd, env=env, capture_output=True, text=True)
    line = next((l for l in out.stdout.splitlines() if l.startswith("walk ")), "")
    if out.returncode != 0 or not line:
        sys.exit(f"lean.py: the walk failed:\n{out.stderr[-2000:]}")
    figures = {}
    for part in shlex.split(line)[1:]:
        if "=" in part:
            k, v = part.split("=", 1)
            try:
                figures[k] = float(v)
            except ValueError:
                figures[k] = v
    return figures


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--build", default=os.path.join(ROOT, "build-rel"))
    ap.add_argument("--runs", type=int, default=11, help="start-ups of each program")
    ap.add_argument("--display", help="display number for Xvfb (default: first free of :40-:49)")
    ap.add_argument("--shot", help="save a screenshot of the still screen here")
    args = ap.parse_args()
    game = os.path.join(args.build, "twentyrooms")
    floor = os.path.join(args.build, "bench", "tr_floor")
    walker = os.path.join(args.build, "bench", "tr_walk")
    for p in (game, floor, walker):
        if not os.access(p, os.X_OK):
            sys.exit(f"lean.py: {p} is missing: build {args.build} first (see the docstring)")
    if not shutil.which("Xvfb"):
        sys.exit("lean.py: Xvfb is not installed (apt-get install xvfb)")

    load_before = os.getloadavg()[0]
    xvfb, display = start_xvfb(args.display)
    save = tempfile.mkdtemp(prefix="lean_bench_")
    env = dict(os.environ, DISPLAY=display)
    env.pop("WAYLAND_DISPLAY", None)
    try:
        # The same 1280x720 window for both (the game's default on a 1920x1080 screen),
        # alternating so that both see the same machine.
        first_frame([game, "--windowed", "--first-frame-exit", "--save-dir", save], env)
        floor_runs, game_runs = [], []
        for _ in range(args.runs):
            floor_runs.append(first_frame([floor, "--size", "1280x720"], env))
            game_runs.append(first_frame(
                [game, "--windowed", "--first-frame-exit", "--save-dir", save], env))
        f_ms = statistics.median(r[0] for r in floor_runs)
        g_ms = statistics.median(r[0] for r in game_runs)
        f_mib = max(r[1] for r in floor_runs)
        g_mib = max(r[1] for r in game_runs)

        big = walk(walker, "1920x1080", env)
        big_cold = walk(walker, "1920x1080", env, on_the_spot=True)
        small = walk(walker, "1280x720", env)
        cpu, still_rss, audio = still_screen(game, env, save, args.shot)
    finally:
        xvfb.terminate()
        xvfb.wait()
        shutil.rmtree(save, ignore_errors=True)

    def row(name, ours, floor_fig, goal, met):
        # met is None for the figures that have no goal of their own
        verdict = "" if met is None else ("met" if met else "NOT met")
        print(f"| {name} | {ours} | {floor_fig} | {goal} | {verdict} |")

    print(f"lean bench on {display} (Xvfb 1920x1080, {os.cpu_count()} cores, "
          f"load average {load_before:.1f} at the start, {os.getloadavg()[0]:.1f} at the end), "
          f"{args.runs} start-ups each\n")
    print("| figure | Twenty Rooms | floor | goal | |")
    print("|---|---|---|---|---|")
    row("process start to first frame (median)", f"{g_ms:.0f} ms", f"{f_ms:.0f} ms",
        f"<= 1.3x floor: ratio {g_ms / f_ms:.2f}", g_ms <= 1.3 * f_ms)
    row("peak memory at first frame", f"{g_mib:.1f} MiB", f"{f_mib:.1f} MiB",
        f"<= floor + 25 MiB: +{g_mib - f_mib:.1f}", g_mib <= f_mib + 25)
    row("memory after level 1 / after level 20 (1280x720)",
        f"{small['rss_after_level1_mib']:.1f} / {small['rss_end_mib']:.1f} MiB", f"{f_mib:.1f} MiB",
        f"<= floor + 40 MiB, flat: +{small['rss_end_mib'] - f_mib:.1f}",
        small["rss_end_mib"] <= f_mib + 40
        and small["rss_end_mib"] <= small["rss_after_level1_mib"] + 10)
    row("longest frame, views of levels 1-20 (1920x1080)", f"{big['longest_ms']:.1f} ms",
        f"rasterised on the spot: {big_cold['longest_ms']:.1f} ms", "<= 16.7 ms",
        big["longest_ms"] <= 16.7)
    row("mean frame / CPU per frame (1920x1080)",
        f"{big['mean_ms']:.2f} / {big['cpu_per_frame_ms']:.2f} ms",
        f"on the spot: {big_cold['mean_ms']:.2f} / {big_cold['cpu_per_frame_ms']:.2f} ms",
        "-", None)
    row("screens that waited for their pictures (1920x1080)",
        f"{int(big['screens_waited'])} of {int(big['frames'])}: longest "
        f"{big['wait_longest_ms']:.0f} ms, mean {big['wait_mean_ms']:.0f} ms", "-", "-", None)
    row("CPU on the still start screen over 10 s", f"{cpu:.2f} % of a core", "-", "<= 0.5 %",
        cpu <= 0.5)
    print(f"\nwalk at 1920x1080: {int(big['frames'])} frames presented, the first (drawn whole "
          f"at the start) in {big['first_frame_ms']:.0f} ms; {int(big['prefetched'])} pictures "
          f"made by the workers, {int(big['on_demand'])} of them for a screen that waited, "
          f"{int(big['rasterised'])} during a frame (on the spot: {int(big_cold['rasterised'])}); "
          f"the longest frame at {big['longest_at']}, the longest wait at "
          f"{big['wait_longest_at']}")
    print(f"walk at 1280x720: {small['texture_mib']:.1f} MiB of textures at the end")
    print(f"still screen: {still_rss:.1f} MiB resident, music on through {audio}")


if __name__ == "__main__":
    main()
