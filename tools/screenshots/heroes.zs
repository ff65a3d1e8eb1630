# size 1280x720
# The heroes: the boy chosen, then the girl's panel raised.
load-scene 1
frames 2
tap HeroesDugme
wait 0.5
screenshot docs/screenshots/heroes.png
tap Devojka
wait 1
expect active Ostalo
screenshot docs/screenshots/heroes-panel.png
