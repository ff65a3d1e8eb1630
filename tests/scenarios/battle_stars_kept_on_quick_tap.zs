# A child who taps on as soon as "Great job!" shows keeps the level's stars: they are stored
# when the screen opens, not when the last star has been shown.
set-pref Tezina 2
set-pref TrenutniNivo 1
set-pref OtkljucanoDo2 1
set-pref Sabiranje a
load-scene 2
frames 2
play right until active LevelClearedEkran within 60
tap ClearedNextDugme
expect pref ZvezdiceT2N1 3
expect pref TrenutniNivo 2
wait 1.2
expect scene 2
frames 2
expect pref ZvezdiceT2N1 3
# Play again, as quickly, on the next level.
play right until active LevelClearedEkran within 60
tap ClearedRestartDugme
wait 1.2
expect scene 2
frames 2
expect pref ZvezdiceT2N2 3
expect pref TrenutniNivo 2
