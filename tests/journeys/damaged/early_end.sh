#!/bin/bash
# Loses the files that say who the player is, or the server's records with their copy, and kills the first start on
# that folder at a random moment of its first 0.3 s: every later start must show the notice of the loss until the
# player has closed it, and none after that. Whatever the killed start wrote (new preferences, a new account) must not
# hide the loss from the next.
#
#     early_end.sh DRIVE SEED ROUNDS
set -u
drive=$1
RANDOM=$2
rounds=$3
here=$(dirname "$(readlink -f "$0")")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

fail() {
    echo "$case round $round: $*"
    failures=$((failures + 1))
}

"$drive" --seed 1 --data-dir "$scratch/good" "$here/../player.steps" > "$scratch/setup.log" 2>&1 || {
    cat "$scratch/setup.log"
    exit 1
}

# Starts the game on `data`; answers whether it showed the notice.
shows_notice() { # <steps> <log>
    rm -rf "$scratch/shots"
    "$drive" --seed 1 --data-dir "$data" --out "$scratch/shots" "$1" > "$2" 2>&1 ||
        fail "the start failed: $(tail -n 2 "$2")"
    [ -f "$scratch/shots/$notice.png" ]
}

for pair in "player-not-found:preferences.db services.db services.record:notice_player_not_found" \
    "records-lost:server.db server.db.copy:notice_records_lost"; do
    case=${pair%%:*}
    lost=${pair#*:}
    lost=${lost%:*}
    notice=${pair##*:}
    what="a preferences file"
    [ "$case" = player-not-found ] || what="a new account"
    told=0
    made=0
    for round in $(seq "$rounds"); do
        data=$scratch/$case-$round
        cp -a "$scratch/good" "$data"
        for file in $lost; do rm -f "$data/$file" "$data/$file-wal" "$data/$file-shm"; done
        delay=$((RANDOM % 300))
        "$drive" --seed 1 --data-dir "$data" "$here/first.steps" > "$scratch/first.log" 2>&1 &
        game=$!
        sleep "0.$(printf '%03d' "$delay")"
        kill -KILL "$game" 2> /dev/null
        wait "$game" 2> /dev/null
        # Where the killed start got to: it had written a preferences file, or a new account in the records, which by
        # themselves say nothing of the loss.
        if [ "$case" = player-not-found ]; then
            [ -s "$data/preferences.db" ] && made=$((made + 1))
        elif command -v sqlite3 > /dev/null; then
            # On a copy, since opening the records would fold their log into them.
            rm -rf "$scratch/probe" && mkdir "$scratch/probe" && cp "$data/server.db"* "$scratch/probe" 2> /dev/null
            [ "$(sqlite3 "$scratch/probe/server.db" 'SELECT count(*) FROM account' 2> /dev/null)" = 1 ] &&
                made=$((made + 1))
        fi
        before=$failures
        # Shown and left open; shown again and closed; then gone.
        shows_notice "$here/told.steps" "$scratch/later-1.log" || fail "killed at $delay ms, the next start did not tell"
        shows_notice "$here/again.steps" "$scratch/later-2.log" ||
            fail "killed at $delay ms, the start after one that left the notice open did not tell"
        shows_notice "$here/again.steps" "$scratch/later-3.log" &&
            fail "killed at $delay ms, the notice came back after it was closed"
        [ "$failures" -eq "$before" ] && told=$((told + 1))
        rm -rf "$data"
    done
    echo "$case: of $rounds first starts killed in their first 0.3 s ($made of which had written $what), $told told at" \
        "every later start until closed, and not after"
done

[ "$failures" -eq 0 ] && echo "all rounds passed"
exit "$failures"
