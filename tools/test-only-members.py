#!/usr/bin/env python3
"""Lists the public members of the module's classes that only the tests (and benchmarks) use.

Usage:
    tools/test-only-members.py [--dirs src[,platform]] [--class NAME] [--unknown] [--unused]
                               [--kept] [--root DIR]

The classes are those of src/ unless --dirs names more: the stand-in's classes under
platform/ keep the public shape of the interfaces they stand in for, so a member of theirs
that only tests reach is worth a look but not always a move.

A public member that nothing but tests/ reaches belongs behind the class's test-API friend
(`tests/**/XxxTestApi.h`, declared in the class as `friend class XxxTestApi;`), so this lists
them, grouped per class with the header's file:line, to find the next one as the tree grows.

What counts as a user:
    product  src/, platform/, apps/ (the demo host), sim/ (it calls the module as a backend
             would)
    tests    tests/
    bench    bench/ (not product: a member only benchmarks and tests reach is listed, marked
             "bench")

How it decides (a text reading, no compiler):
  * The public sections of the classes declared in the headers under --dirs give the members
    (functions and data). Constructors, destructors, operators, virtual functions and
    overrides (an interface's shape, not test access), constants, friends, using-declarations,
    types and enumerators are left out. Structs without an access label are records and left out too.
  * Every source file is read with its comments, strings and preprocessor lines taken out. An
    identifier counts as a use of the member unless it is a declaration of a member of that
    name or a definition `Class::Name(...) {`. `Other::Name` is another class's. A use after
    `.` or `->`, or a bare one, is the class's when no other parsed class has a member of that
    name; otherwise it is the class's when the file names the class, one derived from it or
    its header and none of the other classes, and undecided when it names several.
  * tools/test-only-members.keep names the members (`Class::Name`, one a line) that stay
    public though no product caller reaches them yet: operations of the class's interface
    that its callers are to use. They are not listed (--kept shows them).
  * A member with no product use and a use under tests/ (or bench/) is listed. One whose
    product uses are all undecided is "unknown" (shown with --unknown); one nobody uses is
    "unused" (shown with --unused).

The script reads only; nothing in the build or ./test.sh depends on it. Exit status 0.
"""

import argparse
import os
import re
import sys
from collections import defaultdict

PRODUCT_DIRS = ("src", "platform", "apps", "sim")
TEST_DIRS = ("tests",)
BENCH_DIRS = ("bench",)
SOURCE_EXT = (".h", ".hpp", ".cpp", ".cc", ".inl")

KEYWORDS = frozenset(
    """alignas alignof asm auto bool break case catch char char8_t char16_t char32_t class const
    consteval constexpr constinit const_cast continue co_await co_return co_yield decltype default
    delete do double dynamic_cast else enum explicit export extern false float for friend goto if
    inline int long mutable namespace new noexcept nullptr operator private protected public
    register reinterpret_cast requires return short signed sizeof static static_assert static_cast
    struct switch template this thread_local throw true try typedef typeid typename union unsigned
    using virtual void volatile wchar_t while override final""".split())

TOKEN_RE = re.compile(r"[A-Za-z_]\w*|::|->|\.\.\.|[0-9][\w.']*|\S")


STRIP_RE = re.compile(
    r"""(?P<pp>^[ \t]*\#(?:\\\n|[^\n])*)"""
    r"""|(?P<line>//[^\n]*)"""
    r"""|(?P<block>/\*.*?\*/)"""
    r"""|(?P<raw>R"(?P<delim>[^()\\ "]{0,16})\(.*?\)(?P=delim)")"""
    r"""|(?P<str>"(?:\\.|[^"\\\n])*")"""
    r"""|(?P<sep>(?<=[0-9])'(?=[0-9A-Fa-f]))"""
    r"""|(?P<chr>'(?:\\.|[^'\\\n])*')""",
    re.M | re.S)


def _blank(m):
    if m.lastgroup == "sep":
        return ""
    return " " + "\n" * m.group(0).count("\n")


def strip_source(text):
    """The text with comments, string and character literals and preprocessor lines blanked
    (newlines kept, so line numbers stay)."""
    return STRIP_RE.sub(_blank, text)


class Tok:
    __slots__ = ("s", "line")

    def __init__(self, s, line):
        self.s = s
        self.line = line


def tokenize(stripped):
    toks = []
    for lineno, line in enumerate(stripped.split("\n"), 1):
        for m in TOKEN_RE.finditer(line):
            toks.append(Tok(m.group(0), lineno))
    return toks


def is_ident(s):
    return bool(s) and (s[0].isalpha() or s[0] == "_") and s not in KEYWORDS


class Member:
    def __init__(self, cls, name, line, kind):
        self.cls = cls
        self.name = name
        self.line = line
        self.kind = kind  # "function" or "data"


class ClassDecl:
    def __init__(self, name, path, line, is_struct):
        self.name = name  # innermost name
        self.path = path
        self.line = line
        self.is_struct = is_struct
        self.bases = []
        self.members = []  # public members worth deciding
        self.all_member_names = set()  # every member name, any access
        self.labelled = False  # an access label appears in the body
        self.outer = None


def skip_balanced(toks, i, open_s, close_s):
    """Index after the group that opens at toks[i]."""
    depth = 0
    n = len(toks)
    while i < n:
        s = toks[i].s
        if s == open_s:
            depth += 1
        elif s == close_s:
            depth -= 1
            if depth == 0:
                return i + 1
        i += 1
    return n


def skip_template_args(toks, i):
    """Index after a <...> group at toks[i] (parentheses inside are skipped whole)."""
    depth = 0
    n = len(toks)
    while i < n:
        s = toks[i].s
        if s == "<":
            depth += 1
        elif s == ">":
            depth -= 1
        elif s == ">>":
            depth -= 2
        elif s == "(":
            i = skip_balanced(toks, i, "(", ")")
            continue
        elif s in (";", "{"):
            return i
        i += 1
        if depth <= 0:
            return i
    return n


def parse_declarations(toks, path, classes, defs):
    """Finds class bodies in a token list; adds ClassDecl records to classes. defs collects
    (token index) of member declarations and Class::Name definitions, which are not uses."""
    n = len(toks)
    i = 0
    while i < n:
        s = toks[i].s
        if s in ("class", "struct") and not (i > 0 and toks[i - 1].s in ("enum", "friend")):
            cls, end = parse_class_head(toks, i, path, classes, defs, None)
            i = end if cls is not None or end > i else i + 1
            continue
        i += 1


def parse_class_head(toks, i, path, classes, defs, outer):
    """toks[i] is `class` or `struct`. Answers (ClassDecl or None, index to resume at)."""
    n = len(toks)
    is_struct = toks[i].s == "struct"
    j = i + 1
    # Attributes and export macros before the name.
    while j < n and toks[j].s == "[":
        j = skip_balanced(toks, j, "[", "]")
    name = None
    while j < n and is_ident(toks[j].s):
        name = toks[j].s
        j += 1
        if j < n and toks[j].s == "::":
            j += 1
    if name is None:
        return None, i + 1
    if j < n and toks[j].s == "<":  # a specialisation
        j = skip_template_args(toks, j)
    if j < n and toks[j].s == "final":
        j += 1
    bases = []
    if j < n and toks[j].s == ":":
        j += 1
        while j < n and toks[j].s not in ("{", ";"):
            t = toks[j].s
            if t == "<":
                j = skip_template_args(toks, j)
                continue
            if is_ident(t) and t not in ("public", "private", "protected", "virtual"):
                if j + 1 >= n or toks[j + 1].s != "::":
                    bases.append(t)
            j += 1
    if j >= n or toks[j].s != "{":
        return None, j  # a forward declaration or an elaborated type
    cls = ClassDecl(name, path, toks[i].line, is_struct)
    cls.bases = bases
    cls.outer = outer
    classes.append(cls)
    end = parse_class_body(toks, j, cls, path, classes, defs)
    return cls, end


def parse_class_body(toks, j, cls, path, classes, defs):
    """toks[j] is the body's `{`. Answers the index after the closing `}`."""
    n = len(toks)
    access = "public" if cls.is_struct else "private"
    i = j + 1
    while i < n:
        s = toks[i].s
        if s == "}":
            return i + 1
        if s in ("public", "private", "protected") and i + 1 < n and toks[i + 1].s == ":":
            access = s
            cls.labelled = True
            i += 2
            continue
        if s == ";":
            i += 1
            continue
        i = parse_member(toks, i, cls, access, path, classes, defs)
    return n


def parse_member(toks, i, cls, access, path, classes, defs):
    """One member declaration from toks[i]; answers the index after it."""
    n = len(toks)
    start = i
    first = toks[i].s
    if first == "template":
        i += 1
        if i < n and toks[i].s == "<":
            i = skip_template_args(toks, i)
        if i >= n:
            return n
        first = toks[i].s
    if first in ("class", "struct", "union") and not (i + 1 < n and toks[i + 1].s == "{"):
        # A nested class (or a data member of an elaborated type: `struct X x;`).
        k = i + 1
        while k < n and is_ident(toks[k].s):
            k += 1
        if k < n and toks[k].s in ("{", ":", "final"):
            nested, end = parse_class_head(toks, i, path, classes, defs, cls)
            if nested is not None:
                return skip_to_statement_end(toks, end)
    if first in ("friend", "using", "typedef", "static_assert", "enum", "union", "class", "struct"):
        return skip_to_statement_end(toks, i)
    # A macro of the class body (MESSAGE_HANDLER(...), DECLARE_...(...)) without a semicolon.
    if re.match(r"^[A-Z][A-Z0-9_]+$", first) and i + 1 < n and toks[i + 1].s == "(":
        k = skip_balanced(toks, i + 1, "(", ")")
        if k < n and toks[k].s == ";":
            k += 1
        return k
    if re.match(r"^[A-Z][A-Z0-9_]+$", first) and i + 1 < n and toks[i + 1].s not in (
            "::", "*", "&", "<") and not is_ident(toks[i + 1].s):
        return i + 1
    # Read to the statement's end, noting the shape.
    flags = set()
    name = None
    name_idx = None
    kind = None
    angle = 0
    k = i
    while k < n:
        t = toks[k].s
        if t in ("virtual", "static", "constexpr", "inline", "explicit", "mutable"):
            flags.add(t)
        if t == "operator" and kind is None:
            flags.add("operator")
            kind = "function"
            # Skip to the parameter list.
            k += 1
            while k < n and toks[k].s != "(":
                k += 1
            if k + 1 < n and toks[k + 1].s == ")" and toks[k - 1].s == "operator":
                k += 2  # operator()
                while k < n and toks[k].s != "(":
                    k += 1
            k = skip_balanced(toks, k, "(", ")")
            continue
        if t == "<" and angle >= 0 and k > i and (is_ident(toks[k - 1].s) or toks[k - 1].s == ">"):
            k = skip_template_args(toks, k)
            continue
        if t == "(" and kind is None:
            prev = toks[k - 1].s if k > start else ""
            if is_ident(prev):
                name = prev
                name_idx = k - 1
                kind = "function"
                if k - 2 >= start and toks[k - 2].s == "~":
                    flags.add("destructor")
                k = skip_balanced(toks, k, "(", ")")
                continue
            k = skip_balanced(toks, k, "(", ")")
            continue
        if kind == "function":
            if t == "override" or t == "final":
                flags.add("override")
            if t == "=":
                # = 0, = default, = delete
                if k + 1 < n and toks[k + 1].s in ("0", "delete", "default"):
                    flags.add(toks[k + 1].s)
            if t == "{":
                k = skip_balanced(toks, k, "{", "}")
                if k < n and toks[k].s == ";":
                    k += 1
                break
            if t == ":" and k + 1 < n:
                # A constructor's initialiser list up to its body.
                k += 1
                while k < n:
                    u = toks[k].s
                    if u in ("(", "{") and is_ident(toks[k - 1].s) or (u == "{" and toks[k - 1].s == ">"):
                        k = skip_balanced(toks, k, u, ")" if u == "(" else "}")
                        continue
                    if u == "{":
                        break
                    if u == ";":
                        break
                    k += 1
                continue
            if t == ";":
                k += 1
                break
            k += 1
            continue
        # Data (so far).
        if t in ("=", "{", "[", ";", ",") or (t == ":" and kind is None):
            prev = toks[k - 1].s if k > start else ""
            if is_ident(prev) and kind is None:
                add_member(cls, prev, toks[k - 1].line, "data", access, flags, defs, k - 1)
            if t == ";":
                k += 1
                break
            if t == "{":
                k = skip_balanced(toks, k, "{", "}")
                continue
            if t == "[":
                k = skip_balanced(toks, k, "[", "]")
                continue
            if t == "=":
                # The initialiser, to the next top-level , or ;
                k += 1
                while k < n and toks[k].s not in (",", ";"):
                    u = toks[k].s
                    if u in ("(", "{", "["):
                        k = skip_balanced(toks, k, u, {"(": ")", "{": "}", "[": "]"}[u])
                        continue
                    if u == "<" and is_ident(toks[k - 1].s):
                        k = skip_template_args(toks, k)
                        continue
                    k += 1
                continue
            if t == ":":  # a bit-field width
                k += 2
                continue
            k += 1
            continue
        if t == "}":
            break
        k += 1
    if kind == "function" and name is not None:
        if name == cls.name:
            flags.add("constructor")
        add_member(cls, name, toks[name_idx].line, "function", access, flags, defs, name_idx)
    return max(k, i + 1)


def add_member(cls, name, line, kind, access, flags, defs, tok_idx):
    defs.add(tok_idx)
    cls.all_member_names.add(name)
    if access != "public":
        return
    if flags & {"virtual", "override", "operator", "constructor", "destructor", "delete",
                "default", "0"}:
        return
    if kind == "data" and "constexpr" in flags:
        return  # a constant gives a value, not access to the object's state
    m = Member(cls, name, line, kind)
    m.flags = flags
    cls.members.append(m)


def skip_to_statement_end(toks, i):
    n = len(toks)
    while i < n:
        s = toks[i].s
        if s == ";":
            return i + 1
        if s == "{":
            i = skip_balanced(toks, i, "{", "}")
            if i < n and toks[i].s == ";":
                return i + 1
            return i
        if s == "}":
            return i
        if s == "(":
            i = skip_balanced(toks, i, "(", ")")
            continue
        i += 1
    return n


def definition_positions(toks):
    """Token indices of `Name` in `Class::Name(...) [const...] {` or `... :` (a definition)."""
    found = set()
    n = len(toks)
    for k in range(2, n - 1):
        if toks[k - 1].s != "::" or not is_ident(toks[k].s) or toks[k + 1].s != "(":
            continue
        e = skip_balanced(toks, k + 1, "(", ")")
        while e < n and toks[e].s in ("const", "noexcept", "override", "final", "&", "&&"):
            e += 1
        if e < n and toks[e].s == "->":
            while e < n and toks[e].s not in ("{", ";"):
                e += 1
        if e < n and (toks[e].s == "{" or (toks[e].s == ":" and toks[e - 1].s == ")")):
            found.add(k)
    return found


def area_of(rel):
    top = rel.split(os.sep, 1)[0]
    if top in PRODUCT_DIRS:
        return "product"
    if top in TEST_DIRS:
        return "tests"
    if top in BENCH_DIRS:
        return "bench"
    return None


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--root", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    ap.add_argument("--dirs", default="src",
                    help="folders whose headers declare the classes to look at")
    ap.add_argument("--class", dest="only_class", default=None, help="one class only")
    ap.add_argument("--unknown", action="store_true", help="also list undecided members")
    ap.add_argument("--unused", action="store_true", help="also list members nobody uses")
    ap.add_argument("--kept", action="store_true", help="also list the members the keep file names")
    args = ap.parse_args()
    root = os.path.abspath(args.root)
    decl_dirs = tuple(d.strip() for d in args.dirs.split(",") if d.strip())
    kept = set()
    keep_path = os.path.join(root, "tools", "test-only-members.keep")
    if os.path.exists(keep_path):
        with open(keep_path, encoding="utf-8") as f:
            for line in f:
                line = line.split("#", 1)[0].strip()
                if line:
                    kept.add(line)

    files = {}  # rel -> tokens
    for top in PRODUCT_DIRS + TEST_DIRS + BENCH_DIRS:
        base = os.path.join(root, top)
        for dirpath, dirnames, filenames in os.walk(base):
            dirnames.sort()
            for fn in sorted(filenames):
                if not fn.endswith(SOURCE_EXT):
                    continue
                full = os.path.join(dirpath, fn)
                rel = os.path.relpath(full, root)
                with open(full, encoding="utf-8", errors="replace") as f:
                    files[rel] = tokenize(strip_source(f.read()))

    classes = []
    decl_pos = defaultdict(set)  # rel -> token indices that declare members
    for rel, toks in files.items():
        if area_of(rel) != "product":
            continue
        parse_declarations(toks, rel, classes, decl_pos[rel])
    def_pos = {rel: definition_positions(toks) for rel, toks in files.items()}

    by_member = defaultdict(set)  # member name -> class names declaring it
    derived = defaultdict(set)
    headers_of = defaultdict(set)
    for c in classes:
        for m in c.all_member_names:
            by_member[m].add(c.name)
        for b in c.bases:
            derived[b].add(c.name)
        if c.path.endswith((".h", ".hpp")):
            headers_of[c.name].add(c.path)

    def family(name):
        seen, todo = set(), [name]
        while todo:
            x = todo.pop()
            if x in seen:
                continue
            seen.add(x)
            todo.extend(derived.get(x, ()))
        return seen

    # What each file names: its identifiers, the headers it includes, the classes it defines
    # members of.
    idents = {}
    includes = defaultdict(set)
    defines = defaultdict(set)
    for rel, toks in files.items():
        ids = set()
        for k, t in enumerate(toks):
            if is_ident(t.s):
                ids.add(t.s)
        idents[rel] = ids
        for k in def_pos[rel]:
            if k >= 2:
                defines[rel].add(toks[k - 2].s)
    for rel in files:
        try:
            with open(os.path.join(root, rel), encoding="utf-8", errors="replace") as f:
                for line in f:
                    m = re.match(r'\s*#\s*include\s*"([^"]+)"', line)
                    if m:
                        includes[rel].add(m.group(1))
        except OSError:
            pass

    def names_class(rel, cname):
        fam = family(cname)
        if idents[rel] & fam:
            return True
        for h in headers_of.get(cname, ()):
            for inc in includes[rel]:
                if h.endswith(inc):
                    return True
        return False

    # Occurrences of each candidate member name, by file.
    wanted = set()
    for c in classes:
        if c.path.split(os.sep, 1)[0] not in decl_dirs:
            continue
        if c.is_struct and not c.labelled:
            continue
        if args.only_class and c.name != args.only_class:
            continue
        for m in c.members:
            wanted.add(m.name)
    occ = defaultdict(list)  # name -> [(rel, index)]
    for rel, toks in files.items():
        skip = decl_pos.get(rel, set()) | def_pos[rel]
        for k, t in enumerate(toks):
            if t.s in wanted and k not in skip:
                occ[t.s].append((rel, k))

    def classify_use(cname, name, rel, k):
        """'yes', 'no' or 'maybe': whether the occurrence is a use of cname's member."""
        toks = files[rel]
        prev = toks[k - 1].s if k > 0 else ""
        owners = by_member.get(name, set())
        others = owners - {cname}
        fam = family(cname)
        if prev == "::":
            q = toks[k - 2].s if k > 1 else ""
            if q in fam:
                return "yes"
            # A base's qualified call from a derived class, or another class's.
            return "no" if q in owners or q else "maybe"
        if not others:
            return "yes"
        if prev in (".", "->"):
            mine = names_class(rel, cname)
            theirs = any(names_class(rel, o) for o in others if o not in fam)
            if mine and not theirs:
                return "yes"
            return "maybe" if mine else "no"
        # A bare name: a member function of the class (or a derived one) calls it.
        mine = bool(defines[rel] & fam) or rel in headers_of.get(cname, set())
        theirs = bool(defines[rel] & (others - fam))
        if mine and not theirs:
            return "yes"
        return "maybe" if mine else "no"

    groups = []
    totals = defaultdict(int)
    for c in sorted(classes, key=lambda c: (c.path, c.line)):
        if c.path.split(os.sep, 1)[0] not in decl_dirs:
            continue
        if c.is_struct and not c.labelled:
            continue
        if args.only_class and c.name != args.only_class:
            continue
        rows = []
        seen_names = set()
        for m in c.members:
            if m.name in seen_names:
                continue  # overloads are decided together
            seen_names.add(m.name)
            verdict = {"product": set(), "tests": set(), "bench": set()}
            for rel, k in occ.get(m.name, ()):
                area = area_of(rel)
                v = classify_use(c.name, m.name, rel, k)
                if v != "no":
                    verdict[area].add(v)
            if "yes" in verdict["product"]:
                continue
            used_by = [a for a in ("tests", "bench") if verdict[a]]
            if verdict["product"]:
                status = "unknown"
            elif used_by:
                status = "+".join(used_by)
            else:
                status = "unused"
            if status == "unknown" and not args.unknown:
                continue
            if status == "unused" and not args.unused:
                continue
            if c.name + "::" + m.name in kept:
                if not args.kept:
                    continue
                status += ", kept"
            totals[status] += 1
            rows.append((m.line, m.name, m.kind, status))
        if rows:
            groups.append((c, rows))

    groups.sort(key=lambda g: (-len(g[1]), g[0].path, g[0].line))
    for c, rows in groups:
        qual = c.name
        o = c.outer
        while o is not None:
            qual = o.name + "::" + qual
            o = o.outer
        print("%s  (%s:%d, %d)" % (qual, c.path, c.line, len(rows)))
        for line, name, kind, status in sorted(rows):
            print("  %s:%d  %s%s  [%s]" % (c.path, line, name, "()" if kind == "function" else "",
                                             status))
    print("-- %d classes; %s" % (len(groups), ", ".join(
        "%s %d" % (k, v) for k, v in sorted(totals.items())) or "nothing listed"))
    return 0


if __name__ == "__main__":
    sys.exit(main())
