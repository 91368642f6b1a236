# Shared by the end-to-end tests: the build folder, a scratch folder, and
# checks that stop the test with a message.
set -euo pipefail
build=$(cd "$1" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
# A copy of the data tree made of links, so a test can drop or replace files.
link_data() { cp -rs "$build/data" "$1/data"; }
