#!/usr/bin/env python3
"""Synthesises the four effects and the music loop into assets/Sounds.

Run it from anywhere. The only chance in it, the player's touch, is seeded, so every run writes the
same sounds.
"""

import math
import random
import struct
import wave
from pathlib import Path
from typing import NamedTuple

OUTPUT = Path(__file__).resolve().parent.parent / "assets" / "Sounds"
RATE = 22050
SEED = 12
HIGHEST_PARTIAL = 6000  # Hz; anything above sounds glassy on small speakers
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "Bb": 10, "B": 11}


class Instrument(NamedTuple):
    """Decaying sine partials: (multiple of the pitch, level, seconds to fall to 1/e)."""

    partials: tuple
    attack: float
    release: float


MUSIC_BOX = Instrument(((1, 1, 0.7), (2, 0.2, 0.35), (3, 0.05, 0.2), (5.4, 0.03, 0.05)), 0.005, 0.2)
MARIMBA = Instrument(((1, 1, 0.3), (2, 0.08, 0.15), (4, 0.14, 0.05)), 0.005, 0.1)
WOOD_BLOCK = Instrument(((1, 1, 0.04), (2, 0.35, 0.02), (3.9, 0.15, 0.008)), 0.002, 0.04)
BASS = Instrument(((1, 1, 1.2), (2, 0.4, 0.7), (3, 0.12, 0.4)), 0.02, 0.4)
PAD = Instrument(((1, 1, 9), (1.003, 0.4, 9), (2, 0.15, 6)), 0.9, 1.2)

# The music: a slow waltz in F. A bar is its chord, bass note first, and its melody in eighths,
# where "-" lets the note before ring on.
BEAT = 60 / 80
BAR = 3 * BEAT
CHORDS = {
    "F": "F2 A3 C4 F4",
    "Gm": "G2 Bb3 D4 F4",
    "Am": "A2 A3 C4 E4",
    "Bb": "Bb2 Bb3 D4 F4",
    "C": "C3 G3 C4 E4",
    "Dm": "D3 A3 D4 F4",
}
OPENING = [
    ("F", "A4 - C5 G5 F5 -"),
    ("Am", "E5 - - - C5 -"),
    ("Bb", "D5 - F5 A5 G5 -"),
    ("F", "C5 - - - - -"),
]
QUESTION = [
    ("Gm", "Bb4 - D5 A5 G5 -"),
    ("Dm", "F5 - - D5 A4 -"),
    ("Bb", "D5 - C5 D5 F5 -"),
    ("C", "G5 - - - - -"),
]
BRIDGE = [
    ("Dm", "A5 - - F5 D5 -"),
    ("Am", "E5 G5 A5 - C6 -"),
    ("Bb", "A5 - - F5 D5 -"),
    ("F", "C5 G5 A5 - - -"),
    ("Gm", "Bb5 - - F5 D5 -"),
    ("Am", "C5 E5 G5 - A5 -"),
    ("Bb", "F5 - - D5 G5 -"),
    ("C", "E5 - - - G4 -"),
]
ANSWER = [
    ("Gm", "Bb4 - D5 A5 G5 -"),
    ("C", "E5 - - C5 G5 -"),
    ("F", "F5 - - - - -"),
    ("C", "- - - - G4 -"),
]
SCORE = OPENING + QUESTION + BRIDGE + OPENING + ANSWER
ECHOES = ((0.083, 0.16), (0.149, 0.12), (BEAT / 2, 0.14), (BEAT, 0.07))  # (delay, level)


def frequency(note):
    """The pitch in Hz of a note such as "Bb4"."""
    above_a4 = SEMITONES[note[:-1]] - SEMITONES["A"] + 12 * (int(note[-1]) - 4)
    return 440 * 2 ** (above_a4 / 12)


def ease(progress):
    """Rises smoothly from 0 to 1 and stays there, so that no note starts or ends with a click."""
    return 1 if progress >= 1 else (1 - math.cos(math.pi * progress)) / 2


class Track:
    """A circle of samples: what rings past the end sounds at the start, so a loop has no seam."""

    def __init__(self, seconds):
        self.samples = [0.0] * round(seconds * RATE)

    def play(self, instrument, note, start, seconds, level=1.0):
        pitch = frequency(note)
        partials = [
            (math.tau * pitch * multiple, share, decay)
            for multiple, share, decay in instrument.partials
            if pitch * multiple < HIGHEST_PARTIAL
        ]
        first = round(start * RATE)
        for index in range(int(seconds * RATE)):
            time = index / RATE
            tone = sum(
                share * math.exp(-time / decay) * math.sin(speed * time)
                for speed, share, decay in partials
            )
            envelope = ease(time / instrument.attack) * ease((seconds - time) / instrument.release)
            self.samples[(first + index) % len(self.samples)] += level * envelope * tone

    def add_echoes(self, echoes):
        dry = list(self.samples)
        for delay, level in echoes:
            shift = round(delay * RATE)
            for index in range(len(dry)):
                self.samples[index] += level * dry[index - shift]

    def save(self, name, peak):
        """Writes 16-bit mono, with the loudest sample at `peak` of full scale."""
        gain = peak * 32767 / max(map(abs, self.samples))
        frames = b"".join(struct.pack("<h", round(sample * gain)) for sample in self.samples)
        with wave.open(str(OUTPUT / f"{name}.wav"), "wb") as file:
            file.setnchannels(1)
            file.setsampwidth(2)
            file.setframerate(RATE)
            file.writeframes(frames)


def phrase(instrument, notes, gap, seconds):
    """An effect of notes struck `gap` apart, which all die away by its end."""
    track = Track(seconds)
    for index, note in enumerate(notes.split()):
        track.play(instrument, note, index * gap, seconds - index * gap)
    return track


def fanfare():
    """A run up the music box that blooms into a chord."""
    seconds, arrival = 2.2, 0.45
    track = phrase(MUSIC_BOX, "F4 A4 C5 F5 G5 C6", arrival / 5, seconds)
    for note in ("F3", "C4", "A4", "A5"):
        track.play(MUSIC_BOX, note, arrival, seconds - arrival, 0.6)
    return track


def music():
    track = Track(len(SCORE) * BAR)
    touch = random.Random(SEED)

    def strike(instrument, note, start, seconds, level):
        late = touch.uniform(0, 0.012)
        track.play(instrument, note, start + late, seconds, level * touch.uniform(0.85, 1))

    for bar, (chord, melody) in enumerate(SCORE):
        start = bar * BAR
        root, *harmony = CHORDS[chord].split()
        strike(BASS, root, start, BAR, 0.5)
        for index, note in enumerate(harmony):
            track.play(PAD, note, start - PAD.attack / 2, BAR + PAD.attack, 0.09)
            strike(MARIMBA, note, start + (1, 2, 4)[index] * BEAT / 2, 1.2, 0.34)
        for eighth, note in enumerate(melody.split()):
            if note != "-":
                strike(MUSIC_BOX, note, start + eighth * BEAT / 2, 2.4, 0.6)
    track.add_echoes(ECHOES)
    return track


def main():
    OUTPUT.mkdir(parents=True, exist_ok=True)
    phrase(WOOD_BLOCK, "C5 F5", gap=0.04, seconds=0.2).save("get_piece", peak=0.4)
    phrase(WOOD_BLOCK, "F4 C4", gap=0.012, seconds=0.2).save("put_piece", peak=0.55)
    phrase(MARIMBA, "E4 Bb3", gap=0.13, seconds=0.5).save("wrong", peak=0.4)
    fanfare().save("clear", peak=0.6)
    music().save("music", peak=0.4)


if __name__ == "__main__":
    main()
