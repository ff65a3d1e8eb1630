# The battle on level 2 (meadow) with the panel up and enemies on their way.
set-pref Tezina 2
set-pref TrenutniNivo 2
set-pref Sabiranje a
set-pref Igrac 1
set-pref PokrenuoIkada a
load-scene 2
wait 2
answer right
wait 1.2
screenshot docs/screenshots/battle-bg0.png
