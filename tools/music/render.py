#!/usr/bin/env python3
"""Renders the game's music and sound effects to assets/Music/<name>.ogg.

    tools/music/render.py [NAME...]     everything, or only the named sounds

Needs the Debian packages python3, abcmidi, fluidsynth, fluid-soundfont-gm and sox. The rendered files are committed,
so building and playing need none of them. Music is the ABC scores in loops/ and jingles/; effects are in EFFECTS below.
"""

import array
import math
import random
import re
import subprocess
import sys
import tempfile
from fractions import Fraction
from pathlib import Path

HERE = Path(__file__).resolve().parent
OUTPUT = HERE.parent.parent / "assets" / "Music"
SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
RATE = 44100
RAW = ["-t", "f32", "-r", RATE]

# Levels are RMS in dBFS. The game plays music at a fifth of full volume, so loops are loud and effects moderate.
LOOP_LEVEL = -14.5
JINGLE_LEVEL = -21
EFFECT_LEVEL = -20
INTERFACE_LEVELS = {"Click": -30, "Like": -25}


def run(*command, data=None):
    return subprocess.run([str(word) for word in command], input=data, stdout=subprocess.PIPE, check=True).stdout


def sox(samples, channels, *effects):
    form = [*RAW, "-c", channels, "-"]
    return array.array("f", run("sox", *form, *form, *effects, data=array.array("f", samples).tobytes()))


def write(name, samples, channels):
    data = array.array("f", samples).tobytes()
    run("sox", "-R", *RAW, "-c", channels, "-", "-C", 2, "--comment", "", OUTPUT / f"{name}.ogg", data=data)


def rms(samples):
    return math.sqrt(sum(x * x for x in samples) / len(samples))


def master(samples, level, measured):
    """Brings the stretch `measured` to `level`, and rounds off peaks early enough to leave the encoder headroom."""
    gain = 10 ** (level / 20) / rms(measured)
    knee, room = 0.45, 0.25

    def limit(x):
        return x if abs(x) < knee else math.copysign(knee + room * math.tanh((abs(x) - knee) / room), x)

    return [limit(x * gain) for x in samples]


# Scores


def perform(score):
    """The score as interleaved stereo samples, with the ring of its last notes."""
    with tempfile.TemporaryDirectory() as folder:
        midi, raw = Path(folder, "score.mid"), Path(folder, "score.raw")
        report = run("abc2midi", score, "-o", midi).decode()
        if "Error" in report or "Warning" in report:
            sys.exit(f"{score.name}: {report}")
        run("fluidsynth", "-niq", "-g", 0.4, "-r", RATE, "-o", "synth.reverb.room-size=0.6", "-T", "raw", "-O", "float",
            "-F", raw, SOUND_FONT, midi)
        return array.array("f", raw.read_bytes())


def loop_seconds(score):
    """The written length, from the score's metre, its tempo and its "%%bars" line (repeats played out)."""
    text = score.read_text()
    metre = Fraction(re.search(r"^M:(.+)", text, re.M)[1])
    beat, per_minute = re.search(r"^Q:(.+)=(\d+)", text, re.M).groups()
    bars = int(re.search(r"^%%bars (\d+)", text, re.M)[1])
    return bars * metre / Fraction(beat) * 60 / int(per_minute)


def render_loop(score):
    samples = perform(score)
    length = 2 * round(loop_seconds(score) * RATE)
    # What rings past the last bar sounds under the first, and the compressor runs in on the ending: no seam is heard.
    loop = samples[:length]
    for i, x in enumerate(samples[length:]):
        loop[i] += x
    run_in = 2 * 3 * RATE
    loop = sox(loop[-run_in:] + loop, 2, "highpass", 45, "treble", 2, "compand", "0.005,0.2", "6:-60,-60,-32,-32,0,-16")
    # The encoder cannot match the two ends sample for sample, so they meet at zero.
    edge = 0.002
    write(score.stem, sox(master(loop[run_in:], LOOP_LEVEL, loop), 2, "fade", "h", edge, f"{length // 2}s", edge), 2)


def render_jingle(score):
    samples = sox(perform(score), 2, "reverse", "silence", 1, 0.01, "-56d", "fade", 0.3, "reverse")
    write(score.stem, master(samples, JINGLE_LEVEL, samples[: 2 * RATE]), 2)


# A small synthesiser. A sound is a list of mono samples; a curve is a number, or a list of values to glide through.


def glide(curve, seconds):
    count = int(seconds * RATE)
    points = curve if isinstance(curve, list) else [curve, curve]
    for i in range(count):
        index, part = divmod(i / count * (len(points) - 1), 1)
        start, end = points[int(index)], points[int(index) + 1]
        yield start * (end / start) ** part


def shape(sound, attack, decay):
    """Rises over `attack` seconds and falls to silence; the higher `decay`, the more it is struck rather than held."""
    return [x * min(1, i / (attack * RATE)) * (1 - i / len(sound)) ** decay for i, x in enumerate(sound)]


def mix(*layers):
    """Adds up layers of (start in seconds, peak volume, sound)."""
    result = [0.0] * max(int(start * RATE) + len(sound) for start, _, sound in layers)
    for start, volume, sound in layers:
        gain = volume / max(map(abs, sound))
        for i, x in enumerate(sound, int(start * RATE)):
            result[i] += x * gain
    return result


def band(sound, centre, sharpness):
    low = passed = 0.0
    result = []
    for x, hertz in zip(sound, glide(centre, len(sound) / RATE)):
        step = 2 * math.sin(math.pi * hertz / RATE)
        low += step * passed
        passed += step * (x - low - passed / sharpness)
        result.append(passed)
    return result


def saw(phase):
    return 2 * (phase % 1) - 1


def sine(phase):
    return math.sin(math.tau * phase)


def oscillate(wave, pitch, seconds, vibrato=0.0):
    phase, result = 0.0, []
    for i, hertz in enumerate(glide(pitch, seconds)):
        phase += hertz * (1 + vibrato * sine(6 * i / RATE)) / RATE
        result.append(wave(phase))
    return result


def tone(pitch, seconds, decay=2, wave=sine):
    return shape(oscillate(wave, pitch, seconds), 0.002, decay)


def noise(centre, seconds, decay=3, attack=0.001, sharpness=1):
    return shape(band([random.uniform(-1, 1) for _ in range(int(seconds * RATE))], centre, sharpness), attack, decay)


def whoosh(centre, seconds):
    return noise(centre, seconds, decay=1, attack=seconds * 0.7, sharpness=2.5)


def bell(pitch, seconds):
    return mix((0, 1, tone(pitch, seconds, 4)), (0, 0.35, tone(pitch * 2.76, seconds * 0.6, 4)))


def thud(pitch, seconds):
    """Overdriven, so that a phone's speaker has overtones to play."""
    body = mix((0, 1, tone([pitch * 2.5, pitch, pitch * 0.6], seconds, 3)), (0, 0.8, noise([1800, 300], seconds / 2)))
    return [math.tanh(2 * x) for x in body]


def scatter(count, seconds, grain):
    """`count` results of `grain()`, thinning out and fading over `seconds`."""
    moments = [(i + random.random()) / count for i in range(count)]
    return mix(*[(seconds * moment**1.5, 1 - 0.8 * moment, grain()) for moment in moments])


def rubble(count, seconds):
    return scatter(count, seconds, lambda: noise(random.uniform(500, 2400), 0.05, sharpness=5))


def bubbles(count, seconds):
    def bubble():
        pitch = random.uniform(400, 1100)
        return tone([pitch, pitch * 2], 0.06)

    return scatter(count, seconds, bubble)


def blast(pitch, seconds):
    roar = noise([pitch * 22, pitch * 5, pitch * 2], seconds)
    return mix((0, 0.8, thud(pitch, seconds / 2)), (0, 1, roar), (0.08, 0.2, rubble(10, seconds * 0.7)))


def voice(pitch, seconds, first, second, vibrato=0.0):
    """A vowel, given by its first two formants."""
    throat = oscillate(saw, pitch, seconds, vibrato)
    mouth = mix((0, 1, band(throat, first, 6)), (0, 0.5, band(throat, second, 8)), (0, 0.1, band(throat, 3100, 9)))
    return shape(mouth, 0.03, 0.7)


def sing(pitch, seconds):
    return voice(pitch, seconds, [500, 850, 850, 800], 1300, vibrato=0.015)


def bark(pitch):
    return voice([pitch * 0.8, pitch * 1.2, pitch * 0.7], 0.17, [600, 850, 450], [1300, 1000])


# Sounds start at their moment of impact or a short swing before it, since animations cue them on the hit.
EFFECTS = {
    "Click": lambda: mix((0, 1, tone([700, 1100], 0.05, 3)), (0, 0.2, noise(3500, 0.012))),
    "Like": lambda: mix((0, 1, tone([350, 900], 0.07)), (0.05, 0.6, bell(1175, 0.2)), (0.12, 0.6, bell(1760, 0.3))),
    "Attack": lambda: mix((0, 0.6, whoosh([900, 4200], 0.09)), (0.06, 0.9, thud(150, 0.17)),
                          (0.06, 0.6, noise([4500, 1800], 0.16))),
    "Waterball": lambda: mix((0, 0.8, tone([200, 700], 0.11)), (0.07, 0.9, noise([1200, 3800, 2200], 0.45, attack=0.02)),
                             (0.1, 0.6, bubbles(12, 0.5))),
    "Fireball": lambda: mix((0, 0.7, whoosh([300, 1600], 0.2)), (0.13, 1, blast(80, 0.7)),
                            (0.18, 0.35, scatter(22, 0.6, lambda: noise(4200, 0.008)))),
    "Thunder": lambda: mix((0, 0.4, tone([2400, 160, 900, 90], 0.14, 1, saw)),
                           (0, 1, scatter(9, 0.22, lambda: noise([5000, 1200], 0.09))),
                           (0.08, 0.9, scatter(7, 0.6, lambda: noise([520, 110], 0.7, attack=0.02)))),
    "Singing": lambda: mix((0, 0.9, sing(440, 0.2)), (0.18, 0.9, sing(554, 0.2)), (0.36, 0.9, sing(740, 0.2)),
                           (0.54, 1, sing(659, 0.6)), (0.54, 0.5, sing(440, 0.6)), (0.54, 0.2, bell(2637, 0.6))),
    "ThrowStone": lambda: mix((0, 0.5, whoosh([1600, 700], 0.16)), (0.14, 1, tone([820, 560], 0.07, 4)),
                              (0.14, 0.7, thud(190, 0.1)), (0.24, 0.3, rubble(3, 0.2))),
    "Slap": lambda: mix((0, 0.25, whoosh([1200, 3000], 0.05)), (0.04, 1, noise([3200, 1700], 0.13, 5)),
                        (0.04, 0.5, tone([520, 260], 0.05))),
    "Punch_1": lambda: mix((0, 0.3, whoosh([500, 1500], 0.06)), (0.04, 1, thud(120, 0.18))),
    "Punch_2": lambda: mix((0, 0.4, whoosh([300, 1300], 0.09)), (0.07, 1, thud(85, 0.32)), (0.07, 0.6, noise(2200, 0.1))),
    "Seal_Mermay_Attack": lambda: mix((0, 0.8, voice([520, 880, 784], 0.36, [400, 800], [900, 1400], vibrato=0.03)),
                                      (0.2, 0.6, noise([1500, 4000], 0.4, attack=0.03)), (0.25, 0.5, bubbles(8, 0.4)),
                                      (0.3, 0.3, bell(1568, 0.5))),
    "Seal_Attack": lambda: mix((0, 0.9, bark(260)), (0.19, 1, bark(300)), (0.3, 0.7, noise([2400, 900], 0.14))),
    "Rabbit_Warrior_Attack": lambda: mix((0, 0.35, tone([900, 1700], 0.07)), (0.02, 0.7, whoosh([1200, 5000], 0.12)),
                                         (0.12, 0.5, bell(1870, 0.35)), (0.12, 0.4, bell(2490, 0.3)),
                                         (0.12, 0.7, thud(170, 0.12))),
    "Rabbit_Archer_Attack": lambda: mix((0, 0.8, band(tone([260, 196, 190], 0.25, 4, saw), [2200, 400], 2)),
                                        (0.03, 0.5, whoosh([4500, 2200], 0.18)), (0.2, 0.9, thud(240, 0.09))),
    "Donate_Money": lambda: mix((0, 0.5, noise(3000, 0.04)), (0.03, 0.8, bell(1568, 0.5)), (0.1, 0.8, bell(1976, 0.5)),
                                (0.17, 0.9, bell(2349, 0.6)),
                                (0.15, 0.4, scatter(10, 0.5, lambda: bell(random.uniform(3000, 4400), 0.09)))),
    "Bat_Attack": lambda: mix(*[(0.07 * i, 0.7, whoosh([900, 350], 0.06)) for i in range(4)],
                              (0.05, 0.35, tone([2200, 3300, 2000], 0.09, 1)),
                              (0.17, 0.4, tone([2500, 3600, 1800], 0.12, 1)), (0.29, 0.8, thud(220, 0.09))),
    "DropBomb1": lambda: mix((0, 0.3, tone([2000, 900], 0.25, 0.4)), (0.22, 1, blast(90, 0.6))),
    "DropBomb2": lambda: blast(110, 0.55),
    "DropBomb3": lambda: mix((0, 1, blast(62, 1.1)), (0.1, 0.5, blast(85, 0.7))),
    "Hello": lambda: mix((0, 0.15, noise(1900, 0.08, 1, attack=0.03)), (0.04, 0.9, voice([440, 494], 0.15, 620, [2100, 1700])),
                         (0.16, 1, voice([560, 660, 587, 523], 0.36, [380, 620, 520, 420], [1500, 1050, 900, 800]))),
    "ThrowRock1_1": lambda: mix((0, 0.6, rubble(9, 0.2)), (0, 0.4, thud(90, 0.15)), (0.08, 1, whoosh([200, 850, 400], 0.38))),
    "ThrowRock1_2": lambda: mix((0, 1, thud(95, 0.3)), (0.02, 0.6, rubble(14, 0.45))),
    "ThrowRock2": lambda: mix((0, 0.5, whoosh([700, 220], 0.15)), (0.12, 1, thud(62, 0.5)), (0.34, 0.5, thud(80, 0.25)),
                              (0.12, 0.6, noise([700, 120], 0.9)), (0.14, 0.6, rubble(24, 0.75))),
}


def render_effect(name):
    random.seed(name)
    sound = sox(mix((0, 0.5, EFFECTS[name]())), 1, "highpass", 50, "lowpass", 9000, "pad", 0, 0.12, "reverb", 15, 50, 30)
    sound = shape(sound, 0.0005, 0.2)
    window = RATE // 10
    loudest = max((sound[i : i + window] for i in range(0, len(sound) - window, window // 4)), key=rms)
    write(name, master(sound, INTERFACE_LEVELS.get(name, EFFECT_LEVEL), loudest), 1)


def main():
    jobs = {score.stem: (render_loop, score) for score in sorted(HERE.glob("loops/*.abc"))}
    jobs |= {score.stem: (render_jingle, score) for score in sorted(HERE.glob("jingles/*.abc"))}
    jobs |= {name: (render_effect, name) for name in EFFECTS}
    for name in sys.argv[1:] or jobs:
        if name not in jobs:
            sys.exit(f"No such sound: {name}")
        render, source = jobs[name]
        render(source)


if __name__ == "__main__":
    main()
