#!/usr/bin/env python3
"""Finds file-local names that two source files of one unity-built target both define.

A unity build compiles several .cpp files of a target as one translation unit. Names that each
file keeps to itself (in an anonymous namespace, `static` at namespace scope, constants at
namespace scope, the enumerators of an unscoped enum there) then meet. Most such meetings stop
the compiler, but not all: a struct of one file can be found by another file's code from an
enclosing namespace, an overload of another file can win a call. So every name that two files of
one target keep to themselves counts, whatever namespace encloses it, and so does a macro that
two files define.

Reads which files share a target from the unity sources CMake wrote into the build folder
(CMakeFiles/<target>.dir/Unity/unity_*.cxx). Names inside `namespace KV_DATEI_ID { ... }` are
unique per file and are not counted. A file built outside the unity sources
(SKIP_UNITY_BUILD_INCLUSION) is not in them and is not read.

Usage: scripts/unity-check.py <build folder> [--liste] [--einzeln]
       scripts/unity-check.py --dateien a.cpp b.cpp ...   (the files as one target)
  --liste    also lists every file-local name per file (to look at what the scan sees)
  --einzeln  prints, per target, the fewest files found to take out of the unity sources so that
             no name is left twice (for tools/UnityEinzeln.cmake)
Exit status 1 when a name is found twice within a target, 2 when the build folder has no unity
sources (the project was configured with KV_UNITY=OFF).
"""

import re
import sys
from collections import defaultdict
from pathlib import Path

UNIQUE_ID = "KV_DATEI_ID"

KEYWORDS = {
    "alignas", "alignof", "auto", "bool", "char", "char8_t", "char16_t", "char32_t", "class", "const",
    "consteval", "constexpr", "constinit", "decltype", "double", "enum", "explicit", "extern", "float",
    "friend", "inline", "int", "long", "mutable", "namespace", "noexcept", "operator", "short", "signed",
    "static", "struct", "template", "thread_local", "typedef", "typename", "union", "unsigned", "using",
    "virtual", "void", "volatile", "wchar_t", "final", "override", "requires", "concept", "return",
    "sizeof", "new", "delete", "this", "true", "false", "nullptr", "size_t", "std",
}

TOKEN = re.compile(r"[A-Za-z_][A-Za-z_0-9]*|::|->|\.\.\.|[0-9][0-9A-Za-z_.'+-]*|\S")


# Characters that start no comment, literal or line of their own (see strip_source).
GEWOEHNLICH = re.compile(r"[^\n/R\"'uUL8]+")


def strip_source(text):
    """Comments, string and character literals out; preprocessor lines out (macros kept aside)."""
    out = []
    macros = []
    i, n = 0, len(text)
    line_start = True
    while i < n:
        c = text[i]
        if line_start and c in " \t":
            out.append(c)
            i += 1
            continue
        if line_start and c == "#":
            # A preprocessor line with its continuations.
            j = i
            while True:
                k = text.find("\n", j)
                if k < 0:
                    k = n
                if k > 0 and text[k - 1] == "\\":
                    j = k + 1
                    continue
                break
            directive = text[i:k]
            m = re.match(r"#\s*define\s+([A-Za-z_][A-Za-z_0-9]*)", directive)
            if m:
                macros.append(("define", m.group(1)))
            m = re.match(r"#\s*undef\s+([A-Za-z_][A-Za-z_0-9]*)", directive)
            if m:
                macros.append(("undef", m.group(1)))
            out.append("\n" * directive.count("\n"))
            i = k
            continue
        line_start = False
        if c == "\n":
            line_start = True
            out.append(c)
            i += 1
        elif text.startswith("//", i):
            k = text.find("\n", i)
            i = n if k < 0 else k
        elif text.startswith("/*", i):
            k = text.find("*/", i + 2)
            k = n if k < 0 else k + 2
            out.append("\n" * text.count("\n", i, k))
            i = k
        elif c == "R" and i + 1 < n and text[i + 1] == '"' and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_")) \
                or (c in "uUL8" and re.match(r'(?:u8|u|U|L)R"', text[i:i + 4]) and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_"))):
            q = text.index('"', i)
            p = text.index("(", q)
            delim = ")" + text[q + 1:p] + '"'
            k = text.find(delim, p)
            k = n if k < 0 else k + len(delim)
            out.append('""' + "\n" * text.count("\n", i, k))
            i = k
        elif c == '"' or (c == "'" and not (i > 0 and text[i - 1].isalnum())):
            # A digit separator (1'000) is no character literal.
            k = i + 1
            while k < n and text[k] != c:
                k += 2 if text[k] == "\\" else 1
            out.append('""' if c == '"' else "' '")
            i = k + 1
        else:
            # A run of characters none of the cases above starts with, taken at once.
            m = GEWOEHNLICH.match(text, i)
            if m:
                out.append(m.group())
                i = m.end()
            else:
                out.append(c)
                i += 1
    return "".join(out), macros


def tokens_of(text):
    toks = []
    for line_no, line in enumerate(text.split("\n"), 1):
        for m in TOKEN.finditer(line):
            toks.append((m.group(0), line_no))
    return toks


def skip_template_args(stmt, i):
    """stmt[i] is '<': index after the matching '>'."""
    depth = 0
    while i < len(stmt):
        t = stmt[i][0]
        if t == "<":
            depth += 1
        elif t == ">":
            depth -= 1
            if depth == 0:
                return i + 1
        elif t == ">>":
            depth -= 2
            if depth <= 0:
                return i + 1
        i += 1
    return i


def depth0(stmt):
    """The tokens of a statement outside (), [] and <> of templates (roughly)."""
    res = []
    depth = 0
    for t in stmt:
        if t[0] in "([":
            depth += 1
            if depth == 1:
                res.append(t)
        elif t[0] in ")]":
            depth -= 1
            if depth == 0:
                res.append(t)
        elif depth == 0:
            res.append(t)
    return res


def ident_before(stmt, stop):
    """The last identifier before the first token in `stop` (at paren depth 0)."""
    last = None
    depth = 0
    for t, line in stmt:
        if depth == 0 and t in stop:
            break
        if t in "([":
            depth += 1
        elif t in ")]":
            depth -= 1
        elif depth == 0 and re.match(r"[A-Za-z_]", t) and t not in KEYWORDS:
            last = (t, line)
    return last


def declared_name(stmt, with_body):
    """The name a namespace-scope statement declares, and its kind (None if none found)."""
    s = list(stmt)
    # Attributes and template heads first.
    while s and s[0][0] == "template" and len(s) > 1 and s[1][0] == "<":
        s = s[skip_template_args(s, 1):]
    if not s:
        return None
    first = s[0][0]
    if first in ("struct", "class", "union", "enum"):
        k = 1
        if first == "enum" and k < len(s) and s[k][0] in ("class", "struct"):
            k += 1
        while k < len(s) and s[k][0] in ("[", "alignas"):
            k += 1
        if k < len(s) and re.match(r"[A-Za-z_]", s[k][0]):
            names = [((s[k][0], s[k][1]), "Typ")]
            # `struct X {...} x;` or `struct X x;`: the variable is not followed further (rare).
            return names
        return None
    if first == "using":
        if len(s) > 1 and s[1][0] == "namespace":
            return None
        if len(s) > 2 and s[2][0] == "=":
            return [((s[1][0], s[1][1]), "Typ")]
        # `using a::b;` brings b into this scope for every file after it in a batch: where
        # another file keeps a b of its own, the two clash.
        n = ident_before(s, {";"})
        return [(n, "Using")] if n else None
    if first == "typedef":
        n = ident_before(s, {";"})
        return [(n, "Typ")] if n else None
    if first in ("static_assert", "extern", "friend"):
        return None
    plain = [t for t, _ in depth0(s)]
    eq = plain.index("=") if "=" in plain else None
    par = plain.index("(") if "(" in plain else None
    if par is not None and (eq is None or par < eq):
        # A function (declaration or definition); an operator has no plain name.
        if "operator" in plain[:par + 1]:
            return None
        n = ident_before(s, {"("})
        return [(n, "Funktion")] if n else None
    n = ident_before(s, {"=", "{", ";"} if with_body or eq is not None else {";"})
    names = [(n, "Variable")] if n else []
    if eq is not None and not with_body:
        # `constexpr int a = 1, b = 2;`: every declarator after the first initializer.
        k = [t for t, _ in s].index("=")
        names += [(m, "Variable") for m in further_declarators(s[k:])]
    return names or None


def further_declarators(rest):
    """The names declared after the first one: rest starts with its initializer."""
    names = []
    depth = 0
    start = None
    for idx, (t, line) in enumerate(rest):
        if t in "([{":
            depth += 1
        elif t in ")]}":
            depth -= 1
        elif t == "," and depth == 0:
            start = idx + 1
            continue
        if start is not None and idx >= start and depth == 0 and re.match(r"[A-Za-z_]", t) and t not in KEYWORDS:
            names.append((t, line))
            start = None
    return names


class Scope:
    def __init__(self, kind, local=False, unique=False, path=""):
        self.kind = kind  # "ns", "class", "other"
        self.path = path  # the enclosing namespaces, "{}" for an anonymous one
        self.local = local  # inside an anonymous namespace
        self.unique = unique  # inside the per-file namespace


def file_locals(path):
    """[(name, kind, line)] that a .cpp keeps to itself, and its macros."""
    text = Path(path).read_text(encoding="utf-8", errors="replace")
    stripped, macros = strip_source(text)
    toks = tokens_of(stripped)
    result = []
    stack = [Scope("ns")]
    stmt = []
    i = 0

    def record(names, scope, stmt_tokens, defines=False):
        if not names or scope.unique:
            return
        words = [t for t, _ in stmt_tokens]
        head = words[:words.index("(")] if "(" in words else words
        is_static = "static" in head
        is_const = ("constexpr" in head or "const" in head[:2]) and "extern" not in head and "inline" not in head
        for n, kind in names:
            if n is None:
                continue
            # A type a source file defines is its own in effect, even outside an anonymous
            # namespace (a second definition elsewhere breaks the one-definition rule).
            if scope.local or is_static or (kind == "Variable" and is_const) or (kind == "Typ" and defines) or kind == "Using":
                # An alias is declared again harmlessly by an identical declaration in the same
                # namespace; anything else of the same name is a clash.
                alias = words[0] in ("using", "typedef", "namespace") and "=" in words or words[0] == "typedef"
                same = scope.path + " " + " ".join(words) if alias else None
                # The same entity brought in by two files, in whatever namespace, is no clash.
                if kind == "Using":
                    same = " ".join(words)
                result.append((n[0], kind, n[1], same))

    while i < len(toks):
        t, line = toks[i]
        top = stack[-1]
        if t == "{":
            words = [w for w, _ in stmt]
            if top.kind == "ns":
                if words[:1] == ["namespace"] or words[:2] == ["inline", "namespace"]:
                    named = [w for w in words if w not in ("namespace", "inline", "::")]
                    if not named:
                        stack.append(Scope("ns", local=True, unique=top.unique, path=top.path + "::{}"))
                    else:
                        stack.append(Scope("ns", local=top.local, unique=top.unique or UNIQUE_ID in named,
                                           path=top.path + "::" + "::".join(named)))
                    stmt = []
                    i += 1
                    continue
                if words[:1] == ["extern"] and len(words) == 2:
                    stack.append(Scope("ns", local=top.local, unique=top.unique, path=top.path))
                    stmt = []
                    i += 1
                    continue
                plain = [w for w, _ in depth0(stmt)]
                is_type = bool(words) and (words[0] in ("struct", "class", "union", "enum") or
                                           (words[0] == "template" and any(w in ("struct", "class", "union") for w in plain[plain.index(">") + 1:] if ">" in plain)))
                if is_type and "=" not in plain and "(" not in plain:
                    record(declared_name(stmt, True), top, stmt, defines=True)
                    if words[0] == "enum" and (len(words) < 2 or words[1] not in ("class", "struct")):
                        # The enumerators of an unscoped enum belong to the enclosing scope.
                        j = i + 1
                        expect = True
                        depth = 0
                        while j < len(toks) and not (toks[j][0] == "}" and depth == 0):
                            w = toks[j][0]
                            if w in "({[":
                                depth += 1
                            elif w in ")}]":
                                depth -= 1
                            elif depth == 0 and w == ",":
                                expect = True
                            elif depth == 0 and expect and re.match(r"[A-Za-z_]", w):
                                record([((w, toks[j][1]), "Enumerator")], top, stmt)
                                expect = False
                            j += 1
                    stack.append(Scope("class"))
                    stmt = []
                    i += 1
                    continue
                # A function body or a braced initializer: its inside is not looked at.
                record(declared_name(stmt, True), top, stmt)
                depth = 0
                while i < len(toks):
                    w = toks[i][0]
                    if w == "{":
                        depth += 1
                    elif w == "}":
                        depth -= 1
                        if depth == 0:
                            break
                    i += 1
                i += 1
                is_init = "=" in plain or not ("(" in plain)
                if is_init:
                    # Skip to the end of the declaration; a declarator after a comma counts too.
                    rest_from = i
                    while i < len(toks) and toks[i][0] != ";":
                        if toks[i][0] == "{":
                            # A second braced part (rare): skip it whole.
                            depth = 0
                            while i < len(toks):
                                w = toks[i][0]
                                depth += w == "{"
                                depth -= w == "}"
                                if depth == 0:
                                    break
                                i += 1
                        i += 1
                    rest = [t for t in toks[rest_from:i] if t[0] not in "{}"]
                    record([(m, "Variable") for m in further_declarators([("=", 0)] + rest)], top, stmt)
                    i += 1
                stmt = []
                continue
            # A class body or something else: skip it whole.
            depth = 0
            while i < len(toks):
                w = toks[i][0]
                if w == "{":
                    depth += 1
                elif w == "}":
                    depth -= 1
                    if depth == 0:
                        break
                i += 1
            i += 1
            continue
        if t == "}":
            if len(stack) > 1:
                stack.pop()
            stmt = []
            i += 1
            continue
        if t == ";":
            if top.kind == "ns" and stmt:
                record(declared_name(stmt, False), top, stmt)
            stmt = []
            i += 1
            continue
        if top.kind == "ns" and not stmt and re.match(r"(TEST|TEST_F|TEST_P|TYPED_TEST|INSTANTIATE_\w+|[A-Z][A-Z0-9_]+)$", t) \
                and i + 1 < len(toks) and toks[i + 1][0] == "(":
            # A macro call at namespace scope (a test, a registration): what it makes is not local.
            depth = 0
            i += 1
            while i < len(toks):
                w = toks[i][0]
                if w == "(":
                    depth += 1
                elif w == ")":
                    depth -= 1
                    if depth == 0:
                        break
                i += 1
            i += 1
            if i < len(toks) and toks[i][0] == "{":
                depth = 0
                while i < len(toks):
                    w = toks[i][0]
                    depth += w == "{"
                    depth -= w == "}"
                    if depth == 0:
                        break
                    i += 1
                i += 1
            elif i < len(toks) and toks[i][0] == ";":
                i += 1
            stmt = []
            continue
        stmt.append((t, line))
        i += 1

    defined = {}
    for kind, name in macros:
        if kind == "define":
            defined[name] = True
        else:
            defined.pop(name, None)
    for name in defined:
        if name == UNIQUE_ID:
            continue
        result.append((name, "Makro", 0, None))
    return result


def unity_targets(build):
    """{target folder: [source files]} from the unity sources of the build folder."""
    targets = defaultdict(list)
    units = sorted(Path(build).rglob("CMakeFiles/*.dir/Unity/unity_*.cxx"))
    ninja = Path(build) / "build.ninja"
    if ninja.exists():
        # A unity source of an earlier configuration stays on disk; only those built count.
        built = set(re.findall(r"^build (\S+/Unity/unity_\d+_cxx\.cxx)\.o:", ninja.read_text(), re.M))
        units = [u for u in units if str(u.relative_to(build)) in built]
    for u in units:
        tdir = u.parent.parent
        for line in u.read_text().splitlines():
            m = re.match(r'#include "(.*)"', line)
            if m:
                targets[tdir].append(m.group(1))
    return targets


def main(argv):
    if len(argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    show = "--liste" in argv
    propose = "--einzeln" in argv
    root = Path(__file__).resolve().parent.parent
    if argv[1] == "--dateien":
        targets = {Path("dateien.dir"): [a for a in argv[2:] if not a.startswith("--")]}
    else:
        build = Path(argv[1])
        targets = unity_targets(build)
        if not targets:
            print(f"Keine Unity-Quellen unter {build} (mit KV_UNITY=OFF eingerichtet?)", file=sys.stderr)
            return 2
    found = 0
    files = 0
    for tdir, sources in sorted(targets.items()):
        names = defaultdict(list)
        for src in sources:
            if not Path(src).exists():
                # A generated source not made yet (the scan runs before the build).
                continue
            files += 1
            for name, kind, line, same in file_locals(src):
                if show:
                    print(f"{src}:{line}: {kind} {name}")
                names[name].append((src, line, kind, same))
        target = tdir.name[:-len(".dir")]
        clashes = {}
        for name, where in names.items():
            srcs = {w[0] for w in where}
            if len(srcs) >= 2 and not (len({w[3] for w in where}) == 1 and where[0][3] is not None):
                clashes[name] = srcs
        if propose and clashes:
            # Greedy: take out the file in the most clashes until no name is left twice.
            out = set()
            while True:
                count = defaultdict(int)
                for srcs in clashes.values():
                    left = srcs - out
                    if len(left) > 1:
                        for f in left:
                            count[f] += 1
                if not count:
                    break
                out.add(max(sorted(count), key=lambda f: count[f]))
            print(f"kv_unity_einzeln({target}")
            for f in sorted(out):
                p = Path(f).resolve()
                print(f"    {p.relative_to(root) if p.is_relative_to(root) else p}")
            print(")")
            continue
        for name, where in sorted(names.items()):
            srcs = {w[0] for w in where}
            if len(srcs) < 2 or (len({w[3] for w in where}) == 1 and where[0][3] is not None):
                continue
            found += 1
            print(f"Ziel {target}: '{name}' in {len(srcs)} Dateien:")
            for src, line, kind, _ in where:
                print(f"  {src}:{line}: {kind}")
    if propose:
        return 0
    if found:
        print(f"{found} Namen stehen in mehr als einer Datei eines Unity-Ziels. Abhilfe: einen der Namen umbenennen, "
              f"die Namen der Datei samt ihren Nutzern in `namespace {UNIQUE_ID} {{ ... }}` stellen oder die Datei "
              f"in tools/UnityEinzeln.cmake eintragen (Vorschlag: scripts/unity-check.py <Bauordner> --einzeln).",
              file=sys.stderr)
        return 1
    print(f"Unity-Prüfung: {files} Dateien in {len(targets)} Zielen, kein Name doppelt.")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
