#!/usr/bin/env python3
"""Measures the game in a real window, with an audio device open and its music playing: its start beside a bare SDL
program, its peak memory on the play screen and in the museum, and the share of a core that it takes on a still play
screen, while the hint button glows, minimised, while a piece is dragged in circles, in the museum at rest and during
the first lesson.

    xvfb-run -s '-screen 0 1920x1440x24' bench/Window/measure.py build/release
"""

import math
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
# Each program opens a device of SDL's dummy driver, which takes the sound at the pace of a real one, and so mixes it.
ENVIRONMENT = {"LD_PRELOAD": str(BUILD / "frame-probe.so"), "SDL_AUDIODRIVER": "dummy"}
SEED = "1"
# The lessons of the first floor keep a spotlight moving, so the saves for the museum and the play screen are past
# them: its four pictures are cleared. The game opens on the museum then, and on the play screen once the fifth
# picture is begun.
FIRST_FLOOR = ["solve", "wait 4", "tap displayButton", "idle"] * 4
PLAY = [*FIRST_FLOOR, "tap StartStage 4", "idle", "tap gradeButtons 0", "idle", "solve 3"]
MUSEUM = FIRST_FLOOR
WATCHING_SECONDS = 10
# A program that has not quit this long after it was told to is killed, so that one stuck run cannot hold up the rest.
QUIT_SECONDS = 5
# Seconds after the start. By the first, each screen here has opened and played its intro. The play screen is then
# still until its hint button begins to glow, 20 s after the start, as no move is made.
OPENED_FROM = 7
GLOWING_FROM = 23
# The window has played its sound for at least this long when the bare window's memory is read.
AUDIO_SECONDS = 2
BARE_RUNS = 3
# The drag, in the game's screen units from the top left: from a piece in the tray, up over the board and round it.
SCREEN = (720, 1280)
TRAY_PIECE = (150, 1104)
BOARD_MIDDLE = (360, 480)
CIRCLE_RADIUS = 180
LIFT_MOVES = 10
CIRCLE_SECONDS = 2
MOVES_PER_SECOND = 60


@contextmanager
def running(*command):
    with subprocess.Popen(command, env=os.environ | ENVIRONMENT, stdout=subprocess.PIPE,
                          stderr=subprocess.DEVNULL) as process:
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


def has_audio(process):
    """Whether SDL runs an audio device for it: SDL names the thread that feeds the device."""
    threads = Path(f"/proc/{process.pid}/task").iterdir()
    return any((thread / "comm").read_text().startswith("SDLAudio") for thread in threads)


def start(*command):
    """The milliseconds until the first frame, and the peak memory by then."""
    time.sleep(SETTLE_SECONDS)
    began = time.monotonic()
    with running(*command) as process:
        if not process.stdout.readline():
            sys.exit(f"{command[0]} drew nothing")
        return (time.monotonic() - began) * 1000, peak_megabytes(process)


def bare_peak():
    """The bare window's peak memory once it has played sound for a while."""
    with running(BUILD / "bare-window") as process:
        time.sleep(AUDIO_SECONDS)
        if not has_audio(process):
            sys.exit("the bare window opened no audio device")
        return peak_megabytes(process)


class Watch:
    """One run of the game, from its start, watched for a while at a time."""

    def __init__(self, process):
        self.process = process
        self.began = time.monotonic()
        os.set_blocking(process.stdout.fileno(), False)

    def wait_until(self, second):
        time.sleep(max(0, self.began + second - time.monotonic()))

    def measure(self, action):
        """The share of a core, and the frames drawn, while the action runs."""
        if not has_audio(self.process):
            sys.exit("the game opened no audio device")
        self.process.stdout.read()
        before, began = cpu_seconds(self.process), time.monotonic()
        action()
        share = (cpu_seconds(self.process) - before) / (time.monotonic() - began)
        return share, (self.process.stdout.read() or b"").count(b"\n")

    def still(self, from_second):
        self.wait_until(from_second)
        return self.measure(lambda: time.sleep(WATCHING_SECONDS))


def window_of(process):
    found = subprocess.run(["xdotool", "search", "--pid", str(process.pid), "--name", "^Kelmo$"],
                           capture_output=True, check=True, text=True)
    return found.stdout.split()[0]


def minimise(window):
    """Does what a window manager does to the window that it minimises, since Xvfb has none."""
    subprocess.run(["xprop", "-id", window, "-f", "_NET_WM_STATE", "32a", "-set", "_NET_WM_STATE",
                    "_NET_WM_STATE_HIDDEN"], check=True)
    subprocess.run(["xdotool", "windowunmap", window], check=True)


def drag_in_circles(window):
    """Presses on a piece in the tray, takes it up over the board and round in circles, and lets it go."""
    geometry = subprocess.run(["xdotool", "getwindowgeometry", "--shell", window], capture_output=True, check=True,
                              text=True).stdout
    values = dict(line.split("=") for line in geometry.split())
    left, top, width, height = (int(values[key]) for key in ("X", "Y", "WIDTH", "HEIGHT"))
    # The screen is letterboxed in the window.
    scale = min(width / SCREEN[0], height / SCREEN[1])
    origin = (left + (width - scale * SCREEN[0]) / 2, top + (height - scale * SCREEN[1]) / 2)

    def to_window(x, y):
        return [str(round(origin[0] + scale * x)), str(round(origin[1] + scale * y))]

    step = 1 / MOVES_PER_SECOND
    circle_start = (BOARD_MIDDLE[0] + CIRCLE_RADIUS, BOARD_MIDDLE[1])
    commands = ["mousemove", *to_window(*TRAY_PIECE), "mousedown", "1"]
    # Upward first, so that the tray takes the drag for a piece and not for a scroll.
    for fraction in (move / LIFT_MOVES for move in range(1, LIFT_MOVES + 1)):
        point = (TRAY_PIECE[0] + (circle_start[0] - TRAY_PIECE[0]) * fraction,
                 TRAY_PIECE[1] + (circle_start[1] - TRAY_PIECE[1]) * fraction)
        commands += ["sleep", f"{step}", "mousemove", *to_window(*point)]
    for move in range(WATCHING_SECONDS * MOVES_PER_SECOND):
        angle = 2 * math.pi * move * step / CIRCLE_SECONDS
        point = (BOARD_MIDDLE[0] + CIRCLE_RADIUS * math.cos(angle), BOARD_MIDDLE[1] + CIRCLE_RADIUS * math.sin(angle))
        commands += ["sleep", f"{step}", "mousemove", *to_window(*point)]
    subprocess.run(["xdotool", *commands, "mouseup", "1"], check=True)


def game(saves):
    return BUILD / "kelmo", "--data-dir", saves, "--seed", SEED


def prepare(saves, commands):
    """The game on saves that the commands have played to, without a window."""
    subprocess.run([BUILD / "kelmo-drive", *game(saves)[1:]], input="\n".join(commands).encode(), capture_output=True,
                   check=True)
    return game(saves)


def print_table(rows):
    widths = [max(len(row[column]) for row in rows) for column in range(len(rows[0]))]
    for row in rows:
        print("  ".join(cell.ljust(width) if column == 0 else cell.rjust(width)
                        for column, (cell, width) in enumerate(zip(row, widths))))


def watch_play_screen(play):
    """The shares of a core on the play screen, and its peak memory before it is minimised."""
    with running(*play) as process:
        watch = Watch(process)
        shares = [("still play screen", *watch.still(OPENED_FROM)),
                  ("play screen while the hint button glows", *watch.still(GLOWING_FROM))]
        peak = peak_megabytes(process)
        minimise(window_of(process))
        shares.append(("minimised, while the hint button glows", *watch.still(GLOWING_FROM + WATCHING_SECONDS + 1)))
    with running(*play) as process:
        watch = Watch(process)
        watch.wait_until(OPENED_FROM)
        window = window_of(process)
        shares.append(("a piece dragged in circles", *watch.measure(lambda: drag_in_circles(window))))
    return shares, peak


def watch_still(name, command):
    """The share of a core, the frames drawn and the peak memory."""
    with running(*command) as process:
        share, frames = Watch(process).still(OPENED_FROM)
        return (name, share, frames), peak_megabytes(process)


def print_table(rows):
    widths = [max(len(row[column]) for row in rows) for column in range(len(rows[0]))]
    for row in rows:
        print("  ".join(cell.ljust(width) if column == 0 else cell.rjust(width)
                        for column, (cell, width) in enumerate(zip(row, widths))))


def main():
    with tempfile.TemporaryDirectory() as folder:
        play = prepare(Path(folder) / "play", PLAY)
        museum = prepare(Path(folder) / "museum", MUSEUM)
        # A new player is taken to the first picture, and its first lesson.
        new_player = game(Path(folder) / "new")
        rounds = [(start(BUILD / "bare-window"), start(*play)) for _ in range(STARTS)]
        bare = median(bare_peak() for _ in range(BARE_RUNS))
        shares, play_peak = watch_play_screen(play)
        museum_share, museum_peak = watch_still("museum at rest, with visitors", museum)
        lesson_share, _ = watch_still("first lesson", new_player)

    rows = [("Start", "first frame", "spread", "peak by then")]
    for name, starts in zip(("bare window", "kelmo"), zip(*rounds)):
        milliseconds, megabytes = zip(*starts)
        rows.append((name, f"{median(milliseconds):.0f} ms", f"{min(milliseconds):.0f} to {max(milliseconds):.0f}",
                     f"{median(megabytes):.0f} MB"))
    print_table(rows)
    print()
    print_table([("Peak memory, with sound", "peak", "above the bare window"),
                 ("bare window", f"{bare:.0f} MB", ""),
                 ("play screen", f"{play_peak:.0f} MB", f"{play_peak - bare:.0f} MB"),
                 ("museum", f"{museum_peak:.0f} MB", f"{museum_peak - bare:.0f} MB")])
    print()
    print_table([(f"For {WATCHING_SECONDS} s, with sound", "share of a core", "frames drawn"),
                 *((name, f"{share:.2%}", str(frames)) for name, share, frames in
                   (*shares, museum_share, lesson_share))])


if __name__ == "__main__":
    main()
