# size 960x540
# The level map names the tier it shows: Hard, with its own progress.
set-pref PokrenuoIkada a
set-pref Sabiranje a
set-pref Tezina 3
set-pref OtkljucanoDo3 8
set-pref ZvezdiceT3N1 3
set-pref ZvezdiceT3N2 2
set-pref ZvezdiceT3N3 3
set-pref ZvezdiceT3N4 1
set-pref ZvezdiceT3N5 2
set-pref ZvezdiceT3N6 3
set-pref ZvezdiceT3N7 2
load-scene 1
frames 2
tap PlayDugme
tap MatNextDugme
wait 0.5
expect active TezinaMapa3
screenshot docs/screenshots/map-tier.png
