# Level 5 introduces its boss before the fight.
set-pref Tezina 2
set-pref TrenutniNivo 5
set-pref Sabiranje a
set-pref Igrac 2
set-pref PokrenuoIkada a
load-scene 2
wait 1.5
expect active OpisEkran
screenshot docs/screenshots/boss-intro.png
