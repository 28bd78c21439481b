#!/usr/bin/python3
"""Prints what a screen reader finds of one program through AT-SPI.

    atspi-tree.py PID

Waits until the program with process id PID is among the accessible
applications, then prints its tree as JSON: one object per node, in the
order of the tree, with its depth, role, name, description and states.
Exits with 1 when the program does not appear.
"""

import json
import sys
import time

import pyatspi


def find_application(pid, tries):
    for _ in range(tries):
        desktop = pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            application = desktop.getChildAtIndex(index)
            try:
                if application is not None and application.get_process_id() == pid:
                    return application
            except Exception:  # an application that went away meanwhile
                pass
        time.sleep(0.1)
    return None


def walk(node, depth, nodes):
    try:
        states = node.getState().getStates()
        nodes.append({
            "depth": depth,
            "role": node.getRoleName(),
            "name": node.name or "",
            "description": node.description or "",
            "states": sorted(pyatspi.stateToString(state) for state in states),
        })
        count = node.childCount
    except Exception as error:  # a node that went away while it was read
        nodes.append({"depth": depth, "role": "gone", "name": str(error), "description": "", "states": []})
        return
    for index in range(count):
        child = node.getChildAtIndex(index)
        if child is not None:
            walk(child, depth + 1, nodes)


def main():
    pid = int(sys.argv[1])
    application = find_application(pid, 600)
    if application is None:
        print("atspi-tree: no accessible application with process id %d" % pid, file=sys.stderr)
        return 1
    nodes = []
    walk(application, 0, nodes)
    json.dump(nodes, sys.stdout)
    return 0


if __name__ == "__main__":
    sys.exit(main())
