# Nobody answers: the front enemy reaches the hero and the failed screen offers a retry.
set-pref Tezina 2
set-pref TrenutniNivo 3
set-pref Sabiranje a
set-pref Igrac 2
set-pref PokrenuoIkada a
load-scene 2
frames 2
play wrong until active LevelFailedEkran within 120
wait 1
screenshot docs/screenshots/failed.png
