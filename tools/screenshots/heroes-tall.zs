# size 720x1280
# A tall phone: the veil behind the raised panel covers the whole screen, Back stays above it.
load-scene 1
frames 2
tap HeroesDugme
tap Devojka
wait 1
expect active Ostalo
screenshot docs/screenshots/heroes-panel-tall.png
