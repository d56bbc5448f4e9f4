#!/bin/sh
# damaged-data.sh GAME TEMPLATE
# Makes TEMPLATE: a first start's data directory, then progress at level 7.
#
# damaged-data.sh GAME TEMPLATE WORK FILE DAMAGE
# Copies the data directory TEMPLATE (a first start's, with progress at
# level 7) to WORK, damages FILE in it (empty, halved, random, or directory:
# the file replaced by a directory), starts the game on it headless and
# passes when the game exits 0 within its time (no crash, no hang) and, where
# FILE is not the store itself, the progress is still level 7 and a file the
# start reads was found damaged and made again (the play_view set is read
# only in a level: tests/assets/AtlasCacheTest.cpp damages it there).
set -eu
game=$1 template=$2
if [ $# -eq 2 ]; then
  rm -rf "$template"
  # Frames enough for the start-up to build and write every set on its workers.
  "$game" --device 1024x768 --data "$template" --frames 300
  for file in background.png main_menu1.png main_menu1.xml play_view1.png play_view1.xml; do
    [ -f "$template/$file" ] || { echo "the first start wrote no $file"; exit 1; }
  done
  sqlite3 "$template/mossbank.db" "INSERT OR REPLACE INTO kv (key, value) VALUES ('unlocked', 7)"
  ls -l "$template"
  exit
fi
work=$3 file=$4 damage=$5
rm -rf "$work"
cp -R "$template" "$work"
target="$work/$file"
[ -f "$target" ] || { echo "no $file in $template"; exit 1; }
size=$(wc -c < "$target")
case $damage in
  empty) : > "$target" ;;
  halved) head -c $((size / 2)) "$target" > "$target.cut" && mv "$target.cut" "$target" ;;
  random) perl -e 'srand(shift); print map { chr(int rand 256) } 1 .. shift' 20261227 "$size" > "$target" ;;
  directory) rm "$target" && mkdir "$target" ;;
  *) echo "unknown damage $damage"; exit 2 ;;
esac
[ -f "$target" ] && cp "$target" "$work.damaged"

status=0
timeout 300 "$game" --device 1024x768 --data "$work" --frames 300 > "$work.log" 2>&1 || status=$?
cat "$work.log"
progress() { sqlite3 "$work/mossbank.db" "SELECT value FROM kv WHERE key = 'unlocked'" 2> /dev/null || true; }
outcome="exit $status, progress $(progress)"
if [ -f "$work.damaged" ] && [ -f "$target" ]; then
  if cmp -s "$target" "$work.damaged"; then outcome="$outcome, $file left as damaged"; else outcome="$outcome, $file rewritten"; fi
fi
for aside in "$work/mossbank.db.corrupt-"*; do [ -e "$aside" ] && outcome="$outcome, store moved aside"; break; done
echo "outcome: $file $damage: $outcome"

[ "$status" -ne 124 ] || { echo "hung: still running after 300 s"; exit 1; }
[ "$status" -eq 0 ] || { echo "the game failed (exit $status)"; exit 1; }
if [ "$file" != mossbank.db ]; then
  [ "$(progress)" = 7 ] || { echo "progress lost: unlocked is '$(progress)', was 7"; exit 1; }
fi
case $file in
  background.png | main_menu*)
    ! cmp -s "$target" "$work.damaged" || { echo "$file was never found damaged"; exit 1; } ;;
esac
