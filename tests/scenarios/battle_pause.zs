# Pause by the button, by the back key and by leaving the app; each resume brings a fresh
# equation. The restart and quit confirmations return to the pause menu when declined.
set-pref Tezina 2
set-pref TrenutniNivo 2
set-pref Sabiranje a
load-scene 2
answer right
tap PauzaDugme
expect active PauzaEkran
expect active MojDialog
wait 3
tap ResumeDugme
expect inactive PauzaEkran
answer right
back
expect active PauzaEkran
tap MusicDugme
expect pref Muzika "b"
tap MusicDugme
expect pref Muzika "a"
back
expect inactive PauzaEkran
answer wrong
pause-app
expect active PauzaEkran
resume-app
expect active PauzaEkran
tap RestartDugme
expect active RestartDialog
expect inactive MojDialog
back
expect inactive RestartDialog
expect active MojDialog
tap MenuDugme
tap NoQuitDugme
expect active MojDialog
tap ResumeDugme
answer right
tap PauzaDugme
tap MenuDugme
tap YesQuitDugme
wait 1.2
expect scene 1
# The first menu of a process is the main menu, and the clouds that came along open and go.
expect active GlavniMeni
wait 1.1
expect inactive oblaci
