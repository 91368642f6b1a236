#!/usr/bin/env bash
# Finds what the build, the show, the capture tool and the tests use without
# scripts/install-deps.sh installing it. Runs the README's test command on a
# copy of this working tree under strace, takes every file opened and every
# program run, finds the package each comes from (dpkg's file lists), and
# prints those whose package is neither named by install-deps.sh, nor pulled
# in by a named one (Depends and Pre-Depends, followed down), nor part of a
# minimal Debian system (priority required, essential packages, apt).
#
#   scripts/audit-deps.sh                  # trace ./scripts/test.sh, then analyse
#   scripts/audit-deps.sh --trace COMMAND  # trace COMMAND run in the copy instead
#   scripts/audit-deps.sh --analyse DIR    # analyse the traces of an earlier run
#
# The minimal system is taken from the packages of a debootstrap root when
# FRESH_ROOT names one (see fresh-root-check.sh --make-base), and otherwise
# from the priorities in this machine's package database.
#
# Exits 1 when something is used that a fresh machine would lack, or when the
# traced command fails (it may not have got to all it uses). Files no
# package owns are listed for a look (generated caches such as ld.so.cache
# are expected there); under /usr/local, /opt or a home folder they count as
# failures. strace comes from the strace package.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)

# trace DIR COMMAND: copies the tree to DIR/src and runs COMMAND there under
# strace; the status is COMMAND's.
trace() {
  local dir=$1 command=$2 code=0
  command -v strace > /dev/null || { echo "audit-deps: strace is missing (apt-get install strace)" >&2; exit 2; }
  mkdir -p "$dir/src" "$dir/trace"
  (cd "$repo" && git ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' f; do [ -e "$f" ] && printf '%s\0' "$f"; done |
    tar --null -T - -cf -) | tar -xf - -C "$dir/src"
  echo "== tracing '$command' in $dir/src"
  (cd "$dir/src" && strace -f -ff --seccomp-bpf -qq -y -e trace=open,openat,execve -e status=successful \
    -o "$dir/trace/t" bash -c "$command") || code=$?
  echo "== '$command' exited with $code"
  return $code
}

# Every path opened (as the kernel resolved it) or executed, once.
used_paths() {
  local dir=$1
  find "$dir/trace" -type f -name 't.*' -print0 | xargs -0 cat |
    sed -n -e 's/^execve("\([^"]*\)".*/\1/p' -e 's/^open.* = [0-9]*<\(.*\)>$/\1/p' | sort -u |
    while IFS= read -r p; do
      case $p in
        "$dir"/* | /proc/* | /sys/* | /dev/* | /run/* | /tmp/* | /var/tmp/*) continue ;;
        "$HOME"/.cache/*) continue ;;  # made at run time (Mesa's shader cache)
      esac
      if [ -f "$p" ]; then realpath -- "$p"; fi
    done | sort -u
}

# "path<TAB>package" for every file dpkg installed, with /bin, /lib... as /usr/...
owners() {
  find /var/lib/dpkg/info -name '*.list' -print0 | xargs -0 awk '
    FNR == 1 { pkg = FILENAME; sub(/.*\//, "", pkg); sub(/\.list$/, "", pkg); sub(/:.*/, "", pkg) }
    { p = $0; if (p ~ /^\/(bin|sbin|lib|lib32|lib64|libx32)\//) p = "/usr" p; print p "\t" pkg }'
}

# The packages a fresh machine has after install-deps.sh --test: the named
# ones, the minimal system, and everything they depend on, following for each
# "a | b" the first alternative installed here.
closure() {
  { "$repo/scripts/install-deps.sh" --test --list | sed 's/^/root\t/'; echo "root	apt"
    if [ -n "${FRESH_ROOT:-}" ]; then
      dpkg-query --admindir="$FRESH_ROOT/var/lib/dpkg" -W -f='${db:Status-Abbrev}\t${Package}\n' |
        awk -F '\t' '$1 ~ /^ii/ { print "root\t" $2 }'
    fi
    dpkg-query -W -f='${db:Status-Abbrev}\t${Package}\t${Priority}\t${Essential}\t${Provides}\t${Pre-Depends}, ${Depends}\n'
  } | awk -F '\t' -v exact="${FRESH_ROOT:+1}" '
    $1 == "root" { roots[$2] = 1; next }
    $1 !~ /^ii/ { next }
    {
      installed[$2] = 1; deps[$2] = $6
      if (!exact && ($3 == "required" || $4 == "yes")) roots[$2] = 1
      n = split($5, provided, /, */)
      for (i = 1; i <= n; i++) { v = provided[i]; sub(/ .*/, "", v); if (v != "" && !(v in provider)) provider[v] = $2 }
    }
    function resolve(name) {
      sub(/:.*/, "", name)
      if (name in installed) return name
      if (name in provider) return provider[name]
      return ""
    }
    END {
      for (r in roots) if (r in installed) queue[++tail] = r
      for (head = 1; head <= tail; head++) {
        p = queue[head]
        if (p in seen) continue
        seen[p] = 1; print p
        n = split(deps[p], groups, /, */)
        for (g = 1; g <= n; g++) {
          m = split(groups[g], alternatives, / *\| */)
          for (a = 1; a <= m; a++) {
            name = alternatives[a]; sub(/^ +/, "", name); sub(/ .*/, "", name)
            q = resolve(name)
            if (q != "") { if (!(q in seen)) queue[++tail] = q; break }
          }
        }
      }
    }'
}

# Files read when present and skipped otherwise, so they need no package
# (checked only when no package of a fresh machine has them):
# gettext's locale aliases, the GMock targets GTestConfig.cmake includes with
# OPTIONAL, the linker plugins (and their libraries) ar and ranlib load from
# whatever /usr/lib/bfd-plugins holds, the ld.so.conf.d drop-ins, and D-Bus's
# machine id.
optional='^(/etc/locale[.]alias|/usr/lib/[^/]*/cmake/GTest/GMockTargets.*[.]cmake|/usr/lib/llvm-[0-9]+/lib/LLVMgold[.]so|/usr/lib/[^/]*/libLLVM-[0-9.]+[.]so[.0-9]*|/etc/ld[.]so[.]conf[.]d/.*|/var/lib/dbus/machine-id)$'

# analyse DIR [STATUS]: STATUS is the traced command's; a run that failed
# may have stopped before using what a fresh machine lacks, so it fails the
# audit whatever its files show.
analyse() {
  local dir=$1 traced=${2:-0}
  used_paths "$dir" > "$dir/used.txt"
  owners > "$dir/owners.txt"
  closure | sort -u > "$dir/closure.txt"
  echo "== $(wc -l < "$dir/used.txt") files used outside the tree; $(wc -l < "$dir/closure.txt") packages on a fresh machine"
  awk -F '\t' -v closure="$dir/closure.txt" -v owners="$dir/owners.txt" -v optional="$optional" '
    BEGIN {
      while ((getline line < closure) > 0) fresh[line] = 1
      while ((getline line < owners) > 0) {
        split(line, f, "\t")
        if (f[1] in owner) owner[f[1]] = owner[f[1]] " " f[2]; else owner[f[1]] = f[2]
      }
    }
    {
      path = $0
      if (!(path in owner)) {
        if (path ~ optional) { print "OPTIONAL\t-\t" path; next }
        if (path ~ /^\/(usr\/local|opt|root|home)\//) { print "LOCAL\t-\t" path; bad = 1 } else print "UNOWNED\t-\t" path
        next
      }
      ok = 0; n = split(owner[path], list, " ")
      for (i = 1; i <= n; i++) if (list[i] in fresh) ok = 1
      if (ok) next
      if (path ~ optional) print "OPTIONAL\t" owner[path] "\t" path
      else { print "MISSING\t" owner[path] "\t" path; bad = 1 }
    }
    END { exit bad }' "$dir/used.txt" > "$dir/report.txt" && code=0 || code=1
  echo "== files from packages a fresh machine would lack (package, file):"
  awk -F '\t' '$1 == "MISSING" { print "  " $2 "\t" $3 }' "$dir/report.txt"
  echo "== files from /usr/local, /opt or a home folder:"
  awk -F '\t' '$1 == "LOCAL" { print "  " $3 }' "$dir/report.txt"
  echo "== files read only when present (no package needed):"
  awk -F '\t' '$1 == "OPTIONAL" { print "  " $2 "\t" $3 }' "$dir/report.txt"
  echo "== files no package owns (generated caches and local settings are expected here):"
  awk -F '\t' '$1 == "UNOWNED" { print "  " $3 }' "$dir/report.txt"
  if [ "$traced" -ne 0 ]; then
    echo "== audit: FAILED: the traced command exited with $traced, so its files may be incomplete"
    return 1
  fi
  if [ $code -eq 0 ]; then echo "== audit: every file used comes from a package a fresh machine has"; else echo "== audit: FAILED"; fi
  return $code
}

# trace_and_analyse COMMAND: both steps in a new folder under /var/tmp.
trace_and_analyse() {
  local dir traced=0
  dir=$(mktemp -d /var/tmp/veldmarch-audit.XXXXXX)
  trace "$dir" "$1" || traced=$?
  analyse "$dir" "$traced"
}

case ${1:-} in
  --analyse) [ $# -eq 2 ] || { echo "usage: $0 --analyse DIR" >&2; exit 2; }; analyse "$2" ;;
  --trace) [ $# -eq 2 ] || { echo "usage: $0 --trace COMMAND" >&2; exit 2; }; trace_and_analyse "$2" ;;
  "") trace_and_analyse "./scripts/test.sh" ;;
  *) echo "usage: $0 [--trace COMMAND | --analyse DIR]" >&2; exit 2 ;;
esac
