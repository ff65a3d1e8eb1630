# The loader halfway, and the main menu and its quit dialog after it.
set-pref-text PitaoZaAgeGate aaa
frames 1
wait 2.6
screenshot docs/screenshots/loader.png
wait 3
tap ContinueDugme
frames 2
expect active GlavniMeni
screenshot docs/screenshots/main-menu.png
back
wait 0.3
expect active QuitEkran
screenshot docs/screenshots/quit.png
