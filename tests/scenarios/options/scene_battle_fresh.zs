# Started straight in the battle (--scene 2) on a fresh data folder: level 1 of the first
# launch's tier, stored under that level's own key.
frames 2
expect pref TrenutniNivo 1
expect text NivoBroj "Level 1"
play right until active LevelClearedEkran within 60
wait 2
expect pref ZvezdiceT2N1 3
expect pref ZvezdiceT2N0 absent
expect pref OtkljucanoDo2 2
