"""Prints the web document of the application's window as a screen reader
finds it in the AT-SPI tree: one JSON list of the document's nodes in tree
order, each with its role, its name, its text (every embedded object, such
as a link inside a line, replaced by that object's own text) and the
politeness of the live region it lies in ("" outside any).

Prints an empty list while there is no document yet. A node that goes away
while it is read is left out; the caller reads again until it sees what it
waits for.
"""
import json

import pyatspi

EMBEDDED_OBJECT = '\ufffc'


def children(node):
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is not None:
            yield child


def find_document(node):
    if node.getRole() == pyatspi.ROLE_DOCUMENT_WEB:
        return node
    for child in children(node):
        found = find_document(child)
        if found is not None:
            return found
    return None


def text_of(node):
    try:
        text = node.queryText().getText(0, -1)
    except NotImplementedError:
        return ''
    if EMBEDDED_OBJECT not in text:
        return text
    try:
        hypertext = node.queryHypertext()
    except NotImplementedError:
        return text
    parts, end = [], 0
    for index in range(hypertext.getNLinks()):
        link = hypertext.getLink(index)
        embedded = link.getObject(0)
        parts += [text[end:link.startIndex], text_of(embedded) or embedded.name or '']
        end = link.endIndex
    return ''.join(parts) + text[end:]


def live_politeness(node):
    for attribute in node.getAttributes():
        key, _, value = attribute.partition(':')
        if key == 'container-live':
            return value
    return ''


def nodes_under(node, found):
    try:
        found.append({
            'role': node.getRoleName(),
            'name': node.name or '',
            'text': text_of(node),
            'live': live_politeness(node),
        })
        for child in children(node):
            nodes_under(child, found)
    except Exception:
        pass  # gone while it was read: the caller reads again
    return found


def main():
    desktop = pyatspi.Registry.getDesktop(0)
    found = []
    for application in children(desktop):
        try:
            document = find_document(application)
        except Exception:
            document = None  # gone while it was read
        if document is not None:
            nodes_under(document, found)
            break
    print(json.dumps(found))


main()
