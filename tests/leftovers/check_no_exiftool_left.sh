#!/bin/sh
# Runs after every other test: lists the ExifTool processes (the real one and the tests'
# stand-ins) that a test of this suite started and that still run. Each test's environment
# carries the suite's marker, and every process a test starts inherits it.
marker="VELTO_TEST_SUITE=$1"
left() {
    for dir in /proc/[0-9]*; do
        command=$(tr '\0' ' ' < "$dir/cmdline" 2>/dev/null) || continue
        case "$command" in *exiftool*) ;; *) continue ;; esac
        if tr '\0' '\n' < "$dir/environ" 2>/dev/null | grep -qxF "$marker"; then
            echo "${dir#/proc/} $command"
        fi
    done
}
# Processes ended a moment ago may still be leaving.
tries=0
while [ -n "$(left)" ] && [ $tries -lt 20 ]; do
    sleep 0.1
    tries=$((tries + 1))
done
found=$(left)
if [ -n "$found" ]; then
    echo "ExifTool processes the tests left running:"
    echo "$found"
    exit 1
fi
