#!/bin/sh
# Compiler launcher of the checks that only ask whether a unit compiles (the
# header and source checks, the clang check of the fuzzing harnesses): the
# compiler (behind ccache, when given first) parses the unit and checks it in
# full -- templates instantiated, every error and warning it would give when
# compiling -- but generates no code, which is most of the time a compile
# takes. The object file the build expects is left empty, so the step counts
# as done until its source or a header it includes changes.
#   syntax-only.sh [ccache] <compiler> <arguments> -o <object> ...
set -e
object=
previous=
for argument in "$@"; do
  [ "$previous" = "-o" ] && object=$argument
  previous=$argument
done
"$@" -fsyntax-only
[ -z "$object" ] || touch "$object"
