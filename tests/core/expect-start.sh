#!/bin/sh
# expect-start.sh GAME DATA STATUS TEXT: starts the game headless for a few
# frames with --data DATA and passes when it exits with STATUS and says TEXT.
out=$(SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$1" --device 480x320 --data "$2" --frames 5 2>&1)
status=$?
printf '%s\n' "$out"
[ "$status" -eq "$3" ] || { echo "exit status $status, expected $3"; exit 1; }
printf '%s\n' "$out" | grep -qF -- "$4" || { echo "no \"$4\" said"; exit 1; }
