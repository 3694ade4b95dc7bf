#!/usr/bin/env bash
# display_names.sh <source folder>: each application's menu entries (and the viewer's
# autostart entry) are named as its windows and alerts are, by its IDS_APP_TITLE text.
set -euo pipefail
src=$1
status=0
check() {  # <desktop entry> <text table>
  local title name
  title=$(sed -n '/<message id="IDS_APP_TITLE">/,/<\/message>/s/.*<source>\(.*\)<\/source>.*/\1/p' "$src/$2")
  name=$(sed -n 's/^Name=//p' "$src/$1")
  if [ -z "$title" ] || [ "$name" != "$title" ]; then
    echo "FAIL: $1 is named '$name', the application '$title' ($2)"
    status=1
  fi
}
check maintenance/MaintenanceTool.desktop maintenance/texts/maintenance_en.ts
check firmware/FirmwareUpdater.desktop firmware/texts/firmware_en.ts
check viewer/com.tessary.pym6sp.FileViewer.desktop viewer/texts/viewer_en.ts
check viewer/autostart/com.tessary.pym6sp.FileViewer.desktop viewer/texts/viewer_en.ts
exit $status
