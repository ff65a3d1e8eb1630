#!/usr/bin/env bash
# Measures the game as a desktop program in the situation of a school laptop without a GPU:
# under Xvfb, where GL is Mesa's CPU rasteriser, side by side with TuxMath and GCompris when
# their Debian packages are installed. Programs are measured in interleaved rounds; CPU comes
# from /proc over a window of seconds, the first frame from polling screenshots of the screen.
#
#   bench/measure-desktop.sh [--rounds N] [--seconds S] [--game PATH] [--bench PATH]
#   bench/measure-desktop.sh --walk [--rounds N] [--laps N] [--game PATH]
#
# --walk drives a real window at the real clock through bench/walk.zs (the map, a level
# through the clouds, won, "Next", lost, "Try again", pause to the menu, the map, the settings)
# at 1280x720 and 1920x1080, on all cores and on one, and prints per tap the longest frame,
# the time to the clouds' first movement and to the next scene's first frame (from the game's
# --frame-log), and the peak memory of each run. Each run goes the walk --laps times (3 unless
# told) in one process, from the main menu again, so memory that grows from lap to lap shows.
# The fixed-step headless driver draws nothing
# and cannot see a stalled frame; this can.
#
# Needs xvfb and x11-apps (xwd); xdotool for the pause screen; util-linux's taskset for the
# one-core figures. Prints one markdown table row per program: the range over the rounds.
set -euo pipefail
cd "$(dirname "$0")/.."

rounds=5
seconds=20
walk=0
laps=3
game=build/zbirko
bench=build/bench/zbirko_bench
while [ $# -gt 0 ]; do
  case "$1" in
    --rounds) rounds=$2; shift 2 ;;
    --seconds) seconds=$2; shift 2 ;;
    --game) game=$2; shift 2 ;;
    --bench) bench=$2; shift 2 ;;
    --walk) walk=1; shift ;;
    --laps) laps=$2; shift 2 ;;
    *) echo "usage: $0 [--rounds N] [--seconds S] [--game PATH] [--bench PATH] | --walk [--rounds N] [--laps N] [--game PATH]" >&2; exit 2 ;;
  esac
done
tools=(Xvfb xwd cksum)
[ "$walk" = 1 ] && tools=(Xvfb)
for tool in "${tools[@]}"; do
  command -v "$tool" >/dev/null || { echo "$0: needs $tool (apt-get install xvfb x11-apps)" >&2; exit 2; }
done
[ -x "$game" ] || { echo "$0: build the game first ($game)" >&2; exit 2; }

display=""
for n in $(seq 90 99); do
  if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then display=":$n"; break; fi
done
[ -n "$display" ] || { echo "$0: no free display :90 to :99" >&2; exit 2; }

work=$(mktemp -d)
xvfb_pid=""
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
# -br: a black root, so the first frame a program draws changes the screen.
Xvfb "$display" -screen 0 1920x1080x24 -br -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
export DISPLAY=$display
for _ in $(seq 1 50); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done
if [ "$walk" = 1 ]; then
  # The first lap from the launch; the others from the main menu, where the first one ends.
  script="$work/walk.zs"
  sed -n '1,/^tap ContinueDugme$/p' bench/walk.zs >"$script"
  for _ in $(seq 1 "$laps"); do sed -n '/^tap ContinueDugme$/,$p' bench/walk.zs | sed '1d' >>"$script"; done
  for size in 1280x720 1920x1080; do
    for cores in all one; do
      for round in $(seq 1 "$rounds"); do
        pin=()
        [ "$cores" = one ] && pin=(taskset -c 0)
        log="$work/walk-$size-$cores-$round.tsv"
        "${pin[@]}" "$game" --script "$script" --real-time --size "$size" --data-dir "$work/walk-data" \
          --frame-log "$log" >"$work/walk.out" 2>&1 &
        pid=$!
        hwm=0
        while kill -0 "$pid" 2>/dev/null; do
          h=$(awk '/^VmHWM:/{print $2}' "/proc/$pid/status" 2>/dev/null || echo 0)
          [ "${h:-0}" -gt "$hwm" ] && hwm=$h
          sleep 0.2
        done
        wait "$pid" || { echo "$0: the walk failed:" >&2; cat "$work/walk.out" >&2; exit 1; }
        echo
        echo "### $size, $cores cores, round $round: peak memory $((hwm / 1024)) MB"
        echo
        awk -f bench/walk-frames.awk "$log"
      done
    done
  done
  exit 0
fi
blank=$(xwd -root -silent | cksum)
ticks=$(getconf CLK_TCK)
now_ms() { echo $(( $(date +%s%N) / 1000000 )); }

# launch NAME CMD...: starts CMD; sets pid, and first to the milliseconds until the screen
# first differs from the blank root (-1 when it never did within 10 s).
launch() {
  local name=$1 start
  shift
  first=-1
  start=$(now_ms)
  "$@" >"$work/$name.out" 2>&1 &
  pid=$!
  while kill -0 "$pid" 2>/dev/null && [ $(( $(now_ms) - start )) -lt 10000 ]; do
    if [ "$(xwd -root -silent 2>/dev/null | cksum)" != "$blank" ]; then first=$(( $(now_ms) - start )); break; fi
  done
}

# finish NAME: stops the launched program and keeps the first frame time it logged itself,
# counted from its own start.
finish() {
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  sed -n 's/.*first frame shown \([0-9]*\) ms after start.*/\1/p' "$work/$1.out" | head -1 >>"$work/$1.logged"
}

# measure NAME ACTION CMD...: one run. ACTION is "none" or "pause" (Escape after settling).
# Appends "first_ms cpu_percent threads peak_MB" to $work/NAME.
measure() {
  local name=$1 action=$2
  shift 2
  launch "$name" "$@"
  sleep 3
  if [ "$action" = pause ] && command -v xdotool >/dev/null; then
    xdotool mousemove 960 540 key Escape
    sleep 2
  fi
  local u0 s0 u1 s1 t0 t1 threads=0 th
  read -r u0 s0 < <(awk '{print $14, $15}' "/proc/$pid/stat")
  t0=$(now_ms)
  for _ in $(seq 1 $((seconds * 2))); do
    th=$(awk '/^Threads:/{print $2}' "/proc/$pid/status")
    [ "$th" -gt "$threads" ] && threads=$th
    sleep 0.5
  done
  read -r u1 s1 < <(awk '{print $14, $15}' "/proc/$pid/stat")
  t1=$(now_ms)
  local hwm
  hwm=$(awk '/^VmHWM:/{print $2}' "/proc/$pid/status")
  finish "$name"
  local cpu
  cpu=$(awk -v a=$((u1 + s1 - u0 - s0)) -v t="$ticks" -v ms=$((t1 - t0)) 'BEGIN { printf "%.2f", 100 * a / t / (ms / 1000) }')
  echo "$first $cpu $threads $((hwm / 1024))" >>"$work/$name"
}

# first NAME CMD...: only the time to the first drawn frame.
first() {
  local name=$1
  shift
  launch "$name" "$@"
  sleep 1
  finish "$name"
  echo "$first" >>"$work/$name"
}

data="$work/zbirko-data"
"$game" --data-dir "$data" >/dev/null 2>&1 &
warm=$!
sleep 3
kill "$warm"; wait "$warm" 2>/dev/null || true

programs=(start battle pause)
tuxmath=$(command -v tuxmath || ls /usr/games/tuxmath 2>/dev/null || true)
gcompris=$(command -v gcompris-qt || ls /usr/games/gcompris-qt 2>/dev/null || true)
[ -n "$tuxmath" ] && programs+=(tuxmath)
[ -n "$gcompris" ] && programs+=(gcompris)

for round in $(seq 1 "$rounds"); do
  echo "round $round of $rounds" >&2
  for p in "${programs[@]}"; do
    case $p in
      start) measure start none "$game" --data-dir "$data" ;;
      battle) measure battle none "$game" --data-dir "$data" --scene 2 ;;
      pause) command -v xdotool >/dev/null && measure pause pause "$game" --data-dir "$data" --scene 2 ;;
      tuxmath) measure tuxmath none "$tuxmath" --windowed ;;
      gcompris) measure gcompris none "$gcompris" -w ;;
    esac
  done
  if command -v taskset >/dev/null; then
    first start-1core taskset -c 0 "$game" --data-dir "$data"
    first battle-1core taskset -c 0 "$game" --data-dir "$data" --scene 2
  fi
done

range() {  # column of a results file -> "min–max"
  awk -v c="$2" '{ v = $c + 0; if (NR == 1 || v < lo) lo = v; if (NR == 1 || v > hi) hi = v }
                 END { if (NR == 0) print "–"; else if (lo == hi) print lo; else print lo "–" hi }' "$work/$1"
}
echo
echo "Xvfb 1920x1080, $(glxinfo -B 2>/dev/null | awk -F': ' '/OpenGL renderer/{print $2}' || echo 'GL unknown'), $rounds rounds, CPU over ${seconds} s"
echo
echo "| program | screen | first frame (ms) | first frame, game's log (ms) | CPU (% of a core) | threads | peak memory (MB) |"
echo "|---|---|---|---|---|---|---|"
for p in "${programs[@]}"; do
  [ -s "$work/$p" ] || continue
  case $p in
    start) label="Zbirko | start screen" ;;
    battle) label="Zbirko | battle (level 1)" ;;
    pause) label="Zbirko | pause screen" ;;
    tuxmath) label="TuxMath | start menu" ;;
    gcompris) label="GCompris | start menu" ;;
  esac
  logged="–"
  [ -s "$work/$p.logged" ] && logged=$(range "$p.logged" 1)
  echo "| $label | $(range "$p" 1) | $logged | $(range "$p" 2) | $(range "$p" 3) | $(range "$p" 4) |"
done
for p in start-1core battle-1core; do
  logged="–"
  [ -s "$work/$p.logged" ] && logged=$(range "$p.logged" 1)
  [ -s "$work/$p" ] && echo "| Zbirko | ${p%-1core}, one core (taskset -c 0) | $(range "$p" 1) | $logged | | | |"
done
grep -h "renderer:" "$work"/*.out 2>/dev/null | sort -u | sed 's/^/log: /' || true

if [ -x "$bench" ] && command -v taskset >/dev/null; then
  echo
  echo "Benchmarks on one core (taskset -c 0):"
  SDL_VIDEODRIVER=dummy taskset -c 0 "$bench" --benchmark_filter='StillFrame|BattleFrame|BattleLoad|StartScreen' \
    --benchmark_min_time=0.5 2>/dev/null | grep -E "^(Benchmark|StillFrame|BattleFrame|BattleLoad|StartScreen)" || true
fi
