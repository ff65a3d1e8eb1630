# size 1280x720
# The math options with "Ask my mistakes again" switched on.
load-scene 1
frames 2
tap PlayDugme
tap PrekidacGreske
wait 0.5
expect pref PonoviGreske a
screenshot docs/screenshots/math-options-mistakes.png
