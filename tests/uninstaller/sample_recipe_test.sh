#!/usr/bin/env bash
# The README's recipe, unattended: the script lays the sample installation and
# the uninstaller removes it in the scripted form. Only the surroundings are
# left: the programs folder, the shell folders and the registry's other keys
# (another vendor's, another product's installed-programs entry).
set -euo pipefail
source_dir=$1
build_dir=$2
out=$(QOR_BUILD_DIR="$build_dir" QOR_UI=script QOR_UI_ANSWER=Entfernen QOR_UI_OUTPUT= \
      bash "$source_dir/scripts/try-uninstaller.sh")
echo "$out"
left=$(sed -n '/^Left of the sample:$/,$p' <<<"$out" | tail -n +2)
expected="  programme
  registry
  registry/HKEY_CURRENT_USER
  registry/HKEY_CURRENT_USER/SOFTWARE
  registry/HKEY_LOCAL_MACHINE
  registry/HKEY_LOCAL_MACHINE/SOFTWARE
  registry/HKEY_LOCAL_MACHINE/SOFTWARE/Andere
  registry/HKEY_LOCAL_MACHINE/SOFTWARE/Microsoft
  registry/HKEY_LOCAL_MACHINE/SOFTWARE/Microsoft/Windows
  registry/HKEY_LOCAL_MACHINE/SOFTWARE/Microsoft/Windows/CurrentVersion
  registry/HKEY_LOCAL_MACHINE/SOFTWARE/Microsoft/Windows/CurrentVersion/Uninstall
  registry/HKEY_LOCAL_MACHINE/SOFTWARE/Microsoft/Windows/CurrentVersion/Uninstall/Andere
  shell
  shell/0x02
  shell/0x10
  shell/0x17
  shell/0x18
  shell/0x19"
grep -qx 'dialog caption: Lohnbüro Uninstall' <<<"$out" || { echo "FAIL: no dialog"; exit 1; }
grep -qx 'message text: Das Programm wurde erfolgreich entfernt!' <<<"$out" || { echo "FAIL: not removed"; exit 1; }
grep -q 'programme/Firma/Lohnbüro/Uninst.dat' <<<"$out" || { echo "FAIL: no sample laid"; exit 1; }
[ "$left" = "$expected" ] || { echo "FAIL: left of the sample:"; echo "$left"; exit 1; }
echo "sample recipe: laid and removed"
