# Two battles in one process with nothing reset in between: a timed level left through the menu,
# then an ordinary level. Each shows and stores its own stars.
# The menu first, so its first-launch set-up is done before the values below.
load-scene 1
wait 3
set-pref Tezina 2
set-pref TrenutniNivo 3
set-pref OtkljucanoDo2 3
set-pref Sabiranje a
set-pref Igrac 1
load-scene 2
frames 2
expect active Counter
expect inactive Bar
play right until active LevelClearedEkran within 120
wait 2
expect active Zvezda3
expect pref ZvezdiceT2N3 3
tap ClearedMenuDugme
wait 4
expect scene 1
# The main menu shows; the battle of the level stored, now an ordinary one, follows.
expect active GlavniMeni
set-pref TrenutniNivo 4
load-scene 2
frames 2
expect scene 2
expect active Bar
expect active NivoBroj
answer wrong
play right until active LevelClearedEkran within 60
wait 2
expect active Zvezda2
expect inactive Zvezda3
expect pref ZvezdiceT2N4 2
expect pref ZvezdiceT2N3 3
