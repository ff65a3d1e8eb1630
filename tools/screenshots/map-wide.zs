# size 2340x1080
# The level map on a wide screen, Normal cleared up to level 27: the desert and volcano worlds
# and the soft join between them.
load-scene 1
frames 2
set-pref Tezina 2
set-pref OtkljucanoDo2 28
set-pref ZvezdiceT2N24 3
set-pref ZvezdiceT2N25 2
set-pref ZvezdiceT2N26 1
set-pref ZvezdiceT2N27 3
tap PlayDugme
tap MatNextDugme
wait 0.5
expect active MapaEkran
screenshot docs/screenshots/map-wide.png
