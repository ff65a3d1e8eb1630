# size 960x540
# A tap on a locked level: it shakes its head (caught mid-shake) as well as playing its sound.
load-scene 1
frames 2
tap PlayDugme
tap MatNextDugme
wait 0.5
tap Level3
frames 3
screenshot docs/screenshots/map-locked.png
