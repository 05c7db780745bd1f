"""Reads an HTML document on standard input and exits 1, saying why on standard error,
unless it has html, head and body elements, every element opened is closed explicitly and
in order, and no closing tag stands where its element is not open."""
import sys
from html.parser import HTMLParser

VOID = {"area", "base", "br", "col", "embed", "hr", "img", "input", "link", "meta", "source",
        "track", "wbr"}


class Balance(HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.open = []
        self.seen = set()
        self.problems = []

    def handle_starttag(self, tag, attrs):
        self.seen.add(tag)
        if tag not in VOID:
            self.open.append((tag, self.getpos()[0]))

    def handle_startendtag(self, tag, attrs):
        self.seen.add(tag)
        if tag not in VOID:
            self.problems.append("line %d: <%s/> is no element that closes itself"
                                 % (self.getpos()[0], tag))

    def handle_endtag(self, tag):
        line = self.getpos()[0]
        if tag in VOID:
            self.problems.append("line %d: </%s> closes an empty element" % (line, tag))
        elif not self.open:
            self.problems.append("line %d: </%s> with nothing open" % (line, tag))
        elif self.open[-1][0] != tag:
            self.problems.append("line %d: </%s> while <%s> of line %d is open"
                                 % (line, tag, self.open[-1][0], self.open[-1][1]))
        else:
            self.open.pop()


checker = Balance()
checker.feed(sys.stdin.buffer.read().decode("utf-8"))
checker.close()
problems = checker.problems
problems += ["<%s> of line %d is never closed" % entry for entry in checker.open]
problems += ["no <%s>" % tag for tag in ("html", "head", "body") if tag not in checker.seen]
for problem in problems:
    print(problem, file=sys.stderr)
sys.exit(1 if problems else 0)
