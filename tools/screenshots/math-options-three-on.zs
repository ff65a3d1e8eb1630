# size 1280x720
# The math options with three operations on and other ranges chosen.
load-scene 1
frames 2
tap PlayDugme
tap HolderSliderMno
wait 0.3
tap HolderSliderDelj
tap MnozenjeOpseg1
tap SabiranjeOpseg2
wait 0.5
expect active MatematikaEkran
screenshot docs/screenshots/math-options-three-on.png
