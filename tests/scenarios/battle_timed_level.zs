# Level 3 is timed: on Easy it counts down from 30 seconds, no caption and no progress bar,
# and it is won when the countdown reaches zero.
set-pref Tezina 1
set-pref TrenutniNivo 3
set-pref OtkljucanoDo1 3
set-pref Sabiranje a
load-scene 2
frames 2
expect text CounterText "00:30:00"
expect inactive Bar
expect inactive NivoBroj
expect active ZvezdaHud3
play right until inactive GeneratorJednacine within 40
expect text CounterText "00:00:00"
play right until active LevelClearedEkran within 5
wait 2
expect pref ZvezdiceT1N3 3
expect pref OtkljucanoDo1 4
