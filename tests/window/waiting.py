"""Waiting for the game a test has started to show something, for the tests that talk to it."""

import time


def wait_for(game, what, found, patience_seconds):
    """Returns what found() returns once it is something, polling until the patience ends.

    game is the program's process: should it stop meanwhile, the wait fails at once, naming
    what it waited for.
    """
    deadline = time.monotonic() + patience_seconds
    while time.monotonic() < deadline:
        result = found()
        if result:
            return result
        if game.poll() is not None:
            raise AssertionError("the game stopped while waiting for " + what)
        time.sleep(0.1)
    raise AssertionError("gave up waiting for " + what)
