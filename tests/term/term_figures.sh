#!/bin/sh
# Figures of the terminal build, measured in a real tmux window of 80 x 30: how often it
# wakes up each second on the intro; the bytes it writes to the terminal each second while
# the replay runs, at playback x 1.00 and at the fastest, x 5.00, and its write() calls (the
# updates) each second; the bytes one restart costs beyond that; its processor time.
# They come from the kernel's counters of the running process (/proc/PID/io, stat and the
# context switches of its threads in task/*/status).
# The colours are those tmux's terminal type offers (256); COLORTERM=truecolor in the
# environment measures 24-bit colour.
#   tests/term/term_figures.sh [KOLMERA_TERM_UNDER_TEST]
set -eu
program=${1:-build/bin/kolmera-term-under-test}
[ -x "$program" ] || { echo "no $program: run make build first" >&2; exit 1; }
program=$(cd "$(dirname "$program")" && pwd)/$(basename "$program")
animating=10  # seconds of each measurement, on the intro too
restarts=10

folder=$(mktemp -d)
socket=kolmera-term-figures-$$
tmux_() { LC_ALL=C.UTF-8 tmux -u -L "$socket" "$@"; }
finish() {
    socket_path=$(tmux_ display-message -p '#{socket_path}' 2>/dev/null || true)
    tmux_ kill-server 2>/dev/null || true
    rm -rf "$folder"
    [ -z "$socket_path" ] || rm -f "$socket_path"
}
trap finish EXIT INT TERM

printf 'set -g status off\n' >"$folder/tmux.conf"
tmux_ -f "$folder/tmux.conf" new-session -d -s figures -x 80 -y 30 \
    "sh -c 'echo \$\$ > $folder/pid; exec \"\$0\" --clock 300' $program"
for _ in $(seq 50); do [ -s "$folder/pid" ] && break; sleep 0.1; done
pid=$(cat "$folder/pid")

written() { awk '/^wchar:/ { print $2 }' "/proc/$pid/io"; }
writes() { awk '/^syscw:/ { print $2 }' "/proc/$pid/io"; }
ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }  # user and system time
switches() { cat /proc/"$pid"/task/*/status | awk '/ctxt_switches:/ { n += $2 } END { print n }'; }
now() { date +%s.%N; }

sleep 1
switches0=$(switches) intro0=$(now)
sleep "$animating"
switches1=$(switches) intro1=$(now)
tmux_ send-keys -t figures x  # past the intro
sleep 2

bytes0=$(written) calls0=$(writes) ticks0=$(ticks) t0=$(now)
sleep "$animating"
bytes1=$(written) calls1=$(writes) ticks1=$(ticks) t1=$(now)

# Restarts: the mass up and down again, a second apart.
for i in $(seq "$restarts"); do
    if [ $((i % 2)) -eq 1 ]; then tmux_ send-keys -t figures 3; else tmux_ send-keys -t figures 1; fi
    sleep 1
done
bytes2=$(written) t2=$(now)

tmux_ send-keys -t figures + + + + + + + + + + + + + + + +  # playback x 5.00
sleep 2
bytes3=$(written) calls3=$(writes) ticks3=$(ticks) t3=$(now)
sleep "$animating"
bytes4=$(written) calls4=$(writes) ticks4=$(ticks) t4=$(now)

awk -v s0="$switches0" -v s1="$switches1" -v i0="$intro0" -v i1="$intro1" -v b0="$bytes0" -v b1="$bytes1" -v b2="$bytes2" -v b3="$bytes3" -v b4="$bytes4" \
    -v c0="$calls0" -v c1="$calls1" -v c3="$calls3" -v c4="$calls4" \
    -v k0="$ticks0" -v k1="$ticks1" -v k3="$ticks3" -v k4="$ticks4" \
    -v t0="$t0" -v t1="$t1" -v t2="$t2" -v t3="$t3" -v t4="$t4" \
    -v hz="$(getconf CLK_TCK)" -v n="$restarts" '
function animating(label, b0, b1, c0, c1, k0, k1, t0, t1) {
    printf "%s %.0f bytes/s, %.1f updates/s (write calls), %.0f bytes an update, %.1f %% of one core\n",
           label, (b1 - b0) / (t1 - t0), (c1 - c0) / (t1 - t0), (b1 - b0) / (c1 - c0 > 0 ? c1 - c0 : 1),
           100 * (k1 - k0) / hz / (t1 - t0)
}
BEGIN {
    printf "on the intro:      %.1f wake-ups/s (context switches)\n", (s1 - s0) / (i1 - i0)
    animating("animating x 1.00:", b0, b1, c0, c1, k0, k1, t0, t1)
    animating("animating x 5.00:", b3, b4, c3, c4, k3, k4, t3, t4)
    printf "per restart:       %.0f bytes beyond the animation (%d restarts at x 1.00)\n",
           ((b2 - b1) - (b1 - b0) / (t1 - t0) * (t2 - t1)) / n, n
}'
