# SPDX-License-Identifier: MIT
# Reads the LED-Planer through the accessibility bus as a screen reader does (run by
# check-speech.sh on its own display and session bus): a field's text is one run, a list tells
# its value in words and sends a new one as new text, and typing "24" into the supply sends
# one notification with the new answer, not one per key.
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

prog = sys.argv[1]
failures = []


def fail(message):
    print("FAIL: " + message)
    failures.append(message)


bus_process = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
time.sleep(0.5)
app_process = subprocess.Popen([prog, "--planner"], stderr=subprocess.DEVNULL)

events = []


def heard(event):
    try:
        role = event.source.getRole()
        name = event.source.name
    except Exception:
        return
    if event.type.startswith("object:state-changed:showing") and event.detail1 \
            and role == pyatspi.ROLE_NOTIFICATION:
        events.append(("notification", name))
    elif event.type.startswith("object:text-changed:insert") and role == pyatspi.ROLE_COMBO_BOX:
        events.append(("list", event.any_data))


pyatspi.Registry.registerEventListener(heard, "object:state-changed:showing",
                                       "object:text-changed:insert")


def pump(seconds):
    """Lets events arrive for a while."""
    context = GLib.MainContext.default()
    end = time.time() + seconds
    while time.time() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.02)


def heard_within(kind, seconds):
    """Waits until an event of that kind arrives, then a moment more for any that follow."""
    end = time.time() + seconds
    while time.time() < end and not any(k == kind for k, _ in events):
        pump(0.1)
    pump(1.0)
    return [data for k, data in events if k == kind]


def find(root, predicate):
    if predicate(root):
        return root
    for child in root:
        if child is None:
            continue
        found = find(child, predicate)
        if found is not None:
            return found
    return None


def named(role, name):
    return lambda o: o.getRole() == role and o.name == name


def labelled(role, label):
    def match(o):
        if o.getRole() != role:
            return False
        for relation in o.getRelationSet():
            if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
                target = relation.getTarget(0)
                if target is not None and target.name.replace("&", "") == label:
                    return True
        return False
    return match


def whole_text(o):
    text = o.queryText()
    return text.getText(0, text.characterCount)


app = None
for _ in range(300):
    desktop = pyatspi.Registry.getDesktop(0)
    app = next((a for a in desktop if a is not None and a.name == "ledcalc"), None)
    if app is not None and find(app, named(pyatspi.ROLE_TEXT, "Versorgungsspannung")):
        break
    pump(0.1)
if app is None:
    fail("the planner never appeared on the accessibility bus")
    app_process.kill()
    bus_process.kill()
    sys.exit(1)
subprocess.run(["xdotool", "search", "--sync", "--name", "^LED-Planer$", "windowfocus", "--sync"],
               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=20)
pump(1.0)

# A field holding 12 is one run of two characters: a run per character made "1" of it.
supply = find(app, named(pyatspi.ROLE_TEXT, "Versorgungsspannung"))
_, start, end = supply.queryText().getAttributeRun(0, False)
if (start, end) != (0, len(whole_text(supply))) or whole_text(supply) != "12":
    fail("supply field: run %d..%d of %r" % (start, end, whole_text(supply)))

# A list tells its value, in words where signs would be dropped.
led = find(app, labelled(pyatspi.ROLE_COMBO_BOX, "LED-Typ"))
if led is None or "Text" not in pyatspi.listInterfaces(led):
    fail("LED-Typ: no value to read")
else:
    value = whole_text(led)
    if not value.startswith("rot") or " bis " not in value or "\u2013" in value:
        fail("LED-Typ reads %r" % value)

    # A new value arrives as new text: Orca speaks it.
    events.clear()
    led.queryComponent().grabFocus()
    pump(0.3)
    subprocess.run(["xdotool", "key", "Down"])
    lists = heard_within("list", 10)
    if len(lists) != 1 or not lists[0].startswith("gelb"):
        fail("LED-Typ after Down sent %r" % lists)

# Typing "24" speaks one notification, with the answer for 24 V.
supply.queryComponent().grabFocus()
pump(1.5)
events.clear()
subprocess.run(["xdotool", "key", "ctrl+a"])
subprocess.run(["xdotool", "type", "--delay", "80", "24"])
notes = heard_within("notification", 10)
if len(notes) != 1 or "empfohlen" not in notes[0] or "Kiloohm" not in notes[0]:
    fail("typing 24 announced %r" % notes)
elif "\u2126" in notes[0] or "\u2026" in notes[0]:
    fail("the announcement keeps signs a speech engine drops: %r" % notes[0])
if whole_text(supply) != "24":
    fail("supply holds %r after typing" % whole_text(supply))

app_process.terminate()
app_process.wait(timeout=10)
bus_process.terminate()
bus_process.wait(timeout=10)
print("%d failures" % len(failures))
sys.exit(1 if failures else 0)
