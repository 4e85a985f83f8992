#!/usr/bin/env python3
"""Check a .GAM game record file: byte layout and legality of the moves.

Usage: check_gam.py FILE [FILE ...]

For each file, prints "FILE: OK, N moves, C stones captured (by Black B,
by White W), P passes, H handicap stones" or an error message with the
line number.  The move count does not include handicap stones.  Exits with status 1 if any file has a fault.
"""

import sys

SIZE = 19
COLUMNS = "ABCDEFGHJKLMNOPQRST"
HEADER_KEYS = "EDWBKTRSAUNC"
MAX_VALUE = 79
MAX_COMMENT = 60
MAX_NUMBER = 999

HANDICAP = {
    2: ["Q16", "D4"],
    3: ["Q16", "D4", "Q4"],
    4: ["Q16", "D4", "Q4", "D16"],
    5: ["Q16", "D4", "Q4", "D16", "K10"],
    6: ["Q16", "D4", "Q4", "D16", "D10", "Q10"],
    7: ["Q16", "D4", "Q4", "D16", "D10", "Q10", "K10"],
    8: ["Q16", "D4", "Q4", "D16", "D10", "Q10", "K4", "K16"],
    9: ["Q16", "D4", "Q4", "D16", "D10", "Q10", "K4", "K16", "K10"],
}


class GamError(Exception):
    def __init__(self, line, message):
        super().__init__(message)
        self.line = line
        self.message = message


def split_lines(data):
    """Split bytes into lines. Accept CR LF or LF throughout, not mixed."""
    crlf = data.find(b"\r\n") >= 0
    lines = data.split(b"\n")
    if lines[-1] != b"":
        raise GamError(len(lines), "file does not end with a line end")
    lines.pop()
    out = []
    for i, line in enumerate(lines):
        if crlf:
            if not line.endswith(b"\r"):
                raise GamError(i + 1, "line end is LF, expected CR LF "
                               "as on the other lines")
            line = line[:-1]
        if b"\r" in line:
            raise GamError(i + 1, "stray CR")
        out.append(line)
    return out


def check_ascii(line_no, raw):
    for b in raw:
        if b < 0x20 or b > 0x7E:
            raise GamError(line_no, "non-printable or non-ASCII byte 0x%02X" % b)
    return raw.decode("ascii")


def parse_point(line_no, col, row_text):
    if col == "X":
        if row_text != " 0":
            raise GamError(line_no, "pass must be written 'X 0'")
        return None
    if col not in COLUMNS:
        raise GamError(line_no, "bad column letter %r" % col)
    if row_text[0] == " ":
        if not row_text[1].isdigit() or row_text[1] == "0":
            raise GamError(line_no, "bad row %r" % row_text)
    elif not (row_text.isdigit() and row_text[0] != "0"):
        raise GamError(line_no, "bad row %r" % row_text)
    row = int(row_text)
    if not 1 <= row <= SIZE:
        raise GamError(line_no, "row %d out of range" % row)
    return (COLUMNS.index(col), row - 1)


def point_name(p):
    return "%s%d" % (COLUMNS[p[0]], p[1] + 1)


class Board:
    def __init__(self):
        self.cells = {}
        self.ko_point = None  # point where a single-stone retake is banned

    @staticmethod
    def neighbours(p):
        x, y = p
        for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
            nx, ny = x + dx, y + dy
            if 0 <= nx < SIZE and 0 <= ny < SIZE:
                yield (nx, ny)

    def chain(self, p):
        colour = self.cells[p]
        stones = {p}
        libs = set()
        todo = [p]
        while todo:
            q = todo.pop()
            for n in self.neighbours(q):
                c = self.cells.get(n)
                if c is None:
                    libs.add(n)
                elif c == colour and n not in stones:
                    stones.add(n)
                    todo.append(n)
        return stones, libs

    def play(self, line_no, colour, p):
        """Play a stone; return the number of stones captured."""
        if p is None:
            self.ko_point = None
            return 0
        if p in self.cells:
            raise GamError(line_no, "point %s is occupied" % point_name(p))
        other = "W" if colour == "B" else "B"
        self.cells[p] = colour
        captured = set()
        for n in self.neighbours(p):
            if self.cells.get(n) == other and n not in captured:
                stones, libs = self.chain(n)
                if not libs:
                    captured |= stones
        if len(captured) == 1 and self.ko_point == p:
            del self.cells[p]
            raise GamError(line_no, "illegal ko retake at %s" % point_name(p))
        for q in captured:
            del self.cells[q]
        stones, libs = self.chain(p)
        if not libs:
            del self.cells[p]
            raise GamError(line_no, "suicide at %s" % point_name(p))
        # A ko can be retaken only if this stone captured exactly one stone
        # and now stands alone with exactly one liberty (the captured point).
        if len(captured) == 1 and len(stones) == 1 and len(libs) == 1:
            self.ko_point = next(iter(captured))
        else:
            self.ko_point = None
        return len(captured)


def check_header(lines):
    if not lines or not lines[0].startswith("s"):
        raise GamError(1, "file must begin with 's'")
    if len(lines) < 13:
        raise GamError(len(lines), "file too short for the 12 header lines")
    header = {}
    for i, key in enumerate(HEADER_KEYS):
        line_no = i + 1
        text = lines[i][1:] if i == 0 else lines[i]
        if len(text) < 3 or text[0] != key or text[1] != '"' or text[-1] != '"':
            raise GamError(line_no, 'expected header line %s"..."' % key)
        value = text[2:-1]
        for bad in '"()':
            if bad in value:
                raise GamError(line_no, "header value contains %r" % bad)
        if len(value) > MAX_VALUE:
            raise GamError(line_no, "header value longer than %d characters"
                           % MAX_VALUE)
        header[key] = value
    return header


def check_file(path):
    with open(path, "rb") as f:
        data = f.read()
    raw_lines = split_lines(data)
    lines = [check_ascii(i + 1, raw) for i, raw in enumerate(raw_lines)]
    header = check_header(lines)

    first = 12  # index of the first move line
    if first >= len(lines) or not lines[first].startswith("("):
        raise GamError(first + 1, "expected '(' after the header")
    if lines[-1] != ")":
        raise GamError(len(lines), "last line must be ')'")
    move_lines = lines[first:-1]
    if not move_lines:
        raise GamError(first + 1, "no move lines")
    move_lines[0] = move_lines[0][1:]
    if move_lines[0] == "":
        raise GamError(first + 1, "'(' must be followed by the first move line")

    moves = []
    for k, text in enumerate(move_lines):
        line_no = first + 1 + k
        if len(text) < 8:
            raise GamError(line_no, "move line shorter than 8 columns")
        if text[0] != "N":
            raise GamError(line_no, "move line must begin with 'N'")
        num_text = text[1:4]
        stripped = num_text.lstrip(" ")
        if not stripped.isdigit() or stripped[0] == "0" or \
                " " in stripped:
            raise GamError(line_no, "bad move number field %r" % num_text)
        number = int(stripped)
        if number > MAX_NUMBER:
            raise GamError(line_no, "move number above %d" % MAX_NUMBER)
        colour = text[4]
        if colour not in "BW":
            raise GamError(line_no, "colour must be 'B' or 'W'")
        point = parse_point(line_no, text[5], text[6:8])
        if len(text) > 8:
            if text[8] != " ":
                raise GamError(line_no, "column 9 must be a blank")
            comment = text[9:]
            if not comment.strip():
                raise GamError(line_no, "empty comment after blank")
            if len(comment) > MAX_COMMENT:
                raise GamError(line_no, "comment longer than %d characters"
                               % MAX_COMMENT)
            if "(" in comment or ")" in comment:
                raise GamError(line_no, "comment contains a parenthesis")
        moves.append((line_no, number, colour, point))

    # Handicap stones: leading Black moves numbered 1 (more than one).
    handicap = 0
    while handicap < len(moves) and moves[handicap][1] == 1 \
            and moves[handicap][2] == "B":
        handicap += 1
    if handicap == 1:
        handicap = 0
    if handicap:
        if handicap not in HANDICAP:
            raise GamError(moves[0][0], "bad number of handicap stones %d"
                           % handicap)
        for (line_no, _, _, point), want in zip(moves, HANDICAP[handicap]):
            if point is None or point_name(point) != want:
                raise GamError(line_no, "handicap stone should be %s" % want)
        expect_number, expect_colour = 2, "W"
        rest = moves[handicap:]
    else:
        expect_number, expect_colour = 1, "B"
        rest = moves
    for line_no, number, colour, _ in rest:
        if number != expect_number:
            raise GamError(line_no, "move number %d, expected %d"
                           % (number, expect_number))
        if colour != expect_colour:
            raise GamError(line_no, "colour %s, expected %s"
                           % (colour, expect_colour))
        expect_number += 1
        expect_colour = "W" if expect_colour == "B" else "B"

    board = Board()
    captures = {"B": 0, "W": 0}
    passes = 0
    for line_no, number, colour, point in moves:
        if point is None:
            passes += 1
        captures[colour] += board.play(line_no, colour, point)
    return {
        "moves": len(moves) - handicap,
        "handicap": handicap,
        "captures": captures,
        "passes": passes,
        "header": header,
        "board": board,
    }


def main(argv):
    if len(argv) < 2:
        print("usage: check_gam.py FILE [FILE ...]", file=sys.stderr)
        return 2
    status = 0
    for path in argv[1:]:
        try:
            r = check_file(path)
        except GamError as e:
            where = "line %d" % e.line if e.line else "file"
            print("%s: %s: error: %s" % (path, where, e.message))
            status = 1
            continue
        except OSError as e:
            print("%s: error: %s" % (path, e))
            status = 1
            continue
        c = r["captures"]
        print("%s: OK, %d moves, %d stones captured (by Black %d, "
              "by White %d), %d passes, %d handicap stones"
              % (path, r["moves"], c["B"] + c["W"], c["B"], c["W"],
                 r["passes"], r["handicap"]))
    return status


if __name__ == "__main__":
    sys.exit(main(sys.argv))
