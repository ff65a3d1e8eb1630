# size 1024x768
# The heroes on a 4:3 screen after the girl's panel was raised and lowered again: only the
# panel's name strip and its choose button show.
load-scene 1
frames 2
tap HeroesDugme
tap Devojka
wait 1
tap BackDialogDugme
wait 1
expect inactive Ostalo
screenshot docs/screenshots/heroes-lowered.png
