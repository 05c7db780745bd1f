"""Walks the program's accessibility tree as a screen reader does, over the accessibility
bus: every showing control of the main window and of the page window has a name, in the
first language and in the second (the program starts in the desktop's language).

Usage (inside a D-Bus session and an X display):
    python3 accessible_tree.py QUILLO_PROGRAM SAMPLE_MAIL WORK_FOLDER AT_SPI_BUS_LAUNCHER
"""
import os
import shutil
import signal
import subprocess
import sys
import time

import pyatspi

# What a person operates: by its role, by being focusable or selectable, or by carrying a
# tool tip (the description) that tells a mouse user what it does.
INTERACTIVE_ROLES = {
    'push button', 'toggle button', 'check box', 'radio button', 'combo box', 'spin button',
    'slider', 'menu item', 'check menu item', 'radio menu item', 'list item', 'page tab',
    'entry', 'password text', 'image', 'section',
}


# The player's button that opens the mail for editing, in either language.
EDIT_A_COPY = ('Edit a Copy', 'コピーを編集')


def interactive(node):
    role = node.getRoleName()
    if role in INTERACTIVE_ROLES:
        return True
    states = node.getState()
    if states.contains(pyatspi.STATE_FOCUSABLE) or states.contains(pyatspi.STATE_SELECTABLE):
        return True
    return bool(node.description)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def children(node):
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield child


def find(node, test):
    if test(node):
        return node
    for child in children(node):
        found = find(child, test)
        if found is not None:
            return found
    return None


def controls(node, path=()):
    """(path, role, name, description) of every showing interactive node under node."""
    found = []
    for child in children(node):
        if not showing(child):
            continue
        where = path + (child.getRoleName(),)
        if interactive(child):
            found.append(('/'.join(where), child.getRoleName(), child.name, child.description))
        found.extend(controls(child, where))
    return found


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == 'Quillo':
            return app
    return None


def press(node):
    action = node.queryAction()
    action.doAction(0)


def key(name):
    subprocess.run(['xdotool', 'key', name], check=True)


def wait_for(what, test, seconds=40):
    end = time.time() + seconds
    while time.time() < end:
        found = test()
        if found:
            return found
        time.sleep(0.5)
    raise SystemExit('gave up waiting for ' + what)


def windows(app):
    """The main window (with its button strip) and the page window, once both show."""
    main = page = None
    for window in children(app):
        if not showing(window):
            continue
        if window.getRoleName() in ('dialog', 'alert'):
            # Start-up boxes, answered from the keyboard as a person would: Esc starts, Enter
            # takes the message.
            key('Escape' if window.getRoleName() == 'dialog' else 'Return')
            time.sleep(1)
            return None
        player = find(window, lambda n: n.getRoleName() == 'push button' and n.name in EDIT_A_COPY)
        if player is not None:
            press(player)
            return None
        if window.name == 'Quillo':
            main = window
        elif window.name == 'Happy Birthday':
            page = window
    return (main, page) if main is not None and page is not None else None


def unnamed(found):
    return [c for c in found if not c[2].strip()]


def walk(program, mail, work, language):
    """The showing controls of the main window and the page window, the program started in
    the desktop language given (a locale name)."""
    env = dict(os.environ, HOME=os.path.join(work, 'home-' + language), LANG=language,
               LC_ALL=language, QT_LINUX_ACCESSIBILITY_ALWAYS_ON='1', QT_QPA_PLATFORM='xcb')
    os.makedirs(env['HOME'])
    quillo = subprocess.Popen([program, mail], env=env)
    try:
        app = wait_for('the program on the accessibility bus', application)
        main_window, page_window = wait_for('the main window and the page window',
                                            lambda: windows(app))
        time.sleep(1)
        return controls(main_window) + controls(page_window)
    finally:
        quillo.kill()
        quillo.wait()
        # Gone from the bus before the next start.
        wait_for('the program to leave the bus', lambda: application() is None, 10)


def main():
    program, sample, work, launcher = sys.argv[1:5]
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    failed = False
    names = []
    wait_for('the X display', lambda: subprocess.run(
        ['xdotool', 'getdisplaygeometry'], capture_output=True).returncode == 0, 20)
    # The bus and the daemons it starts form a group of their own, ended as one, so that
    # nothing is left holding the test's output.
    bus = subprocess.Popen([launcher, '--launch-immediately'], start_new_session=True,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(1)
    try:
        results = []
        for language in ('C.UTF-8', 'ja_JP.UTF-8'):
            mail = os.path.join(work, language + '-' + os.path.basename(sample))
            shutil.copy(sample, mail)
            results.append((language, walk(program, mail, work, language)))
    finally:
        os.killpg(bus.pid, signal.SIGTERM)
        bus.wait()
    for language, found in results:
        missing = unnamed(found)
        print(f'{language}: {len(found)} showing controls, {len(missing)} without a name')
        for path, role, name, description in found:
            print(f'  {"NO NAME " if not name.strip() else ""}{role}: {name!r} ({description!r})')
        failed |= bool(missing) or not found
        names.append(sorted(c[2] for c in found))
    if names[0] == names[1]:
        print('the second language did not come up: the names stayed the same')
        failed = True
    print('FAIL' if failed else 'ok')
    return 1 if failed else 0


if __name__ == '__main__':
    sys.exit(main())
