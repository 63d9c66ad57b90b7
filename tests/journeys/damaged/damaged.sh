#!/bin/bash
# Spoils one file of a player's data folder at a time, in each way a device can, and starts the game on it. Each start
# must reach the title with the holdings that the folder had: only where both copies of the server's records are gone
# may it start afresh, and then it must say so; only where both files that keep a finished run are gone may the run be
# lost, and then it must say so. A file that could not be read is kept as it was. The folder is that of
# a game killed in play, so that the logs beside the databases hold its latest changes.
#
#     damaged.sh DRIVE [SHOTS]      (with SHOTS, the notices are also shot there in each language)
set -u
drive=$1
shots=${2:-}
here=$(dirname "$(readlink -f "$0")")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

fail() {
    echo "$case: $*"
    failures=$((failures + 1))
}

holdings_in() {
    grep -E '^HOLDINGS ' "$1" | tail -n 1
}

# The good folder: the player's holdings are made, and the game is killed while it still has its files open.
good=$scratch/good
"$drive" --seed 1 --data-dir "$good" "$here/setup.steps" > "$scratch/setup.log" 2>&1 &
game=$!
for _ in $(seq 600); do
    grep -q '^HOLDINGS' "$scratch/setup.log" && break
    sleep 0.05
done
sleep 0.5
kill -KILL "$game" 2> /dev/null
wait "$game" 2> /dev/null
expected=$(holdings_in "$scratch/setup.log")
[ -n "$expected" ] || {
    cat "$scratch/setup.log"
    exit 1
}
[ -f "$good/server.db-wal" ] || {
    echo "the game ended before it was killed, and left no log beside its store"
    exit 1
}
echo "the good folder: $expected, with $(cd "$good" && echo *-wal)"

# Overwrites 3000 bytes of a file, from its first page on, with chance.
garble() {
    dd if=/dev/urandom of="$1" bs=1 seek=100 count=3000 conv=notrunc status=none
}

# Replaces a file of a copy of the good folder in one way. The bytes that took its place are kept to compare.
spoil() { # <file> <shape>
    local target=$data/$1
    rm -rf "$scratch/bytes"
    case $2 in
        empty) : > "$target" ;;
        cut) [ -f "$target" ] && truncate -s $(($(stat -c %s "$target") / 2)) "$target" ;;
        garbled) [ -f "$target" ] && garble "$target" ;;
        missing) rm -f "$target" ;;
        directory) rm -f "$target" && mkdir "$target" ;;
    esac
    [ -f "$target" ] && cp "$target" "$scratch/bytes"
}

# Starts the game on `data`, and checks what it shows and what it kept.
start() { # <log> [notice that must show]
    rm -rf "$scratch/shots"
    "$drive" --seed 1 --data-dir "$data" --out "$scratch/shots" "$here/again.steps" > "$1" 2>&1 ||
        fail "the start failed: $(tail -n 2 "$1")"
    [ -z "${2:-}" ] || [ -f "$scratch/shots/$2.png" ] || fail "no $2 was shown"
}

for file in preferences.db preferences.db-wal preferences.db-shm services.db services.db-wal services.db-shm \
    services.record store.record finish.record finish.record.copy notices.record server.db server.db-wal server.db-shm \
    server.db.copy; do
    for shape in empty cut garbled missing directory; do
        case=$file-$shape
        data=$scratch/$case
        cp -a "$good" "$data"
        [ -e "$data/$file" ] || [ "$shape" = directory ] || [ "$shape" = empty ] || continue
        spoil "$file" "$shape"
        # Where the file's contents are gone, the player must be told. A cut or garbled database may still read whole
        # for what its log holds.
        notice=
        case $file-$shape in
            # A folder in the file's place is set aside, as a file that cannot be read is.
            preferences.db-empty | preferences.db-missing) notice=notice_settings_missing ;;
            preferences.db-directory) notice=notice_settings_reset ;;
            server.db-empty | server.db-missing | server.db-directory) notice=notice_records_restored ;;
            server.db-wal-directory) ;;
            server.db-wal-*) notice=notice_records_restored ;;
        esac
        start "$scratch/$case.log" $notice
        [ "$(holdings_in "$scratch/$case.log")" = "$expected" ] ||
            fail "$(holdings_in "$scratch/$case.log"), where the good folder had $expected"
        aside=$(grep -oE "set aside as [^ ,)]+" "$scratch/$case.log" | head -n 1 | cut -d' ' -f4)
        journal=
        case $file in *.db-*) journal=${file#*.db} ;; esac
        if [ -n "$aside" ] && [ -f "$scratch/bytes" ] && ! cmp -s "$scratch/bytes" "$aside$journal"; then
            fail "$file was not kept as it was"
        fi
        [ "$shape" != directory ] || [ ! -d "$data/$file" ] || fail "the directory is still in the way"
        echo "$case: $(holdings_in "$scratch/$case.log")${notice:+, told of it}${aside:+, set aside}"
        rm -rf "$data"
    done
done

# Two files lost at once; the logs count as lost where the killed game had not yet written them into their databases.
# (A garbled database whose log still holds every page it needs reads whole.) The preferences and the services' file
# lost together still leave the account on this computer, and it is found again; only where its third copy is lost
# too does the player start anew, and is told why. Where both copies of the server's records are gone, the player
# starts afresh and is told so, however they went.
for pair in "preferences.db services.db:empty missing:notice_settings_missing" "preferences.db services.db:garbled:" \
    "preferences.db-wal services.db-wal:empty garbled missing:" \
    "preferences.db services.db services.record:missing:notice_player_not_found" \
    "server.db server.db.copy:empty missing:notice_records_lost" \
    "server.db-wal server.db.copy:empty garbled missing:notice_records_lost"; do
    files=${pair%%:*}
    shapes=${pair#*:}
    notice=${shapes#*:}
    for shape in ${shapes%:*}; do
        case=${files// /+}-$shape
        data=$scratch/$case
        cp -a "$good" "$data"
        for file in $files; do spoil "$file" "$shape"; done
        start "$scratch/$case.log" $notice
        if [ "$notice" = notice_records_lost ] || [ "$notice" = notice_player_not_found ]; then
            grep -q "^HOLDINGS .* cleared 0 " "$scratch/$case.log" ||
                fail "$(holdings_in "$scratch/$case.log") after a fresh start"
        else
            [ "$(holdings_in "$scratch/$case.log")" = "$expected" ] ||
                fail "$(holdings_in "$scratch/$case.log"), where the good folder had $expected"
        fi
        echo "$case: $(holdings_in "$scratch/$case.log")${notice:+, told of it}"
        rm -rf "$data"
    done
done

# The records and their copy lost their latest changes, as where the log held a later launch's and was lost with the
# copy: the player keeps what came before, and is told that the latest is gone.
case=records-behind
data=$scratch/$case
cp -a "$good" "$data"
start "$scratch/$case-1.log"
cp "$data/server.db" "$scratch/records-before"
start "$scratch/$case-2.log"
cp "$scratch/records-before" "$data/server.db"
garble "$data/server.db.copy"
start "$scratch/$case.log" notice_records_behind
[ "$(holdings_in "$scratch/$case.log")" = "$expected" ] ||
    fail "$(holdings_in "$scratch/$case.log"), where the records before held $expected"
echo "$case: $(holdings_in "$scratch/$case.log"), told of it"
rm -rf "$data"

# A stage clear that waits for the server, as one made on a full disk does, is kept in two files. Either of them lost in
# any way costs nothing, and the clear is paid once; where both are lost, the player is told, once, that the run could
# not be counted. A cut or a garble reaches into both copies of a file, so that the run's save is among what is spoilt.
waiting=$scratch/waiting
"$drive" --seed 1 --data-dir "$waiting" "$here/waiting.steps" > "$scratch/waiting.log" 2>&1 || {
    cat "$scratch/waiting.log"
    exit 1
}
spoil_kept() { # <file> <shape>
    local target=$data/$1
    case $2 in
        cut) truncate -s 100 "$target" ;;
        garbled) garble "$target" && dd if=/dev/urandom of="$target" bs=1 seek=$(($(stat -c %s "$target") / 2 + 100)) \
            count=3000 conv=notrunc status=none ;;
        *) spoil "$1" "$2" ;;
    esac
}
case=waiting-paid
data=$scratch/$case
cp -a "$waiting" "$data"
start "$scratch/$case.log"
paid=$(holdings_in "$scratch/$case.log")
read -r _ _ _ _ _ _ paid_cleared _ <<< "$paid"
echo "the folder with a clear waiting: $paid once it is paid"
rm -rf "$data"
for files in finish.record finish.record.copy "finish.record finish.record.copy"; do
    for shape in empty cut garbled missing directory; do
        case=waiting-${files// /+}-$shape
        data=$scratch/$case
        cp -a "$waiting" "$data"
        for file in $files; do spoil_kept "$file" "$shape"; done
        if [ "$files" = "${files% *}" ]; then
            start "$scratch/$case.log"
            [ "$(holdings_in "$scratch/$case.log")" = "$paid" ] ||
                fail "$(holdings_in "$scratch/$case.log"), where the clear paid gives $paid"
        else
            start "$scratch/$case.log" notice_run_lost
            grep -q "^HOLDINGS .* cleared $((paid_cleared - 1)) " "$scratch/$case.log" ||
                fail "$(holdings_in "$scratch/$case.log"), with the clear lost"
        fi
        [ -f "$scratch/shots/notice_run_lost.png" ] && [ "$files" = "${files% *}" ] && fail "told of a run lost"
        start "$scratch/$case-again.log"
        [ "$(holdings_in "$scratch/$case-again.log")" = "$(holdings_in "$scratch/$case.log")" ] ||
            fail "the next start shows $(holdings_in "$scratch/$case-again.log")"
        [ -f "$scratch/shots/notice_run_lost.png" ] && fail "told again of the run lost"
        echo "$case: $(holdings_in "$scratch/$case.log"), the next start the same"
        rm -rf "$data"
    done
done

# The notices in each language.
if [ -n "$shots" ]; then
    for language in en es de; do
        steps=$here/again-$language.steps
        [ "$language" = en ] && steps=$here/again.steps
        for spoilt in "preferences.db" "damaged preferences.db" "server.db" "server.db server.db.copy" "services.db"; do
            data=$scratch/shots-$language
            rm -rf "$data"
            cp -a "$good" "$data"
            # Without the preferences, the device's language is the game's.
            rm "$data/preferences.db"*
            if [ "$spoilt" = "damaged preferences.db" ]; then
                cp "$good/preferences.db" "$data"
                garble "$data/preferences.db"
            elif [ "$spoilt" = services.db ]; then
                rm "$data/services."*
            elif [ "$spoilt" != preferences.db ]; then
                rm "$data/server.db-wal"
                for file in $spoilt; do garble "$data/$file"; done
            fi
            "$drive" --seed 1 --data-dir "$data" --out "$shots/$language" "$steps" > /dev/null 2>&1
        done
        # A run lost with both its files, where the language is the one the player chose.
        waits=$here/waiting-$language.steps
        [ "$language" = en ] && waits=$here/waiting.steps
        rm -rf "$data"
        "$drive" --seed 1 --data-dir "$data" "$waits" > /dev/null 2>&1
        rm "$data/finish.record"*
        "$drive" --seed 1 --data-dir "$data" --out "$shots/$language" "$steps" > /dev/null 2>&1
    done
fi

[ "$failures" -eq 0 ] && echo "all cases passed"
exit "$failures"
