#!/usr/bin/env bash
# Checks that a run leaves the source tree as it found it: `before` notes the output of
# `git status --porcelain` in STATE_FILE, `after` fails, listing them, when entries have appeared
# since (files a test or an example wrote, changed or removed in the tree). On a fresh clone the
# status is empty before, so it must be empty after. Status 77 (with "SKIPPED: why") when the
# source is not a git checkout or git is missing.
#   tests/tree_status.sh before|after SOURCE_DIR STATE_FILE
set -uo pipefail
mode="$1" src="$2" state="$3"
skip() { echo "SKIPPED: $1"; exit 77; }
command -v git >/dev/null 2>&1 || skip "git is not installed, so the source tree cannot be compared"
git -C "$src" rev-parse --is-inside-work-tree >/dev/null 2>&1 ||
  skip "$src is not a git checkout, so there is no status to compare"
now="$(git -C "$src" status --porcelain --untracked-files=all -- . 2>&1)" || { echo "git status failed: $now"; exit 1; }
case "$mode" in
before)
  mkdir -p "$(dirname "$state")"
  printf '%s\n' "$now" >"$state"
  echo "source tree status noted ($(printf '%s' "$now" | grep -c .) entries)"
  ;;
after)
  [ -f "$state" ] || { echo "no status noted before the run ($state)"; exit 1; }
  new="$(comm -13 <(sort "$state") <(printf '%s\n' "$now" | sort) | grep . || true)"
  if [ -n "$new" ]; then
    echo "the run left these in the source tree (git status --porcelain):"
    printf '%s\n' "$new"
    exit 1
  fi
  if [ -z "$now" ]; then echo "git status --porcelain is empty"; else
    echo "no new entries in git status --porcelain ($(printf '%s' "$now" | grep -c .) were there before the run)"; fi
  ;;
*) echo "usage: tests/tree_status.sh before|after SOURCE_DIR STATE_FILE"; exit 2 ;;
esac
