#!/usr/bin/env bash
# Writes the benchmark's 10,000-entry listing (fixed seed) to the path given.
set -euo pipefail
listing=$1
# Mostly entries, with a heading every 500 lines and some free text; Ref is
# never 0, so GNU sort's numeric key puts every non-entry line last.
awk 'BEGIN {
  srand(20261215)
  printf "  No  ID       Date        Byte  Ref T FileName     SoftName\r\n"
  for (i = 1; i <= 10000; i++) {
    if (i % 500 == 0) printf "---- \203\212\203X\203g %d ----\r\n", i / 500
    if (i % 777 == 0) printf "\r\nfree text about the library, part %d\r\n", i
    printf "%4d  %c%c%c%05d %02d/%02d/%02d %7d %4d %c %-12s \223\372\226\173\214\352 \266\305 title %d\r\n",
      i % 10000, 65 + int(rand() * 26), 65 + int(rand() * 26), 65 + int(rand() * 26), int(rand() * 100000),
      88 + int(rand() * 10), 1 + int(rand() * 12), 1 + int(rand() * 28), int(rand() * 10000000),
      1 + int(rand() * 9999), substr("BTD", 1 + int(rand() * 3), 1),
      sprintf("F%07d.LZH", int(rand() * 10000000)), i
  }
}' > "$listing"
