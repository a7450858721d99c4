#!/usr/bin/env python3
"""Runs the installed program from a shell as a user would: installs the
build into a temporary prefix, then checks the worked examples in both
forms, every notation (the C and Python texts evaluated row by row by the C
compiler and by Python), every way of writing a function through arguments
and standard input alike, standard-input batches whose output lines up with
their lines, --check's verdicts and statuses, every kind of bad input with
its status and message, and --help and --version without a display.
Usage: command_line_test.py BUILD_DIR [--fewer-files]; with --fewer-files,
a third of the random PLA files are tried."""

import os
import random
import shutil
import subprocess
import sys
import tempfile
import time

BUILD = sys.argv[1]
RANDOM_PLA_FILES = 16 if "--fewer-files" in sys.argv[2:] else 48
PREFIX = tempfile.mkdtemp()
failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL:", what)


def install():
    subprocess.run(["cmake", "--install", BUILD, "--prefix", PREFIX], check=True, stdout=subprocess.DEVNULL)
    return os.path.join(PREFIX, "bin", "boolean-simplifier")


PROGRAM = install()
# No display at all: the command line must never need one.
ENV = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}


def run(*args, stdin=b""):
    done = subprocess.run([PROGRAM, *args], input=stdin, capture_output=True, env=ENV, timeout=60)
    return done.returncode, done.stdout.decode("utf-8"), done.stderr.decode("utf-8", "replace")


# The worked examples: cells, sum of products, product of sums.
EXAMPLES = [
    ("01010111", "c + ab", "(a+c) (b+c)"),
    ("11100111", "ab + /a/b + ac + /a/c", "(/a+b+c) (a+/b+/c)"),
    ("01101001", "abc + a/b/c + /ab/c + /a/bc", "(/a+/b+c) (/a+b+/c) (a+/b+/c) (a+b+c)"),
    ("1111111111100111", "/a + bc + /b/c + bd + /b/d", "(/a+/b+c+d) (/a+b+/c+/d)"),
    ("0110", "a/b + /ab", "(/a+/b) (a+b)"),
    ("010?0101", "c", "c"),
    ("10", "/a", "/a"),
    ("00000000", "0", "0"),
    ("11111111", "1", "1"),
    ("????????", "0", "0"),
    ("0111", "a + b", "a+b"),
    ("0001", "ab", "(a) (b)"),
    ("1110", "/a + /b", "/a+/b"),
    ("01010100", "/ac + /bc", "(c) (/a+/b)"),
    ("1111101111111111", "a + /b + c + /d", "a+/b+c+/d"),
    ("???1", "1", "1"),
    ("?1111111", "1", "1"),
    ("00?00?00", "0", "0"),
    ("0000000001010101", "ad", "(a) (d)"),
    ("0000000001000000", "a/b/cd", "(a) (/b) (/c) (d)"),
    ("00", "0", "0"),
    ("11", "1", "1"),
    ("01", "a", "a"),
    ("0?", "0", "0"),
]


def test_examples():
    cells = [e[0] for e in EXAMPLES]
    for form, column in (([], 1), (["--pos"], 2)):
        status, out, err = run(*form, *cells)
        check(status == 0 and err == "", f"examples {form}: status {status}, {err!r}")
        check(out.splitlines() == [e[column] for e in EXAMPLES], f"examples {form}: {out!r}")
    # The same through standard input, with the spacing a person types.
    lines = "".join(e[0][:4] + "_" + e[0][4:] + "\n" if len(e[0]) > 4 else e[0] + "\n" for e in EXAMPLES)
    status, out, err = run("-", stdin=lines.encode())
    check(status == 0 and out.splitlines() == [e[1] for e in EXAMPLES], f"examples from standard input: {out!r} {err!r}")


def rows_of(cells):
    n = len(cells).bit_length() - 1
    return n, [[(r >> (n - 1 - i)) & 1 for i in range(n)] for r in range(len(cells))]


def random_tables(count, seed):
    r = random.Random(seed)
    tables = []
    for i in range(count):
        n = 1 + i % 8
        ones = r.random()
        tables.append("".join("?" if r.random() < 0.1 else "1" if r.random() < ones else "0" for _ in range(1 << n)))
    return tables


def evaluate_python(text, cells):
    """Evaluates a Python or Unicode expression on every row; the rows where
    it differs from a 0 or 1 cell."""
    n, rows = rows_of(cells)
    code = compile(text, "<expression>", "eval")
    wrong = []
    for r, values in enumerate(rows):
        names = {chr(ord("a") + i): bool(values[i]) for i in range(n)}
        got = bool(eval(code, {"__builtins__": {}}, names))
        if cells[r] in "01" and got != (cells[r] == "1"):
            wrong.append(r)
    return wrong


def test_python_and_unicode_notations():
    tables = [e[0] for e in EXAMPLES] + random_tables(200, 1)
    for form in ([], ["--pos"]):
        for notation in ("python", "unicode"):
            status, out, err = run("--notation", notation, *form, "-", stdin="\n".join(tables).encode())
            texts = out.splitlines()
            check(status == 0 and len(texts) == len(tables), f"{notation} {form}: status {status} {err!r}")
            for cells, text in zip(tables, texts):
                python = text
                if notation == "unicode":
                    check(all(w not in text for w in ("and", "or", "not", "/")), f"unicode text {text!r}")
                    python = text.replace("\u00ac", " not ").replace("\u2227", " and ").replace("\u2228", " or ")
                    python = {"1": "True", "0": "False"}.get(text, python).strip()
                wrong = evaluate_python(python, cells)
                check(not wrong, f"{notation} {form} {cells}: {text!r} wrong at rows {wrong[:5]}")


def test_c_notation():
    """Compiles every C text with the C compiler, warnings as errors, and runs
    it on every row; the lowest bit of the value is the function's value."""
    cc = shutil.which("cc")
    check(cc is not None, "no C compiler")
    if cc is None:
        return
    tables = [e[0] for e in EXAMPLES] + random_tables(120, 2)
    source = ["#include <stdio.h>"]
    calls = []
    for form in ([], ["--pos"]):
        status, out, err = run("--notation", "c", *form, *tables)
        check(status == 0, f"c {form}: status {status} {err!r}")
        for cells, text in zip(tables, out.splitlines()):
            n = len(cells).bit_length() - 1
            index = len(calls)
            params = ", ".join(f"int {chr(97 + i)}" for i in range(n))
            body = f"(void)0; " + "".join(f"(void){chr(97 + i)}; " for i in range(n))
            source.append(f"static int f{index}({params}) {{ {body}return ({text}) & 1; }}")
            calls.append((cells, n, index, f"{form} {text}"))
    source.append("int main(void) {")
    for cells, n, index, _ in calls:
        source.append(f'  for (int r = 0; r < {1 << n}; ++r) putchar(\'0\' + f{index}('
                      + ", ".join(f"(r >> {n - 1 - i}) & 1" for i in range(n)) + "));")
        source.append('  putchar(\'\\n\');')
    source.append("  return 0;\n}")
    work = tempfile.mkdtemp()
    with open(os.path.join(work, "e.c"), "w") as f:
        f.write("\n".join(source))
    built = subprocess.run([cc, "-std=c99", "-Wall", "-Wextra", "-Werror", "-o", os.path.join(work, "e"),
                            os.path.join(work, "e.c")], capture_output=True, text=True)
    check(built.returncode == 0, f"the C texts do not compile cleanly: {built.stderr[:2000]}")
    if built.returncode == 0:
        values = subprocess.run([os.path.join(work, "e")], capture_output=True, text=True).stdout.splitlines()
        for (cells, _, _, what), got in zip(calls, values):
            wrong = [r for r, c in enumerate(cells) if c in "01" and got[r] != c]
            check(not wrong, f"c {cells} {what}: wrong at rows {wrong[:5]}")
    shutil.rmtree(work)


def test_fixed_notations():
    cases = [
        (["--notation", "unicode"], "01010111", "c \u2228 a\u2227b"),
        (["--notation", "unicode", "--pos"], "01010111", "(a\u2228c) \u2227 (b\u2228c)"),
        (["--notation", "latex"], "11100111", "ab + \\overline{a}\\,\\overline{b} + ac + \\overline{a}\\,\\overline{c}"),
        (["--notation", "latex", "--pos"], "01010111", "(a + c)(b + c)"),
        (["--notation", "c"], "01010111", "c | (a & b)"),
        (["--notation", "python"], "01010111", "c or a and b"),
        (["--notation=plain", "--pos"], "0001", "(a) (b)"),
    ]
    for args, cells, text in cases:
        status, out, err = run(*args, cells)
        check((status, out) == (0, text + "\n"), f"{args} {cells}: {out!r} {err!r}")


def test_minterm_lists():
    cases = [
        (["--vars", "3", "m(1,3,5,6,7)"], "c + ab"),
        (["--vars", "3", "m(1,3,5,6) d(7)"], "c + ab"),
        (["--vars=3", "--pos", "m(1, 3, 5, 6) + d(7)"], "(a+c) (b+c)"),
        (["--vars", "2", "m()"], "0"),
        (["--vars", "8", "m(255)"], "abcdefgh"),
        (["--vars", "3", "01010111"], "c + ab"),
        # Without --vars the largest number decides N.
        (["m(1,3,5,6,7)"], "c + ab"),
        (["m(1)"], "a"),
        (["m(255)"], "abcdefgh"),
        (["--vars", "4", "m(1,3,5,6,7)"], "/ad + /abc"),
    ]
    for args, text in cases:
        status, out, err = run(*args)
        check((status, out, err) == (0, text + "\n", ""), f"{args}: {status} {out!r} {err!r}")


# Ways of writing c + ab (and a few other functions) a user may type, each
# with what the program prints for it and the note on standard error when
# the reader renamed names.
FORMS = [
    ("01010111", "c + ab", ""),
    ("0101_0111", "c + ab", ""),
    ("0, 1, 0, 1, 0, 1, 1, 1", "c + ab", ""),
    ("0101011?", "c + ab", ""),
    ("m(1,3,5,6,7)", "c + ab", ""),
    ("m(1,3,5,6) + d(7)", "c + ab", ""),
    ("\u03a3m(1,3,5,6,7)", "c + ab", ""),
    ("sum(1,3,5,6) dc(7)", "c + ab", ""),
    ("M(0,2,4)", "c + ab", ""),
    ("\u03a0M(0,2,4)", "c + ab", ""),
    ("F(A,B,C) = \u03a3m(1,3,5,6,7)", "c + ab", ""),
    ("ab + c", "c + ab", ""),
    ("AB + C", "c + ab", ""),
    ("a*b + c", "c + ab", ""),
    ("c \u2228 a\u2227b", "c + ab", ""),
    ("c | (a & b)", "c + ab", ""),
    ("c || a && b", "c + ab", ""),
    ("c or a and b", "c + ab", ""),
    ("a\u00b7b + c", "c + ab", ""),
    ("/(/a + /b) + c", "c + ab", ""),
    ("(a + c)(b + c)", "c + ab", ""),
    ("f(a,b,c) = ab + c", "c + ab", ""),
    ("f(x,y,z) = xy + z", "c + ab", "x is a, y is b, z is c"),
    ("x y + z", "c + ab", "x is a, y is b, z is c"),
    ("x1 x2 + x3", "c + ab", "x1 is a, x2 is b, x3 is c"),
    ("ab + c + d(0)", "c + ab", ""),
    ("a'b + ab'", "a/b + /ab", ""),
    ("a xor b", "a/b + /ab", ""),
    ("a \u2295 b", "a/b + /ab", ""),
    ("a ^ b", "a/b + /ab", ""),
    ("a xnor b", "ab + /a/b", ""),
    ("\\overline{a}\\,\\overline{b}", "/a/b", ""),
    ("not a", "/a", ""),
    ("~a & b | c", "c + /ab", ""),
    ("true", "1", ""),
]


def test_every_form_through_arguments_and_standard_input():
    texts = [f[0] for f in FORMS]
    for how, (status, out, err) in (("arguments", run(*texts)),
                                    ("standard input", run("-", stdin="\n".join(texts).encode()))):
        check(status == 0, f"forms through {how}: status {status} {err!r}")
        check(out.splitlines() == [f[1] for f in FORMS], f"forms through {how}: {out!r}")
        label = "table {}" if how == "arguments" else "standard input, line {}"
        notes = [f"boolean-simplifier: {label.format(i + 1)}: {f[2]}" for i, f in enumerate(FORMS) if f[2]]
        check(err.splitlines() == notes, f"notes through {how}: {err!r}")


def test_expression_option():
    cases = [
        (["-e", "1"], 0, "1\n", []),
        (["--expr", "0"], 0, "0\n", []),
        (["--expr=x"], 0, "a\n", ["table 1: x is a"]),
        (["-e", "x y"], 0, "ab\n", ["table 1: x is a, y is b"]),
        (["x X"], 0, "0\n", []),  # a column of two don't-cares
        (["x"], 1, "\n", ["table 1: column 2: a table has 2, 4, 8, 16, 32, 64, 128 or 256 values, not 1"]),
        (["-e", "01"], 1, "\n", ["table 1: column 1: '01' is not a constant: the constants are 0 and 1"]),
        (["--vars", "2", "-e", "a"], 0, "a\n", []),
        (["--vars", "2", "-e", "c"], 1, "\n", ["table 1: column 1: 'c' is beyond N = 2"]),
    ]
    for args, status, out, says in cases:
        got = run(*args)
        check(got[:2] == (status, out), f"{args}: {got}")
        lines = got[2].splitlines()
        check(len(lines) == len(says) and all(line.startswith("boolean-simplifier: " + s) for line, s in zip(lines, says)),
              f"{args}: {got[2]!r}")
    # -e - reads standard input's lines as expressions.
    status, out, err = run("-e", "-", stdin=b"x\n1\n0110\n")
    check((status, out) == (1, "a\n1\n\n"), f"-e -: {status} {out!r}")
    check("standard input, line 3: column 1: '0110' is not a constant" in err, f"-e -: {err!r}")


def test_batch_lines_line_up():
    lines = ["01010111", "", "# a comment", "   # indented", "0101z111", "a'b + c", "\t ", "m(1)", "(a",
             "x'y + z", "0110"]
    singly = [run(line)[1] if line.strip() and not line.strip().startswith("#") else "\n" for line in lines]
    for ending in ("\n", "\r\n"):
        stdin = ending.join(lines)  # the last line without its line end
        status, out, err = run("-", stdin=stdin.encode())
        check(status == 1, f"batch: status {status}")
        check(out == "".join(singly), f"batch with {ending!r}: {out!r} against {singly!r}")
        check(len(out.split("\n")) == len(lines) + 1, f"batch with {ending!r}: {len(out.splitlines())} lines")
        messages = err.splitlines()
        check(len(messages) == 3 and messages[0].startswith("boolean-simplifier: standard input, line 5: column 5:")
              and messages[1].startswith("boolean-simplifier: standard input, line 9: column 1: '(' without ')'")
              and messages[2] == "boolean-simplifier: standard input, line 10: x is a, y is b, z is c",
              f"batch with {ending!r}: {err!r}")


def test_check():
    # args, status, parts of standard output, part of standard error
    cases = [
        (["--check", "c + ab", "01010111"], 0,
         ["equal to the table on every 0 and 1 row\nyours: 2 terms, 3 literals; the minimum: 2 terms, 3 literals\n"], ""),
        (["--check", "a/b + /ab", "a xor b"], 0, ["equal to the table"], ""),
        (["--check", "c + a", "01010111"], 5,
         ["not equal to the table: 1 row differs\n", "row 4 (100): yours gives 1, the table says 0\n",
          "term 2, a: not an implicant: it covers row 4 (100), where the table says 0\n"], ""),
        (["--check", "ab", "m(1,3,5,6,7)"], 5,
         ["3 rows differ", "row 1 (001): yours gives 0, the table says 1", "yours: 1 term, 2 literals"], ""),
        (["--check", "ab + c + bc", "m(1,3,5,6,7)"], 0,
         ["term 3, bc: not prime: it grows into c; redundant: the other terms cover all the 1s it covers"], ""),
        (["--check", "c + abc'", "01010111", "--notation", "python"], 0, ["term 2, abc': not prime: it grows into a and b"], ""),
        (["--check", "(a+c)(b+c)(a+b+c)", "01010111"], 0,
         ["yours: 3 terms, 7 literals; the minimum: 2 terms, 4 literals", "term 3, a+b+c: not prime: it grows into a+c"], ""),
        (["--check", "x'y + z", "01010111"], 5, ["names: x is a, y is b, z is c\n", "row 6 (110): yours gives 0"], ""),
        (["--check", "a xor b", "0110"], 0, ["neither a sum of products nor a product of sums"], ""),
        (["--check", "c + (a", "01010111"], 1, [], "--check EXPR: column 5: '(' without ')'"),
        (["--check", "c + d", "01010111"], 1, [], "--check EXPR: column 5: 'd' is beyond N = 3"),
        (["--check", "c", "0101z111"], 1, [], "--check TABLE: column 5: 'z' is not 0, 1 or a don't-care"),
        (["--check", "c + ab"], 2, [], "--check needs two values: --check EXPR TABLE"),
        (["--check", "c", "01", "10"], 2, [], "--check EXPR TABLE takes no other TABLE"),
    ]
    for args, status, says, complains in cases:
        got_status, out, err = run(*args)
        check(got_status == status, f"{args}: status {got_status}, expected {status}: {out!r} {err!r}")
        check(all(s in out for s in says), f"{args}: standard output {out!r}")
        check(complains in err and (complains or err == ""), f"{args}: standard error {err!r}")
    # The minimum within a budget too small for its proof is said to be unproven.
    hard = "".join("1" if 3 <= bin(r).count("1") <= 5 else "0" for r in range(256))
    status, out, err = run("--check", "a", hard, "--budget", "1")
    check(status == 5 and "(not proven: no fewer than" in out, f"--check with --budget 1: {status} {out[-300:]!r}")


def test_batches():
    tables = random_tables(2000, 3)
    status, out, err = run("-", stdin=("\r\n".join(tables) + "\r\n").encode())
    batch = out.splitlines()
    status2, out2, _ = run(*tables[:300])
    check(status == 0 and status2 == 0 and len(batch) == 2000, f"batch: {status} {len(batch)} {err[:200]!r}")
    check(batch[:300] == out2.splitlines(), "a batch from standard input differs from the same tables as arguments")
    # Arguments and standard input mix, in order; a last line may lack its newline.
    status, out, err = run("01", "-", "10", stdin=b"0001\n0111")
    check((status, out) == (0, "a\nab\na + b\n/a\n"), f"mixed: {out!r} {err!r}")


def test_bad_input():
    # args, standard input, expected status, expected stdout, parts of stderr (one line each)
    cases = [
        (["0101011"], b"", 1, "\n",
         ["table 1: column 8: a table has 2, 4, 8, 16, 32, 64, 128 or 256 values, not 7 in \"0101011\""]),
        (["01", "0101z111", "10"], b"", 1, "a\n\n/a\n", ["table 2: column 5: 'z' is not 0, 1 or a don't-care"]),
        (["--vars", "3", "m(1,8)"], b"", 1, "\n", ["table 1: column 5: row 8 is out of range: N = 3 has the rows 0 to 7"]),
        (["--vars", "3", "m(1,2) d(2)"], b"", 1, "\n", ["column 10: row 2 is both in the list and in d(...)"]),
        (["--vars", "3", "m(1 2)"], b"", 1, "\n", ["column 5: expected ',' or ')', found '2'"]),
        (["--vars", "3", "m(" + "9" * 10000 + ")"], b"", 1, "\n", ["column 3: row 99999999999999999999... is out of range"]),
        (["--vars", "2", "01010111"], b"", 1, "\n", ["N = 2 needs 4 values, not 8"]),
        (["a'b + (ab'))"], b"", 1, "\n", ["table 1: column 12: ')' without '(' in \"a'b + (ab'))\""]),
        (["-"], b"0101\n01x1\n\n011\n0001\n", 1, "b\nb\n\n\nab\n",
         ["standard input, line 4: column 4: a table has 2, 4, 8, 16, 32, 64, 128 or 256 values, not 3"]),
        (["-"], b"01\x00\xff\n", 1, "\n", ["standard input, line 1: column 3: '\\x00' is not 0, 1 or a don't-care"]),
        (["-"], b"1" * 3000000 + b"\n10\n", 1, "\n/a\n", ["standard input, line 1: longer than 65536 characters"]),
        (["-"], bytes(b for b in range(256) if b != 10), 1, "\n", ["column 1: '\\x00' has no meaning in an expression"]),
        (["-x"], b"", 2, "", ["unknown option '-x'"]),
        (["01", "--frobnicate"], b"", 2, "", ["unknown option '--frobnicate'"]),
        (["--notation", "rust", "01"], b"", 2, "", ["unknown notation 'rust'"]),
        (["--vars", "9", "01"], b"", 2, "", ["--vars takes a number of variables from 1 to 8"]),
        (["--vars", "99999999999999999999999999", "01"], b"", 2, "", ["--vars takes"]),
        (["--budget", "-5", "01"], b"", 2, "", ["--budget takes"]),
        (["--notation"], b"", 2, "", ["option --notation needs a value"]),
        (["--pos"], b"", 2, "", ["no TABLE given"]),
    ]
    for args, stdin, status, out, says in cases:
        what = f"{[a[:30] for a in args]} with {len(stdin)} bytes in"
        got_status, got_out, got_err = run(*args, stdin=stdin)
        check(got_status == status, f"{what}: status {got_status}, expected {status}")
        check(got_out == out, f"{what}: standard output {got_out[:200]!r}")
        # A usage error says what is wrong, then where to read more.
        if status == 2:
            says = says + ["Try 'boolean-simplifier --help' for more information."]
        lines = got_err.splitlines()
        check(len(lines) == len(says) and all(s in line for s, line in zip(says, lines)) and
              all(line.startswith(("boolean-simplifier: ", "Try ")) for line in lines),
              f"{what}: standard error {got_err[:300]!r}")

    # Random bytes: each line read on its own (nearly all refused), exactly one
    # output line for each, no crash.
    blob = random.Random(4).randbytes(2000000)
    status, out, err = run("-", stdin=blob)
    lines = err.splitlines()  # which also splits at U+0085 and U+2028: messages show those escaped
    inputs = blob.count(b"\n") + (not blob.endswith(b"\n"))
    printed = len(out) - out.count("\n")  # the few lines read give short expressions
    check(status == 1 and out.count("\n") == inputs and printed < 1000 and
          len(lines) <= inputs and all(line.startswith("boolean-simplifier: standard input, line ") for line in lines),
          f"random bytes: status {status}, {out.count(chr(10))} lines out and {len(lines)} on standard error "
          f"for {inputs} lines")


def test_minimal():
    # Where the window keeps more terms than needed, --minimal has the fewest.
    cases = [
        (["--minimal"], "11100111", "ab + /a/c + /bc"),
        (["--minimal"], "1111111111100111", "/a + bc + /b/d + /cd"),
        (["--minimal", "--pos"], "11100111", "(/a+b+c) (a+/b+/c)"),
        (["--minimal", "--notation", "python"], "01010111", "c or a and b"),
        (["--minimal"], "11111111", "1"),
        (["--minimal", "--pos"], "????????", "0"),
    ]
    for args, cells, text in cases:
        status, out, err = run(*args, cells)
        check((status, out, err) == (0, text + "\n", ""), f"{args} {cells}: {status} {out!r} {err!r}")

    # Never more terms than the window's, and right on every row.
    tables = random_tables(120, 5)
    for form in ([], ["--pos"]):
        greedy = run(*form, "--notation", "python", *tables)[1].splitlines()
        status, out, err = run("--minimal", *form, "--notation", "python", *tables)
        minimal = out.splitlines()
        check(status == 0 and len(minimal) == len(tables), f"--minimal {form}: {status} {err[:200]!r}")
        for cells, short, long in zip(tables, minimal, greedy):
            joiner = " or " if not form else " and "
            check(short.count(joiner) <= long.count(joiner), f"--minimal {form} {cells}: {short!r} longer than {long!r}")
            check(not evaluate_python(short, cells), f"--minimal {form} {cells}: {short!r} is wrong")

    # A budget too small for the proof: the best cover found, a line saying
    # so, status 3; a bad table as well makes it 1.
    hard = "".join("1" if 3 <= bin(r).count("1") <= 5 else "0" for r in range(256))
    status, out, err = run("--minimal", "--budget", "1", "01", hard)
    lines = err.splitlines()
    check(status == 3 and len(out.splitlines()) == 2 and len(lines) == 1 and
          "table 2: the minimum is not proven within the budget of 1 steps" in lines[0] and
          "no cover has fewer than" in lines[0], f"--budget 1: {status} {err!r}")
    check(not evaluate_python(run("--minimal", "--budget", "1", "--notation", "python", hard)[1].strip(), hard),
          "the unproven cover is wrong")
    status, out, err = run("--minimal", "--budget=1", hard, "012")
    check(status == 1 and len(err.splitlines()) == 2, f"unproven and bad: {status} {err!r}")

    # --shared on a column is its own minimum; under a budget too small for
    # the proof, the best shared cover found and one line for the file.
    check(run("--shared", "11100111") == (0, "ab + /a/c + /bc\n", ""), "--shared on a column")
    folder = tempfile.mkdtemp()
    outputs = [hard, "".join("1" if 2 <= bin(r).count("1") <= 4 else "0" for r in range(256))]
    source = write(folder, "hard.pla", pla_of(outputs, "fd"))
    status, out, err = run("--shared", "--budget", "1", "--notation", "python", source)
    lines = err.splitlines()
    check(status == 3 and len(lines) == 1 and "the shared minimum is not proven within the budget of 1 steps" in lines[0]
          and "no shared cover has fewer than" in lines[0], f"--shared --budget 1: {status} {err!r}")
    for line, cells in zip(out.splitlines(), outputs):
        check(not evaluate_python(line.split(" = ")[1], cells), f"the unproven shared cover is wrong: {line!r}")
    shutil.rmtree(folder)


def test_steps():
    # The working of one table, in each format, ends at the result the
    # command prints.
    for form, result in (([], "c + ab"), (["--pos"], "(a+c) (b+c)")):
        status, out, err = run("--steps", *form, "01010111")
        check(status == 0 and err == "" and "The greedy pass" in out and result + ":" in out,
              f"--steps {form}: {status} {err!r}")
    for name, start in (("text", "Minimal sum"), ("markdown", "# Minimal sum"), ("latex", "%"),
                        ("html", "<!DOCTYPE html>")):
        status, out, err = run("--steps", "--minimal", "--format", name, "1111111111100111")
        check(status == 0 and out.startswith(start) and "inimal solutions" in out, f"--format {name}: {status}")
    hard = "".join("1" if 3 <= bin(r).count("1") <= 5 else "0" for r in range(256))
    status, out, err = run("--steps", "--minimal", "--budget", "1", hard)
    check(status == 3 and "not proven" in out and "not proven within the budget" in err, f"--steps unproven: {status}")
    status, out, err = run("--steps", "01", "10")
    check(status == 2 and out == "" and "one TABLE" in err, f"--steps with two tables: {status}")


def test_input_and_output_errors():
    for args in (["01"], ["--help"], ["--version"]):
        with open("/dev/full", "wb") as full:
            done = subprocess.run([PROGRAM, *args], stdout=full, stderr=subprocess.PIPE, env=ENV, timeout=60)
        check(done.returncode == 4 and b"cannot write the output" in done.stderr, f"{args} to a full disk")
    directory = os.open("/", os.O_RDONLY)
    done = subprocess.run([PROGRAM, "-"], stdin=directory, capture_output=True, env=ENV, timeout=60)
    os.close(directory)
    check(done.returncode == 4 and b"cannot read standard input" in done.stderr, "a directory as standard input")


def test_help_and_version():
    status, out, err = run("--help")
    check(status == 0 and err == "", f"--help: {status} {err!r}")
    for word in ("--pos", "--minimal", "--shared", "--budget", "--notation", "--vars", "--steps", "--format", "markdown",
                 "html", "unicode", "latex", "python", "verilog", "vhdl", "--names", "--output-format", ".pla",
                 ".csv", ".type f|fd|fr|fdr",
                 "m(1,3,5,6,7)", "Exit status", "  3  ", "--check EXPR TABLE", "--expr EXPR", "  5  ",
                 "\u03a3m(1,3,5,6,7)", "f(x,y,z) =", "'#' comment"):
        check(word in out, f"--help does not mention {word}")
    status, out, err = run("-h")
    check(status == 0 and "Usage:" in out, "-h")
    status, out, err = run("--version")
    check((status, err) == (0, "") and out.startswith("boolean-simplifier ") and out.count("\n") == 1,
          f"--version: {out!r}")


def test_no_qt_library_mapped():
    """The command line loads no Qt library: the program waiting for its
    standard input has mapped the C library and nothing of Qt."""
    proc = subprocess.Popen([PROGRAM, "-"], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                            stderr=subprocess.PIPE, env=ENV)
    state, deadline = "", time.time() + 10
    while state != "S" and time.time() < deadline:  # asleep in its read
        with open(f"/proc/{proc.pid}/stat") as f:
            state = f.read().rsplit(")", 1)[1].split()[0]
        time.sleep(0.005)
    with open(f"/proc/{proc.pid}/maps") as f:
        maps = f.read()
    out, err = proc.communicate(b"01010111\n", timeout=60)
    check(state == "S", f"the program never waited for its input (state {state!r})")
    check("libc.so" in maps, "the mapped files do not show the C library")
    check("libQt" not in maps, "the command line maps Qt: " +
          " ".join(sorted({line.split()[-1] for line in maps.splitlines() if "libQt" in line})))
    check((proc.returncode, out) == (0, b"c + ab\n"), f"with its input: {proc.returncode} {out!r} {err!r}")

# The seven-segment decoder: segments a to g of the digits 0 to 9, the
# codes 10 to 15 don't-care.
SEGMENTS = ["1011011111??????", "1111100111??????", "1101111111??????", "1011011011??????",
            "1010001010??????", "1000111111??????", "0011111011??????"]
ABC = shutil.which("berkeley-abc") or shutil.which("abc")


def pla_of(outputs, kind="fd", inputs=None, names=None):
    """A PLA listing every row: 1, 0 and - for a don't-care mean the same
    under fd (0: nothing, the rest 0) and fr (-: nothing, the rest a
    don't-care)."""
    n = len(outputs[0]).bit_length() - 1
    text = f".i {n}\n.o {len(outputs)}\n"
    # berkeley-abc matches inputs and outputs by name: the program's own.
    inputs = inputs or [chr(97 + i) for i in range(n)]
    names = names or (["y"] if len(outputs) == 1 else [f"y{o}" for o in range(len(outputs))])
    text += ".ilb " + " ".join(inputs) + "\n.ob " + " ".join(names) + "\n"
    text += f".type {kind}\n"
    for r in range(1 << n):
        text += format(r, f"0{n}b") + " " + "".join("-" if o[r] == "?" else o[r] for o in outputs) + "\n"
    return text + ".e\n"


def rows_of_pla(text):
    """The product rows of a PLA: (input part, output part) pairs."""
    rows = []
    for line in text.splitlines():
        line = line.split("#")[0].strip()
        if line and not line.startswith("."):
            words = line.split()
            rows.append((words[0], "".join(words[1:])))
    return rows


def on_sets(text, n, m):
    """Each output's rows that some row of the text puts in the on-set."""
    sets = [set() for _ in range(m)]
    for inputs, outputs in rows_of_pla(text):
        covered = [r for r in range(1 << n) if all(c == "-" or int(c) == (r >> (n - 1 - i)) & 1
                                                  for i, c in enumerate(inputs))]
        for o, c in enumerate(outputs):
            if c == "1":
                sets[o].update(covered)
    return sets


def write(folder, name, text):
    path = os.path.join(folder, name)
    with open(path, "w") as f:
        f.write(text)
    return path


def abc_equivalent(folder, pairs):
    """Runs berkeley-abc's cec on each pair of PLA files; the pairs it did not
    prove equivalent."""
    commands = "; ".join(f"cec {a} {b}" for a, b in pairs)
    done = subprocess.run([ABC, "-c", commands], capture_output=True, text=True, timeout=120)
    proven = done.stdout.count("Networks are equivalent")
    return [] if proven == len(pairs) and "NOT EQUIVALENT" not in done.stdout else [done.stdout[-1500:]]


def csv_outputs(text, n, m):
    lines = text.splitlines()[1:]
    return ["".join(line.split(",")[n + o] for line in lines) for o in range(m)]


def test_pla_files():
    """Every PLA the program writes, greedy and minimal, reads back to the
    function: by the program itself, and by berkeley-abc, which proves it
    equivalent to the input (where a don't-care was decided, to the function
    its on-set rows give, which must lie between the input's on-set and its
    on-set with the don't-cares)."""
    if ABC is None:
        print("SKIP: berkeley-abc is not installed (Debian package berkeley-abc): the PLA checks are not run")
        return
    r = random.Random(24)
    cases = [("seven segments", SEGMENTS, "fd")]
    cases += [(f"example {e[0]}", [e[0]], "fd") for e in EXAMPLES]
    for i in range(RANDOM_PLA_FILES):
        n, m = 1 + i % 8, 1 + (i * 7) % 16
        share = r.choice([0, 0.1, 0.3])
        ones = r.random()
        outputs = ["".join("?" if r.random() < share else "1" if r.random() < ones else "0" for _ in range(1 << n))
                   for _ in range(m)]
        cases.append((f"random {n} inputs {m} outputs", outputs, "fr" if i % 2 else "fd"))
    folder = tempfile.mkdtemp()
    for what, outputs, kind in cases:
        n, m = len(outputs[0]).bit_length() - 1, len(outputs)
        source = write(folder, "in.pla", pla_of(outputs, kind))
        # The shared minimum under a budget that stops it on the larger ones,
        # where the best cover found is written.
        for mode in ([], ["--minimal"], ["--shared", "--budget", "100"]):
            status, written, err = run(*mode, "--output-format", "pla", source)
            unproven = "--shared" in mode and status == 3 and "the shared minimum is not proven" in err
            check((status == 0 and err == "") or unproven, f"{what} {mode}: status {status} {err!r}")
            check(f".type {kind}\n" in written, f"{what} {mode}: not written as .type {kind}")
            ours = write(folder, "out.pla", written)
            # The program reads it back: the same table (fd), or the same on every 0 and 1 row (fr).
            status, table, err = run("--output-format", "csv", ours)
            back = csv_outputs(table, n, m) if status == 0 else []
            same = len(back) == m and all(b[i] == o[i] for b, o in zip(back, outputs) for i in range(1 << n)
                                           if kind == "fd" or o[i] != "?")
            check(same, f"{what} {mode}: read back {back} for {outputs}: {err!r}")
            # berkeley-abc reads what the rows give and proves it equal to that function.
            got = on_sets(written, n, m)
            for o, cells in enumerate(outputs):
                ones_ = {i for i, c in enumerate(cells) if c == "1"}
                allowed = {i for i, c in enumerate(cells) if c != "0"}
                check(ones_ <= got[o] <= allowed, f"{what} {mode}: output {o} covers {sorted(got[o])}")
            reference = write(folder, "ref.pla", pla_of(["".join("1" if i in g else "0" for i in range(1 << n))
                                                         for g in got], "fd"))
            pairs = [(ours, reference)]
            if all("?" not in o for o in outputs):
                pairs.append((source, ours))
            failed = abc_equivalent(folder, pairs)
            check(not failed, f"{what} {mode}: berkeley-abc does not prove it equivalent: {failed}")
    shutil.rmtree(folder)


def test_pla_and_csv():
    folder = tempfile.mkdtemp()
    names = ["sa", "sb", "sc", "sd", "se", "sf", "sg"]
    source = write(folder, "seven.pla", "# a seven-segment decoder\n" +
                   pla_of(SEGMENTS, "fd", ["d3", "d2", "d1", "d0"], names).replace("\n", "\r\n"))
    # Names carry through: each output's expression, greedy and minimal.
    for mode in ([], ["--minimal"]):
        status, out, err = run(*mode, "--notation", "python", source)
        lines = out.splitlines()
        check(status == 0 and err == "" and [line.split(" = ")[0] for line in lines] == names,
              f"seven segments {mode}: {status} {out!r} {err!r}")
        for line, cells in zip(lines, SEGMENTS):
            name, text = line.split(" = ")
            for row in range(16):
                values = {f"d{3 - i}": bool((row >> (3 - i)) & 1) for i in range(4)}
                if cells[row] != "?":
                    check(eval(text, {"__builtins__": {}}, values) == (cells[row] == "1"),
                          f"{name} = {text} wrong at row {row}")
    # --shared: each product written once, for every output it fits, so the
    # PLA has fewer product rows than the outputs' own minima; each output
    # still right on every row.
    status, out, err = run("--shared", "--notation", "python", source)
    lines = out.splitlines()
    check(status == 0 and err == "" and [line.split(" = ")[0] for line in lines] == names,
          f"seven segments --shared: {status} {out!r} {err!r}")
    for line, cells in zip(lines, SEGMENTS):
        name, text = line.split(" = ")
        for row in range(16):
            values = {f"d{3 - i}": bool((row >> (3 - i)) & 1) for i in range(4)}
            if cells[row] != "?":
                check(eval(text, {"__builtins__": {}}, values) == (cells[row] == "1"),
                      f"--shared: {name} = {text} wrong at row {row}")
    products = {mode: [r for r in rows_of_pla(run(mode, "--output-format", "pla", source)[1]) if "1" in r[1]]
                for mode in ("--shared", "--minimal")}
    check(len(products["--shared"]) < len(products["--minimal"]),
          f"--shared writes {len(products['--shared'])} products, --minimal {len(products['--minimal'])}")
    # Standard input with --format pla; the same text from a file; --names over .ilb.
    with open(source, "rb") as f:
        text = f.read()
    status, out, err = run("--format", "pla", "-", stdin=text)
    check(status == 0 and out == run(source)[1], f"a PLA from standard input: {status} {err!r}")
    status, out, err = run("--names", "w,x,y,z", source)
    check(status == 0 and out.splitlines()[2] == "sc = x + /y + z", f"--names over .ilb: {out!r} {err!r}")
    # PLA -> table -> PLA: the CSV table reads back, and its PLA is the PLA's.
    status, table, err = run("--output-format", "csv", source)
    check(table.splitlines()[0] == "d3,d2,d1,d0," + ",".join(names), f"the CSV header: {table[:80]!r}")
    csv = write(folder, "seven.csv", table)
    check(run("--output-format", "pla", csv)[1] == run("--output-format", "pla", source)[1],
          "PLA -> CSV -> PLA differs from PLA -> PLA")
    status, again, err = run("--output-format", "csv", csv)
    check((status, again) == (0, table), f"CSV -> CSV: {status} {err!r}")
    # A column with --output-format pla or csv.
    check(run("--output-format", "pla", "01010111")[1] ==
          ".i 3\n.o 1\n.ilb a b c\n.ob y\n.type fd\n.p 2\n--1 1\n11- 1\n.e\n", "a column as a PLA")
    check(run("--output-format", "csv", "--names", "p,q", "01?1")[1] == "p,q,y\n0,0,0\n0,1,1\n1,0,?\n1,1,1\n",
          "a column as a CSV table")

    bad = write(folder, "bad.pla", ".i 2\n.o 1\n11 1\n1x 1\n")
    wide = write(folder, "wide.PLA", ".i 12\n.o 1\n")
    cases = [
        ([bad, "01"], b"", 1, "a\n", [f"'{bad}', line 4, column 2: 'x' is not an input value (0, 1 or -)"]),
        ([wide], b"", 1, "", ["line 1, column 4: 12 inputs: this program reads functions of 1 to 8 inputs"]),
        (["--format", "pla", "-"], b".i 2\n.o 1\n.type fr\n11 1\n-1 0\n", 1, "",
         ["standard input, line 5, column 4: output 'y' is 0 for the inputs 11, which line 4 makes 1"]),
        (["--format", "csv", "-"], b"a,y\n0,1\n0,0\n", 1, "", ["standard input, line 3, column 1: the inputs 0 are"]),
        ([os.path.join(folder, "none.pla")], b"", 1, "", ["none.pla': cannot read it: No such file or directory"]),
        (["--format", "pla", folder], b"", 1, "", ["cannot read it: Is a directory"]),
        (["--names", "x,y", "01010111", "0110"], b"", 1, "x/y + /xy\n", ["table 1 '01010111': --names gives 2 names for its 3"]),
        (["--names", "a[0],b", "--notation", "c", "0110"], b"", 1, "", ["'a[0]' is not a name C takes"]),
        (["--names", "x,2y", "01"], b"", 2, "", ["--names 'x,2y': '2y': a name starts with a letter or '_'"]),
        (["--names", "x,x", "0110"], b"", 2, "", ["gives 'x' twice"]),
        (["--pos", "--output-format", "pla", "01"], b"", 2, "", ["--pos cannot be written as a PLA"]),
        (["--shared", "--pos", source], b"", 2, "", ["--shared writes sums of products that share their products, not --pos"]),
        (["--shared", "--steps", "0110"], b"", 2, "", ["--steps shows the working of one output's own cover"]),
        (["--notation", "c", "--output-format", "csv", "01"], b"", 2, "", ["--notation writes expressions"]),
        (["--format", "xml", "01"], b"", 2, "", ["unknown format 'xml' (table, pla or csv; for --steps text, markdown, latex or html)"]),
        (["--output-format", "json", "01"], b"", 2, "", ["unknown output format 'json'"]),
    ]
    for args, stdin, status, out, says in cases:
        got_status, got_out, got_err = run(*args, stdin=stdin)
        lines = got_err.splitlines()
        if status == 2:
            says = says + ["Try 'boolean-simplifier --help'"]
        check(got_status == status and got_out == out and len(lines) == len(says) and
              all(s in line for s, line in zip(says, lines)), f"{args}: {got_status} {got_out!r} {got_err!r}")
    shutil.rmtree(folder)


def test_names():
    cases = [
        (["--names", "x1,x2,x3"], "01010111", "x3 + x1*x2"),
        (["--names", "x1,x2,x3", "--pos"], "01010111", "(x1+x3) * (x2+x3)"),
        (["--names", "x,y,z"], "01010111", "z + xy"),
        (["--names", "p,q", "--notation", "python"], "0110", "p and not q or not p and q"),
        (["--names", "sel,d_1", "--notation", "latex"], "0111", "\\mathit{sel} + \\mathit{d\\_1}"),
        (["--names=p,q", "--notation", "unicode", "--minimal"], "0001", "p\u2227q"),
    ]
    for args, cells, text in cases:
        status, out, err = run(*args, cells)
        check((status, out, err) == (0, text + "\n", ""), f"{args} {cells}: {status} {out!r} {err!r}")


def test_hardware_languages():
    status, out, err = run("--notation", "verilog", "01010111")
    check(status == 0 and out.startswith("module boolean_function (\n    input wire a,") and
          "    assign y = c | (a & b);\nendmodule\n" in out, f"verilog: {out!r} {err!r}")
    status, out, err = run("--notation", "vhdl", "--pos", "01010111")
    check(status == 0 and "entity boolean_function is" in out and "y <= (a or c) and (b or c);" in out,
          f"vhdl: {out!r} {err!r}")
    folder = tempfile.mkdtemp()
    source = write(folder, "seven.pla", pla_of(SEGMENTS, "fd", ["d3", "d2", "d1", "d0"], list("abcdefg")))
    for mode in ("--minimal", "--shared"):
        status, out, err = run("--notation", "verilog", mode, source)
        check(status == 0 and out.count("assign ") == 7 and "input wire d3," in out and "output wire g\n" in out,
              f"a PLA as a module, {mode}: {out!r} {err!r}")
        if shutil.which("iverilog"):
            module = write(folder, "seven.v", out)
            built = subprocess.run(["iverilog", "-Wall", "-o", os.path.join(folder, "seven"), module],
                                   capture_output=True, text=True)
            check(built.returncode == 0 and built.stderr == "", f"iverilog, {mode}: {built.stderr}")
    shutil.rmtree(folder)


for test in (test_no_qt_library_mapped, test_examples, test_fixed_notations, test_python_and_unicode_notations,
             test_c_notation, test_minterm_lists, test_every_form_through_arguments_and_standard_input,
             test_expression_option, test_batches, test_batch_lines_line_up, test_check, test_minimal, test_steps,
             test_bad_input, test_input_and_output_errors, test_help_and_version, test_pla_and_csv, test_names,
             test_hardware_languages, test_pla_files):
    test()
shutil.rmtree(PREFIX)
print(f"{len(failures)} failed" if failures else "the installed command line behaves")
sys.exit(1 if failures else 0)
