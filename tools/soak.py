#!/usr/bin/env python3
"""Plays Kelmo at random for many seeds at once, names the seeds that fail, and adds up what play came across.

    tools/soak.py build/release/kelmo-soak --seeds 200                    a million actions
    tools/soak.py build/sanitize/kelmo-soak --first-seed 1000 --seeds 48
    tools/soak.py build/release/kelmo-soak --seeds 4 --actions 50000 --actions-per-launch 50000 --census

A seed fails in the same way again with `kelmo-soak --seed N --log --shot FILE` and the same counts.
"""

import argparse
import json
import os
import subprocess
import sys
from collections import Counter
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass, field

CENSUS_PERIODS = 10


@dataclass
class Run:
    seed: int
    error: str = ""
    tally: dict = field(default_factory=dict)
    censuses: list = field(default_factory=list)


def play(options, seed):
    command = [options.program, f"--seed={seed}", f"--actions={options.actions}",
               f"--actions-per-launch={options.actions_per_launch}"]
    process = subprocess.run(command, capture_output=True, text=True, errors="replace", check=False)
    run = Run(seed)
    for line in map(json.loads, process.stdout.splitlines()):
        run.error = line.get("error", run.error)
        run.tally = line.get("tally", run.tally)
        if "census" in line:
            run.censuses.append(line["census"])
    if process.returncode != 0 and not run.error:
        run.error = f"Ended with status {process.returncode}\n{process.stderr}"
    return run


def print_censuses(run):
    """One line for each number, with its highest value in each period of the run."""
    length = max(len(run.censuses) // CENSUS_PERIODS, 1)
    periods = [run.censuses[start:start + length] for start in range(0, len(run.censuses), length)]
    for name in periods[0][0] if periods else []:
        peaks = (max(census[name] for census in period) for period in periods)
        print(f"seed {run.seed} {name:<14}", *(f"{peak:>7}" for peak in peaks), flush=True)


def read_options():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("program", help="a build of kelmo-soak")
    parser.add_argument("--first-seed", type=int, default=0)
    parser.add_argument("--seeds", type=int, default=12)
    parser.add_argument("--actions", type=int, default=5000, help="for each seed")
    parser.add_argument("--actions-per-launch", type=int, default=500)
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    parser.add_argument("--census", action="store_true", help="show how much each run held as it went on")
    return parser.parse_args()


def main():
    options = read_options()
    seeds = range(options.first_seed, options.first_seed + options.seeds)
    total = Counter()
    failed = []
    with ThreadPoolExecutor(options.jobs) as pool:
        for run in pool.map(lambda seed: play(options, seed), seeds):
            total.update(run.tally)
            if options.census:
                print_censuses(run)
            if run.error:
                failed.append(run.seed)
                print(f"seed {run.seed} FAILED: {run.error}", flush=True)
    for name, count in sorted(total.items()):
        print(f"{count:>9} {name}")
    print(f"Failing seeds: {failed}" if failed else f"All {len(seeds)} seeds passed.")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
