#!/usr/bin/env python3
"""Fails on a notification name written as a string literal in a post or observer call under Classes/.

Each name is declared once, beside the feature that posts it (<folder>/<Feature>Notifications.h, or
shell/hub/SharedNotifications.h for names that cross the layers), and every post and observer uses the
declaration, so a misspelt name fails to compile instead of failing silently.

    scripts/check-notification-names.py [ROOT]
"""
import os
import re
import sys

# The call and the position of its name argument.
CALLS = {'postNotification': 0, 'addObserver': 2, 'removeObserver': 1}
CALL = re.compile(r'\b(postNotification|addObserver|removeObserver)\s*\(')
LITERAL = re.compile(r'^\s*(u8)?"')


def arguments(text, start):
    """The top-level arguments of the call whose '(' ends just before start."""
    depth, i, begin, found = 0, start, start, []
    while i < len(text):
        c = text[i]
        if c in '"\'':
            i += 1
            while i < len(text) and text[i] != c:
                i += 2 if text[i] == '\\' else 1
        elif c in '([{':
            depth += 1
        elif c in ')]}':
            if depth == 0:
                found.append(text[begin:i])
                return found
            depth -= 1
        elif c == ',' and depth == 0:
            found.append(text[begin:i])
            begin = i + 1
        i += 1
    return found


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..')
    classes = os.path.join(root, 'Classes')
    problems = 0
    for folder, _, names in sorted(os.walk(classes)):
        for name in sorted(names):
            if not name.endswith(('.h', '.cpp')):
                continue
            path = os.path.join(folder, name)
            with open(path, encoding='utf-8', errors='replace') as source:
                text = source.read()
            for call in CALL.finditer(text):
                args = arguments(text, call.end())
                position = CALLS[call.group(1)]
                if len(args) > position and LITERAL.match(args[position]):
                    line = text.count('\n', 0, call.start()) + 1
                    print(f'{os.path.relpath(path, root)}:{line}: {call.group(1)} names its notification as a '
                          f'literal ({args[position].strip()}); use its declaration')
                    problems += 1
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main())
