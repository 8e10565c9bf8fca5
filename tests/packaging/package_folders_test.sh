#!/usr/bin/env bash
# The packaging's folder checks, run from a checkout in a private (mode 700) folder: the roots'
# folder lies where their users can reach it, and a folder that bars them is named in one line.
#
# Usage: package_folders_test.sh SOURCE_DIR
# Everything happens in a temporary tree, and in one folder made and removed where the script
# makes its own; the ids are made up and own nothing there. The tree lies in /tmp, which every user may enter, as /var/tmp is for scripts/package.sh, rather than
# in TMPDIR, which may be a private folder of its own.
set -euo pipefail
source="$1"

work=$(mktemp -d /tmp/package-folders-test.XXXXXXXXXX)
trap 'chmod -R u+rwx "$work" 2>/dev/null; rm -rf "$work"' EXIT
chmod 0711 "$work"

# The checkout, in a home folder no one else may enter; the checks are sourced from it, and
# run in it, as scripts/package.sh runs them.
home="$work/home"
checkout="$home/yorubena"
mkdir -p "$checkout/scripts"
chmod 0700 "$home"
cp "$source/scripts/package-folders.sh" "$checkout/scripts/"
cd "$checkout"
source scripts/package-folders.sh

echo "packager:100000:65536" >"$work/subuid"
echo "packager:200000:65536" >"$work/subgid"

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# A base every user may enter, as /var/tmp is: the run's folder is made there, outside the
# checkout, reachable by the roots' users, open to them to pass but not to list, and gone
# with all it holds once removed.
open="$work/open"
mkdir -m 1777 "$open"
if ! run=$(run_folder_for_roots "$open" "$work/subuid" "$work/subgid" packager 1000 2>&1); then
    fail "with the checkout under a mode-700 folder, the run's folder was refused: $run"
else
    case "$run" in
    "$open"/*) echo "ok: the run's folder lies in the open base: $run" ;;
    *) fail "the run's folder is $run, not in $open" ;;
    esac
    [ "$(stat -c %a "$run")" = 711 ] || fail "the run's folder has mode $(stat -c %a "$run"), not 711"
    [ -d "$run/tmp" ] || fail "the run's folder has no tmp/ for the tools"
    # What a tool may leave: a root that its own users made read-only.
    mkdir -p "$run/tmp/tmp.sbuild.left/etc"
    touch "$run/tmp/tmp.sbuild.left/etc/passwd"
    chmod 0555 "$run/tmp/tmp.sbuild.left/etc" "$run/tmp/tmp.sbuild.left"
    if ! said=$(run_folder_remove "$run" 2>&1) || [ -e "$run" ]; then
        fail "the run's folder was not removed: $said"
    elif [ -n "$(ls -A "$open")" ]; then
        fail "removing the run's folder left in the base: $(ls -A "$open")"
    else
        echo "ok: the run's folder is removed with a read-only root left in it"
    fi
fi

# The base scripts/package.sh makes the run's folder in, on this machine.
if ! run=$(run_folder_for_roots "$PACKAGE_ROOTS_BASE" "$work/subuid" "$work/subgid" packager 1000 2>&1); then
    fail "from a checkout under a mode-700 folder, the run's folder in $PACKAGE_ROOTS_BASE was refused: $run"
elif ! said=$(run_folder_remove "$run" 2>&1) || [ -e "$run" ]; then
    fail "the run's folder in $PACKAGE_ROOTS_BASE was not removed: $said"
else
    echo "ok: the run's folder in $PACKAGE_ROOTS_BASE is reachable by the roots' users, and removed"
fi

# A folder the roots' users cannot search, anywhere above the run's folder, is named on one
# line with its mode; nothing is left behind. The checkout's own home folder is one such.
# case | the folder made above the base, with its mode | the folder that must be named
barred_cases=(
    "the base in the checkout's private home folder|$home/base:1777|$home"
    "a folder on the way that others may read but not search|$work/readable:0744 $work/readable/base:1777|$work/readable"
    "a folder on the way open to its group alone|$work/grouped:0770 $work/grouped/base:1777|$work/grouped"
    "the base itself private|$work/private-base:0700|$work/private-base"
    "a private folder deep below an open one|$work/a:0755 $work/a/b:0700 $work/a/b/c:0755|$work/a/b"
)
for entry in "${barred_cases[@]}"; do
    IFS='|' read -r name folders barred <<<"$entry"
    base=""
    for folder in $folders; do
        mkdir "${folder%:*}"
        chmod "${folder##*:}" "${folder%:*}"
        base=${folder%:*}
    done
    if said=$(run_folder_for_roots "$base" "$work/subuid" "$work/subgid" packager 1000 2>&1); then
        fail "$name: the run's folder was made: $said"
        continue
    fi
    if [ "$(wc -l <<<"$said")" -ne 1 ]; then
        fail "$name: the refusal is not one line: $said"
    elif [[ "$said" != "package: "*" cannot enter $barred ("* ]]; then
        fail "$name: the refusal does not name $barred: $said"
    elif [[ "$said" != *"$(stat -c %A "$barred")"* ]]; then
        fail "$name: the refusal does not give the mode of $barred: $said"
    elif [ -n "$(find "$base" -mindepth 1 2>/dev/null)" ]; then
        fail "$name: the refused run left in its base: $(find "$base" -mindepth 1)"
    else
        echo "ok: $name: $said"
    fi
done

# Whose search bit counts: the owner's where the roots' users own a folder, the group's
# where theirs is its group, else the others'. The ids mapped here are this test's own.
me=$(id -u)
my_group=$(id -g)
# case | mode of the folder | ids mapped (uid gid count) | reachable (yes/no)
bit_cases=(
    "owned by the mapped users, private|0700|$me $my_group 1|yes"
    "group the mapped users', open to the group|0750|$((me + 1)) $my_group 1|yes"
    "group the mapped users', closed to the group, open to others|0701|$((me + 1)) $my_group 1|no"
    "not theirs, open to others to search alone|0711|$((me + 1)) $((my_group + 1)) 1|yes"
    "not theirs, closed to others|0770|$((me + 1)) $((my_group + 1)) 1|no"
)
for entry in "${bit_cases[@]}"; do
    IFS='|' read -r name mode ids reachable <<<"$entry"
    folder="$work/bits-${mode}-${reachable}-$RANDOM"
    mkdir "$folder"
    chmod "$mode" "$folder"
    # shellcheck disable=SC2086 # uid, gid and count are three words
    if said=$(unreachable_by "$folder" $ids); then got=yes; else got=no; fi
    if [ "$got" != "$reachable" ]; then
        fail "$name (mode $mode, ids $ids): reachable $got, not $reachable: $said"
    else
        echo "ok: $name: reachable $got"
    fi
done
if said=$(unreachable_by "$work/nowhere" 100000 200000 65536); then
    fail "a folder that does not exist counts as reachable"
else
    echo "ok: a folder that does not exist is refused: $said"
fi

# The subordinate ids are those sbuild maps: the first range given to the user's name or id.
printf '%s\n' "someone:300000:1000" "packager:100000:65536" "1000:400000:65536" "packager:500000:10" \
    >"$work/subuid-many"
# case | name | id | the range, or "none"
range_cases=(
    "the first line of the user's name|packager|1000|100000 65536"
    "a line given to the user's id|other|1000|400000 65536"
    "no line for the user|nobody|1234|none"
)
for entry in "${range_cases[@]}"; do
    IFS='|' read -r name user uid expected <<<"$entry"
    got=$(subordinate_range "$work/subuid-many" "$user" "$uid") || got=none
    if [ "$got" != "$expected" ]; then
        fail "$name: the range is $got, not $expected"
    else
        echo "ok: $name: $got"
    fi
done
if said=$(run_folder_for_roots "$open" "$work/subuid" "$work/subgid" stranger 1234 2>&1); then
    fail "a user without subordinate ids was given a run's folder: $said"
elif [ -n "$(ls -A "$open")" ]; then
    fail "a user without subordinate ids left a folder in the base: $(ls -A "$open")"
else
    echo "ok: a user without subordinate ids is told: $said"
fi
if said=$(run_folder_for_roots "$work/no-such-base" "$work/subuid" "$work/subgid" packager 1000 2>&1); then
    fail "a run's folder was made in a base that does not exist: $said"
else
    echo "ok: a base that cannot be written to is named: $said"
fi

[ "$failures" -eq 0 ]
