# The clouds half closed as the battle is left for the map.
set-pref Tezina 2
set-pref TrenutniNivo 2
set-pref Sabiranje a
set-pref Igrac 1
set-pref PokrenuoIkada a
load-scene 2
wait 2
tap PauzaDugme
tap MenuDugme
tap YesQuitDugme
wait 0.4
screenshot docs/screenshots/clouds.png
