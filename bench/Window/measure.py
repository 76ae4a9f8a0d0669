#!/usr/bin/env python3
"""Measures the game in a real window: its start beside a bare SDL program, and what it costs still, while its hint
button glows, and minimised.

    xvfb-run -s '-screen 0 1920x1440x24' bench/Window/measure.py build/release
"""

import os
import subprocess
import sys
import tempfile
import time
from contextlib import contextmanager
from pathlib import Path
from statistics import median

BUILD = Path(sys.argv[1]).resolve()
STARTS = 15
# A program that starts right after the bare window has ended is slowed by 10 to 25 ms, as a copy of the bare window is
# too; one that starts after the game is not, nor one that waits half a second. The game always starts after the bare
# window, so each start first lets the display settle.
SETTLE_SECONDS = 0.5
# The lessons of the first floor keep a spotlight moving, so the saves are past them: its four pictures are cleared,
# and the fifth is begun, which the game opens on.
SETUP = [*["solve", "wait 4", "tap displayButton", "idle"] * 4, "tap StartStage 4", "idle", "tap gradeButtons 0",
         "idle", "solve 3"]
WATCHING_SECONDS = 10
# A program that has not quit this long after it was told to is killed, so that one stuck run cannot hold up the rest.
QUIT_SECONDS = 5
# Seconds after the start. The play screen is still from the end of its intro until its hint button begins to glow,
# at 20 s.
STILL_FROM = 7
GLOWING_FROM = 23


@contextmanager
def running(*command):
    environment = os.environ | {"LD_PRELOAD": str(BUILD / "frame-probe.so")}
    with subprocess.Popen(command, env=environment, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL) as process:
        try:
            yield process
        finally:
            process.terminate()
            try:
                process.wait(QUIT_SECONDS)
            except subprocess.TimeoutExpired:
                process.kill()


def peak_megabytes(process):
    status = Path(f"/proc/{process.pid}/status").read_text()
    return int(status.split("VmHWM:")[1].split()[0]) / 1024


def cpu_seconds(process):
    threads = Path(f"/proc/{process.pid}/task").iterdir()
    return sum(int((thread / "schedstat").read_text().split()[0]) for thread in threads) / 1e9


def start(*command):
    """The milliseconds until the first frame, and the peak memory by then."""
    time.sleep(SETTLE_SECONDS)
    began = time.monotonic()
    with running(*command) as process:
        if not process.stdout.readline():
            sys.exit(f"{command[0]} drew nothing")
        return (time.monotonic() - began) * 1000, peak_megabytes(process)


def watch(process, name, began, from_second):
    os.set_blocking(process.stdout.fileno(), False)
    time.sleep(max(0, began + from_second - time.monotonic()))
    process.stdout.read()
    before = cpu_seconds(process)
    time.sleep(WATCHING_SECONDS)
    share = (cpu_seconds(process) - before) / WATCHING_SECONDS
    frames = (process.stdout.read() or b"").count(b"\n")
    print(f"{name}: {share:.2%} of a core, {frames} frames drawn, peak {peak_megabytes(process):.0f} MB")


def minimise(name):
    """Does what a window manager does to the window that it minimises, since Xvfb has none."""
    found = subprocess.run(["xdotool", "search", "--name", name], capture_output=True, check=True, text=True)
    window = found.stdout.split()[0]
    subprocess.run(["xprop", "-id", window, "-f", "_NET_WM_STATE", "32a", "-set", "_NET_WM_STATE",
                    "_NET_WM_STATE_HIDDEN"], check=True)
    subprocess.run(["xdotool", "windowunmap", window], check=True)


def main():
    with tempfile.TemporaryDirectory() as saves:
        game = (BUILD / "kelmo", "--data-dir", saves)
        subprocess.run([BUILD / "kelmo-drive", *game[1:]], input="\n".join(SETUP).encode(), capture_output=True,
                       check=True)

        rounds = [(start(BUILD / "bare-window"), start(*game)) for _ in range(STARTS)]
        for name, starts in zip(("bare window", "kelmo"), zip(*rounds)):
            milliseconds, megabytes = zip(*starts)
            print(f"{name}: first frame after {median(milliseconds):.0f} ms ({min(milliseconds):.0f} to "
                  f"{max(milliseconds):.0f}), peak {median(megabytes):.0f} MB")

        began = time.monotonic()
        with running(*game) as process:
            watch(process, "still play screen", began, STILL_FROM)
            watch(process, "play screen while the hint button glows", began, GLOWING_FROM)
            minimise("^Kelmo$")
            watch(process, "minimised, while the hint button glows", began, GLOWING_FROM + WATCHING_SECONDS + 1)


if __name__ == "__main__":
    main()
