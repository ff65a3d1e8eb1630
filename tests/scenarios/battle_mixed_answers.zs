# The bot answering right six times in ten still wins an Easy level: misses cost time and stars.
set-pref Tezina 1
set-pref TrenutniNivo 2
set-pref Sabiranje a
load-scene 2
play 60% until active LevelClearedEkran within 120
expect pref OtkljucanoDo1 3
