# On the main menu Tab puts the ring on the buttons in reading order (Play first, then the
# row below); Enter presses the one in the ring as a tap would.
set-pref-text PitaoZaAgeGate aaa
set-pref-text ChildBool jeste
wait 5.5
tap ContinueDugme
frames 1
expect active GlavniMeni
expect inactive FokusPrsten
key Tab
expect active FokusPrsten
key Tab
key Return
frames 2
expect active SettingsEkran
expect inactive GlavniMeni
# Escape is the back key; a finger's touch hides the ring.
back
expect active GlavniMeni
key Right
expect active FokusPrsten
tap EducatorsDugme
expect inactive FokusPrsten
expect active EducatorsEkran
