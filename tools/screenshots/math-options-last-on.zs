# size 960x540
# The only operation on cannot be switched off: a line says why. The rows that are off are
# washed out, an option chosen there included.
load-scene 1
frames 2
tap PlayDugme
wait 0.5
tap MnozenjeOpseg2
tap HolderSliderSab
frames 2
screenshot docs/screenshots/math-options-last-on.png
