# One miss on Normal costs a star; a second miss at the same enemy costs nothing more.
set-pref Tezina 2
set-pref TrenutniNivo 1
set-pref Sabiranje a
load-scene 2
answer wrong
answer wrong
expect pref Netacni0 2
play right until active LevelClearedEkran within 60
wait 2
expect active Zvezda2
expect inactive Zvezda3
expect pref ZvezdiceT2N1 2
