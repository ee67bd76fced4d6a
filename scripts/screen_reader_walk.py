#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Walks the studio's accessible tree over AT-SPI as a screen reader would.

Selects every item of the tree ("Pack contents") and every page of a pane's
notebook, and lists the objects there that take the focus without a name (or
with one of two letters or fewer), names two focusable objects of one pane
share, and the tree items with their descriptions. Exits 1 on any fault.
Run through scripts/screen-reader-walk.sh, which starts the studio under Xvfb.
"""
import sys
import time

import pyatspi


def walk(node, depth=0):
    if node is None or depth > 40:
        return
    yield node
    for i in range(node.childCount):
        try:
            child = node.getChildAtIndex(i)
        except Exception:
            continue
        yield from walk(child, depth + 1)


def find(root, test):
    for node in walk(root):
        try:
            if test(node):
                return node
        except Exception:
            pass
    return None


def studio():
    desktop = pyatspi.Registry.getDesktop(0)
    for _ in range(40):
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and "kavra" in (app.name or "").lower():
                return app
        time.sleep(0.5)
    sys.exit("the studio did not appear on the accessibility bus")


def settle():
    time.sleep(0.8)


def click(node):
    """Clicks the middle of an object, as a user would (through XTest)."""
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    pyatspi.Registry.generateMouseEvent(box.x + box.width // 2, box.y + box.height // 2, "b1c")
    settle()


def expand_all(tree):
    for index in range(tree.childCount):
        row = tree.getChildAtIndex(index)
        try:
            actions = row.queryAction()
        except NotImplementedError:
            continue
        for a in range(actions.nActions):
            if actions.getName(a) == "expand" or "xpand" in actions.getName(a):
                actions.doAction(a)


def combo_choices(node):
    """The texts of a combo box's items."""
    return {(item.name or "").strip() for item in walk(node) if item.getRoleName() in ("list item", "menu item")}


def spoken_name(node):
    """A combo box is read by the label it is labelled by, or by a name of its
    own (the studio's named combo boxes); Qt's plain one gives its value as its
    name, which names nothing."""
    if node.getRoleName() == "combo box":
        for relation in node.getRelationSet():
            if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY and relation.getNTargets():
                return (relation.getTarget(0).name or "").strip()
        name = (node.name or "").strip()
        return "" if name in combo_choices(node) else name
    return (node.name or "").strip()


def inside_combo(node):
    parent = node.parent
    while parent is not None:
        if parent.getRoleName() == "combo box":
            return True
        parent = parent.parent
    return False


def pane_faults(pane, where):
    faults, names = [], {}
    for node in walk(pane):
        states = node.getState()
        if not states.contains(pyatspi.STATE_SHOWING) or not states.contains(pyatspi.STATE_FOCUSABLE):
            continue
        role = node.getRoleName()
        if role in ("table cell", "page tab") or inside_combo(node):
            continue  # items of a list, named by their text
        name = spoken_name(node)
        if len(name) < 3:
            faults.append(f"{where}: a {role} takes the focus and is called {name!r}")
        elif name in names:
            faults.append(f"{where}: two objects are called {name!r} ({names[name]} and {role})")
        else:
            names[name] = role
    return faults


def main():
    app = studio()
    tree = find(app, lambda n: n.name == "Pack contents")
    pane = find(app, lambda n: n.name == "Editing pane")
    if tree is None or pane is None:
        sys.exit("no tree or no pane found")
    faults, panes = [], 0
    for _ in range(3):
        expand_all(tree)
    settle()
    labels = [tree.getChildAtIndex(i).name for i in range(tree.childCount)]
    for label in labels:
        row = find(tree, lambda n, label=label: n.name == label and n.getRoleName() in ("table cell", "tree item"))
        if row is None:
            continue
        print(f"tree item {label!r}: {row.description or '(no findings)'}")
        click(row)
        pane = find(app, lambda n: n.name == "Editing pane")
        faults += pane_faults(pane, label)
        panes += 1
        notebook = find(pane, lambda n: n.getRoleName() == "page tab list")
        if notebook is not None:
            for page in range(notebook.childCount):
                click(notebook.getChildAtIndex(page))
                faults += pane_faults(pane, f"{label} › {notebook.getChildAtIndex(page).name}")
    # The players: a team's row opened with the Right key and the first
    # player's row reached with Down, as a keyboard user does.
    team = find(tree, lambda n: n.getRoleName() in ("table cell", "tree item") and "Ulmstad" in n.name)
    if team is not None:
        click(team)
        for key in (0xFF53, 0xFF54):  # Right, Down
            pyatspi.Registry.generateKeyboardEvent(key, None, pyatspi.KEY_SYM)
            settle()
        pane = find(app, lambda n: n.name == "Editing pane")
        player = find(tree, lambda n: n.getRoleName() in ("table cell", "tree item") and "ROBERTS" in n.name)
        if player is None:
            faults.append("the player's row could not be reached")
        else:
            print(f"tree item {player.name!r}: {player.description or '(no findings)'}")
            faults += pane_faults(pane, player.name)
            panes += 1
    print(f"{panes} panes read")
    for fault in faults:
        print("FAULT", fault)
    return 1 if faults or panes == 0 else 0


if __name__ == "__main__":
    sys.exit(main())
