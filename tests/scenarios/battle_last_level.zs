# Level 60 is the last: its "next" opens the closing dialog instead of a level 61.
set-pref Tezina 1
set-pref TrenutniNivo 60
set-pref OtkljucanoDo1 60
set-pref Sabiranje a
load-scene 2
frames 3
expect text Ime1 "Emperor Goldie"
tap ChooseDugme
play right until active LevelClearedEkran within 240
wait 2
tap ClearedNextDugme
expect active SezdesetiEkran
expect inactive LevelClearedEkran
expect pref TrenutniNivo 60
expect pref ZvezdiceT1N60 3
tap ClearedMenuDugme
wait 1.2
expect scene 1
