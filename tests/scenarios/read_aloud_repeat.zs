# The speaker button on the answer panel, and its key R, say the question on show again; off,
# the button is not there and nothing is said.
set-pref Tezina 2
set-pref TrenutniNivo 1
set-pref Sabiranje a
load-scene 2
wait 2
expect inactive ZvucnikDugme
expect log-count "speak: " 0
set-pref-text Citaj a
load-scene 2
wait 1
expect log-count "speak: " 1
tap ZvucnikDugme
expect log-count "speak: " 2
key R
frames 3
expect log-count "speak: " 3
# Paused, the speaker is under the pause screen and nothing is said.
tap PauzaDugme
expect active PauzaEkran
key R
frames 3
expect log-count "speak: " 3
