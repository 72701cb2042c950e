"""Sounds/: one clip for every sound id of the game (the Audio enum, save
None), synthesised by our own recipes and encoded as OGG Vorbis, at
Sounds/<id>.ogg. Effects are short and soft; the letter tones climb a
pentatonic scale forwards and fall backwards, so a selection sings."""

import os

from contentlib import synth
from contentlib.stage import Inputs, StageError
from contentlib.synth import note

NAME = "sounds"
INPUTS = Inputs(debian=["sox", "libsox-fmt-all"])

FORWARD_NOTES = ["C5", "D5", "E5", "G5", "A5", "C6", "D6", "E6", "G6", "A6"]
BACKWARD_NOTES = ["G6", "E6", "D6", "C6", "A5", "G5", "E5", "D5", "C5"]
GEM_NOTES = ["E6", "G6", "A6", "C7", "D7", "E7", "G7", "A7", "C8", "D6", "B6", "F#7", "B7"]

# Reverb amounts (sox's reverberance, 0-100) by kind.
DRY, ROOM, HALL = 0, 25, 55


def letter(c, freq):
    c.tone(0, 0.42, freq, gain=0.45, decay=0.13, harmonics=((2, 0.25), (3, 0.06)))
    c.pluck(0, 0.3, freq, gain=0.2, brightness=0.4)


def letter_back(c, freq):
    c.tone(0, 0.36, freq, to=freq * 0.97, gain=0.42, decay=0.11, wave_shape="triangle")


def click(c, freq, length=0.05, gain=0.5):
    c.tone(0, length, freq, to=freq * 0.6, gain=gain, decay=length / 3)
    c.noise(0, 0.012, gain=0.12, smooth=0.2)


def whoosh(c, up, length=0.32):
    low, high = (0.9, 0.55) if up else (0.55, 0.92)
    c.noise(0, length, gain=0.35, smooth=low, to_smooth=high, attack=length * 0.5)
    a, b = (note("G4"), note("D5")) if up else (note("D5"), note("G4"))
    c.tone(0.02, length * 0.9, a, to=b, gain=0.22, attack=0.04)


def coin(c, at=0.0, pitch=1.0, gain=0.32):
    c.tone(at, 0.09, note("B5") * pitch, gain=gain, decay=0.05, harmonics=((3, 0.1),))
    c.tone(at + 0.07, 0.35, note("E6") * pitch, gain=gain, decay=0.12, harmonics=((3, 0.1),))


def sparkle(c, at, length, count, low=2000, high=5000, gain=0.12):
    for k in range(count):
        f = c.random.uniform(low, high)
        c.chime(at + c.random.uniform(0, length), f, length=0.25, gain=gain)


def fanfare(c, notes, step, hold, gain=0.3):
    c.arpeggio(0, notes, step, 0.3, gain=gain, decay=0.12, harmonics=((2, 0.3),))
    end = step * len(notes)
    for name in notes[-3:]:
        c.tone(end, hold, note(name), gain=gain * 0.6, attack=0.02, decay=hold / 2.5, harmonics=((2, 0.2),),
               vibrato=5)


def error(c, base, length=0.32):
    c.tone(0, length * 0.5, base, gain=0.35, decay=0.07, wave_shape="triangle")
    c.tone(length * 0.45, length * 0.55, base * 0.944, gain=0.35, decay=0.09, wave_shape="triangle")


def pop(c, at, freq, gain=0.45):
    c.tone(at, 0.07, freq, to=freq * 0.45, gain=gain, decay=0.025)


def rattle(c, count, length, low=1800, high=4200):
    for k in range(count):
        at = c.random.uniform(0, length)
        click(_offset(c, at), c.random.uniform(low, high), length=0.03, gain=0.35)


class _offset:
    """A clip seen from a later start time, so the recipes above can be placed."""

    def __init__(self, clip, at):
        self.clip, self.at, self.random = clip, at, clip.random

    def tone(self, at, *args, **kwargs):
        self.clip.tone(self.at + at, *args, **kwargs)

    def noise(self, at, *args, **kwargs):
        self.clip.noise(self.at + at, *args, **kwargs)


def music(c):
    # Four soft chords of two seconds; each fades at both ends so the loop
    # has no seam.
    chords = [["C4", "E4", "G4", "C5"], ["A3", "C4", "E4", "A4"], ["F3", "A3", "C4", "F4"], ["G3", "B3", "D4", "G4"]]
    for k, chord in enumerate(chords):
        for name in chord:
            c.tone(k * 2.0, 2.0, note(name), gain=0.09, attack=0.5, vibrato=4, harmonics=((2, 0.15),))
        c.tone(k * 2.0, 2.0, note(chord[0]) / 2, gain=0.08, attack=0.5)
        for beat in range(4):
            c.pluck(k * 2.0 + beat * 0.5, 0.45, note(chord[beat % len(chord)]) * 2, gain=0.06, brightness=0.3)


def recipes():
    r = {}

    def add(name, reverb=ROOM):
        def register(fn):
            r[name] = (fn, reverb)
            return fn
        return register

    for k, n in enumerate(FORWARD_NOTES):
        r[f"Letter{k}"] = ((lambda c, f=note(n): letter(c, f)), ROOM)
    for k, n in enumerate(BACKWARD_NOTES, start=1):
        r[f"LetterReverse{k}"] = ((lambda c, f=note(n): letter_back(c, f)), ROOM)
    for k, n in enumerate(GEM_NOTES, start=1):
        r[f"GemClick{k}"] = ((lambda c, f=note(n): c.chime(0, f, length=0.3, gain=0.3)), ROOM)

    r["BKGMusic"] = (music, HALL)
    r["Air"] = (lambda c: c.noise(0, 0.7, gain=0.3, smooth=0.93, to_smooth=0.8, attack=0.3), ROOM)
    r["BrillienceCollect"] = (lambda c: (c.arpeggio(0, ["E6", "G6", "B6", "E7"], 0.05, 0.3, gain=0.25, decay=0.1),
                                         sparkle(c, 0.1, 0.4, 8)), HALL)
    r["ButtonClick"] = (lambda c: click(c, 1400), DRY)
    r["CardsShuffle103"] = (lambda c: [c.noise(0.03 * k, 0.035, gain=0.35, smooth=0.35, decay=0.015)
                                       for k in range(18)], ROOM)
    r["ChainSuccess"] = (lambda c: c.arpeggio(0, ["C5", "E5", "G5", "C6", "E6"], 0.06, 0.35, gain=0.3, decay=0.1,
                                              harmonics=((2, 0.25),)), HALL)
    r["Coin"] = (lambda c: coin(c), ROOM)
    r["Coins4"] = (lambda c: [coin(c, 0.09 * k, 1 + 0.03 * k, gain=0.26) for k in range(4)], ROOM)
    r["CoinsAwarded"] = (lambda c: [coin(c, 0.07 * k, 1 + 0.02 * (k % 3), gain=0.22) for k in range(7)], HALL)
    r["CollectStars"] = (lambda c: (sparkle(c, 0, 0.35, 10, gain=0.14),
                                    c.tone(0, 0.5, note("E6"), to=note("E7"), gain=0.12, decay=0.2)), HALL)
    r["Correct"] = (lambda c: c.arpeggio(0, ["G5", "C6"], 0.09, 0.35, gain=0.35, decay=0.12,
                                         harmonics=((2, 0.3),)), ROOM)
    r["Counter"] = (lambda c: click(c, 2000, length=0.06, gain=0.45), DRY)
    r["Counter2"] = (lambda c: click(c, 1300, length=0.07, gain=0.45), DRY)
    r["Dices10"] = (lambda c: rattle(c, 10, 0.5), ROOM)
    r["Dices7"] = (lambda c: rattle(c, 7, 0.35), ROOM)
    r["Error1"] = (lambda c: error(c, note("E4")), ROOM)
    r["Error2"] = (lambda c: error(c, note("D4")), ROOM)
    r["Error3"] = (lambda c: error(c, note("C4"), 0.4), ROOM)
    r["Error4"] = (lambda c: [c.tone(0.12 * k, 0.1, note("A4"), gain=0.3, decay=0.04, wave_shape="triangle")
                              for k in range(2)], ROOM)
    r["FantasyPotionAlchemy09"] = (lambda c: [c.tone(0.07 * k, 0.09, c.random.uniform(500, 1200),
                                                     to=c.random.uniform(1300, 2200), gain=0.25, decay=0.04)
                                              for k in range(9)], HALL)
    r["GemCollect"] = (lambda c: (c.arpeggio(0, ["C6", "E6", "G6"], 0.05, 0.3, gain=0.25, decay=0.1),
                                  sparkle(c, 0.05, 0.25, 5)), HALL)
    r["GemSplash"] = (lambda c: (c.noise(0, 0.3, gain=0.2, smooth=0.4, to_smooth=0.85, decay=0.12),
                                 sparkle(c, 0, 0.45, 14, gain=0.12)), HALL)
    r["GeneralClose"] = (lambda c: whoosh(c, False, 0.26), ROOM)
    r["GeneralOpen"] = (lambda c: whoosh(c, True, 0.3), ROOM)
    r["hint_used"] = (lambda c: (c.chime(0, note("A5"), 0.5), c.chime(0.1, note("E6"), 0.6)), HALL)
    r["LetterFoundClick"] = (lambda c: c.tone(0, 0.12, note("E6"), gain=0.35, decay=0.04,
                                              harmonics=((2, 0.2),)), ROOM)
    r["LevelComplete"] = (lambda c: fanfare(c, ["C5", "E5", "G5", "C6"], 0.11, 0.9), HALL)
    r["LevelStart"] = (lambda c: c.arpeggio(0, ["G4", "C5", "E5"], 0.08, 0.35, gain=0.3, decay=0.12,
                                            harmonics=((2, 0.2),)), ROOM)
    r["LoadingSuccess"] = (lambda c: c.arpeggio(0, ["E5", "B5"], 0.1, 0.4, gain=0.3, decay=0.15), ROOM)
    r["LoadingSuccessAlternative"] = (lambda c: c.arpeggio(0, ["D5", "A5"], 0.08, 0.35, gain=0.3, decay=0.13,
                                                           wave_shape="triangle"), ROOM)
    r["MagicChimes1"] = (lambda c: [c.chime(0.07 * k, note(n), 0.6, 0.25)
                                    for k, n in enumerate(["C6", "E6", "G6"])], HALL)
    r["MagicChimes10"] = (lambda c: [c.chime(0.06 * k, note(n), 0.7, 0.22)
                                     for k, n in enumerate(["G5", "B5", "D6", "G6"])], HALL)
    r["MagicChimes2"] = (lambda c: [c.chime(0.08 * k, note(n), 0.8, 0.22)
                                    for k, n in enumerate(["E6", "C6", "G6", "E7"])], HALL)
    r["MagicHappens"] = (lambda c: (c.tone(0, 0.8, note("C5"), to=note("C6"), gain=0.14, attack=0.2, vibrato=6),
                                    sparkle(c, 0.2, 0.6, 10, gain=0.1)), HALL)
    r["MiniGameNotFoundFinal"] = (lambda c: c.arpeggio(0, ["G4", "E4", "C4"], 0.16, 0.45, gain=0.3, decay=0.18,
                                                       wave_shape="triangle"), HALL)
    r["NewCountdown"] = (lambda c: c.tone(0, 0.18, note("A5"), gain=0.4, decay=0.06, harmonics=((2, 0.2),)), ROOM)
    r["NewCountdownGO"] = (lambda c: [c.tone(0, 0.6, note(n), gain=0.25, decay=0.25, harmonics=((2, 0.25),))
                                      for n in ["A5", "C#6", "E6", "A6"]], HALL)
    r["OneWordOpen"] = (lambda c: (whoosh(c, True, 0.28), c.chime(0.22, note("A6"), 0.4, 0.2)), ROOM)
    r["OpenAlternative"] = (lambda c: (whoosh(c, True, 0.22), c.chime(0.15, note("E6"), 0.4, 0.2)), ROOM)
    r["Pops3"] = (lambda c: [pop(c, 0.09 * k, 700 + 220 * k) for k in range(3)], ROOM)
    r["Positive0"] = (lambda c: c.arpeggio(0, ["C6", "E6", "G6"], 0.06, 0.35, gain=0.3, decay=0.12,
                                           harmonics=((2, 0.25),)), ROOM)
    r["Positive1"] = (lambda c: c.arpeggio(0, ["D6", "A6"], 0.07, 0.35, gain=0.32, decay=0.12), ROOM)
    r["Positive2"] = (lambda c: (c.arpeggio(0, ["G6", "B6", "D7"], 0.05, 0.3, gain=0.26, decay=0.1),
                                 sparkle(c, 0.1, 0.3, 5)), HALL)
    r["Positive3"] = (lambda c: fanfare(c, ["G4", "C5", "E5", "G5"], 0.1, 0.7), HALL)
    r["Positive4"] = (lambda c: c.arpeggio(0, ["E6", "A6", "C#7"], 0.06, 0.35, gain=0.26, decay=0.12), HALL)
    r["Positive5"] = (lambda c: fanfare(c, ["C5", "G5", "C6", "E6"], 0.09, 0.8), HALL)
    r["PositiveLong"] = (lambda c: fanfare(c, ["C5", "D5", "E5", "G5", "A5", "C6"], 0.09, 1.0), HALL)
    r["Pulse"] = (lambda c: c.tone(0, 0.35, note("C3"), gain=0.5, attack=0.03, decay=0.1,
                                   harmonics=((2, 0.3),)), ROOM)
    r["ReturnToMenu"] = (lambda c: (whoosh(c, False, 0.3), c.tone(0.05, 0.3, note("E5"), to=note("C5"), gain=0.2,
                                                                   decay=0.12)), ROOM)
    r["Special16"] = (lambda c: (c.tone(0, 0.45, note("C6"), to=note("C7"), gain=0.2, decay=0.2),
                                 sparkle(c, 0.05, 0.4, 12, gain=0.12)), HALL)
    r["Special27"] = (lambda c: (c.chime(0, note("B6"), 0.45, 0.28), pop(c, 0, 1200, 0.25)), ROOM)
    r["SpecialClick5"] = (lambda c: click(c, 2400, length=0.06), DRY)
    r["TileDeselected"] = (lambda c: c.tone(0, 0.08, 900, to=650, gain=0.35, decay=0.03), DRY)
    r["TileSelected"] = (lambda c: c.tone(0, 0.08, 700, to=1000, gain=0.35, decay=0.03), DRY)
    r["UITight2"] = (lambda c: (click(c, 1000, length=0.05), c.tone(0.015, 0.06, note("E6"), gain=0.2,
                                                                    decay=0.02)), DRY)
    r["WaterGlass"] = (lambda c: c.tone(0, 1.0, note("G6"), gain=0.3, decay=0.35, vibrato=5,
                                        harmonics=((2.01, 0.2), (3.02, 0.05))), HALL)
    r["Win"] = (lambda c: fanfare(c, ["C5", "E5", "G5", "C6", "E6"], 0.1, 1.1), HALL)
    r["WinSound17"] = (lambda c: fanfare(c, ["F5", "A5", "C6", "F6"], 0.1, 1.0), HALL)
    r["WordAlreadyFound"] = (lambda c: [c.tone(0.13 * k, 0.12, note("E5"), gain=0.3, decay=0.05,
                                               wave_shape="triangle") for k in range(2)], ROOM)
    r["WordCorrect"] = (lambda c: c.arpeggio(0, ["C6", "E6", "G6", "C7"], 0.055, 0.35, gain=0.28, decay=0.12,
                                             harmonics=((2, 0.25),)), HALL)
    r["WordExtra"] = (lambda c: (c.arpeggio(0, ["A6", "E7"], 0.07, 0.35, gain=0.25, decay=0.12),
                                 sparkle(c, 0.05, 0.3, 6)), HALL)
    r["WordInvalid"] = (lambda c: error(c, note("F4"), 0.3), ROOM)
    r["WQFail"] = (lambda c: c.arpeggio(0, ["E4", "C4"], 0.18, 0.4, gain=0.32, decay=0.15,
                                        wave_shape="triangle"), ROOM)
    r["WQSelect1"] = (lambda c: (click(c, 1600, length=0.05), c.chime(0.01, note("C6"), 0.25, 0.2)), ROOM)
    r["WQSelect2"] = (lambda c: (click(c, 1800, length=0.05), c.chime(0.01, note("D6"), 0.25, 0.2)), ROOM)
    r["WQSuccess"] = (lambda c: fanfare(c, ["D5", "F#5", "A5", "D6"], 0.08, 0.7), HALL)
    r["WQWait"] = (lambda c: [c.tone(0.25 * k, 0.15, note("A4") if k % 2 else note("E5"), gain=0.28, decay=0.06,
                                     harmonics=((2, 0.2),)) for k in range(6)], ROOM)
    return r


CLIPS = recipes()


def build(ctx):
    def make(item):
        name, (recipe, reverb) = item
        clip = synth.Clip(name)
        recipe(clip)
        wav = ctx.scratch_file(f"{name}.wav")
        clip.write_wav(wav, tail=0.35 if reverb else 0.02)
        effects = ["highpass", "60"]
        if reverb:
            effects += ["reverb", str(reverb), "50", "60"]
        # Level every clip alike, and end on silence so nothing clicks.
        length = len(clip.samples) / synth.RATE
        effects += ["gain", "-n", "-4" if name != "BKGMusic" else "-9", "fade", "t", "0.002", f"{length:.4f}", "0.03"]
        out = ctx.output("Sounds", f"{name}.ogg")
        ctx.run(["sox", wav, "-C", "3", out] + effects)
        if os.path.getsize(out) == 0:
            raise StageError(f"sounds: {name}.ogg came out empty")

    ctx.each(make, sorted(CLIPS.items()), label="sounds")
