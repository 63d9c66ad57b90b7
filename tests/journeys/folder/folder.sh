#!/bin/bash
# Spoils a good data folder in the ways a device can, and starts the game on it: damaged files are set aside and the
# game goes on; a read-only or full folder, or one that another copy of the game holds, stops it with a message that
# says so. No good data is changed, and what the store charged while the disk was full is credited once there is room,
# as is a clear, even with one of the files that keep it lost.
#
#     folder.sh DRIVE
set -u
drive=$1
here=$(dirname "$(readlink -f "$0")")
again=$here/../killed/again.steps
scratch=$(mktemp -d)
chmod 755 "$scratch"
trap 'rm -rf "$scratch"' EXIT
failures=0

fail() {
    echo "$case: $*"
    failures=$((failures + 1))
}

coins_in() {
    grep -oE '^COIN [0-9]+' "$1" | tail -n 1 | cut -d' ' -f2
}

# A copy of the good folder, with one file replaced by bytes that it keeps to compare.
spoil() {
    case=$1
    data=$scratch/$case
    cp -a "$scratch/good" "$data"
    printf '%s' "$3" > "$scratch/$case.bytes"
    cp "$scratch/$case.bytes" "$data/$2"
}

"$drive" --data-dir "$scratch/good" "$here/setup.steps" > "$scratch/setup.log" 2>&1 || {
    cat "$scratch/setup.log"
    exit 1
}
good_coins=$(coins_in "$scratch/setup.log")

garbage=$(head -c 3000 /dev/urandom | base64 -w 0)
for damage in "preferences.db:$garbage" "server.db:$garbage" "stages.csv:$garbage" \
    "preferences.db:$(head -c 9000 "$scratch/good/preferences.db" | base64 -w 0)"; do
    file=${damage%%:*}
    spoil "damaged-$file" "$file" "${damage#*:}"
    "$drive" --data-dir "$data" "$again" > "$scratch/$case.log" 2>&1 || fail "$(tail -n 2 "$scratch/$case.log")"
    grep -q "set aside as $data/$file.damaged" "$scratch/$case.log" || fail "no message says that $file was set aside"
    cmp -s "$scratch/$case.bytes" "$data/$file.damaged" || fail "$file was not kept as it was"
    rm -rf "$data"
done

# A device that does not let us write: as root, only another user is kept out.
case=read-only
data=$scratch/$case
cp -a "$scratch/good" "$data"
chmod -R a+rX,a-w "$data"
(cd "$data" && md5sum ./*) > "$scratch/$case.md5"
as_other=()
[ "$(id -u)" -eq 0 ] && as_other=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
if "${as_other[@]}" "$drive" --data-dir "$data" "$again" > "$scratch/$case.log" 2>&1; then
    fail "the game started in a folder that it cannot write"
fi
grep -q "Progress cannot be saved in $data" "$scratch/$case.log" || fail "no clear message: $(tail -n 2 "$scratch/$case.log")"
(cd "$data" && md5sum --quiet -c "$scratch/$case.md5") || fail "files were changed"
chmod -R u+w "$data"

# Only the server's records, or their log or shared-memory file, may not be written, or the log of the preferences or
# of the services' records: the start stops, and says so, naming that file.
for file in server.db server.db-wal server.db-shm preferences.db-wal services.db-shm; do
    case=read-only-$file
    data=$scratch/$case
    cp -a "$scratch/good" "$data"
    touch "$data/$file"
    [ "$(id -u)" -eq 0 ] && chown -R nobody:nogroup "$data"
    chmod a-w "$data/$file"
    if "${as_other[@]}" "$drive" --data-dir "$data" "$again" > "$scratch/$case.log" 2>&1; then
        fail "the game started with records that it cannot write"
    fi
    grep -q "Progress cannot be saved in $data/$file (attempt to write a readonly database)" "$scratch/$case.log" ||
        fail "no clear message: $(tail -n 2 "$scratch/$case.log")"
    rm -rf "$data"
done

# Only the store's record may not be written: the game plays, but a purchase says that nothing was bought, why, and in
# which file.
case=read-only-store
data=$scratch/$case
cp -a "$scratch/good" "$data"
[ "$(id -u)" -eq 0 ] && chown -R nobody:nogroup "$data"
chmod a-w "$data/store.record"
"${as_other[@]}" "$drive" --data-dir "$data" "$here/unkept_purchase.steps" > "$scratch/$case.log" 2>&1 ||
    fail "$(tail -n 2 "$scratch/$case.log")"
grep -q "^lblFailed Purchases cannot be saved in $data/store.record: the file may not be written" "$scratch/$case.log" ||
    fail "no clear message: $(grep lblFailed "$scratch/$case.log")"
[ "$(coins_in "$scratch/$case.log")" = "$good_coins" ] || fail "the coins changed: $(coins_in "$scratch/$case.log")"
rm -rf "$data"

# Round after round of damage: only the newest few of what is set aside are kept.
case=rounds
data=$scratch/$case
cp -a "$scratch/good" "$data"
for round in 1 2 3 4 5; do
    head -c 3000 /dev/urandom > "$data/preferences.db"
    "$drive" --data-dir "$data" "$again" > "$scratch/$case-$round.log" 2>&1 ||
        fail "round $round: $(tail -n 2 "$scratch/$case-$round.log")"
done
kept=$(cd "$data" && echo preferences.db.damaged*)
[ "$kept" = "preferences.db.damaged-3 preferences.db.damaged-4 preferences.db.damaged-5" ] || fail "kept $kept"
rm -rf "$data"

# A full disk: a tiny file system of its own where one can be mounted, or else a limit on the size of files.
case=full
data=$scratch/$case
after=$scratch/after-full
cat > "$scratch/full.sh" << INNER
set -u
mounted=
if mount -t tmpfs -o size=200k tmpfs "$data" 2> /dev/null; then
    mounted=yes
    echo "a file system of 200 KB"
    cp -a "$scratch/good/." "$data"
else
    echo "files of up to 16 KB"
    cp -a "$scratch/good/." "$data"
    trap '' XFSZ
    ulimit -S -f 16
fi
"$drive" --data-dir "$data" "$again" > "$scratch/full.log" 2>&1
echo "the game ended with \$?"
ulimit -S -f unlimited
cp -a "$data/." "$after"
# Where no namespace of its own holds the mount, it would outlive the test.
[ -z "\$mounted" ] || umount "$data" || true
INNER
mkdir -p "$data" "$after"
unshare -rm bash "$scratch/full.sh" 2> /dev/null > "$scratch/full.how" || bash "$scratch/full.sh" > "$scratch/full.how"
echo "full disk: $(head -n 1 "$scratch/full.how"), $(tail -n 1 "$scratch/full.how")"
grep -qE "Progress c(annot|ould not) be saved in $data" "$scratch/full.log" ||
    fail "no clear message: $(tail -n 2 "$scratch/full.log")"
"$drive" --data-dir "$after" "$again" > "$scratch/after-full.log" 2>&1 || fail "$(tail -n 2 "$scratch/after-full.log")"
[ "$(coins_in "$scratch/after-full.log")" = "$good_coins" ] || fail "the coins are not those before the disk was full"

# The good folder on a file system of its own, of 464 KB, with as little room left as asked for ("all" for what it has
# left), for one journey. It names in LOG.left what the game left beside its files: a copy's temporary name or the
# side files of a copy or of a check. Where none can be mounted, it says so and plays nothing.
cat > "$scratch/own-disk.sh" << 'INNER'
set -u
drive=$1 good=$2 data=$3 room=$4 steps=$5 log=$6
mount -t tmpfs -o size=464k tmpfs "$data" 2> /dev/null || { echo "no file system of its own"; exit 0; }
cp -a "$good/." "$data"
if [ "$room" != all ]; then
    fill=$(($(df -k --output=avail "$data" | tail -n 1) - room))
    [ "$fill" -le 0 ] || dd if=/dev/zero of="$data/filler" bs=1k count="$fill" status=none 2> /dev/null
fi
"$drive" --data-dir "$data" "$steps" > "$log" 2>&1
ended=$?
(cd "$data" && ls -A | grep -E '\.new|\.copy-') > "$log.left"
echo "the journey ended with $ended"
umount "$data" || true
INNER
on_own_disk() {
    mkdir -p "$data"
    unshare -rm bash "$scratch/own-disk.sh" "$drive" "$scratch/good" "$data" "$@" "$scratch/$case.log" 2> /dev/null ||
        echo "no file system of its own"
}

# A start with little room left reaches the title, or says that the disk is full and where: before the game opens, or
# in place of a server error.
for room in 0 16 32 48 64 80 96 112 128; do
    case=room-$room
    data=$scratch/$case
    how=$(on_own_disk "$room" "$here/full_launch.steps" | tail -n 1)
    [ "$how" = "no file system of its own" ] && break
    [ "$how" = "the journey ended with 0" ] || grep -q "Progress cannot be saved in $data.* is full" "$scratch/$case.log" ||
        fail "$(tail -n 2 "$scratch/$case.log")"
    [ -s "$scratch/$case.log.left" ] && fail "left behind: $(cat "$scratch/$case.log.left")"
done
echo "starts with little room: ${how/the journey ended with */played}"

# A store purchase while the disk is full, which the journey fills and frees.
case=full-purchase
data=$scratch/$case
how=$(on_own_disk all "$here/full_purchase.steps" | tail -n 1)
echo "a purchase on a full disk: ${how/the journey ended with */played}"
[ "${how#the journey ended with }" -gt 0 ] 2> /dev/null && fail "$(tail -n 2 "$scratch/$case.log")"
[ -s "$scratch/$case.log.left" ] && fail "left behind: $(cat "$scratch/$case.log.left")"
# Each time it says, in the language chosen, that the purchase is kept, and asks for nothing to be done again.
if [ "$how" = "the journey ended with 0" ]; then
    for kept in "your purchase is kept" "tu compra está a salvo" "dein Kauf ist sicher"; do
        grep -q "^widDiskFull/advice .*$kept" "$scratch/$case.log" || fail "the full disk's message does not say: $kept"
    done
    grep -E "^widDiskFull/advice .*(try again|vuelve a intentarlo|noch einmal\.$)" "$scratch/$case.log" &&
        fail "the full disk's message asks for the purchase to be tried again"
fi

# Plays steps on a file system of their own, which they fill and free, and answers whether they played to their end.
played_on_full_disk() {
    local how
    how=$(on_own_disk all "$here/$1" | tail -n 1)
    echo "$2: ${how/the journey ended with */played}"
    [ -s "$scratch/$case.log.left" ] && fail "left behind: $(cat "$scratch/$case.log.left")"
    [ "$how" = "the journey ended with 0" ] && return 0
    [ "$how" = "no file system of its own" ] || fail "$(tail -n 2 "$scratch/$case.log")"
    return 1
}

# A stage cleared on a disk that filled during the run: the next start pays the clear and gives the life back, and the
# one after pays nothing more.
case=full-clear
data=$scratch/$case
if played_on_full_disk full_clear.steps "a clear on a full disk"; then
    grep -q "your last run is kept safe" "$scratch/$case.log" || fail "the full disk's message does not say the clear is kept"
    mapfile -t holdings < <(grep '^HOLDINGS' "$scratch/$case.log")
    read -r _ _ coins _ lives _ cleared _ <<< "${holdings[0]}"
    read -r _ _ paid_coins _ paid_lives _ paid_cleared _ <<< "${holdings[1]}"
    [ "$paid_cleared" = $((cleared + 1)) ] && [ "$paid_lives" = "$lives" ] && [ "$paid_coins" -gt "$coins" ] ||
        fail "before the clear: $coins coins, $lives lives, $cleared stages; after: ${holdings[1]}"
    [ "${holdings[2]}" = "${holdings[1]}" ] || fail "a later start paid again: ${holdings[2]}"
fi

# Two clears on a disk that filled during each run, after which the device loses one file that keeps the first, and both
# files that keep the second: the first is paid at the next start, once; the second is told of as not counted.
case=full-clear-lost
data=$scratch/$case
if played_on_full_disk full_clear_lost.steps "clears on a full disk with their files lost"; then
    mapfile -t holdings < <(grep '^HOLDINGS' "$scratch/$case.log" | cut -d' ' -f2-7)
    read -r _ coins _ lives _ cleared <<< "${holdings[0]}"
    read -r _ paid_coins _ paid_lives _ paid_cleared <<< "${holdings[1]}"
    [ "$paid_cleared" = $((cleared + 1)) ] && [ "$paid_lives" = "$lives" ] && [ "$paid_coins" -gt "$coins" ] ||
        fail "before the clear: ${holdings[0]}; after it, with one file lost: ${holdings[1]}"
    [ "${holdings[2]}" = "${holdings[1]}" ] || fail "a later start paid again: ${holdings[2]}"
    [ "${holdings[3]}" = "coins $paid_coins lives $((paid_lives - 1)) cleared $paid_cleared" ] &&
        [ "${holdings[4]}" = "${holdings[3]}" ] || fail "with both files lost: ${holdings[3]}, then ${holdings[4]}"
fi

# The same for an endless run: the next start counts its score and pays its coins, once.
case=full-endless
data=$scratch/$case
if played_on_full_disk full_endless.steps "an endless run on a full disk"; then
    mapfile -t best < <(grep -oE '^SCORE_BEST [0-9]+' "$scratch/$case.log" | cut -d' ' -f2)
    mapfile -t coins < <(grep -oE '^COIN [0-9]+' "$scratch/$case.log" | cut -d' ' -f2)
    [ "${best[1]}" -gt "${best[0]}" ] && [ "${coins[1]}" -gt "${coins[0]}" ] ||
        fail "best ${best[0]} and ${coins[0]} coins before the run, ${best[1]} and ${coins[1]} after"
    [ "${best[2]}" = "${best[1]}" ] && [ "${coins[2]}" = "${coins[1]}" ] || fail "a later start paid again"
fi

# A second copy of the game on the same folder.
case=second-copy
data=$scratch/$case
cp -a "$scratch/good" "$data"
"$drive" --data-dir "$data" "$here/busy.steps" > "$scratch/first.log" 2>&1 &
first=$!
for _ in $(seq 1200); do
    grep -q '^COIN' "$scratch/first.log" && break
    sleep 0.05
done
if "$drive" --data-dir "$data" "$again" > "$scratch/$case.log" 2>&1; then fail "the second copy started too"; fi
grep -q "Another copy of the game is using $data" "$scratch/$case.log" ||
    fail "no clear message: $(tail -n 2 "$scratch/$case.log")"
wait "$first" || fail "the first copy failed: $(tail -n 2 "$scratch/first.log")"
"$drive" --data-dir "$data" "$again" > "$scratch/$case-after.log" 2>&1 || fail "$(tail -n 2 "$scratch/$case-after.log")"

[ "$failures" -eq 0 ] && echo "all cases passed"
exit "$failures"
