#!/usr/bin/env python3
"""Lists the include circles among the game's classes, largest first.

A class is its .h with its .cpp (a split .cpp without a header of its own belongs to the class of the header it
includes first); class A depends on class B when a file of A includes B's header.
A circle is a strongly connected component of that graph with more than one class.

    scripts/include-circles.py            sizes of all circles, members of the largest three
    scripts/include-circles.py --all      members of every circle
"""
import collections
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def read_graph(root):
    files = []
    for folder, _, names in os.walk(os.path.join(root, 'Classes')):
        files += [os.path.join(folder, n) for n in names if n.endswith(('.h', '.cpp'))]
    classes = os.path.join(root, 'Classes')
    header_class = {os.path.relpath(f, classes): os.path.splitext(os.path.relpath(f, classes))[0]
                    for f in files if f.endswith('.h')}

    def includes(path):
        with open(path, encoding='utf-8', errors='replace') as text:
            for line in text:
                match = INCLUDE.match(line)
                if match:
                    yield match.group(1)

    def resolve(path, target):
        beside = os.path.normpath(os.path.join(os.path.dirname(os.path.relpath(path, classes)), target))
        return header_class.get(beside) or header_class.get(target)

    def owner(path):
        name = os.path.splitext(os.path.relpath(path, classes))[0]
        if path.endswith('.cpp') and not os.path.exists(path[:-4] + '.h'):
            for target in includes(path):
                return resolve(path, target) or name
        return name

    graph = collections.defaultdict(set)
    for path in files:
        source = owner(path)
        graph[source]
        for target in includes(path):
            other = resolve(path, target)
            if other and other != source:
                graph[source].add(other)
    return graph


def circles(graph):
    """Tarjan's algorithm, without recursion."""
    index, low, stack, on_stack, found = {}, {}, [], set(), []
    counter = 0
    for start in list(graph):
        if start in index:
            continue
        work = [(start, iter(graph[start]))]
        index[start] = low[start] = counter
        counter += 1
        stack.append(start)
        on_stack.add(start)
        while work:
            node, edges = work[-1]
            for other in edges:
                if other not in index:
                    index[other] = low[other] = counter
                    counter += 1
                    stack.append(other)
                    on_stack.add(other)
                    work.append((other, iter(graph[other])))
                    break
                if other in on_stack:
                    low[node] = min(low[node], index[other])
            else:
                work.pop()
                if work:
                    low[work[-1][0]] = min(low[work[-1][0]], low[node])
                if low[node] == index[node]:
                    members = []
                    while True:
                        member = stack.pop()
                        on_stack.discard(member)
                        members.append(member)
                        if member == node:
                            break
                    if len(members) > 1:
                        found.append(sorted(members))
    return sorted(found, key=len, reverse=True)


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..')
    found = circles(read_graph(root))
    print('include circles:', len(found), 'sizes:', [len(c) for c in found])
    for members in found if '--all' in sys.argv else found[:3]:
        print(f'{len(members)}: ' + ' '.join(members))


if __name__ == '__main__':
    main()
