# size 1280x720
# The math options on a first start: only addition on, every first option chosen.
load-scene 1
frames 2
tap PlayDugme
wait 0.5
expect active MatematikaEkran
screenshot docs/screenshots/math-options-first-start.png
