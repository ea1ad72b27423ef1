# Test helper: what a screen reader reads in the dialogs of one application,
# through AT-SPI. Waits until that application shows a dialog with text in
# it, then prints the names of the dialog's nodes that have one, one a line.
#
#   atspi_dialog.py APPLICATION_NAME
import sys
import time

import pyatspi

DIALOG_ROLES = {pyatspi.ROLE_ALERT, pyatspi.ROLE_DIALOG}


def named_nodes(node):
    if node.name:
        yield node.name
    for child in node:
        if child is not None:
            yield from named_nodes(child)


def dialog_texts(application_name):
    for application in pyatspi.Registry.getDesktop(0):
        if application is None or application.name != application_name:
            continue
        for window in application:
            if window is not None and window.getRole() in DIALOG_ROLES:
                texts = [text for child in window if child is not None for text in named_nodes(child)]
                if texts:
                    return texts
    return None


def main():
    # The tree can come before or after the window is drawn: wait for it.
    for _ in range(300):
        try:
            texts = dialog_texts(sys.argv[1])
        except Exception:  # a node that went away while it was read
            texts = None
        if texts:
            print('\n'.join(texts))
            return 0
        time.sleep(0.1)
    print('no dialog of ' + sys.argv[1] + ' was found', file=sys.stderr)
    return 1


sys.exit(main())
