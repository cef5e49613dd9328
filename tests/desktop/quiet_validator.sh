#!/bin/sh
# quiet_validator.sh <validator> [arguments...]: passes when the validator accepts the file
# and reports no error, warning or hint (AppStream's pedantic notes excepted).
output=$("$@" 2>&1)
status=$?
printf '%s\n' "$output"
[ "$status" -eq 0 ] || exit 1
if printf '%s\n' "$output" | grep -E '^(E|W|I): |: (error|warning|hint): ' >/dev/null; then
    exit 1
fi
exit 0
