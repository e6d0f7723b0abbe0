#!/usr/bin/env bash
# Lays a sample installation of the product in a temporary folder, with a
# registry and shell folders of its own, and starts the uninstaller on it in
# the terminal dialog. Afterwards it lists what is left and removes the folder.
#
#   bash scripts/try-uninstaller.sh
#
# Builds build/normal first (installing what is missing), unless QOR_BUILD_DIR
# names a build folder to take the programs from. The uninstaller's settings
# pass through, so QOR_UI=script QOR_UI_ANSWER=Entfernen runs it unattended.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${QOR_BUILD_DIR:-}
if [ -z "$build" ]; then
  bash scripts/install-deps.sh
  cmake -S . -B build/normal -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=g++ >/dev/null
  cmake --build build/normal --target QorUninstall qor_lay_sample >/dev/null
  build=build/normal
fi

sample=$(mktemp -d "${TMPDIR:-/tmp}/qor-sample-XXXXXX")
trap 'rm -rf "$sample"' EXIT
install=$("$build/tests/uninstaller/qor_lay_sample" "$sample")
# Everything the uninstaller touches lies in the sample folder.
export QOR_REGISTRY_ROOT="$sample/registry" QOR_SHELL_FOLDER_ROOT="$sample/shell"

list() { (cd "$sample" && find . -mindepth 1 ! -name .values | sed 's|^\./|  |' | LC_ALL=C sort); }
echo "Sample installation in $sample:"
list
echo
echo "Starting: QorUninstall -u \"$install\""
"$build/uninstaller/QorUninstall" -u "$install"
echo
echo "Left of the sample:"
list
