#!/usr/bin/python3
"""Reads the running program through AT-SPI, as a screen reader does: the
name of every control of the menu and the verb drill, the label that names
the verdict box, and the verdict spoken when it changes.
Usage: accessibility.py  (the program runs, its menu showing, on $DISPLAY and
the session bus; xdotool drives it)"""
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
import controls  # noqa: E402

failures = []


def check(condition, message):
    print(("ok: " if condition else "FAIL: ") + message)
    if not condition:
        failures.append(message)


def pump_until(condition, seconds=controls.WAIT):
    """Lets AT-SPI events in until the condition holds, for up to
    controls.WAIT seconds; whether it holds."""
    end = time.time() + seconds
    while not condition() and time.time() < end:
        while GLib.MainContext.default().iteration(False):
            pass
        time.sleep(0.05)
    return condition()


def has_state(accessible, state):
    return lambda: accessible.getState().contains(state)


def named_controls(w):
    return [(c.getRoleName(), c.name) for c in w]


def xdo(*args):
    subprocess.run(["xdotool", *args], check=True)


menu = controls.window("ラパルタ")
check(menu.getRoleName() == "frame", f"the menu reads as a window: {menu.getRoleName()}")
named = named_controls(menu)
check(named == [
    ("label", "ラパルタソフト"), ("image", "ラパルタのアイコン"), ("label", "V1.0.0"),
    ("label", "スペイン語の活用を練習しましょう"),
    ("push button", "動詞"), ("push button", "分詞"), ("push button", "代名詞"), ("push button", "その他"),
    ("push button", "終了")],
    f"the menu's controls are named as they read: {named}")

verb_button = next(c for c in menu if c.name == "動詞")
verb_button.queryAction().doAction(0)
drill = controls.window("動詞の活用練習")
check(drill.getRoleName() == "frame", f"the verb drill reads as a window: {drill.getRoleName()}")
named = named_controls(drill)
expected = [("label", "動詞"), ("label", "時制"), ("list", "動詞"), ("list", "時制"),
            ("label", "単数"), ("label", "複数"), ("label", "１人称"), ("label", "２人称"), ("label", "３人称"),
            ("text", "１人称 単数"), ("text", "２人称 単数"), ("text", "３人称 単数"),
            ("text", "１人称 複数"), ("text", "２人称 複数"), ("text", "３人称 複数"),
            ("push button", "開始"), ("push button", "キャンセル"), ("text", "判定"), ("label", "判定"),
            ("push button", "ヒント")]
check(named == expected, f"the verb drill's controls are named as they read: {named}")

label = next(c for c in drill if c.getRoleName() == "label" and c.name == "判定")
targets = [r.getTarget(0) for r in label.getRelationSet()
           if r.getRelationType() == pyatspi.RELATION_LABEL_FOR]
check([(t.getRoleName(), t.name) for t in targets] == [("text", "判定")],
      "the label 判定 names the verdict box")

spoken = []
# The new name travels with the event; the object may be gone when it is read.
def heard(e):
    # Qt sends the object, not its new name, with the event: read it now.
    try:
        if e.source.getRoleName() == "text":
            spoken.append(e.source.name)
    except GLib.GError:
        pass  # a window that has gone meanwhile


pyatspi.Registry.registerEventListener(heard, "object:property-change:accessible-name")

verbs, tenses = controls.control(drill, "list:動詞"), controls.control(drill, "list:時制")
hablar, present = controls.item(verbs, "hablar 話す"), controls.item(tenses, "直説法現在")
controls.click(drill, hablar)
if not pump_until(has_state(hablar, pyatspi.STATE_SELECTED)):
    sys.exit("FAIL: a click did not select hablar")
controls.click(drill, present)  # no tense yet: the drill asks for one
controls.dismiss("ラパルタ")
controls.click(drill, present)
if not pump_until(has_state(present, pyatspi.STATE_SELECTED)):
    sys.exit("FAIL: a click did not select 直説法現在")
controls.click(drill, controls.control(drill, "開始"))
first = controls.control(drill, "１人称 単数")
if not pump_until(has_state(first, pyatspi.STATE_FOCUSED)):
    sys.exit("FAIL: 開始 did not put the focus in the first box")
for n, text in enumerate(("hablo", "x", "x"), start=1):
    xdo("type", "--delay", "30", text)
    xdo("key", "Return")
    pump_until(lambda: len(spoken) >= n)
check(spoken == ["判定 Verdad", "判定 Falso", "判定 Falso"],
      f"each verdict is told to the screen reader, a repeated one too: {spoken}")

print(f"{6 - len(failures)} passed, {len(failures)} failed")
sys.exit(1 if failures else 0)
