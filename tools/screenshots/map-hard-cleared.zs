# size 1280x720
# The level map in Hard, cleared up to level 13 with a mix of stars; level 14 next.
load-scene 1
frames 2
set-pref Tezina 3
set-pref OtkljucanoDo3 14
set-pref ZvezdiceT3N1 2
set-pref ZvezdiceT3N2 3
set-pref ZvezdiceT3N3 1
set-pref ZvezdiceT3N4 2
set-pref ZvezdiceT3N5 3
set-pref ZvezdiceT3N6 1
set-pref ZvezdiceT3N7 2
set-pref ZvezdiceT3N8 3
set-pref ZvezdiceT3N9 1
set-pref ZvezdiceT3N10 2
set-pref ZvezdiceT3N11 3
set-pref ZvezdiceT3N12 1
set-pref ZvezdiceT3N13 2
tap PlayDugme
tap MatNextDugme
wait 0.5
expect active MapaEkran
screenshot docs/screenshots/map-hard-cleared.png
