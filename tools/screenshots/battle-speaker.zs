# size 2340x1080
# The answer panel with the speaker button that says the question again, on a wide phone,
# with a question whose answers are sums ("Which one makes the same as 4 plus 3?").
set-pref-text Citaj a
set-pref Tezina 2
set-pref TrenutniNivo 24
set-pref Sabiranje a
set-pref Igrac 2
set-pref PokrenuoIkada a
load-scene 2
wait 2
screenshot docs/screenshots/battle-speaker.png
