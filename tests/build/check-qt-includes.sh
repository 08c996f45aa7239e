#!/usr/bin/env bash
# Fails when a source outside a gui/ folder includes a Qt header.
cd "$1" || exit 2
hits=$(find . -path './build' -prune -o -path './build-*' -prune -o -path ./tests/build -prune -o \( -name '*.h' -o -name '*.cpp' \) -print \
  | grep -v '/gui/' | xargs -r grep -lE '#include\s*[<"]Q[A-Za-z]' || true)
if [ -n "$hits" ]; then
  echo "Qt included outside gui/:"; echo "$hits"; exit 1
fi
echo "no Qt include outside gui/"
