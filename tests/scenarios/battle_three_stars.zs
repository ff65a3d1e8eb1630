# Level 1 on Normal won without a miss: three stars, stored for the tier, and level 2 unlocked.
set-pref Tezina 2
set-pref TrenutniNivo 1
set-pref OtkljucanoDo2 1
set-pref Sabiranje a
set-pref Igrac 1
load-scene 2
frames 1
expect inactive GeneratorJednacine
frames 1
expect active Decko
expect inactive Devojka
expect active GeneratorJednacine
answer right
expect pref Tacni0 1
play right until active LevelClearedEkran within 60
expect inactive GeneratorJednacine
expect active Zatamni
wait 2
expect active Zvezda3
expect pref ZvezdiceT2N1 3
expect pref OtkljucanoDo2 2
expect pref Netacni0 absent
