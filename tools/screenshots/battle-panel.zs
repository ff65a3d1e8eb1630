# The answer panel up on level 7 with a right answer just shown.
set-pref Tezina 2
set-pref TrenutniNivo 7
set-pref Sabiranje a
set-pref Igrac 2
set-pref PokrenuoIkada a
load-scene 2
wait 2
answer right
wait 0.3
screenshot docs/screenshots/battle-panel.png
