# Level 1 won without a miss: the cleared screen with three stars.
set-pref Tezina 2
set-pref TrenutniNivo 1
set-pref Sabiranje a
set-pref Igrac 1
set-pref PokrenuoIkada a
load-scene 2
frames 2
play right until active LevelClearedEkran within 60
wait 3
expect active Zvezda3
screenshot docs/screenshots/level-cleared.png
