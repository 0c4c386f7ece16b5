#!/usr/bin/env python3
"""Kills the real game with SIGKILL while it saves, again and again on the same save.

Each round starts the game and asks it to quit, which writes both records. strace holds up every
system call of those writes, and the kill comes during one of them, picked at random. After it, the
records must be whole, the progress must be what it was, and the next start must log no damage.

Needs strace, and `poyorin` and `playtest` in the build folder.
"""

import argparse
import collections
import json
import os
import random
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

CALLS = "openat,write,fdatasync,rename"
HOLD_SECONDS = 0.02
# What nobody changes without playing. The order of the comics is drawn once for each save.
PROGRESS = ("money", "nowLevel", "tableCount", "hasStory", "finishFirstStory", "mangaIndex")
FIRST_VISIT = """
await viewer/skip
wait 2
tap viewer/skip
wait 1
tap tutorial/next 5
tap table0/plate
wait 30
"""


class Damage(Exception):
    pass


class Soak:
    def __init__(self, build, scratch):
        self.build = build
        self.scratch = scratch
        self.data = scratch / "data"
        self.progress = self.playtest(self.data, FIRST_VISIT, seed=2)
        self.copies = sorted(self.data.glob("files/*Data_*"))

    def playtest(self, folder, script, seed):
        """Plays a script on the save in `folder` and returns the progress."""
        command = [self.build / "playtest", "--data-dir", folder, "--seed", str(seed), "run", "-"]
        if not script:
            command += ["--scene", "fieldSean"]
        result = subprocess.run(command, input=script, capture_output=True, text=True, check=False)
        if result.returncode != 0:
            raise Damage(f"playtest failed:\n{result.stdout}{result.stderr}")
        save = json.loads(result.stdout.splitlines()[-1])["saveData"]
        return {name: save[name] for name in PROGRESS}

    def play(self, kill_after=None):
        """Runs the game until that many calls are done, or to its end. Returns the calls done."""
        paths = [option for copy in self.copies for option in ("-P", f"{copy}.new")]
        hold = f"inject={CALLS}:delay_enter={HOLD_SECONDS}s"
        reading, writing = os.pipe()
        # With -D the game is the child, and strace merely looks on.
        command = ["strace", "-D", "-f", "--seccomp-bpf", "-qq", "-o", f"/dev/fd/{writing}", *paths]
        command += ["-e", f"trace={CALLS}", "-e", "signal=none", "-e", hold, self.build / "poyorin"]
        command += ["--data-dir", self.data, "--offline", "--scene", "fieldSean"]
        drivers = {"SDL_VIDEODRIVER": "offscreen", "SDL_AUDIODRIVER": "dummy"}
        done = []
        with (
            open(self.scratch / "log", "w", encoding="utf-8") as log,
            open(reading, encoding="utf-8") as trace,
            subprocess.Popen(
                command, env=os.environ | drivers, stderr=log, pass_fds=[writing]
            ) as game,
        ):
            os.close(writing)
            for line in trace:
                if not (call := re.search(r"(\w+)(\(| resumed>).* = \d+", line)):
                    continue
                done.append(call[1])
                if len(done) == 1:
                    game.terminate()
                if len(done) == kill_after:
                    time.sleep(random.uniform(0, HOLD_SECONDS))
                    game.kill()
        if not done or game.returncode not in (0, -signal.SIGKILL):
            raise Damage(f"the game ended with {game.returncode} after {len(done)} calls")
        return done

    def check(self):
        log = (self.scratch / "log").read_text(encoding="utf-8")
        if re.search(r" error: | warning: .*save", log):
            raise Damage(f"the game logged:\n{log}")
        if missing := [copy.name for copy in self.copies if not copy.exists()]:
            raise Damage(f"{missing} went missing")

        # Loading a copy leaves the real folder, half-written files and all, to the next start.
        trial = self.scratch / "trial"
        shutil.rmtree(trial, ignore_errors=True)
        shutil.copytree(self.data / "files", trial / "files")
        progress = self.playtest(trial, "", seed=3)
        if set_aside := list(trial.glob("files/*.damaged*")):
            raise Damage(f"{[path.name for path in set_aside]} could not be read")
        if progress != self.progress:
            raise Damage(f"the progress went from {self.progress} to {progress}")


def run(soak, kills):
    calls = len(soak.play())
    soak.check()
    landed = collections.Counter()
    for _ in range(kills):
        done = soak.play(kill_after=random.randrange(1, calls))
        landed["too late" if len(done) == calls else f"after {done[-1]}"] += 1
        soak.check()
    soak.play()
    soak.check()

    inside = kills - landed["after rename"] - landed["too late"]
    print(f"{kills} kills, {inside} of them with a file half replaced: {dict(landed)}")
    print(f"Every start found whole records and {soak.progress}")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("build", type=Path, help="the build folder")
    parser.add_argument("--kills", type=int, default=200)
    options = parser.parse_args()
    scratch = Path(tempfile.mkdtemp(prefix="poyorin-soak-")).resolve()
    try:
        run(Soak(options.build.resolve(), scratch), options.kills)
    except Damage as damage:
        sys.exit(f"Failed, with the evidence in {scratch}: {damage}")
    shutil.rmtree(scratch)


if __name__ == "__main__":
    main()
