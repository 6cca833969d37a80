"""Log text that cannot steer a terminal or forge a line: control characters and everything outside
printable ASCII become escapes."""

import re

UNSAFE = re.compile(r"[^\x20-\x5b\x5d-\x7e]")


def escape_one(match):
    code = ord(match.group())
    if code == 0x5C:
        return "\\\\"
    return "\\x%02x" % code if code < 0x100 else "\\u%04x" % code if code < 0x10000 else "\\U%08x" % code


def escape(text):
    """The text with every byte outside 0x20..0x7e (and the backslash) written as an escape."""
    return UNSAFE.sub(escape_one, text)
