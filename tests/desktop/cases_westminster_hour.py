"""Desktop case for the hour in Westminster mode, as the sound server plays
it: the four changes at their even beat, the hour's strokes two seconds
apart, and nothing chopped: no bell that rings is cut off, neither at the
chime's cut nor where a stroke is struck again.

Registered into desktop_cases.CASES by register(); the shared helpers come
from there, so that each case reads as the others do."""

import array
import itertools
import math
import os
import re
import time

from desktop_session import (RATE, Session, check, check_timing, log, wait_for,
                             write_settings)

h = None  # the harness module, desktop_cases

# The chime recording's rate and the sample at which each change ends, as
# the program's core/SoundFiles.h gives them; read from there, so that the
# case follows the recording.
SOUND_FILES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "core",
                           "SoundFiles.h")

# Struck at 3 o'clock: three strokes, two seconds apart.
HOUR = 3
STROKE_SECONDS = 2.0
# Onsets are found in 5 ms windows; a stroke's onset within two windows of
# its beat is on it. The changes are judged against the first stroke heard,
# so the start's latency does not count.
WINDOW = RATE * 5 // 1000
BEAT_TOLERANCE = 0.012
STROKE_TOLERANCE = 0.100
# A new stroke's clang: the level of the sound's fast changes (its first
# difference) rises this far over its lowest of the 60 ms before.
ONSET_RISE_DB = 12.0
ONSET_LOOKBACK = 12
ONSET_REFRACTORY = 0.25
# A drop steeper than this from one 5 ms window to the next chops a ringing
# bell. Windows under the floor are the end of a sound's own fade.
MOST_DROP_DB = 20.0
FLOOR_DB = -70.0
# A silence the sound falls onto from no more than this far under its level
# is a dropout (the ones seen were within 3.5 dB, cuts 8.7 dB and more)
DROPOUT_LEVEL_DB = -5.0
# ... or one after which the sound goes on within this of its level.
DROPOUT_RESUME_DB = 4.0
# How long the last stroke may ring after the hour's strokes, at most.
RING_OUT_LIMIT = 30.0


def chime_layout():
    """The chime's rate and its change ends, from the program's own header."""
    with open(SOUND_FILES) as header:
        text = header.read()
    rate = int(re.search(r"kChimeSampleRate\s*=\s*(\d+)", text).group(1))
    ends = [int(v) for v in
            re.search(r"kChimeChangeEnds\{([\d,\s]+)\}", text).group(1).replace(" ", "").split(",")]
    return rate, ends


def expected_chime_onsets(rate, ends):
    """Where the strokes of the hour's chime fall, relative to its first:
    the changes come at the period of the first change's span, each of four
    strokes at a seventh of it (three notes, a fourth held for two, a rest
    of two), as the cut positions are laid out."""
    period = ends[0] / rate
    beat = period / 7.0
    return [c * period + k * beat for c in range(len(ends)) for k in range(4)]


def levels_db(samples, transform=None):
    """The RMS level in dB of full scale of each 5 ms window."""
    levels = []
    for start in range(0, len(samples) - WINDOW + 1, WINDOW):
        chunk = samples[start:start + WINDOW]
        if transform:
            chunk = transform(chunk)
        energy = sum(v * v for v in chunk) / len(chunk)
        levels.append(10 * math.log10(energy) - 20 * math.log10(32768) if energy else -200.0)
    return levels


def first_difference(chunk):
    return [b - a for a, b in zip(chunk, chunk[1:])]


def onsets(samples):
    """The frames at which a bell is struck: where the bright part of the
    sound jumps up, however loud the bells ringing on beneath."""
    bright = levels_db(samples, first_difference)
    found = []
    for i in range(len(bright)):
        if bright[i] < FLOOR_DB + 20:
            continue
        if i and bright[i] - min(bright[max(0, i - ONSET_LOOKBACK):i]) < ONSET_RISE_DB:
            continue
        at = i * WINDOW
        if found and at - found[-1] < ONSET_REFRACTORY * RATE:
            continue
        found.append(at)
    return found


def rms(samples):
    return math.sqrt(sum(v * v for v in samples) / len(samples)) if samples else 0.0


def is_dropout(samples, zero, end):
    """Whether the silence from frame `zero` to `end` is the server running
    short: the sound stops onto it at its level, where a cut fades out first
    (a 5 ms fade's last half is 9 dB down on the sound before it), or it
    goes on after it at the level it left, where after a cut only a new
    stroke, louder, breaks the silence."""
    last = rms(samples[max(0, zero - WINDOW // 2):zero])
    before = rms(samples[max(0, zero - 3 * WINDOW // 2):max(0, zero - WINDOW // 2)])
    after = rms(samples[end:end + WINDOW])
    if before <= 32 or last == 0 or after == 0:
        return False
    return (20 * math.log10(last / before) >= DROPOUT_LEVEL_DB
            or abs(20 * math.log10(after / before)) <= DROPOUT_RESUME_DB)


def zero_runs(samples, shortest=32):
    """The runs of digital silence, as (start, end) frames."""
    runs = []
    start = None
    for i, v in enumerate(samples):
        if v == 0:
            if start is None:
                start = i
        elif start is not None:
            if i - start >= shortest:
                runs.append((start, i))
            start = None
    if start is not None and len(samples) - start >= shortest:
        runs.append((start, len(samples)))
    return runs


def squeeze_dropouts(samples):
    """The recording without the silences a loaded server let in: the
    program's own timeline, and how many there were."""
    kept = array.array("h")
    last = 0
    count = 0
    for start, end in zero_runs(samples):
        if end < len(samples) and is_dropout(samples, start, end):
            kept.extend(samples[last:start])
            last = end
            count += 1
    kept.extend(samples[last:])
    return kept, count


def drops(samples):
    """Every fall of more than MOST_DROP_DB within 5 ms, as (frame, dB): the
    level of a 5 ms window against that of the window 5 ms later, the
    windows a millisecond apart, so that no fall can straddle them."""
    step = RATE // 1000
    energy = [0]
    energy.extend(itertools.accumulate(v * v for v in samples))

    def level(at):
        mean = (energy[at + WINDOW] - energy[at]) / WINDOW
        return 10 * math.log10(mean) - 20 * math.log10(32768) if mean else -200.0

    found = []
    for at in range(0, len(samples) - 2 * WINDOW + 1, step):
        before = level(at)
        if before <= FLOOR_DB:
            continue
        after = level(at + WINDOW)
        if before - max(after, FLOOR_DB) > MOST_DROP_DB:
            if not found or at - found[-1][0] > WINDOW:
                found.append((at + WINDOW, before - after))
    return found


def record_samples(recorder, since):
    with recorder.lock:
        data = bytes(recorder.data[since * 2:])
    samples = array.array("h")
    samples.frombytes(data[:len(data) // 2 * 2])
    return samples


def judge(samples, rate, ends, dropouts):
    """Judges the hour's sound, the server's `dropouts` taken out."""
    found = onsets(samples)
    log("onsets at " + ", ".join(f"{f / RATE:.3f}" for f in found) + " s")
    check(len(found) == 4 * len(ends) + HOUR,
          f"{len(found)} strokes heard, expected {4 * len(ends)} in the chime and {HOUR}")

    falls = drops(samples)
    for frame, db in falls:
        log(f"the sound fell {db:.1f} dB within 5 ms at {frame / RATE:.3f} s")
    # A server that ran short may also have played a period only partly
    # filled, which no run of silence marks; only then can a loaded machine
    # account for a fall.
    (check_timing if dropouts else check)(
        not falls, f"the sound fell by {falls[0][1]:.1f} dB within 5 ms at "
                   f"{falls[0][0] / RATE:.3f} s: a ringing bell was chopped" if falls else "")

    chime = found[:4 * len(ends)]
    expected = expected_chime_onsets(rate, ends)
    offsets = [(f - chime[0]) / RATE - e for f, e in zip(chime, expected)]
    worst = max(offsets, key=abs)
    log(f"the chime's strokes lie within {worst * 1000:+.1f} ms of their beat")
    check_timing(abs(worst) <= BEAT_TOLERANCE,
                 f"a stroke of the chime came {worst * 1000:+.1f} ms off its beat")

    strokes = found[4 * len(ends):]
    gaps = [(b - a) / RATE for a, b in zip(strokes, strokes[1:])]
    log("the hour's strokes came " + ", ".join(f"{g:.3f}" for g in gaps) + " s apart")
    check(strokes[0] > chime[-1] + (ends[-1] - ends[-2]) / rate / 2,
          "the hour's first stroke came inside the last change")
    check_timing(all(abs(g - STROKE_SECONDS) <= STROKE_TOLERANCE for g in gaps),
                 f"the hour's strokes came {gaps} s apart, expected {STROKE_SECONDS} s")


def westminster_hour(context):
    """Westminster, started a few seconds before 3 o'clock: the hour's chime
    strikes its sixteen bells at the even beat the cut positions give, then
    three strokes come two seconds apart, and no bell is chopped: nowhere in
    the recording does the level fall more than 20 dB within 5 ms, but at
    the end of a sound's own fade."""
    rate, ends = chime_layout()
    with Session("westminster_hour", context.artifacts) as session:
        session.start()
        program_path = session.install_program(context.build_dir, context.program, sounds="test")
        profile = session.profile()
        write_settings(profile, h.returning_user({"Mode": "Clock"}))
        program, hour, since, _ = h.start_before(
            session, program_path, profile, h.utc(f"2026-12-16 {HOUR:02d}:00:00"),
            lead=h.START_LEAD)
        chime_seconds = ends[-1] / rate
        last_stroke = hour + chime_seconds + 2 * HOUR * STROKE_SECONDS

        # The last stroke has rung out once a second of silence follows it.
        def rung_out():
            if time.time() < last_stroke:
                return False
            with session.recorder.lock:
                tail = bytes(session.recorder.data[-2 * RATE:])
            return len(tail) == 2 * RATE and not any(tail)

        wait_for(rung_out, max(0.0, last_stroke - time.time()) + RING_OUT_LIMIT,
                 "the hour's last stroke to ring out", interval=0.5)
        samples, dropouts = squeeze_dropouts(record_samples(session.recorder, since))
        judge(samples, rate, ends, dropouts)
        check_timing(not dropouts, f"the server ran short {dropouts} times")
        program.check_running()


def register(harness):
    global h
    h = harness
    harness.case("westminster_hour")(westminster_hour)


