#!/bin/sh
# The arrows between the two libraries and inside the window's library point one way:
#   the core includes nothing of the window and no Qt Gui or Widgets header;
#   the window reaches the core through its feature objects, never its machinery
#   (ExifTool, the converter, the run's internals);
#   widgets, style and content know no page, dialog or app; dialogs know no page or app;
#   pages know no app.
# Prints every include that points the wrong way and fails if there is one.
src="$1/src"
status=0

forbid() { # folder, pattern, what is wrong
    found=$(grep -rnE "$2" "$src/$1" --include='*.h' --include='*.cpp')
    if [ -n "$found" ]; then
        printf '%s\n%s\n\n' "$3:" "$found"
        status=1
    fi
}

window='#include "(app|pages|dialogs|widgets|style|content)/'
qt_gui='#include <(QtGui|QtWidgets)(/|>)|#include <Q(Widget|Application|GuiApplication|Painter|Icon|Pixmap|Image|Color|Font|Action|KeySequence|Clipboard|DesktopServices|Screen|Window)>'
forbid core "$window" "the core includes a window header"
forbid core "$qt_gui" "the core includes a Qt Gui or Widgets header"
forbid ui '#include "(exiftool|converter|run)/' "the window includes the core's machinery"
for folder in widgets style content; do
    forbid "ui/$folder" '#include "(app|pages|dialogs)/' "ui/$folder includes a page, dialog or the app"
done
forbid ui/dialogs '#include "(app|pages)/' "a dialog includes a page or the app"
forbid ui/pages '#include "app/' "a page includes the app"
exit $status
