#!/usr/bin/env python3
"""Plays GTP engines against each other and prints one line per game and a summary.

Example, gogame against GNU Go at level 1, ten games with alternating colours:

    tools/gtp_referee.py --games 10 \\
        "build/gogame --gtp" "gnugo --mode gtp --level 1"

Each game starts with clear_board (and komi) on both engines.  The engine to
move is asked for genmove and its move is passed to the other with play; a
move the other refuses ends the game as illegal.  A game ends after two
passes in a row, a resignation, an illegal move, an engine error or the move
limit; it is then scored by the final_score of the scoring engine (the second
by default).  With --check-stones both engines' list_stones must agree after
every move.  Only the Python standard library is used.
"""

import argparse
import os
import selectors
import shlex
import statistics
import subprocess
import sys
import time


class GtpError(Exception):
    """An engine answered with a failure, broke the protocol or stopped."""


class Engine:
    """One GTP engine in a child process."""

    def __init__(self, command, timeout):
        self.command = command
        self.timeout = timeout
        self.proc = subprocess.Popen(
            shlex.split(command),
            stdin=subprocess.PIPE,
            stdout=subprocess.PIPE,
            stderr=None,
        )
        self.buffer = b""
        self.selector = selectors.DefaultSelector()
        self.selector.register(self.proc.stdout, selectors.EVENT_READ)
        self.name = command.split()[0]
        try:
            self.name = os.path.basename(shlex.split(command)[0])
            self.name = self.send("name") or self.name
        except GtpError:
            pass
        self.genmove_times = []

    def read_response(self):
        """Reads one response: the lines up to the first empty line."""
        deadline = time.monotonic() + self.timeout
        while b"\n\n" not in self.buffer.replace(b"\r", b""):
            left = deadline - time.monotonic()
            if left <= 0 or not self.selector.select(left):
                raise GtpError(f"{self.name}: no answer within {self.timeout} s")
            chunk = os.read(self.proc.stdout.fileno(), 65536)
            if not chunk:
                raise GtpError(f"{self.name}: the engine stopped")
            self.buffer += chunk
        clean = self.buffer.replace(b"\r", b"")
        end = clean.index(b"\n\n")
        text, self.buffer = clean[:end].decode("utf-8", "replace"), clean[end + 2:]
        return text

    def send(self, command):
        """Sends a command and returns the text of a success answer."""
        try:
            self.proc.stdin.write((command + "\n").encode())
            self.proc.stdin.flush()
        except (BrokenPipeError, OSError) as e:
            raise GtpError(f"{self.name}: cannot write: {e}")
        text = self.read_response().lstrip("\n")
        if text.startswith("?"):
            raise GtpError(f"{self.name}: {command}: {text[1:].strip()}")
        if not text.startswith("="):
            raise GtpError(f"{self.name}: {command}: not a GTP answer: {text[:60]!r}")
        return text[1:].strip()

    def genmove(self, colour):
        start = time.monotonic()
        move = self.send(f"genmove {colour}")
        self.genmove_times.append(time.monotonic() - start)
        return move

    def stones(self):
        return (set(self.send("list_stones black").upper().split()),
                set(self.send("list_stones white").upper().split()))

    def close(self):
        try:
            self.send("quit")
        except GtpError:
            pass
        try:
            self.proc.stdin.close()
        except OSError:
            pass
        try:
            self.proc.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            self.proc.wait()


def sgf_point(move):
    """The SGF letters of a GTP vertex ("" for a pass)."""
    if move.lower() == "pass":
        return ""
    col = "ABCDEFGHJKLMNOPQRST".index(move[0].upper())
    row = int(move[1:])
    return "abcdefghijklmnopqrs"[col] + "abcdefghijklmnopqrs"[19 - row]


def play_game(black, white, args, number):
    """Plays one game; returns a dict describing it."""
    players = {"b": black, "w": white}
    for e in (black, white):
        e.send("boardsize 19")
        e.send("clear_board")
        e.send(f"komi {args.komi}")
    moves = []
    result = {"number": number, "black": black.name, "white": white.name, "moves": 0,
              "end": "", "score": "", "illegal": None, "error": None}
    colour, passes = "b", 0
    first_timed = {e: len(e.genmove_times) for e in (black, white)}
    if args.handicap >= 2:
        stones = black.send(f"fixed_handicap {args.handicap}")
        white.send(f"fixed_handicap {args.handicap}")
        moves.append(("AB", stones.split()))
        colour = "w"
    while True:
        if len([m for m in moves if m[0] in "bw"]) >= args.max_moves:
            result["end"] = "move limit"
            break
        mover, other = players[colour], players["w" if colour == "b" else "b"]
        try:
            move = mover.genmove(colour)
        except GtpError as e:
            result["error"] = str(e)
            result["end"] = "engine error"
            break
        if move.lower() == "resign":
            result["end"] = "resignation"
            result["score"] = ("W" if colour == "b" else "B") + "+R"
            break
        try:
            other.send(f"play {colour} {move}")
        except GtpError as e:
            result["illegal"] = f"{mover.name} {colour.upper()} {move} (move {len(moves) + 1}): {e}"
            result["end"] = "illegal move"
            result["score"] = ("W" if colour == "b" else "B") + "+F"
            break
        moves.append((colour, move))
        if args.check_stones:
            try:
                if black.stones() != white.stones():
                    result["error"] = f"the engines' stones differ after {colour.upper()} {move}"
                    result["end"] = "rules disagree"
                    break
            except GtpError as e:
                result["error"] = str(e)
                result["end"] = "engine error"
                break
        passes = passes + 1 if move.lower() == "pass" else 0
        if passes >= 2:
            result["end"] = "two passes"
            break
        colour = "w" if colour == "b" else "b"
    result["moves"] = len([m for m in moves if m[0] in "bw"])
    result["medians"] = [(e.name, statistics.median(e.genmove_times[first_timed[e]:]))
                         for e in (black, white) if len(e.genmove_times) > first_timed[e]]
    if not result["score"] and result["end"] != "engine error":
        try:
            result["score"] = args.scorer_engine.send("final_score")
        except GtpError as e:
            result["error"] = str(e)
    if args.sgf_dir:
        write_sgf(args, number, black.name, white.name, moves, result)
    return result


def write_sgf(args, number, black, white, moves, result):
    """Writes the game as an SGF file in args.sgf_dir."""
    os.makedirs(args.sgf_dir, exist_ok=True)
    parts = [f"(;GM[1]FF[4]SZ[19]KM[{args.komi}]PB[{black}]PW[{white}]RE[{result['score']}]"]
    for colour, move in moves:
        if colour == "AB":
            parts.append("AB" + "".join(f"[{sgf_point(m)}]" for m in move))
        else:
            parts.append(f";{colour.upper()}[{sgf_point(move)}]")
    parts.append(")\n")
    with open(os.path.join(args.sgf_dir, f"game{number:03d}.sgf"), "w") as f:
        f.write("".join(parts))


def winner_of(score):
    """The colour letter that won, "" for a draw or no result."""
    score = score.strip().upper()
    return score[0] if score[:2] in ("B+", "W+") else ""


def main():
    parser = argparse.ArgumentParser(description="Plays GTP engines against each other.")
    parser.add_argument("engine1", help="command line of the first engine (Black in game 1)")
    parser.add_argument("engine2", help="command line of the second engine")
    parser.add_argument("--games", type=int, default=1)
    parser.add_argument("--no-alternate", dest="alternate", action="store_false",
                        help="the first engine plays Black in every game")
    parser.add_argument("--max-moves", type=int, default=400)
    parser.add_argument("--komi", type=float, default=7.5)
    parser.add_argument("--handicap", type=int, default=0)
    parser.add_argument("--scorer", type=int, choices=(1, 2), default=2,
                        help="the engine whose final_score scores the games")
    parser.add_argument("--check-stones", action="store_true",
                        help="compare both engines' list_stones after every move")
    parser.add_argument("--sgf-dir", help="write each game as an SGF file here")
    parser.add_argument("--timeout", type=float, default=600.0,
                        help="seconds an engine may take for one answer")
    args = parser.parse_args()

    engines = [Engine(args.engine1, args.timeout), Engine(args.engine2, args.timeout)]
    if engines[0].name == engines[1].name:
        engines[0].name += " 1"
        engines[1].name += " 2"
    args.scorer_engine = engines[args.scorer - 1]
    wins = [0, 0]
    draws = unscored = illegal = errors = 0
    try:
        for n in range(1, args.games + 1):
            first_black = not args.alternate or n % 2 == 1
            black, white = (engines[0], engines[1]) if first_black else (engines[1], engines[0])
            r = play_game(black, white, args, n)
            w = winner_of(r["score"])
            if w:
                wins[engines.index(black if w == "B" else white)] += 1
            elif r["score"].strip() == "0":
                draws += 1
            else:
                unscored += 1
            illegal += r["illegal"] is not None
            errors += r["error"] is not None
            line = (f"game {n}: {black.name} (B) vs {white.name} (W): "
                    f"{r['score'] or 'no result'}, {r['moves']} moves, {r['end']}")
            if r["medians"]:
                line += "; genmove median " + ", ".join(
                    f"{name} {t * 1000:.1f} ms" for name, t in r["medians"])
            if r["illegal"]:
                line += f"; illegal: {r['illegal']}"
            if r["error"]:
                line += f"; error: {r['error']}"
            print(line, flush=True)
    finally:
        for e in engines:
            e.close()
    print(f"summary: {args.games} games; {engines[0].name} won {wins[0]}, "
          f"{engines[1].name} won {wins[1]}, drawn {draws}, unscored {unscored}; "
          f"illegal moves {illegal}; engine errors {errors}")
    for e in engines:
        if e.genmove_times:
            print(f"genmove {e.name}: median {statistics.median(e.genmove_times) * 1000:.1f} ms, "
                  f"max {max(e.genmove_times) * 1000:.1f} ms over {len(e.genmove_times)} moves")
    return 1 if illegal or errors else 0


if __name__ == "__main__":
    sys.exit(main())
