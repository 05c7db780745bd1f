#!/usr/bin/env python3
"""The links between the program's own libraries, as CMake sees them.

  library-graph.py check BUILD_DIR      fail, printing each cycle, when libraries link in a
                                        circle
  library-graph.py dot BUILD_DIR FILE PROGRAM...
                                        write for Graphviz the graph of the programs
                                        named and the libraries they link

BUILD_DIR is a configured build tree; CMake's graphviz output is written into a scratch
folder inside it and removed afterwards. CMake accepts a circle of static libraries and
links it by repeating them, so nothing else would notice one.
"""

import re
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

LIBRARY_SHAPES = {"octagon", "doubleoctagon", "tripleoctagon", "pentagon", "hexagon"}
NODE = re.compile(r'^\s*"(node\d+)" \[ label = "((?:[^"\\]|\\.)*)", shape = (\w+) \];')
EDGE = re.compile(r'^\s*"(node\d+)" -> "(node\d+)"')


def read_graph(build):
    """Nodes as {id: (name, shape)} and edges as {id: set of ids} of the whole build."""
    scratch = Path(tempfile.mkdtemp(prefix="library-graph-", dir=build))
    try:
        subprocess.run(["cmake", f"--graphviz={scratch / 'targets.dot'}", str(build)],
                       check=True, stdout=subprocess.DEVNULL)
        text = (scratch / "targets.dot").read_text()
    finally:
        shutil.rmtree(scratch, ignore_errors=True)
    nodes, edges = {}, {}
    for line in text.splitlines():
        if m := NODE.match(line):
            nodes[m.group(1)] = (m.group(2), m.group(3))
        elif m := EDGE.match(line):
            edges.setdefault(m.group(1), set()).add(m.group(2))
    return nodes, edges


def own_libraries(nodes):
    # Imported targets carry a namespace ("Qt6::Core"); plain names of unknown type are
    # system libraries.
    return {n for n, (name, shape) in nodes.items()
            if shape in LIBRARY_SHAPES and "::" not in name}


def cycles(names, links):
    """Per group of libraries that all reach each other: one cycle through it (names, the
    first repeated last) and the group's names."""
    index, low, stack, on_stack, groups = {}, {}, [], set(), []

    def visit(start):
        # Tarjan's algorithm without recursion: (node, iterator over its links).
        work = [(start, iter(sorted(links.get(start, ()))))]
        index[start] = low[start] = len(index)
        stack.append(start)
        on_stack.add(start)
        while work:
            node, todo = work[-1]
            step = next(todo, None)
            if step is not None:
                if step not in index:
                    index[step] = low[step] = len(index)
                    stack.append(step)
                    on_stack.add(step)
                    work.append((step, iter(sorted(links.get(step, ())))))
                elif step in on_stack:
                    low[node] = min(low[node], index[step])
                continue
            work.pop()
            if work:
                low[work[-1][0]] = min(low[work[-1][0]], low[node])
            if low[node] == index[node]:
                group = set()
                while True:
                    member = stack.pop()
                    on_stack.discard(member)
                    group.add(member)
                    if member == node:
                        break
                if len(group) > 1 or node in links.get(node, ()):
                    groups.append(group)

    for node in sorted(links):
        if node not in index:
            visit(node)
    return [(path_around(group, links, names), sorted(names[n] for n in group))
            for group in groups]


def path_around(group, links, names):
    """The shortest way from the group's first library (by name) back to itself."""
    first = min(group, key=lambda n: names[n])
    came_from, frontier = {}, [first]
    while frontier:
        following = []
        for node in frontier:
            for step in sorted(links.get(node, ()), key=lambda n: names[n]):
                if step == first:
                    path = [node]
                    while path[-1] != first:
                        path.append(came_from[path[-1]])
                    return [names[n] for n in [first] + path[::-1][1:] + [first]]
                if step in group and step not in came_from:
                    came_from[step] = node
                    following.append(step)
        frontier = following
    return [names[first], names[first]]


def check(build):
    nodes, edges = read_graph(build)
    libraries = own_libraries(nodes)
    if not libraries:
        print("library-graph: CMake's graph names no library of the program", file=sys.stderr)
        return 1
    names = {n: nodes[n][0] for n in libraries}
    links = {n: edges.get(n, set()) & libraries for n in libraries}
    found = cycles(names, links)
    for cycle, group in found:
        print("library cycle: " + " -> ".join(cycle), file=sys.stderr)
        if len(group) > len(cycle) - 1:
            print("  all in one circle: " + " ".join(group), file=sys.stderr)
    if found:
        return 1
    print(f"library-graph: {len(libraries)} libraries link strictly downward")
    return 0


def write_dot(build, out, program_names):
    nodes, edges = read_graph(build)
    libraries = own_libraries(nodes)
    programs = {n for n, (name, shape) in nodes.items()
                if shape == "egg" and name in program_names}
    missing = set(program_names) - {nodes[n][0] for n in programs}
    if missing:
        print("library-graph: no such program: " + " ".join(sorted(missing)), file=sys.stderr)
        return 1
    # The libraries the programs link, so those of the tests and benchmarks stay out.
    kept, todo = set(programs), list(programs)
    while todo:
        for step in edges.get(todo.pop(), set()) & libraries:
            if step not in kept:
                kept.add(step)
                todo.append(step)
    lines = ["digraph libraries {",
             '  node [ fontname = "sans", fontsize = 10, shape = box ];']
    for n in sorted(kept, key=lambda n: nodes[n][0]):
        style = ', style = "rounded,bold"' if n in programs else ""
        lines.append(f'  "{nodes[n][0]}" [ label = "{nodes[n][0]}"{style} ];')
    for n in sorted(kept, key=lambda n: nodes[n][0]):
        for step in sorted(edges.get(n, set()) & libraries, key=lambda s: nodes[s][0]):
            lines.append(f'  "{nodes[n][0]}" -> "{nodes[step][0]}";')
    lines.append("}")
    Path(out).write_text("\n".join(lines) + "\n")
    return 0


def main(arguments):
    if len(arguments) == 2 and arguments[0] == "check":
        return check(Path(arguments[1]).resolve())
    if len(arguments) >= 4 and arguments[0] == "dot":
        return write_dot(Path(arguments[1]).resolve(), arguments[2], arguments[3:])
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
