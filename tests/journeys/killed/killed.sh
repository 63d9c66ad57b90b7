#!/bin/bash
# Kills the game at random moments while it buys coins, and starts it again on the same data folder: every start must
# reach the title, and the coins must be those the server had acknowledged, or those and the one purchase on its way,
# and never more. Then kills it from outside soon after a clear that has not reached the server: the next start pays
# it, with the life that the run took.
#
#     killed.sh DRIVE SEED ROUNDS
set -u
drive=$1
RANDOM=$2
rounds=$3
here=$(dirname "$(readlink -f "$0")")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
pack=500

fail() {
    echo "round $round: $*"
    exit 1
}

# The coins that the last launch printed; empty when it printed none.
last_coins() {
    last_value COIN "$1"
}

last_value() {
    grep -oE "^$1 [0-9]+" "$2" | tail -n 1 | cut -d' ' -f2
}

for round in $(seq "$rounds"); do
    data=$scratch/data$round
    delay=$((RANDOM % 1500))
    "$drive" --data-dir "$data" --seed "$round" "$here/earn.steps" > "$scratch/earn.log" 2>&1 &
    game=$!
    sleep "$(printf '%d.%03d' $((delay / 1000)) $((delay % 1000)))"
    kill -KILL "$game" 2> /dev/null
    wait "$game" 2> /dev/null
    acknowledged=$(last_coins "$scratch/earn.log")

    for start in first second; do
        "$drive" --data-dir "$data" --seed "$round" "$here/again.steps" > "$scratch/again.log" 2>&1 ||
            fail "the $start start after a kill at ${delay} ms failed: $(tail -n 3 "$scratch/again.log")"
        coins=$(last_coins "$scratch/again.log")
        [ -n "$coins" ] || fail "no coins were shown"
        if [ -n "$acknowledged" ]; then
            [ "$coins" -eq "$acknowledged" ] || [ "$coins" -eq $((acknowledged + pack)) ] ||
                fail "$acknowledged coins were acknowledged before the kill, and the $start start shows $coins"
        fi
        [ "$start" = first ] && after_first=$coins
    done
    [ "$coins" -eq "$after_first" ] || fail "the second start shows $coins coins, the first $after_first"
    echo "round $round: killed at ${delay} ms with ${acknowledged:-no} coins acknowledged, started with $coins"
done

for round in $(seq "$rounds"); do
    data=$scratch/clear$round
    delay=$((RANDOM % 500))
    "$drive" --data-dir "$data" --seed "$round" "$here/clear.steps" > "$scratch/clear.log" 2>&1 &
    game=$!
    for _ in $(seq 1200); do
        grep -q '^LIFE' "$scratch/clear.log" && break
        sleep 0.05
    done
    sleep "0.$(printf '%03d' "$delay")"
    kill -KILL "$game" 2> /dev/null
    wait "$game" 2> /dev/null && fail "the clear's journey ended before it was killed: $(tail -n 3 "$scratch/clear.log")"
    coins=$(last_coins "$scratch/clear.log")
    lives=$(last_value LIFE "$scratch/clear.log")
    [ -n "$lives" ] || fail "the clear's journey failed: $(tail -n 3 "$scratch/clear.log")"

    "$drive" --data-dir "$data" --seed "$round" "$here/again.steps" > "$scratch/again.log" 2>&1 ||
        fail "the start after a kill ${delay} ms after a clear failed: $(tail -n 3 "$scratch/again.log")"
    paid_coins=$(last_coins "$scratch/again.log")
    paid_lives=$(last_value LIFE "$scratch/again.log")
    [ "$paid_coins" -gt "$coins" ] && [ "$paid_lives" -eq $((lives + 1)) ] ||
        fail "with $coins coins and $lives lives at the clear, the next start shows $paid_coins and $paid_lives"
    echo "round $round: killed ${delay} ms after a clear with $coins coins and $lives lives, started with $paid_coins and $paid_lives"
done
