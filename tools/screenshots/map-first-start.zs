# size 1280x720
# The level map on a first start: level 1 next to play, the rest locked.
load-scene 1
frames 2
tap PlayDugme
tap MatNextDugme
wait 0.5
expect active MapaEkran
screenshot docs/screenshots/map-first-start.png
