"""The command line that the table generators share: with no argument the
table goes to standard output, with a path it is written there, and with
--check PATH the file there must hold exactly the table."""

import sys


def write_or_check(text, generator, usage):
    if len(sys.argv) == 3 and sys.argv[1] == "--check":
        with open(sys.argv[2], encoding="utf-8") as file:
            if file.read() != text:
                sys.exit(f"{sys.argv[2]} is not what {generator} writes; run it again")
    elif len(sys.argv) == 2:
        with open(sys.argv[1], "w", encoding="utf-8") as file:
            file.write(text)
    elif len(sys.argv) == 1:
        sys.stdout.write(text)
    else:
        sys.exit(usage)
