#!/usr/bin/env python3
"""Measures the game in a real window: its start beside a bare SDL program, and what it costs while nothing moves.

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
SETTLING_SECONDS = 5
# With the settling, less than the 20 seconds after which the hint button begins to glow.
WATCHING_SECONDS = 10


@contextmanager
def running(*command):
    environment = os.environ | {"LD_PRELOAD": str(BUILD / "frame-probe.so")}
    with subprocess.Popen(command, env=environment, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL) as process:
        try:
            yield process
        finally:
            process.terminate()


def peak_megabytes(process):
    status = Path(f"/proc/{process.pid}/status").read_text()
    return int(status.split("VmHWM:")[1].split()[0]) / 1024


def cpu_seconds(process):
    threads = Path(f"/proc/{process.pid}/task").iterdir()
    return sum(int((thread / "schedstat").read_text().split()[0]) for thread in threads) / 1e9


def start(*command):
    """The milliseconds until the first frame, and the peak memory by then."""
    began = time.monotonic()
    with running(*command) as process:
        if not process.stdout.readline():
            sys.exit(f"{command[0]} drew nothing")
        return (time.monotonic() - began) * 1000, peak_megabytes(process)


def watch(process, name):
    os.set_blocking(process.stdout.fileno(), False)
    time.sleep(SETTLING_SECONDS)
    process.stdout.read()
    before = cpu_seconds(process)
    time.sleep(WATCHING_SECONDS)
    share = (cpu_seconds(process) - before) / WATCHING_SECONDS
    frames = (process.stdout.read() or b"").count(b"\n")
    print(f"{name}: {share:.2%} of a core, {frames} frames drawn, peak {peak_megabytes(process):.0f} MB")


def main():
    with tempfile.TemporaryDirectory() as saves:
        game = (BUILD / "kelmo", "--data-dir", saves)
        # Past the first lesson, whose spotlight never rests.
        subprocess.run([BUILD / "kelmo-drive", *game[1:]], input=b"wait 8\n", capture_output=True, check=True)

        rounds = [(start(BUILD / "bare-window"), start(*game)) for _ in range(STARTS)]
        for name, starts in zip(("bare window", "kelmo"), zip(*rounds)):
            milliseconds, megabytes = map(median, zip(*starts))
            print(f"{name}: first frame after {milliseconds:.0f} ms, peak {megabytes:.0f} MB")

        with running(*game) as process:
            watch(process, "still play screen")
            subprocess.run(["xdotool", "search", "--name", "^Kelmo$", "windowunmap"], check=True)
            watch(process, "out of sight, while the hint button glows")


if __name__ == "__main__":
    main()
