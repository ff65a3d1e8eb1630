# The pause menu over the battle, with the music switched off.
set-pref Tezina 2
set-pref TrenutniNivo 2
set-pref Sabiranje a
set-pref Igrac 1
set-pref PokrenuoIkada a
load-scene 2
wait 2
answer right
tap PauzaDugme
tap MusicDugme
wait 0.5
expect active MojDialog
screenshot docs/screenshots/pause.png
