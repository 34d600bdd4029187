#!/usr/bin/env python3
"""Plays `playtest career` on many seeds and tabulates what the campaign's tuning is judged by.

    scripts/careers.py run DIR SEEDS...     e.g. scripts/careers.py run /tmp/tuned 1-21
    scripts/careers.py table DIR|LOG...

`run` copies the release playtest, its baked files and the assets into DIR/game, so that a rebuild or an edited
tuning file leaves the careers in play as they were, then plays a career for each seed, JOBS (7) at a time under
`nice`, each up to RUNS runs (100) or until it has won chapter THROUGH (60), into DIR/SEED.log, and prints the table.
`table` prints it for logs played before.

A row is one seed: the last chapter won, the first tries won in chapters 1-20, the chapters of the first THROUGH that
took five tries or more and those that took three or four, each climax's lost tries over its tries, the won runs of
chapters 21 to THROUGH whose last fight ended at full health, and the run in which the first area fell. Every
AREA_CHAPTERS-th chapter (10) is an area's climax.
"""
import collections
import json
import os
import pathlib
import re
import shutil
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

ROOT = pathlib.Path(__file__).resolve().parent.parent
RUNS = int(os.environ.get('RUNS', 100))
THROUGH = int(os.environ.get('THROUGH', 60))
JOBS = int(os.environ.get('JOBS', 7))
AREA_CHAPTERS = int(os.environ.get('AREA_CHAPTERS', 10))


def seeds_of(words):
    seeds = []
    for word in words:
        first, _, last = word.partition('-')
        seeds += range(int(first), int(last or first) + 1)
    return seeds


def play(game, folder, seed):
    log = folder / f'{seed}.log'
    with open(log, 'w') as out:
        code = subprocess.call(['nice', '-n', '5', str(game / 'playtest'), 'career', '--runs', str(RUNS),
                                '--through', str(THROUGH), '--seed', str(seed)], stdout=out, stderr=subprocess.STDOUT)
    print(f'seed {seed}: exit {code}', file=sys.stderr, flush=True)
    return log


def run(folder, words):
    folder = pathlib.Path(folder)
    game = folder / 'game'
    if game.exists():
        shutil.rmtree(game)
    game.mkdir(parents=True)
    shutil.copy2(ROOT / 'build/release/playtest', game)
    shutil.copytree(ROOT / 'build/release/baked', game / 'baked')
    shutil.copytree(ROOT / 'assets', game / 'assets')
    with ThreadPoolExecutor(JOBS) as pool:
        logs = list(pool.map(lambda seed: play(game, folder, seed), seeds_of(words)))
    table(logs)


def runs_of(log):
    lines = (line for line in open(log, errors='replace') if line.startswith('{"chapter"'))
    return [json.loads(line) for line in lines]


def stats(runs):
    climax = collections.defaultdict(lambda: [0, 0])
    tries = collections.Counter()
    first = {}
    full = [0, 0]
    area = next((n for n, r in enumerate(runs, 1) if r['chapter'] == AREA_CHAPTERS and r['result'] == 'won'), None)
    for r in runs:
        chapter, won = r['chapter'], r['result'] == 'won'
        if chapter < 1 or chapter > THROUGH:
            continue
        tries[chapter] += 1
        first.setdefault(chapter, won)
        if chapter % AREA_CHAPTERS == 0:
            climax[chapter][0] += not won
            climax[chapter][1] += 1
        if won and chapter > 20:
            full[0] += r['health'] >= 0.995
            full[1] += 1
    return {'won': max((r['chapter'] for r in runs if r['result'] == 'won'), default=0),
            'first': [sum(first.get(c, False) for c in range(1, 21)), sum(c in first for c in range(1, 21))],
            'five': [c for c in sorted(tries) if tries[c] >= 5],
            'three': [c for c in sorted(tries) if 3 <= tries[c] <= 4],
            'climax': climax, 'full': full, 'area': area}


def table(logs):
    def seed(log):
        return int(re.findall(r'(\d+)\.log$', str(log))[0])

    logs = sorted(logs, key=seed)
    total = {'first': [0, 0], 'full': [0, 0], 'climax': collections.defaultdict(lambda: [0, 0]), 'five': [],
             'three': 0, 'areas': []}
    print(f'{"seed":>4} {"won to":>6} {"1st 1-20":>8}  {"5+ tries":<16} {"3-4 tries":<24} {"climaxes lost/tries":<40}'
          f' {"full 21-":>8} {"area 1":>6}')
    for log in logs:
        s = stats(runs_of(log))
        climaxes = ' '.join(f'{c}:{lost}/{n}' for c, (lost, n) in sorted(s['climax'].items()))
        print(f'{seed(log):>4} {s["won"]:>6} {s["first"][0]:>4}/{s["first"][1]:<3}  {str(s["five"]):<16}'
              f' {str(s["three"]):<24} {climaxes:<40} {s["full"][0]:>3}/{s["full"][1]:<4} {str(s["area"]):>6}')
        for key in ('first', 'full'):
            total[key] = [a + b for a, b in zip(total[key], s[key])]
        for c, (lost, n) in s['climax'].items():
            total['climax'][c][0] += lost
            total['climax'][c][1] += n
        total['five'] += [(seed(log), c) for c in s['five']]
        total['three'] += len(s['three'])
        total['areas'].append(s['area'])
    lost = sum(v[0] for v in total['climax'].values())
    tried = sum(v[1] for v in total['climax'].values())
    print(f'{len(logs)} seeds: first tries won in 1-20 {total["first"][0]}/{total["first"][1]}; climaxes lost '
          f'{lost}/{tried} ({lost / max(tried, 1):.0%}); chapters of 5+ tries {len(total["five"])} '
          f'{total["five"]}; of 3-4 tries {total["three"]}; won runs of 21-{THROUGH} at full health '
          f'{total["full"][0]}/{total["full"][1]}')
    print('each climax: ' + ', '.join(f'{c} {v[0]}/{v[1]}' for c, v in sorted(total['climax'].items())))
    areas = [a for a in total['areas'] if a is not None]
    if areas:
        print(f'the first area fell in run {min(areas)} to {max(areas)}')


def main(words):
    if len(words) >= 2 and words[0] == 'run':
        return run(words[1], words[2:])
    if len(words) >= 2 and words[0] == 'table':
        paths = [pathlib.Path(w) for w in words[1:]]
        logs = [log for p in paths for log in (sorted(p.glob('*.log')) if p.is_dir() else [p])]
        return table(logs)
    sys.exit(__doc__)


if __name__ == '__main__':
    main(sys.argv[1:])
