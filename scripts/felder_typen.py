"""Which record an access to a record member goes through, for check-felder.py.

The check tells members apart by record and member. A member is reached through an expression
whose type is found from declarations in the same file, the class's own header, the members and
functions of every header, and the record's own member functions:

    ERBErben* pErbe = ...;   pErbe->m_X            the variable's declaration
    &ERBErben::m_X, antwort::Ja<&A::m_X>           the class named (through `using A = ...`)
    GetERBErben()->m_X, m_pSt1->m_X                a function or member of a record type
    static_cast<ERBErben*>(p)->m_X                 the cast's type
    m_X inside ERBErben::Calc()                    the record's own member function

What cannot be told this way (a template's parameter, a variable declared `auto` from a call)
is left open: it is taken as any record of that member name that the file names.
"""
import bisect
import re

SCHLUESSELWOERTER = {
    "return", "if", "while", "for", "switch", "case", "new", "delete", "const", "auto", "else", "do", "sizeof",
    "operator", "static", "inline", "constexpr", "override", "final", "noexcept", "this", "true", "false", "nullptr",
}


def ohne_kommentare_und_texte(text):
    """Comments and the insides of string and character literals blanked, newlines kept, so that
    positions and lines stay where they were and braces in a text do not count."""
    aus = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if c == "/" and text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            aus.append(" " * (j - i))
            i = j
        elif c == "/" and text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            aus.append(re.sub(r"[^\n]", " ", text[i:j]))
            i = j
        elif c == "R" and text.startswith('R"', i) and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_")):
            m = re.match(r'R"([^(\s]*)\(', text[i:])
            if not m:
                aus.append(c)
                i += 1
                continue
            ende = text.find(")" + m.group(1) + '"', i)
            j = n if ende < 0 else ende + len(m.group(1)) + 2
            aus.append('"' + re.sub(r"[^\n]", " ", text[i + 1 : j - 1]) + '"')
            i = j
        elif c in "\"'":
            if c == "'" and i > 0 and text[i - 1].isalnum():  # a digit separator 1'000
                aus.append(c)
                i += 1
                continue
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            j = min(j + 1, n)
            aus.append(c + re.sub(r"[^\n]", " ", text[i + 1 : j - 1]) + c)
            i = j
        else:
            j = i
            while j < n and text[j] not in "/\"'R":
                j += 1
            if j == i:
                j = i + 1
            aus.append(text[i:j])
            i = j
    return "".join(aus)


ANDERE_DEKLARATION = re.compile(
    r"(?<![\w:.>])(?:const\s+)?(?P<typ>[A-Z]\w*)\s*(?:const\b\s*)?[*&]*\s*(?:const\b\s*)?(?P<name>[a-z_]\w*)\s*(?:[=;,)\[{]|:(?!:))")


class Datei:
    """One source file, blanked, with its declarations of record-typed names and its scopes."""

    def __init__(self, rel, roh, typen):
        self.rel = rel
        self.text = ohne_kommentare_und_texte(roh)
        self.typen = typen
        self.zeilen = [m.start() for m in re.finditer(r"\n", self.text)]
        self.alias = typen.alias_in(self.text)
        self.decl = {}  # name -> sorted [(start, end, record)]
        self._deklarationen()
        self._klassen()

    def zeile(self, stelle):
        return bisect.bisect_left(self.zeilen, stelle) + 1

    def record(self, name):
        """The record a type name stands for in this file, or None."""
        name = self.alias.get(name, name)
        return name if name in self.typen.records else None

    def _scope_ende(self, stelle):
        """Where a name declared at `stelle` goes out of scope: the end of its block, or for a
        parameter the end of the body that follows its list."""
        t = self.text
        runde = 0
        i = stelle
        # inside a parameter list: skip to its end and into the body
        tiefe_rund = t.count("(", max(0, stelle - 400), stelle) - t.count(")", max(0, stelle - 400), stelle)
        if tiefe_rund > 0:
            while i < len(t) and runde >= 0:
                if t[i] == "(":
                    runde += 1
                elif t[i] == ")":
                    runde -= 1
                i += 1
            m = re.compile(r"[^;{]*\{").match(t, i)
            if not m:
                return i
            i = m.end()
        return self._block_ende(i)

    def _block_ende(self, i):
        """The first closing brace from `i` on that closes a block open at `i` (the depth falls
        below the depth at `i`), or the end of the text. The braces are indexed once per file: a
        walk from each declaration to its block's end took a third of the check's time."""
        if not hasattr(self, "_klammern"):
            stellen, tiefen, zu = [], [], {}
            tiefe = 0
            for m in re.finditer(r"[{}]", self.text):
                tiefe += 1 if m.group() == "{" else -1
                stellen.append(m.start())
                tiefen.append(tiefe)
                if m.group() == "}":
                    zu.setdefault(tiefe, []).append(m.start())
            self._klammern = (stellen, tiefen, zu)
        stellen, tiefen, zu = self._klammern
        k = bisect.bisect_left(stellen, i)
        davor = tiefen[k - 1] if k else 0  # the depth at i
        schliessen = zu.get(davor - 1, [])
        j = bisect.bisect_left(schliessen, i)
        return schliessen[j] if j < len(schliessen) else len(self.text)

    def _deklarationen(self):
        t = self.text
        for m in self.typen.deklaration(self.alias).finditer(t):
            typ, name = m.group("typ"), m.group("name")
            rec = self.record(typ)
            if not rec or name in SCHLUESSELWOERTER:
                continue
            if m.group("ptr") and m.group("nach") == "(":
                continue  # `R* Name(`: a function, taken with the headers' functions
            self.decl.setdefault(name, []).append((m.start("name"), self._scope_ende(m.start("name")), rec))
        # A variable of a class of the project that is no record: its members are its own.
        for m in ANDERE_DEKLARATION.finditer(t):
            typ = self.alias.get(m.group("typ"), m.group("typ"))
            if typ not in self.typen.records and self.typen.ist_klasse(typ) and m.group("name") not in SCHLUESSELWOERTER:
                self.decl.setdefault(m.group("name"), []).append((m.start("name"), self._scope_ende(m.start("name")), "kein"))
        for m in self.typen.auto_deklaration(self.alias).finditer(t):
            rec = self.record(m.group("typ"))
            if rec:
                self.decl.setdefault(m.group("name"), []).append((m.start("name"), self._scope_ende(m.start("name")), rec))
        for v in self.decl.values():
            v.sort()

    def _klassen(self):
        """The class whose member function or body each place lies in: function definitions
        `Klasse::Name(` and class bodies `class Klasse`, each from its line to the next one."""
        self.klassen = []
        for m in re.finditer(r"^(?:template\s*<[^\n]*>\s*)?(?:[\w:<>,\*&~]+[ \t\*&]+)*(\w+)::~?\w+\s*\(|^(?:class|struct)\s+(\w+)[^;\n]*$",
                             self.text, re.M):
            self.klassen.append((m.start(), m.group(1) or m.group(2)))
        self.klassen_start = [s for s, _ in self.klassen]

    def klasse_an(self, stelle):
        i = bisect.bisect_right(self.klassen_start, stelle) - 1
        return self.klassen[i][1] if i >= 0 else None

    def variable(self, name, stelle):
        """The record type of the variable `name` seen at `stelle`, or None."""
        for anfang, ende, rec in reversed(self.decl.get(name, [])):
            if anfang <= stelle <= ende:
                return rec
        return None

    # --- the expression before `.m_X` / `->m_X` ---

    def operand(self, ende):
        """The record type of the expression ending just before `ende`, and where it starts.
        The type is None when it cannot be told."""
        t = self.text
        i = ende
        while i > 0 and t[i - 1] in " \t\n":
            i -= 1
        if i == 0:
            return None, ende
        c = t[i - 1]
        if c == "]":
            anfang = self._klammer_auf(i - 1, "[", "]")
            if anfang is None:
                return None, i
            return self.operand(anfang)
        if c == ")":
            anfang = self._klammer_auf(i - 1, "(", ")")
            if anfang is None:
                return None, i
            davor = t[max(0, anfang - 200) : anfang]
            cast = re.search(r"\b(?:static|dynamic|reinterpret|const)_cast\s*<\s*(?:const\s+)?(\w+)\s*[*&]?\s*>\s*$", davor)
            if cast:
                return self.record(cast.group(1)), anfang - len(cast.group(0))
            name = re.search(r"(\w+)\s*(?:<[^<>()]*>)?\s*$", davor)
            if name and name.group(1) not in SCHLUESSELWOERTER:
                start = anfang - len(name.group(0))
                return self.typen.funktion(name.group(1)), start
            # ( *p ) or ( p )
            innen = t[anfang + 1 : i - 1].strip()
            m = re.fullmatch(r"\*?\s*(\w+)", innen)
            if m:
                return self._name(m.group(1), anfang), anfang
            return None, anfang
        m = re.search(r"(\w+)$", t[max(0, i - 80) : i])
        if not m:
            return None, i
        name = m.group(1)
        start = i - len(name)
        davor = t[max(0, start - 3) : start]
        if name == "this":
            return self.record(self.klasse_an(start) or ""), start
        if davor.endswith("->") or davor.endswith("."):
            # a member of a member: the record type its declaration in the headers gives
            _, anfang = self.operand(start - (2 if davor.endswith("->") else 1))
            return self.typen.glied(name), anfang
        return self._name(name, start), start

    def _name(self, name, stelle):
        rec = self.variable(name, stelle)
        if rec:
            return rec
        k = self.klasse_an(stelle)
        if k and (k, name) in self.typen.klassen_glieder:
            return self.typen.klassen_glieder[(k, name)]
        return self.typen.glied(name)

    def _klammer_auf(self, zu, auf_c, zu_c):
        t = self.text
        tiefe = 0
        for j in range(zu, max(-1, zu - 3000), -1):
            if t[j] == zu_c:
                tiefe += 1
            elif t[j] == auf_c:
                tiefe -= 1
                if tiefe == 0:
                    return j
        return None

    def zugriff(self, stelle, name):
        """The record type a member named `name` at `stelle` is reached through: the record,
        "kein" when it is no record's member (a member of the file's own class that is no record),
        or None when it cannot be told. Also where the access starts."""
        t = self.text
        j = stelle
        while j > 0 and t[j - 1] in " \t\n":
            j -= 1
        if t[j - 2 : j] == "::":
            m = re.search(r"(\w+)\s*::\s*$", t[max(0, j - 120) : j])
            if not m:
                return None, stelle
            anfang = j - len(m.group(0))
            rec = self.record(m.group(1))
            if rec:
                return rec, anfang
            # a class of the project that is no record, or a template's parameter
            return ("kein" if self._keine_klasse(m.group(1)) else None), anfang
        if t[j - 2 : j] == "->" or t[j - 1 : j] == ".":
            rec, anfang = self.operand(j - (2 if t[j - 2 : j] == "->" else 1))
            return rec, anfang
        # bare: a member of the class whose function this is
        k = self.klasse_an(stelle)
        if k and self.record(k):
            return self.record(k), stelle
        if k and self.typen.ist_klasse(k):
            return "kein", stelle
        return None, stelle

    def _keine_klasse(self, klasse):
        """A class of the project, not a record: its member is its own."""
        return self.typen.ist_klasse(self.alias.get(klasse, klasse))


class Typen:
    """The record classes, their aliases, and the record types of the headers' members and
    functions, over the whole tree."""

    def __init__(self, records, dateien):
        self.records = records  # record -> set of members
        namen = "|".join(sorted(records, key=len, reverse=True))
        self._rec = namen
        self.alias_global = {}
        self.glieder = {}  # member or variable name in a header -> {record}
        self.funktionen = {}  # function name -> {record}
        self.klassen_glieder = {}  # (class, member) -> record
        self.klassen = set()
        for rel, text in dateien:
            for m in re.finditer(r"^\s*(?:class|struct)\s+(\w+)[^;\n]*\{?\s*$", text, re.M):
                self.klassen.add(m.group(1))
        for rel, text in dateien:
            alias = self.alias_in(text)
            if rel.endswith(".h"):
                for k, v in alias.items():
                    self.alias_global.setdefault(k, set()).add(v)
        for rel, text in dateien:
            alias = dict((k, next(iter(v))) for k, v in self.alias_global.items() if len(v) == 1)
            alias.update(self.alias_in(text))
            klassen = [(m.start(), m.group(1)) for m in re.finditer(r"^(?:class|struct)\s+(\w+)[^;\n]*$", text, re.M)]
            for m in self.deklaration(alias).finditer(text):
                rec = alias.get(m.group("typ"), m.group("typ"))
                if rec not in records:
                    continue
                name = m.group("name")
                if m.group("nach") == "(" and m.group("ptr"):
                    self.funktionen.setdefault(name, set()).add(rec)
                elif rel.endswith(".h"):
                    self.glieder.setdefault(name, set()).add(rec)
                    k = [n for s, n in klassen if s < m.start()]
                    if k and name.startswith("m_"):
                        self.klassen_glieder[(k[-1], name)] = rec
            for m in re.finditer(r"\bR\(\s*\w+\s*,\s*(\w+)\s*,\s*(m_\w+)", text):
                if m.group(1) in records:
                    self.glieder.setdefault(m.group(2), set()).add(m.group(1))

    def alias_in(self, text):
        alias = {}
        for m in re.finditer(r"\busing\s+(\w+)\s*=\s*(?:typename\s+)?(?:::)?(?:\w+::)*(\w+)\s*;", text):
            alias[m.group(1)] = m.group(2)
        for m in re.finditer(r"\btypedef\s+(?:const\s+)?(\w+)\s+(\w+)\s*;", text):
            alias[m.group(2)] = m.group(1)
        return alias

    def deklaration(self, alias):
        namen = set(self.records) | {a for a, z in alias.items() if z in self.records}
        alt = "|".join(sorted(namen, key=len, reverse=True))
        return re.compile(
            r"(?<![\w:.>])(?:const\s+)?(?:kordavel::)?(?:std::(?:unique|shared)_ptr\s*<\s*|\w+<\s*)?(?P<typ>" + alt +
            r")\b\s*>?\s*(?:const\b\s*)?(?P<ptr>[*&]+\s*(?:const\b\s*)?(?:[*&]\s*)?)?(?P<name>[A-Za-z_]\w*)\s*(?P<nach>[=;,)\[({]|:(?!:))"
        )

    def auto_deklaration(self, alias):
        namen = set(self.records) | {a for a, z in alias.items() if z in self.records}
        alt = "|".join(sorted(namen, key=len, reverse=True))
        return re.compile(
            r"\bauto\s*[*&]*\s*(?P<name>\w+)\s*=\s*(?:new\s+|\*?\s*(?:static|dynamic)_cast\s*<\s*(?:const\s+)?|[\w:.>-]*<\s*(?:const\s+)?)(?P<typ>"
            + alt + r")\b"
        )

    def glied(self, name):
        s = self.glieder.get(name)
        return next(iter(s)) if s and len(s) == 1 else None

    def funktion(self, name):
        s = self.funktionen.get(name)
        return next(iter(s)) if s and len(s) == 1 else None

    def ist_klasse(self, name):
        return name in self.klassen
