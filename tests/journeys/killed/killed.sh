#!/bin/bash
# Kills the game at random moments while it buys coins, and starts it again on the same data folder: every start must
# reach the title, and the coins must be those the server had acknowledged, or those and the one purchase on its way,
# and never more.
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
    grep -oE '^COIN [0-9]+' "$1" | tail -n 1 | cut -d' ' -f2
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
