# The folders scripts/package.sh builds in, and whether the build roots' users can reach them.
# Sourced by scripts/package.sh and by its test: `run_folder_for_roots BASE SUBUID SUBGID NAME
# UID` makes the folder, `run_folder_remove FOLDER` removes it.
#
# sbuild, autopkgtest and mmdebstrap unpack their roots in user namespaces whose users are
# the caller's subordinate ids. Those ids own nothing outside the roots, so every folder
# above a root must let others search it. A home folder (root's, or a new user's on
# Debian 12) is private, so the roots are unpacked in a folder of the run's own in a folder
# every user may enter, never under the checkout.
# shellcheck shell=bash disable=SC2034 # the base is for the scripts that source this

# Where the run's folder is made: open to every user, sticky, and meant for temporary files
# that outlive a boot, as roots of a few hundred megabytes are better kept out of a /tmp in
# memory.
PACKAGE_ROOTS_BASE=/var/tmp

# Makes a folder of this run's own in BASE and prints its path: the build roots' users may
# pass through it, but only its owner may list or change it, and the names inside are
# random. Its tmp/ is the tools' TMPDIR.
run_folder_make() {
    local base=$1 folder
    if ! folder=$(mktemp -d "$base/yorubena-package.XXXXXXXXXX" 2>/dev/null); then
        echo "package: cannot make a folder of this run's in $base, which every user must be able to enter and write to (mode 1777, as Debian makes it)" >&2
        return 1
    fi
    chmod 0711 "$folder"
    mkdir -m 0711 "$folder/tmp"
    echo "$folder"
}

# Makes the run's folder in BASE for the user NAME (of id UID), whose subordinate ids the
# files SUBUID and SUBGID give, and prints its path. Where the roots' users could not reach
# it, removes it again and says in one line which folder bars them and why.
run_folder_for_roots() {
    local base=$1 subuid=$2 subgid=$3 name=$4 uid=$5 uids gids folder barred
    if ! uids=$(subordinate_range "$subuid" "$name" "$uid"); then
        echo "package: $name has no subordinate ids in $subuid" >&2
        return 1
    fi
    if ! gids=$(subordinate_range "$subgid" "$name" "$uid"); then
        echo "package: $name has no subordinate ids in $subgid" >&2
        return 1
    fi
    folder=$(run_folder_make "$base") || return 1
    if ! barred=$(unreachable_by "$folder/tmp" "${uids% *}" "${gids% *}" "${uids#* }"); then
        run_folder_remove "$folder"
        echo "$barred" >&2
        return 1
    fi
    echo "$folder"
}

# Removes a run's folder, also what a tool left there owned by the build roots' users, which
# only a namespace that maps them may delete. Says so where it cannot.
run_folder_remove() {
    local folder=$1
    [ -e "$folder" ] || return 0
    rm -rf "$folder" 2>/dev/null ||
        unshare --map-auto --map-root-user rm -rf "$folder" 2>/dev/null || true
    if [ -e "$folder" ]; then
        echo "package: could not remove $folder, where the build roots were unpacked" >&2
        return 1
    fi
}

# The first range of subordinate ids given to NAME (or to UID) in FILE, /etc/subuid or
# /etc/subgid, as "start count": the ids the roots' users are mapped onto, as sbuild maps
# them. Fails where the file gives none.
subordinate_range() {
    local file=$1 name=$2 uid=$3
    awk -F: -v name="$name" -v uid="$uid" \
        'NF == 3 && ($1 == name || $1 == uid) { print $2, $3; found = 1; exit } END { exit !found }' \
        "$file" 2>/dev/null
}

# Prints, in one line, the first folder from / down to FOLDER that the users of a namespace
# mapped onto COUNT ids from UID (and as many groups from GID) cannot search, and why;
# prints nothing and succeeds where they can reach FOLDER. A folder they own (uid and gid
# both mapped) is theirs to pass; any other lets them pass by its group's search bit where
# its group is theirs, else by the others' bit. Access lists are not read: folders that
# lean on them are judged by their mode alone.
unreachable_by() {
    local target=$1 uid=$2 gid=$3 count=$4
    local path resolved prefix="" part owner group mode permissions
    if ! resolved=$(realpath -e "$target" 2>/dev/null); then
        echo "package: $target does not exist"
        return 1
    fi
    local -a parts
    IFS=/ read -r -a parts <<<"${resolved#/}"
    for path in / "${parts[@]}"; do
        if [ "$path" = / ]; then
            prefix=/
        else
            part=$path
            prefix="${prefix%/}/$part"
        fi
        read -r owner group mode permissions < <(stat -c '%u %g %a %A' "$prefix")
        mode=$((8#$mode))
        local owned=0 in_group=0
        if [ "$owner" -ge "$uid" ] && [ "$owner" -lt $((uid + count)) ]; then owned=1; fi
        if [ "$group" -ge "$gid" ] && [ "$group" -lt $((gid + count)) ]; then in_group=1; fi
        if [ "$owned" -eq 1 ] && [ "$in_group" -eq 1 ]; then
            continue
        elif [ "$owned" -eq 1 ]; then
            [ $((mode & 8#100)) -ne 0 ] && continue
        elif [ "$in_group" -eq 1 ]; then
            [ $((mode & 8#010)) -ne 0 ] && continue
        elif [ $((mode & 8#001)) -ne 0 ]; then
            continue
        fi
        echo "package: the build roots' users (ids $uid-$((uid + count - 1))) cannot enter $prefix ($permissions $(stat -c '%U:%G' "$prefix")), above $resolved where the roots are unpacked; it must let others search it (chmod o+x $prefix)"
        return 1
    done
}
