#!/usr/bin/env python3
"""Finds the moves of level1_to_complete.script again when the level or the bike changes.

Rides level 1 through the headless game, a stretch at a time: from the moves found so far it tries
a lean either way or a moment off the throttle, after a few different waits and for a few
lengths, keeps the one that gets furthest without a crash, and goes on until the level is
complete. Prints the moves to put after the script's first throttle press.

    python3 tests/menus/scripts/find_level1_moves.py build/dev/app/throttle-yard
"""
import json
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPT = os.path.join(HERE, 'level1_to_complete.script')
THROTTLE = 'press Canvas/InGame/Throttle\n'
MOVES = {
    'back': ('press Canvas/InGame/LeanBack', 'release Canvas/InGame/LeanBack'),
    'front': ('press Canvas/InGame/LeanFront', 'release Canvas/InGame/LeanFront'),
    'coast': ('release Canvas/InGame/Throttle', 'press Canvas/InGame/Throttle'),
}


def ride(game, lead_in, moves, work, look=5.0):
    text = lead_in + ''.join(m + '\n' for m in moves)
    text += f'wait seconds {look}\nprint bikeX crash menuState\n'
    script = os.path.join(work, 'try.script')
    with open(script, 'w') as f:
        f.write(text)
    data = os.path.join(work, 'data')
    shutil.rmtree(data, ignore_errors=True)
    env = dict(os.environ, SDL_VIDEODRIVER='offscreen', SDL_AUDIODRIVER='dummy')
    out = subprocess.run([game, '--headless', '--data-dir', data, '--script', script],
                         capture_output=True, text=True, env=env).stdout
    lines = [l for l in out.splitlines() if l.startswith('{')]
    return json.loads(lines[-1]) if lines else None


def score(r):
    if r is None:
        return -1e9
    if r['menuState'] == 'LevelComplete':
        return 1e6
    return r['bikeX'] - (1000 if r['crash'] else 0)


def main():
    game = sys.argv[1] if len(sys.argv) > 1 else 'build/dev/app/throttle-yard'
    lead_in = open(SCRIPT).read().split(THROTTLE)[0] + THROTTLE
    found = []
    with tempfile.TemporaryDirectory() as work:
        for _ in range(16):
            best = None
            for wait in (0.2, 0.5, 0.8, 1.1, 1.4, 1.8, 2.2):
                for first, then in MOVES.values():
                    for hold in (0.2, 0.4, 0.7):
                        step = [f'wait seconds {wait}', first, f'wait seconds {hold}', then]
                        s = score(ride(game, lead_in, found + step, work))
                        if best is None or s > best[0]:
                            best = (s, step)
            found += best[1]
            if best[0] >= 1e6:
                print('\n'.join(found))
                return 0
    print('no way to the finish found', file=sys.stderr)
    return 1


if __name__ == '__main__':
    sys.exit(main())
